/*
 * One day with every measuring point side by side, hour by hour. pivotFields yields the same
 * (hour-row field, column name) pairs to three places: the pivot in statement, the aggregates in
 * footerStatement and the grid columns, so these stay aligned. Each column name ends in its point
 * code, which the SQL builders cut off with right(2) and the constructor matches with endsWith. A
 * search binds only the date, then fills the footer by each column's field name from a single
 * day-wide row.
 */
#include "EAS010.h"
#include "DataGrid.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QPushButton>

namespace {

// A point's code and the group caption shown above its columns.
struct Point
{
    const char *code;
    const char *caption;
};
// Grid order of the measuring points.
const Point kPoints[] = {{"A1", "BASE1"}, {"A6", "TALVOCC"}, {"A5", "MIDPEAK1"}, {"A4", "PEAK1"},
                         {"A2", "BASE2"}, {"A3", "JUMP"},    {"A7", "NEWPEAK2"}};

// A measure's field, column title and the number of decimals used to round it in the footer.
struct Measure
{
    const char *field;
    const char *title;
    int decimals;
};
const Measure kMeasures[] = {{"TEMPERATURE", "온도", 2}, {"HUMIDITY", "습도", 1}, {"WIND_VELOCITY", "풍속", 2},
                             {"WIND_DIRECTION", "풍향", 1}};

// The pivoted fields in grid order: the lowest and highest temperature first at
// the base station, then the four measures of every point.
QList<std::pair<QString, QString>> pivotFields()
{
    // For A1 it yields TEMPERATURE_MIN_A1, TEMPERATURE_MAX_A1, TEMPERATURE_A1, HUMIDITY_A1,
    // WIND_VELOCITY_A1 and WIND_DIRECTION_A1; each other point gets four, so 2 + 7 × 4 = 30
    // columns.
    QList<std::pair<QString, QString>> out; // field of the hour row, column name
    for (const Point &p : kPoints) {
        const QString code = QLatin1String(p.code);
        // Minimum and maximum temperature exist only for the A1 point.
        if (code == QLatin1String("A1")) {
            out.append({QStringLiteral("TEMPERATURE_MIN"), QStringLiteral("TEMPERATURE_MIN_A1")});
            out.append({QStringLiteral("TEMPERATURE_MAX"), QStringLiteral("TEMPERATURE_MAX_A1")});
        }
        for (const Measure &m : kMeasures)
            out.append({QLatin1String(m.field), QLatin1String(m.field) + QLatin1Char('_') + code});
    }
    return out;
}

} // namespace

// A reading the station missed counts for nothing in the hour, not as 0, and
// the hours come in the order of the clock.
QString TfrmEAS010::statement()
{
    QStringList pivots;
    for (const auto &[field, name] : pivotFields())
        pivots << QStringLiteral("MAX(DECODE(OBSE_PLACE_GUBUN,'%1',%2)) AS %3").arg(name.right(2), field, name);
    // The inner query groups the day's rows by point and the first two characters of OBSE_TIME
    // (the hour); the outer query folds the points into one row per hour.
    return QStringLiteral("SELECT OBSE_TIME, %1 FROM (SELECT OBSE_PLACE_GUBUN, SUBSTR(OBSE_TIME,1,2) AS OBSE_TIME,"
                          " ROUND(MAX(TEMPERATURE),2) AS TEMPERATURE_MAX, ROUND(MIN(TEMPERATURE),2) AS TEMPERATURE_MIN,"
                          " ROUND(AVG(TEMPERATURE),2) AS TEMPERATURE, ROUND(AVG(HUMIDITY),1) AS HUMIDITY,"
                          " ROUND(AVG(WIND_VELOCITY),2) AS WIND_VELOCITY, ROUND(AVG(WIND_DIRECTION),1) AS WIND_DIRECTION"
                          " FROM EA010MS WHERE OBSE_DATE = :OBSE_DATE GROUP BY OBSE_PLACE_GUBUN, SUBSTR(OBSE_TIME,1,2)) HOURS"
                          " GROUP BY OBSE_TIME ORDER BY TO_NUMBER(OBSE_TIME)")
        .arg(pivots.join(QStringLiteral(", ")));
}

