/*
 * Shows instructor attendance over a date period. Rows come from the attendance statement, with a
 * LEVEL_NO column marking subtotal rows, and the footer holds the total from a second statement,
 * labelled "합  계". A search checks the period, binds both ends and runs both statements through
 * searchWithTotal. Printing passes the period text and the total statement to the ECP120 report.
 */
#include "ECS120.h"
#include "DataGrid.h"
#include "ECP120.h"
#include "FormHelpers.h"
#include <QPushButton>

TfrmECS120::TfrmECS120(QWidget *parent) : TfrmECS000(parent)
{
    setObjectName(QStringLiteral("frmECS120"));
    setWindowTitle(QStringLiteral("기간별 강사출역현황 조회,출력"));
    addPeriod(0, QStringLiteral("*출역일자"));
    // LEVEL_NO is named as the level column. Subtotal rows carry LEVEL_NO 1 with "소계" in the
    // lesson-kind column and the count in the intake column, which is why the last column is
    // right-aligned.
    setSummaryColumns({column(QStringLiteral("DIS_LECTURER_EMP_NO"), QStringLiteral("강사사번"), 90, Qt::AlignCenter),
                       column(QStringLiteral("LECTURER_NAME"), QStringLiteral("강사명"), 80),
                       column(QStringLiteral("TEAM_NAME"), QStringLiteral("조"), 70),
                       column(QStringLiteral("LECTURER_GUBUN_NAME"), QStringLiteral("강사구분"), 80),
                       column(QStringLiteral("AREA_GUBUN_NAME"), QStringLiteral("강습지역"), 80),
                       column(QStringLiteral("LECTURE_DETAIL_GUBUN_NAME"), QStringLiteral("강습세부"), 90),
                       column(QStringLiteral("LECTURE_ITEM_GUBUN_NAME"), QStringLiteral("강습종목"), 80),
                       column(QStringLiteral("LECTURE_REC_GUBUN_NAME"), QStringLiteral("강습접수"), 80, Qt::AlignRight)},
                      QStringLiteral("합  계"), QStringLiteral("LEVEL_NO"));
}

bool TfrmECS120::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // An invalid period is refused before any statement runs.
    if (!checkPeriod())
        return false;
    const QVariantHash values{{QStringLiteral("LECTURE_DATE_FROM"), periodFrom()}, {QStringLiteral("LECTURE_DATE_TO"), periodTo()}};
    // The row statement, its values and the total statement go in together; the search result is
    // whatever searchWithTotal returns.
    return searchWithTotal(SchoolReports::attendance(), values, SchoolReports::attendanceTotal());
}

std::unique_ptr<TfrmZZP010> TfrmECS120::CreateReport()
{
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmECP120>();
    report->setCondition(periodCondition());
    // If the total cannot be put on the report, no report is returned at all.
    if (!putTotal(*report, SchoolReports::attendanceTotal()))
        return nullptr;
    return report;
}
