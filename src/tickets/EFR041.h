#pragma once
#include "ReportWindow.h"

// Viewer window of the sales by POS of a business place (EFS040).
class TfrmEFR041 : public ReportWindow
{
    Q_OBJECT
public:
    explicit TfrmEFR041(QWidget *parent = nullptr);
};
