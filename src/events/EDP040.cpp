/*
 * Print layout for the ski competition list. Seven fields fill the first line, content and scale
 * fill the second, and problem and remark fill the third, each indented by an empty 40-wide cell
 * so every line totals 790. A count summary is added at the end.
 */
#include "EDP040.h"
#include "PrintLayout.h"

TfrmEDP040::TfrmEDP040(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmEDP040"));
    setTitle(QStringLiteral("스키대회 현황"));
    using PrintLayout::onLine;
    PrintLayout::layoutColumns(*this, {
        onLine("SEQ_NO", "순번", 40, 0, Qt::AlignCenter),
        onLine("GAME_NAME", "대회명", 220, 0),
        onLine("SOCIETY_NAME", "협회", 150, 0),
        onLine("SOCIETY_REP", "대표자", 80, 0),
        onLine("TEL_NO", "연락처", 110, 0),
        onLine("SLOPE", "슬로프", 90, 0),
        onLine("SLOPE_AMT", "슬로프사용료", 100, 0, Qt::AlignRight),
        onLine("", "", 40, 1),
        onLine("GAME_CONTENT", "대회내용", 375, 1),
        onLine("GAME_SCALE", "대회규모", 375, 1),
        onLine("", "", 40, 2),
        onLine("PROBLEM", "문제점", 375, 2),
        onLine("REMARK", "비고", 375, 2),
    });
    PrintLayout::addCountSummary(*this);
}
