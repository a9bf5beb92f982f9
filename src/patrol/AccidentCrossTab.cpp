/*
 * Builds the accident cross-tabulation screens from an AccidentCrossTabLayout: each row is a
 * code-list bucket (the hour or the injury state) and each column is a bucket of a second
 * attribute. The layout's statement() gives the grid rows and footerStatement() gives the one
 * footer row, and both share the same date range parameters. Search binds the range and runs the
 * base query, then fills the footer from a second query that reuses the main query's parameter
 * values. The print form takes the same layout, the footer values and the chart figure.
 */
#include "AccidentCrossTab.h"
#include "AccidentCrossTabReport.h"
#include "DataGrid.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "PortableSql.h"
#include "ReportChart.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QLabel>
#include <QPushButton>

namespace {

const QString kDateCaption = QStringLiteral("사고일자");
// A null bound widens that end of the range: COALESCE turns a missing from-date into '00000000'
// and a missing to-date into '99999999', so both are compared as eight-character date strings.
const QString kRange = QStringLiteral("T1.TROB_DATE BETWEEN COALESCE(:TROB_DATE_FROM,'00000000')"
                                      " AND COALESCE(:TROB_DATE_TO,'99999999')");

// Counts the rows that meet a condition. For example, count("T1.IN_SEX = '1'") gives SUM(CASE WHEN
// T1.IN_SEX = '1' THEN 1 ELSE 0 END), so several buckets can be counted in one grouped pass.
QString count(const QString &condition)
{
    return QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(condition);
}

// The calendar join supplies T2.YOIL_CODE, which the weekday conditions need. Without the join,
// only EE010MS T1 is available to the conditions.
QString fromAccidents(bool calendar)
{
    return calendar ? QStringLiteral(" FROM EE010MS T1 JOIN ZX020MS T2 ON T1.TROB_DATE = T2.CALN_DATE")
                    : QStringLiteral(" FROM EE010MS T1");
}

QString text(const QString &number)
{
    return QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(number);
}

} // namespace

// The count of decimals comes from the mask: for "900.99" the dot is at index 3 and the size is 6,
// so ROUND uses 2 decimals. A zero whole shows format.zero in place of the share, so no percentage
// is taken of nothing. A mask without a dot rounds to 0 decimals.
QString ShareSql(const QString &count, const QString &whole, const ShareFormat &format)
{
    const int dot = format.mask.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(format.mask.size()) - dot - 1;
    return QStringLiteral("%1 || '%2' || CASE WHEN %3 = 0 THEN '%4' ELSE TO_CHAR(ROUND(%5, %6), '%7') END || '%8'")
        .arg(text(count), format.open, whole, format.zero, PortableSql::percent(count, whole))
        .arg(decimals)
        .arg(format.mask, format.close);
}

// Sets only the row kind, the titles and totalField, which is always TIME_SUM_COUNT here. The
// caller fills in program, captions, columns and share formats.
AccidentCrossTabLayout AccidentCrossTabLayout::byRows(Rows rows)
{
    AccidentCrossTabLayout l;
    l.rows = rows;
    l.rowTitle = rows == Rows::Hour ? QStringLiteral("시   간") : QStringLiteral("부상상태");
    l.reportRowTitle = rows == Rows::Hour ? QStringLiteral("시     간") : QStringLiteral("부상상태");
    l.totalField = QStringLiteral("TIME_SUM_COUNT");
    return l;
}

ShareFormat AccidentCrossTabLayout::tightShare(const QString &zero, const QString &close)
{
    return ShareFormat{QStringLiteral("("), QStringLiteral("900.99"), zero, close};
}

QString AccidentCrossTabLayout::rowField() const
{
    return rows == Rows::Hour ? QStringLiteral("TROB_TIME") : QStringLiteral("IN_STAT_GUBUN");
}

QString AccidentCrossTabLayout::rowNameField() const
{
    return rowField() + QStringLiteral("_NAME");
}

