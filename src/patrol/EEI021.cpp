/*
 * Opens the shared accident screen as Kind::ByName under its own object name and title.
 */
#include "EEI021.h"

TfrmEEI021::TfrmEEI021(QWidget *parent) : TfrmEEI000(Kind::ByName, parent)
{
    setObjectName(QStringLiteral("frmEEI021"));
    setWindowTitle(QStringLiteral("패트롤 사고기록 조회 - 이름별"));
}
