/*
 * Daily averages of one point over a date range. kDays groups the readings by day and is shared:
 * Statement orders it, and FooterStatement wraps it as a subquery, so the footer averages the day
 * rows. Both pickers are turned into eight-digit strings by compact to bind as OBSE_DATE bounds.
 * The chart beside the grid is keyed by day, and when printing its figure is added to the
 * template's summary.
 */
#include "EAS030.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "EAP020.h"
#include "FormHelpers.h"
#include "SqlQuery.h"
#include "ReportChart.h"
#include "ZZC000.h"
#include <QLabel>
#include <QPushButton>

namespace {
// Carries no ORDER BY so it can serve both as the listing and as the footer's subquery.
const QString kDays = QStringLiteral(
    "SELECT OBSE_DATE, ROUND(AVG(TEMPERATURE),2) AS TEMPERATURE, ROUND(AVG(HUMIDITY),2) AS HUMIDITY ,"
    " ROUND(AVG(WIND_VELOCITY),2) AS WIND_VELOCITY , ROUND(AVG(WIND_DIRECTION),2) AS WIND_DIRECTION,"
    " ROUND(AVG(RADIATION),2) AS RADIATION, ROUND(AVG(ATMOSPHERIC),2) AS ATMOSPHERIC, ROUND(AVG(SNOWFALL),2) AS SNOWFALL"
    " FROM EA010MS WHERE OBSE_DATE >= :OBSE_DATE_FROM AND OBSE_DATE <= :OBSE_DATE_TO"
    " AND OBSE_PLACE_GUBUN = :OBSE_PLACE_GUBUN GROUP BY OBSE_DATE");

QString compact(const QDateEdit *picker)
{
    // Eight digits, the same format as the OBSE_DATE bounds compared against.
    return picker->date().toString(QStringLiteral("yyyyMMdd"));
}
} // namespace

const QString TfrmEAS030::Statement = kDays + QStringLiteral(" ORDER BY OBSE_DATE");

// The footer stands under the days shown, so it is their average; the
// observations behind them would weigh a day by how often it was measured.
const QString TfrmEAS030::FooterStatement = QStringLiteral(
    "SELECT ROUND(AVG(TEMPERATURE),2) AS TEMPERATURE, ROUND(AVG(HUMIDITY),2) AS HUMIDITY,"
    " ROUND(AVG(WIND_VELOCITY),2) AS WIND_VELOCITY, ROUND(AVG(WIND_DIRECTION),2) AS WIND_DIRECTION,"
    " ROUND(AVG(RADIATION),2) AS RADIATION, ROUND(AVG(ATMOSPHERIC),2) AS ATMOSPHERIC,"
    " ROUND(AVG(SNOWFALL),2) AS SNOWFALL FROM (") + kDays + QStringLiteral(") DAYS");

TfrmEAS030::TfrmEAS030(QWidget *parent) : TfrmEAS000(parent)
{
    setObjectName(QStringLiteral("frmEAS030"));
    setWindowTitle(QStringLiteral("월별 평균 기상정보 현황 조회"));
    addPlace(0);
    const auto picker = [](const QString &name) {
        auto *p = new DateEdit;
        p->setObjectName(name);
        p->setCaption(QStringLiteral("*관측일자"));
        // Both bounds start at today.
        p->setDate(QDate::currentDate());
        return p;
    };
    m_dtpDateFrom = picker(QStringLiteral("dtpDateFrom"));
    m_dtpDateTo = picker(QStringLiteral("dtpDateTo"));
    auto *tilde = new QLabel(QStringLiteral("∼"));
    tilde->setObjectName(QStringLiteral("lblDateTilde"));
    addLabeled(0, QStringLiteral("lblDate"), QStringLiteral("*관측일자"), {m_dtpDateFrom, tilde, m_dtpDateTo});
    setMeasureColumns(QStringLiteral("OBSE_DATE"), QStringLiteral("관측일"), 90);
    // The day column is read back, turned into a mask column and written back, so the eight-digit
    // day displays through the 9999-99-99 mask.
    DataGridColumn day = m_rgrGrid->column(0);
    day.kind = DataGridColumn::Kind::Mask;
    day.mask = QStringLiteral("9999-99-99");
    m_rgrGrid->setColumn(0, day);

    // The chart is keyed by OBSE_DATE, with temperature as a line and snowfall as bars.
    m_chart = ReportChartView::besideGrid(this,
                                          ChartSpec(QStringLiteral("일별 온도와 적설량"))
                                              .line(QStringLiteral("온도"), QStringLiteral("TEMPERATURE"))
                                              .bars(QStringLiteral("적설량"), QStringLiteral("SNOWFALL"), true),
                                          QStringLiteral("OBSE_DATE"));
}

bool TfrmEAS030::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    if (!checkPlace())
        return false;
    // These names match kDays' placeholders, which FooterStatement also contains, so showAverages
    // finds all three in the main query.
    return searchWithAverages(Statement,
                              {{QStringLiteral("OBSE_DATE_FROM"), compact(m_dtpDateFrom)},
                               {QStringLiteral("OBSE_DATE_TO"), compact(m_dtpDateTo)},
                               {QStringLiteral("OBSE_PLACE_GUBUN"), place()}},
                              FooterStatement);
}

std::unique_ptr<TfrmZZP010> TfrmEAS030::CreateReport()
{
    const SqlQuery &q = qryQuery();
    // The period comes from the last search's bound values, joined with " ~ ".
    auto report = weatherReport(QStringLiteral("OBSE_DATE"), QStringLiteral("관측일"),
                                ConditionText(QStringLiteral("*관측일자"),
                                              q.param(QStringLiteral("OBSE_DATE_FROM")).toString() + QStringLiteral(" ~ ")
                                                  + q.param(QStringLiteral("OBSE_DATE_TO")).toString()),
                                FooterStatement);
    // weatherReport returns nullptr when printing is not allowed or the averages fail; then no
    // chart is added.
    if (report)
        ReportChart::addToSummary(*report, m_chart->figure());
    return report;
}
