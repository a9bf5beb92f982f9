#pragma once
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>

class DataGrid;
class QChart;
class QChartView;
class QPainter;
class ReportBand;
struct ReportElement;
class TfrmZZP010;
class TfrmZZS020;

// Charts of the report screens, drawn from the same numbers as the table beside
// them, on screen (ReportChartView) and in print (ReportChart::addToSummary).
//
// A statistics screen puts a chart beside its table with two lines:
//
//     // constructor, after the grid's columns: bars of the count column, one
//     // bar per row, named as the grid shows the hour column
//     m_chart = ReportChartView::besideGrid(
//         this, ChartSpec(QStringLiteral("시간대별 사고")).bars(QStringLiteral("건수"), QStringLiteral("CNT")),
//         QStringLiteral("ACCIDENT_HOUR"));
//
//     // CreateReport: the same chart under the printed table's summary
//     ReportChart::addToSummary(*report, m_chart->figure());
//
// The view follows the grid: every fill of the grid redraws the chart, cancel
// empties it, so the chart always shows the rows of the table (and the page the
// rows it prints). Cells are read as shown: "3 (    33.33 %)" counts 3, a code
// column with a pick list names its category by the item shown.
// A split (pie) suits shares of a whole (by sex, by injury state):
// ChartSpec(title).split(QStringLiteral("건수"), QStringLiteral("CNT")).
// Yellow subtotal rows stay out with the keep filter:
//     [this](int row) { return m_rgrGrid->cell(row, QStringLiteral("LVL")) != QLatin1String("1"); }
// Several series share the category axis; one with rightAxis gets a value axis
// of its own (temperature and snowfall). More than 31 categories drop the value
// labels, which would overlap; the axes still tell.

// One measure over the categories.
struct ChartSeries
{
    enum class Style { Bars, Line };

    QString name;            // legend text
    QString field;           // grid field it is read from (readGrid)
    Style style = Style::Bars;
    bool rightAxis = false;  // a second value axis for a measure of another unit
    QVector<double> values;  // one per category; NaN where the table shows nothing
};

// What a chart shows: categories along the axis (or the slices of a split) and
// the series measured over them.
struct ChartSpec
{
    enum class Kind { Axes, Split };

    explicit ChartSpec(QString title = {}) : title(std::move(title)) {}

    // Adds a series (builder style).
    ChartSpec &bars(const QString &name, const QString &field = {}, bool rightAxis = false);
    ChartSpec &line(const QString &name, const QString &field = {}, bool rightAxis = false);
    // Makes this a split of the whole: slices of the first series' values.
    ChartSpec &split(const QString &name, const QString &field = {});

    // Categories as the grid shows categoryField (masks and pick lists
    // applied), one per row that `keep` accepts (all rows without it); each
    // series reads the leading number of its field's cell: "3 (    33.33 %)"
    // gives 3, "1,250" 1250, "" NaN.
    void readGrid(const DataGrid &grid, const QString &categoryField, const std::function<bool(int row)> &keep = {});
    // The leading number of a shown cell, NaN when there is none.
    static double cellNumber(const QString &text);

    bool isEmpty() const { return categories.isEmpty(); }

    QString title;
    Kind kind = Kind::Axes;
    QStringList categories;
    QList<ChartSeries> series;
};

namespace ReportChart {

// A new chart object for the numbers, fonts in pixels so that screen and page
// agree. The caller owns it.
QChart *build(const ChartSpec &figure);
// The numbers a chart object carries (bars, line points or slices) by series
// name, for checking that it shows what the table shows.
QMap<QString, QVector<double>> valuesOf(const QChart *chart);
// Draws the chart into a rectangle of a painter (a report page in design
// pixels); text stays text, so a PDF keeps the labels searchable.
void paint(QPainter &painter, const QRectF &rect, const ChartSpec &figure);
// A chart element in a band (its title a label `name` + "Title" above it);
// the band grows to hold it.
ReportElement &addToBand(ReportBand &band, const QString &name, const QRectF &rect, const ChartSpec &figure);
// Under whatever the summary band already holds, across the page.
ReportElement &addToSummary(TfrmZZP010 &report, const ChartSpec &figure, qreal height = 330);

} // namespace ReportChart

// The chart beside a result grid (object name "chtChart"). It keeps Qt Charts
// out of its header, so that only the screens that draw charts build with it.
class ReportChartView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportChartView(QWidget *parent = nullptr);

    // Shows these numbers; an empty figure shows an empty chart.
    void setFigure(const ChartSpec &figure);
    const ChartSpec &figure() const { return m_figure; }
    // The chart object on screen (ReportChart::valuesOf reads it).
    QChart *chart() const;

    // Redraws from the grid whenever it is filled or emptied: `pattern` gives the
    // title and series, the rows give categories and values.
    void follow(DataGrid *grid, const ChartSpec &pattern, const QString &categoryField,
                std::function<bool(int row)> keep = {});

    // A view following the screen's result grid, put into its side panel
    // (panInfo), which is shown.
    static ReportChartView *besideGrid(TfrmZZS020 *screen, const ChartSpec &pattern, const QString &categoryField,
                                       std::function<bool(int row)> keep = {});

private:
    ChartSpec m_figure;
    QChartView *m_view;
};
