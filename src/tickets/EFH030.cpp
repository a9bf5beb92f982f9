/*
 * Passes ReportWindow its object name and .mrd file name.
 */
#include "EFH030.h"

TfrmEFH030::TfrmEFH030(QWidget *parent) : ReportWindow(QStringLiteral("frmEFH030"), QStringLiteral("영업장할인율권종별매출집계.mrd"), parent) {}
