#pragma once
#include "ReportWindow.h"

// Viewer window of the sales by discount rate and ticket kind (EFS030, EFS070).
class TfrmEFH030 : public ReportWindow
{
    Q_OBJECT
public:
    explicit TfrmEFH030(QWidget *parent = nullptr);
};
