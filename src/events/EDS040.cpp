/*
 * Screen that lists the competitions of one day. The search button binds the chosen date into
 * EventReports::competitions, and printing hands the same date, with dashes, to the three-line
 * print layout. The grid column names match the aliases of that statement.
 */
#include "EDS040.h"
#include "DataGrid.h"
#include "EDP040.h"
#include "EDS000.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QPushButton>

TfrmEDS040::TfrmEDS040(QWidget *parent) : TfrmEZS010(parent)
{
    setObjectName(QStringLiteral("frmEDS040"));
    setWindowTitle(QStringLiteral("스키대회 현황 조회,출력"));
    // Hands over the hash whose GC_SLOPE_CODE entry names the placeholder in the statement's slope
    // join.
    setCodeHeads(EventReports::codeHeads());
    addDatePicker(0, QStringLiteral("*대회일자"));
    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 45, Qt::AlignCenter),
        column(QStringLiteral("GAME_NAME"), QStringLiteral("대회명"), 200),
        column(QStringLiteral("SOCIETY_NAME"), QStringLiteral("협회"), 140),
        column(QStringLiteral("SOCIETY_REP"), QStringLiteral("대표자"), 80),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처"), 110),
        column(QStringLiteral("GAME_CONTENT"), QStringLiteral("대회내용"), 200),
        column(QStringLiteral("GAME_SCALE"), QStringLiteral("대회규모"), 200),
        column(QStringLiteral("SLOPE"), QStringLiteral("슬로프"), 90),
        column(QStringLiteral("SLOPE_AMT"), QStringLiteral("슬로프사용료"), 100, Qt::AlignRight),
        column(QStringLiteral("PROBLEM"), QStringLiteral("문제점"), 200),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 200),
    });
}

bool TfrmEDS040::bbtSearchClick()
{
    // A search the button does not allow ends here with false, before any statement is set.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    setStatement(EventReports::competitions(), {{QStringLiteral("GAME_DATE"), SearchDate()}});
    return TfrmEZS010::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmEDS040::CreateReport()
{
    // Gives a null pointer, and so no report, when printing is not possible.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmEDP040>();
    report->setCondition(ConditionText(QStringLiteral("*대회일자"), ToDashedDate(SearchDate())));
    return report;
}
