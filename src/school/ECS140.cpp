/*
 * Shows the private lessons of a single date: a date picker and a footerless grid with the
 * instructor, contact, licence number and amount of each lesson. A search binds the picked date as
 * LECTURE_DATE for SchoolReports::privateLessons and runs the base search. Printing gives the
 * ECP140 report that date in dashed form.
 */
#include "ECS140.h"
#include "DataGrid.h"
#include "ECP140.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QPushButton>

TfrmECS140::TfrmECS140(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS140"));
    setWindowTitle(QStringLiteral("사설강습 현황 조회,출력"));
    addDatePicker(0, QStringLiteral("*강습일자"));
    m_rgrGrid->setFooterVisible(false); // a list without totals
    m_rgrGrid->setColumns({
        column(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 45, Qt::AlignCenter),
        column(QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("강습종목"), 80),
        column(QStringLiteral("LECTURER_NAME"), QStringLiteral("강사명"), 80),
        column(QStringLiteral("TEL_NO"), QStringLiteral("연락처"), 110),
        column(QStringLiteral("ISSUE_NO"), QStringLiteral("자격증번호"), 110),
        column(QStringLiteral("LECTURE_REC_GUBUN"), QStringLiteral("강습접수"), 80),
        column(QStringLiteral("LECTURE_DETAIL_GUBUN"), QStringLiteral("강습세부"), 80),
        column(QStringLiteral("LECTURE_AMT"), QStringLiteral("금액"), 90, Qt::AlignRight),
        column(QStringLiteral("REMARK"), QStringLiteral("비고"), 220),
    });
}

bool TfrmECS140::bbtSearchClick()
{
    // When the search button is not usable, returns false without setting a statement.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // The lesson date is the statement's only parameter.
    setStatement(SchoolReports::privateLessons(), {{QStringLiteral("LECTURE_DATE"), SearchDate()}});
    return TfrmECS000::bbtSearchClick();
}

std::unique_ptr<TfrmZZP010> TfrmECS140::CreateReport()
{
    // Returns null when canPrint refuses.
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP140>();
    // The condition line shows the date dashed.
    report->setCondition(ConditionText(QStringLiteral("*강습일자"), ToDashedDate(SearchDate())));
    return report;
}
