#pragma once
#include "ReportWindow.h"

// Viewer window of the sales by menu of a business place (EFS040).
class TfrmEFR040 : public ReportWindow
{
    Q_OBJECT
public:
    explicit TfrmEFR040(QWidget *parent = nullptr);
};
