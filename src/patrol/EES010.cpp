/*
 * Opens the shared accident screen as Kind::Viewer under its own object name and title.
 */
#include "EES010.h"

TfrmEES010::TfrmEES010(QWidget *parent) : TfrmEEI000(Kind::Viewer, parent)
{
    setObjectName(QStringLiteral("frmEES010"));
    setWindowTitle(QStringLiteral("패트롤 사고기록  조회"));
}
