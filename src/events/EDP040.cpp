#include "EDP040.h"
#include "PrintLayout.h"

TfrmEDP040::TfrmEDP040(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmEDP040"));
    setTitle(QStringLiteral("스키대회 현황"));
    const auto at = [](const char *field, const char *title, qreal width, int line, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align, QString(), line);
    };
    PrintLayout::layoutColumns(*this, {
        at("SEQ_NO", "순번", 40, 0, Qt::AlignCenter),
        at("GAME_NAME", "대회명", 220, 0),
        at("SOCIETY_NAME", "협회", 150, 0),
        at("SOCIETY_REP", "대표자", 80, 0),
        at("TEL_NO", "연락처", 110, 0),
        at("SLOPE", "슬로프", 90, 0),
        at("SLOPE_AMT", "슬로프사용료", 100, 0, Qt::AlignRight),
        at("", "", 40, 1),
        at("GAME_CONTENT", "대회내용", 375, 1),
        at("GAME_SCALE", "대회규모", 375, 1),
        at("", "", 40, 2),
        at("PROBLEM", "문제점", 375, 2),
        at("REMARK", "비고", 375, 2),
    });
    PrintLayout::addCountSummary(*this);
}
