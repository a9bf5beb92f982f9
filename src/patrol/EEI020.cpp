/*
 * Opens the shared accident screen as Kind::Entry under its own object name and title.
 */
#include "EEI020.h"

TfrmEEI020::TfrmEEI020(QWidget *parent) : TfrmEEI000(Kind::Entry, parent)
{
    setObjectName(QStringLiteral("frmEEI020"));
    setWindowTitle(QStringLiteral("패트롤 사고기록 등록"));
}
