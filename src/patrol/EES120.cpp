#include "EES120.h"

TfrmEES120::TfrmEES120(QWidget *parent) : TfrmEES020(Span::Period, parent)
{
    setObjectName(QStringLiteral("frmEES120"));
    // Named for what it lists: several days, not one.
    setWindowTitle(QStringLiteral("기간별 사고현황 조회,출력"));
}