QList<AccidentCrossTabLayout::Column> AccidentCrossTabLayout::weekdays(const ShareFormat &footer)
{
    // ZX020MS numbers the days from Sunday (1); the columns run Monday to Sunday.
    const QStringList titles{QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수"), QStringLiteral("목"),
                             QStringLiteral("금"), QStringLiteral("토"), QStringLiteral("일")};
    QList<Column> out;
    // The titles run Monday to Sunday. Column i matches YOIL_CODE i+2, except Sunday (i = 6),
    // which matches 1. So Monday is YOIL_CODE1 in the field name but code 2 in the condition.
    for (int i = 0; i < 7; ++i)
        out << Column{QStringLiteral("YOIL_CODE%1").arg(i + 1), titles.at(i),
                      QStringLiteral("T2.YOIL_CODE = %1").arg(i == 6 ? 1 : i + 2), 83, footer};
    return out;
}

QList<AccidentCrossTabLayout::Column> AccidentCrossTabLayout::months(const QList<ShareFormat> &footers)
{
    // The season starts in December; May to November are off season and narrower.
    QList<Column> out;
    // i = 0 is December (MONTH_CODE12, '12'), and i = 1..11 are January to November. The month is
    // zero-padded to two characters, so January compares with '01'. footers.value(i) gives a
    // default ShareFormat when fewer than 12 footers are passed.
    for (int i = 0; i < 12; ++i) {
        const int month = i == 0 ? 12 : i;
        out << Column{QStringLiteral("MONTH_CODE%1").arg(month), QStringLiteral("%1월").arg(month),
                      QStringLiteral("SUBSTR(T1.TROB_DATE,5,2) = '%1'").arg(month, 2, 10, QLatin1Char('0')),
                      month >= 5 && month <= 11 ? 53 : 83, footers.value(i)};
    }
    return out;
}

QList<AccidentCrossTabLayout::Column> AccidentCrossTabLayout::sexes(const ShareFormat &footer)
{
    return {Column{QStringLiteral("MAN"), QStringLiteral("남(男)"), QStringLiteral("T1.IN_SEX = '1'"), 83, footer},
            Column{QStringLiteral("WOMAN"), QStringLiteral("여(女)"), QStringLiteral("T1.IN_SEX = '2'"), 83, footer}};
}

QList<AccidentCrossTabLayout::Column> AccidentCrossTabLayout::ageBands(const ShareFormat &footer)
{
    // Decades up to 59; 60 to 159 is one band; anything else (160 on, no age)
    // counts in no band but in the total.
    const QStringList titles{QStringLiteral("9세이하"),  QStringLiteral("10∼19세"), QStringLiteral("20∼29세"),
                             QStringLiteral("30∼39세"), QStringLiteral("40∼49세"), QStringLiteral("50∼59세"),
                             QStringLiteral("60세이상")};
    QList<Column> out;
    // The upper bound is exclusive. i = 2 gives AGE_20 with 20 <= age < 30. i = 6 gives AGE_60
    // with 60 <= age < 160.
    for (int i = 0; i < 7; ++i) {
        const int below = i == 6 ? 160 : (i + 1) * 10;
        out << Column{QStringLiteral("AGE_%1").arg(i * 10, 2, 10, QLatin1Char('0')), titles.at(i),
                      QStringLiteral("T1.IN_AGE >= %1 AND T1.IN_AGE < %2").arg(i * 10).arg(below), 83, footer};
    }
    return out;
}