QString TfrmEAS010::footerStatement()
{
    QStringList values;
    for (const auto &[field, name] : pivotFields()) {
        // The aggregate is chosen per field: MIN for the minimum column, MAX for the maximum
        // column, AVG for everything else.
        const QString fn = field == QLatin1String("TEMPERATURE_MIN") ? QStringLiteral("MIN")
                           : field == QLatin1String("TEMPERATURE_MAX") ? QStringLiteral("MAX")
                                                                       : QStringLiteral("AVG");
        // Minimum, maximum and mean temperature all read the raw TEMPERATURE column.
        const QString source = field.startsWith(QLatin1String("TEMPERATURE")) ? QStringLiteral("TEMPERATURE") : field;
        // Every source is in kMeasures, so the default of 2 is always overwritten; TEMPERATURE
        // itself gives 2.
        int decimals = 2;
        for (const Measure &m : kMeasures)
            if (QLatin1String(m.field) == source)
                decimals = m.decimals;
        // TEMPERATURE_MAX_A1 becomes ROUND(MAX(DECODE(OBSE_PLACE_GUBUN,'A1',TEMPERATURE)),2) AS
        // TEMPERATURE_MAX_A1. The first arg fills %1 to %3, then %4 and %5 are filled in turn.
        values << QStringLiteral("ROUND(%1(DECODE(OBSE_PLACE_GUBUN,'%2',%3)),%4) AS %5")
                      .arg(fn, name.right(2), source)
                      .arg(decimals)
                      .arg(name);
    }
    // Aggregates over the raw observations of the whole day, not over the hourly rows.
    return QStringLiteral("SELECT %1 FROM EA010MS WHERE OBSE_DATE = :OBSE_DATE").arg(values.join(QStringLiteral(", ")));
}

TfrmEAS010::TfrmEAS010(QWidget *parent) : TfrmEZS010(parent)
{
    setObjectName(QStringLiteral("frmEAS010"));
    setWindowTitle(QStringLiteral("시간대별 기상정보 조회"));
    addDatePicker(0, QStringLiteral("기상일자"));
    // Nothing of this screen is printed.
    for (QPushButton *b : {m_bbtPrint, m_bbtPreview})
        b->hide();

    QVector<DataGridColumn> columns{column(QStringLiteral("OBSE_TIME"), QStringLiteral("TIME"), 50, Qt::AlignCenter)};
    for (const auto &[field, name] : pivotFields()) {
        QString title;
        // Min and max get their own titles; exact field equality keeps TEMPERATURE_MIN from taking
        // the "온도" title.
        if (field == QLatin1String("TEMPERATURE_MIN"))
            title = QStringLiteral("최소온도");
        else if (field == QLatin1String("TEMPERATURE_MAX"))
            title = QStringLiteral("최대온도");
        for (const Measure &m : kMeasures)
            if (QLatin1String(m.field) == field)
                title = QString::fromUtf8(m.title);
        DataGridColumn c = column(name, title, 58, Qt::AlignRight);
        // Each column name ends in exactly one point code, which sets its group caption.
        for (const Point &p : kPoints)
            if (name.endsWith(QLatin1String(p.code)))
                c.groups = QStringList{QLatin1String(p.caption)};
        columns << c;
    }
    m_rgrGrid->setColumns(columns);
    ResetFooter();
}

bool TfrmEAS010::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // The statement has only the date parameter.
    setStatement(statement(), {{QStringLiteral("OBSE_DATE"), SearchDate()}});
    if (!TfrmEZS010::bbtSearchClick())
        return false;
    // No rows means no footer query.
    if (m_rgrGrid->rowCount() == 0)
        return true;
    try {
        SqlQuery &footer = qryFooter();
        footer.setSql(footerStatement());
        footer.setParam(QStringLiteral("OBSE_DATE"), SearchDate());
        const RowSet &day = footer.open();
        // Starts at column 1, so the TIME column's footer is left alone; the column names double
        // as the footer's aliases.
        for (int c = 1; c < m_rgrGrid->columnCount(); ++c)
            m_rgrGrid->setFooterText(c, day.text(0, m_rgrGrid->column(c).fieldName));
    } catch (const DbError &e) {
        // The error is shown, and the rows stay with true returned.
        ShowError(e.message());
    }
    return true;
}
