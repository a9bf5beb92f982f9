/*
 * Shows the instructor assignments of a single date: a date picker above a footerless grid. A
 * search binds the picked date as LECTURE_DATE for SchoolReports::assignments and runs the base
 * search. Printing gives the ECP110 report the same date in dashed form.
 */
#include "ECS110.h"
#include "DataGrid.h"
#include "ECP110.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QPushButton>

TfrmECS110::TfrmECS110(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS110"));
    setWindowTitle(QStringLiteral("강사배정 현황 조회,출력"));
    addDatePicker(0, QStringLiteral("*배정일자"));
    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("강사사번"), 85, Qt::AlignCenter),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("강사명"), 80),
        column(QStringLiteral("TEAM_NAME"), QStringLiteral("조"), 70),
        column(QStringLiteral("LECTURER_GUBUN_NAME"), QStringLiteral("강사구분"), 80),
        column(QStringLiteral("AREA_GUBUN"), QStringLiteral("강습지역"), 80),
        column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부"), 90),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목"), 80),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수"), 80),
        column(QStringLiteral("LECTURE_CNT"), QStringLiteral("강습인원"), 70, Qt::AlignRight),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 220),
    });
}

bool TfrmECS110::bbtSearchClick()
{
    // When the search button is not usable, returns false without touching the statement.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // The picked date is the statement's only parameter.
    setStatement(SchoolReports::assignments(), {{QStringLiteral("LECTURE_DATE"), SearchDate()}});
    return TfrmECS000::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmECS110::CreateReport()
{
    // Returns null when canPrint refuses, and no report is made.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP110>();
    // ToDashedDate turns the stored date into its dashed form for the condition line.
    report->setCondition(ConditionText(QStringLiteral("*배정일자"), ToDashedDate(SearchDate())));
    return report;
}
