/*
 * Passes ReportWindow its object name and .mrd file name.
 */
#include "EFR040.h"

TfrmEFR040::TfrmEFR040(QWidget *parent) : ReportWindow(QStringLiteral("frmEFR040"), QStringLiteral("MENU_UPJANG.mrd"), parent) {}