// The query has three parts. S2 lists every non-blank code of the row list. S1 holds the
// per-bucket counts, left-joined so that an empty bucket shows zeros. S3 holds the single total of
// all accidents in the range, which is the divisor of each row's share.
QString AccidentCrossTabLayout::statement() const
{
    const bool hour = rows == Rows::Hour;
    const QString key = rowField();
    // An hour bucket is the first two characters of TROB_TIME, and it is joined to the code list's
    // DETAIL by equality.
    const QString bucket = hour ? QStringLiteral("SUBSTR(T1.TROB_TIME,1,2)") : QStringLiteral("T1.IN_STAT_GUBUN");
    const QString head = hour ? QStringLiteral(":GC_TROB_TIME_CODE") : QStringLiteral(":GC_IN_STAT_GUBUN");

    QStringList counts{bucket + QStringLiteral(" AS ") + key};
    QStringList shown{QStringLiteral("S2.") + key, QStringLiteral("S2.") + rowNameField()};
    for (const Column &c : columns) {
        counts << count(c.condition) + QStringLiteral(" AS ") + c.field;
        shown << QStringLiteral("COALESCE(S1.%1,0) AS %1").arg(c.field);
    }
    counts << QStringLiteral("COUNT(T1.TROB_NO) AS ") + totalField;
    // The row total is shown as count plus share text, so this column holds a string and not a
    // number.
    shown << ShareSql(QStringLiteral("COALESCE(S1.%1,0)").arg(totalField), QStringLiteral("S3.TOT_SUM_COUNT"), rowShare)
                 + QStringLiteral(" AS ") + totalField;

    // Hour codes are ordered as numbers ("9" before "10"), injury states as the
    // code list keeps them.
    const QString order = hour ? QStringLiteral(" ORDER BY LENGTH(S2.%1), S2.%1").arg(key)
                               : QStringLiteral(" ORDER BY S2.SORT_SEQ, S2.%1").arg(key);
    return QStringLiteral("SELECT ") + shown.join(QStringLiteral(", "))
        + QStringLiteral(" FROM (SELECT DETAIL AS %1, DETAIL_NAME AS %2, SORT_SEQ FROM ZX010MS WHERE HEAD = %3 AND %4) S2")
              .arg(key, rowNameField(), head, PortableSql::notBlank(QStringLiteral("DETAIL")))
        + QStringLiteral(" LEFT JOIN (SELECT ") + counts.join(QStringLiteral(", ")) + fromAccidents(calendar)
        + QStringLiteral(" WHERE ") + kRange + QStringLiteral(" GROUP BY ") + bucket + QStringLiteral(") S1 ON S1.")
        + key + QStringLiteral(" = S2.") + key
        + QStringLiteral(" CROSS JOIN (SELECT COUNT(T1.TROB_NO) AS TOT_SUM_COUNT FROM EE010MS T1 WHERE ") + kRange
        + QStringLiteral(") S3") + order;
}

// Uses no grouping, so it yields one row. Each column's count is shown with its share of all
// accidents in the range. The last field is the plain total plus footerTotalSuffix, or
// footerTotalZero when nothing matched.
QString AccidentCrossTabLayout::footerStatement() const
{
    const QString total = QStringLiteral("COUNT(T1.TROB_NO)");
    QStringList fields;
    for (const Column &c : columns)
        fields << ShareSql(QStringLiteral("COALESCE(%1,0)").arg(count(c.condition)), total, c.footer)
                      + QStringLiteral(" AS ") + c.field;
    fields << QStringLiteral("CASE WHEN %1 = 0 THEN '%2' ELSE %3 || '%4' END AS %5")
                  .arg(total, footerTotalZero, text(total), footerTotalSuffix, totalField);
    return QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + fromAccidents(calendar)
        + QStringLiteral(" WHERE ") + kRange;
}

