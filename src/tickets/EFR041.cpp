/*
 * Passes ReportWindow its object name and .mrd file name.
 */
#include "EFR041.h"

TfrmEFR041::TfrmEFR041(QWidget *parent) : ReportWindow(QStringLiteral("frmEFR041"), QStringLiteral("POS_UPJANG.mrd"), parent) {}
