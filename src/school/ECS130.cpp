/*
 * Shows the staff lesson reservations of a single date: a date picker and a footerless grid. A
 * search binds the picked date as YAEYAK_DATE for SchoolReports::reservations and runs the base
 * search. Printing gives the ECP130 report that date in dashed form.
 */
#include "ECS130.h"
#include "DataGrid.h"
#include "ECP130.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QPushButton>

TfrmECS130::TfrmECS130(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS130"));
    setWindowTitle(QStringLiteral("직원예약 현황 조회,출력"));
    addDatePicker(0, QStringLiteral("*예약일자"));
    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("EMP_NO"), QStringLiteral("사번"), 85, Qt::AlignCenter),
        column(QStringLiteral("EMP_NAME"), QStringLiteral("사원명"), 80),
        column(QStringLiteral("LECTURE_ITEM_NAME"), QStringLiteral("강습종목"), 90),
        column(QStringLiteral("LECTURE_REC_NAME"), QStringLiteral("강습접수"), 90),
        column(QStringLiteral("LECTURE_DETAIL_NAME"), QStringLiteral("강습세부"), 90),
        column(QStringLiteral("YAEYAK_CNT"), QStringLiteral("강습인원"), 70, Qt::AlignRight),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 300),
    });
}

bool TfrmECS130::bbtSearchClick()
{
    // When the search button is not usable, returns false before any statement is set.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // The reservation date is the statement's only parameter.
    setStatement(SchoolReports::reservations(), {{QStringLiteral("YAEYAK_DATE"), SearchDate()}});
    return TfrmECS000::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmECS130::CreateReport()
{
    // Returns null when canPrint refuses.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP130>();
    // The condition line shows the date dashed, from the same SearchDate the search bound.
    report->setCondition(ConditionText(QStringLiteral("*예약일자"), ToDashedDate(SearchDate())));
    return report;
}