TfrmAccidentCrossTab::TfrmAccidentCrossTab(AccidentCrossTabLayout layout, QWidget *parent)
    : TfrmEZS010(parent), m_layout(std::move(layout))
{
    setObjectName(QStringLiteral("frm") + m_layout.program);
    setWindowTitle(m_layout.caption);
    addPeriod(0, kDateCaption);
    if (auto *label = findChild<QLabel *>(QStringLiteral("lblPeriod")))
        label->setObjectName(QStringLiteral("lblDate"));

    // Grid column 0 is the row label, columns 1..n are the buckets in layout order, and the last
    // column is the total. The cell styler and the footer indexes rely on this order.
    QVector<DataGridColumn> columns{column(m_layout.rowNameField(), m_layout.rowTitle, 110)};
    for (const AccidentCrossTabLayout::Column &c : std::as_const(m_layout.columns))
        columns << column(c.field, c.title, c.width, Qt::AlignRight);
    columns << column(m_layout.totalField, QStringLiteral("계 (%)"), 120, Qt::AlignRight);
    m_rgrGrid->setColumns(columns);
    m_rgrGrid->setFooterText(0, QStringLiteral("계 (%)"));
    ResetFooter();

    const int buckets = int(m_layout.columns.size());
    // A row turns yellow as soon as one bucket cell (columns 1..buckets) is non-zero. The total
    // column is not checked, because it holds share text.
    m_rgrGrid->setCellStyler([this, buckets](int row, int, CellStyle &style) {
        for (int c = 1; c <= buckets; ++c)
            if (m_rgrGrid->cell(row, c).toLongLong() != 0) {
                style.background = Qt::yellow;
                style.foreground = Qt::black;
                return;
            }
    });

    // Hours read best as bars along the clock, injury states as shares of the whole.
    const bool hour = m_layout.rows == AccidentCrossTabLayout::Rows::Hour;
    ChartSpec pattern(hour ? QStringLiteral("시간대별 사고 건수") : QStringLiteral("부상상태별 사고 건수"));
    if (hour)
        pattern.bars(QStringLiteral("건수"), m_layout.totalField);
    else
        pattern.split(QStringLiteral("건수"), m_layout.totalField);
    m_chart = ReportChartView::besideGrid(this, pattern, m_layout.rowNameField());
}

bool TfrmAccidentCrossTab::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    if (!checkPeriod())
        return false;
    // An empty period end is bound as NULL, so that kRange's COALESCE opens that end.
    const auto bound = [](const QString &value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    if (m_layout.rows == AccidentCrossTabLayout::Rows::Hour)
        setCodeHeads({{QStringLiteral("GC_TROB_TIME_CODE"), QStringLiteral("E0052")}});
    else
        setCodeHeads({{QStringLiteral("GC_IN_STAT_GUBUN"), QStringLiteral("E0036")}});
    setStatement(m_layout.statement(), {{QStringLiteral("TROB_DATE_FROM"), bound(periodFrom())},
                                        {QStringLiteral("TROB_DATE_TO"), bound(periodTo())}});
    // When no rows come back, the footer query is not run and its cells keep the text from before.
    // A footer error is shown, but the search still counts as done.
    if (!TfrmEZS010::bbtSearchClick())
        return false;
    if (m_rgrGrid->rowCount() == 0)
        return true;
    try {
        showFooter();
    } catch (const DbError &e) {
        ShowError(e.message());
    }
    return true;
}

QStringList TfrmAccidentCrossTab::showFooter()
{
    SqlQuery &footer = qryFooter();
    footer.setSql(m_layout.footerStatement());
    // Copies each parameter by name from the main query, so the footer counts exactly the same
    // date range as the grid.
    for (const QString &name : footer.paramNames())
        footer.setParam(name, qryQuery().param(name));
    const RowSet &rows = footer.open();
    QStringList values;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        values << rows.text(0, i);
        // Footer cell i+1, because cell 0 carries the "계 (%)" caption.
        m_rgrGrid->setFooterText(i + 1, values.last());
    }
    return values;
}

// Returns nullptr, and so prints nothing, when printing is not allowed or the footer query fails.
// A successful report holds the same footer values as the grid, and the chart figure is added to
// its summary.
std::unique_ptr<TfrmZZP010> TfrmAccidentCrossTab::CreateReport()
{
    if (!canPrint())
        return nullptr;
    auto report = std::make_unique<TfrmAccidentCrossTabReport>(m_layout);
    report->setCondition(periodCondition(QStringLiteral("[처음]"), QStringLiteral("[끝]"), false));
    try {
        report->setSums(showFooter());
    } catch (const DbError &e) {
        ShowError(e.message());
        return nullptr;
    }
    ReportChart::addToSummary(*report, m_chart->figure());
    return report;
}
