/*
 * Draws the report charts from a ChartSpec, both on screen and on a printed page. ChartSpec
 * collects series through builder calls, and readGrid and cellNumber fill its categories and
 * values from a grid's shown text. ReportChart::build turns the spec into a new QChart, either
 * value axes with bars and lines or a pie. paint renders such a chart into a painter through a
 * temporary scene, and addToBand and addToSummary wrap paint in a custom band element that holds
 * its own copy of the spec. ReportChartView shows the built chart in a QChartView and, through
 * follow, rebuilds it from the grid on each model change.
 */
#include "ReportChart.h"
#include "DataGrid.h"
#include "ReportBand.h"
#include "ZZP010.h"
#include "ZZS020.h"
#include <QAbstractItemModel>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

const QString kFace = QStringLiteral("굴림");
// Beyond this many categories the value labels would overlap; the axis still tells.
constexpr int kLabelledCategories = 31;

// The chart draws its labels whole, and the blank glyph of the Korean print
// font reaches a PDF as a control character. Its labels take their blanks and
// digits from a font that maps them properly, the Korean from the print font.
QFont chartFont(qreal pixelSize, bool bold = false)
{
    QFont font = ReportFont(kFace, pixelSize, bold);
    // DejaVu Sans is tried first and the print face second, so a glyph DejaVu Sans lacks falls
    // back to the print face.
    font.setFamilies({QStringLiteral("DejaVu Sans"), font.family()});
    return font;
}

QString valueText(double v)
{
    // Up to 10 significant digits in the shortest form: 1250 prints as "1250", 2.5 as "2.5".
    return QString::number(v, 'g', 10);
}

QList<QColor> palette()
{
    // Eight colours; series i and slice c take entry i % 8 or c % 8, so the ninth series repeats
    // the first colour.
    return {QColor(0x2e, 0x6d, 0xb4), QColor(0xd9, 0x53, 0x4f), QColor(0x5c, 0xb8, 0x5c), QColor(0xf0, 0xad, 0x4e),
            QColor(0x8e, 0x6c, 0xbf), QColor(0x46, 0xb8, 0xda), QColor(0x99, 0x99, 0x99), QColor(0xb5, 0x8a, 0x5a)};
}

void addAxesSeries(QChart *chart, const ChartSpec &figure)
{
    // At 31 categories the labels still show; at 32 they are hidden on every bar and line series.
    const bool labelled = figure.categories.size() <= kLabelledCategories;
    auto *xAxis = new QBarCategoryAxis;
    xAxis->append(figure.categories);
    xAxis->setLabelsFont(chartFont(10));
    // More than 12 categories turn the category labels to vertical so they do not run into each
    // other.
    if (figure.categories.size() > 12)
        xAxis->setLabelsAngle(-90);
    chart->addAxis(xAxis, Qt::AlignBottom);
    QValueAxis *axes[2] = {nullptr, nullptr};
    // Each value axis is created on first use, so a chart without right-axis series has only the
    // left axis.
    const auto axisFor = [&](bool right) {
        QValueAxis *&axis = axes[right ? 1 : 0];
        if (!axis) {
            axis = new QValueAxis;
            axis->setLabelsFont(chartFont(10));
            axis->setLabelFormat(QStringLiteral("%g"));
            chart->addAxis(axis, right ? Qt::AlignRight : Qt::AlignLeft);
        }
        return axis;
    };
    const QList<QColor> colours = palette();
    // Bars of several series stand side by side in one bar series per axis.
    QBarSeries *barSeries[2] = {nullptr, nullptr};
    // Bars first, so that lines are drawn over them.
    QList<int> order;
    // Pass 0 collects the bar series and pass 1 the lines, each in spec order; the colour still
    // comes from the series' index in the spec, not from this order.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < figure.series.size(); ++i)
            if ((figure.series.at(i).style == ChartSeries::Style::Bars) == (pass == 0))
                order << i;
    for (int i : std::as_const(order)) {
        const ChartSeries &s = figure.series.at(i);
        const QColor colour = colours.at(i % colours.size());
        if (s.style == ChartSeries::Style::Bars) {
            // All bar series on one side share a single QBarSeries, which is what places their
            // bars side by side in each category.
            QBarSeries *&bars = barSeries[s.rightAxis ? 1 : 0];
            if (!bars) {
                bars = new QBarSeries;
                bars->setLabelsVisible(labelled);
                bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
                bars->setLabelsFormat(QStringLiteral("@value"));
                chart->addSeries(bars);
                bars->attachAxis(xAxis);
                bars->attachAxis(axisFor(s.rightAxis));
            }
            auto *set = new QBarSet(s.name);
            set->setColor(colour);
            set->setLabelColor(Qt::black);
            set->setLabelFont(chartFont(9));
            for (int c = 0; c < figure.categories.size(); ++c) {
                // A missing value, whether past the end of the series or NaN, becomes a
                // zero-height bar, so each set keeps one entry per category.
                const double v = c < s.values.size() ? s.values.at(c) : std::nan("");
                set->append(std::isnan(v) ? 0 : v);
            }
            bars->append(set);
        } else {
            auto *line = new QLineSeries;
            line->setName(s.name);
            QPen pen(colour);
            pen.setWidthF(2);
            line->setPen(pen);
            line->setPointsVisible(true);
            line->setPointLabelsVisible(labelled);
            line->setPointLabelsFormat(QStringLiteral("@yPoint"));
            line->setPointLabelsFont(chartFont(9));
            line->setPointLabelsColor(colour.darker(130));
            line->setPointLabelsClipping(false);
            // A category the table leaves empty is no point: the line goes past it.
            for (int c = 0; c < figure.categories.size() && c < s.values.size(); ++c)
                if (!std::isnan(s.values.at(c)))
                    line->append(c, s.values.at(c));
            chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(axisFor(s.rightAxis));
        }
    }
    // Room above the highest value for its label, and zero always in view.
    for (bool right : {false, true}) {
        QValueAxis *axis = axes[right ? 1 : 0];
        if (!axis)
            continue;
        // lo and hi start at 0, so the range always includes zero: values 5 to 40 give lo 0 and hi
        // 40.
        double lo = 0, hi = 0;
        for (const ChartSeries &s : figure.series)
            if (s.rightAxis == right)
                for (double v : s.values)
                    if (!std::isnan(v)) {
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
        // Values that are all zero, or absent, would give an empty range, so hi becomes lo + 1.
        if (hi == lo)
            hi = lo + 1;
        // The pad is 12% of the span: 0 to 40 gives a pad of 4.8 and a range of 0 to 44.8 before
        // applyNiceNumbers rounds it.
        const double pad = (hi - lo) * 0.12;
        // Only a side that extends past zero gets padding; an all-negative axis ends at 0 and an
        // all-positive one starts there.
        axis->setRange(lo < 0 ? lo - pad : 0, hi > 0 ? hi + pad : 0);
        axis->applyNiceNumbers();
        // With more than one series, each axis is titled with the name of the first series on its
        // side.
        if (figure.series.size() > 1) {
            for (const ChartSeries &s : figure.series)
                if (s.rightAxis == right) {
                    axis->setTitleText(s.name);
                    axis->setTitleFont(chartFont(10));
                    break;
                }
        }
    }
}

void addSplit(QChart *chart, const ChartSpec &figure)
{
    auto *pie = new QPieSeries;
    // Only the first series is sliced; any further series do not appear in a split.
    const QVector<double> values = figure.series.isEmpty() ? QVector<double>() : figure.series.first().values;
    if (!figure.series.isEmpty())
        pie->setName(figure.series.first().name);
    // The whole counts only positive values, so negative or NaN values do not shift the shares.
    double whole = 0;
    for (double v : values)
        if (!std::isnan(v) && v > 0)
            whole += v;
    const QList<QColor> colours = palette();
    for (int c = 0; c < figure.categories.size() && c < values.size(); ++c) {
        const double v = std::isnan(values.at(c)) ? 0 : values.at(c);
        // Example: values 3 and 1 give a whole of 4 and shares "75.0" and "25.0"; when no value is
        // positive, each share reads "0.0".
        const QString share = whole > 0 ? QString::number(v * 100 / whole, 'f', 1) : QStringLiteral("0.0");
        auto *slice = pie->append(QStringLiteral("%1 %2 (%3%)").arg(figure.categories.at(c), valueText(v), share), v);
        slice->setColor(colours.at(c % colours.size()));
        slice->setLabelFont(chartFont(10));
        // An empty slice keeps its place in the legend but draws no label.
        slice->setLabelVisible(v > 0);
    }
    pie->setPieSize(0.62);
    chart->addSeries(pie);
}

} // namespace

ChartSpec &ChartSpec::bars(const QString &name, const QString &field, bool rightAxis)
{
    series << ChartSeries{name, field, ChartSeries::Style::Bars, rightAxis, {}};
    return *this;
}

ChartSpec &ChartSpec::line(const QString &name, const QString &field, bool rightAxis)
{
    series << ChartSeries{name, field, ChartSeries::Style::Line, rightAxis, {}};
    return *this;
}

ChartSpec &ChartSpec::split(const QString &name, const QString &field)
{
    // split sets the kind and adds a bars series, but addSplit slices only series.first(), so a
    // series added before this call is the one shown.
    kind = Kind::Split;
    return bars(name, field);
}

double ChartSpec::cellNumber(const QString &text)
{
    // Accepts an optional sign, digits with thousands commas and an optional fraction, or a bare
    // fraction, after leading blanks: "1,250" gives 1250, " .5" gives 0.5, "abc" gives NaN.
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?[0-9][0-9,]*(\\.[0-9]+)?|[-+]?\\.[0-9]+)"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return m.captured(1).remove(QLatin1Char(',')).toDouble();
}

void ChartSpec::readGrid(const DataGrid &grid, const QString &categoryField, const std::function<bool(int row)> &keep)
{
    // Categories and every series' values are cleared first, so a reread replaces rather than
    // extends, and all the lists grow together to the same length.
    categories.clear();
    for (ChartSeries &s : series)
        s.values.clear();
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (keep && !keep(row))
            continue;
        // The category is the grid's displayed text, so pick lists and masks apply; each series
        // reads its own field from the same row.
        categories << grid.displayText(row, grid.columnOfField(categoryField));
        for (ChartSeries &s : series)
            s.values << cellNumber(grid.cell(row, s.field));
    }
}

namespace ReportChart {

QChart *build(const ChartSpec &figure)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(figure.title);
    chart->setTitleFont(chartFont(13, true));
    chart->legend()->setFont(chartFont(10));
    chart->legend()->setAlignment(figure.kind == ChartSpec::Kind::Split ? Qt::AlignRight : Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    // Without categories the chart keeps its title and styling but gets no series, which is how an
    // empty grid is shown.
    if (figure.categories.isEmpty())
        return chart;
    if (figure.kind == ChartSpec::Kind::Split)
        addSplit(chart, figure);
    else
        addAxesSeries(chart, figure);
    // One series alone needs no legend: the title names it.
    chart->legend()->setVisible(figure.kind == ChartSpec::Kind::Split || figure.series.size() > 1);
    return chart;
}

QMap<QString, QVector<double>> valuesOf(const QChart *chart)
{
    QMap<QString, QVector<double>> out;
    for (QAbstractSeries *series : chart->series()) {
        // Each bar set is keyed by its label, which is the series name given in addAxesSeries.
        if (auto *bars = qobject_cast<QBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                QVector<double> v;
                for (int i = 0; i < set->count(); ++i)
                    v << set->at(i);
                out.insert(set->label(), v);
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            QVector<double> v;
            // Only the appended points are read, so a line whose NaN categories were skipped
            // yields fewer values than there are categories.
            for (const QPointF &p : line->points())
                v << p.y();
            out.insert(line->name(), v);
        } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
            QVector<double> v;
            for (QPieSlice *slice : pie->slices())
                v << slice->value();
            out.insert(pie->name(), v);
        }
    }
    return out;
}

void paint(QPainter &painter, const QRectF &rect, const ChartSpec &figure)
{
    QGraphicsScene scene;
    QChart *chart = build(figure);
    scene.addItem(chart); // the scene owns it from here
    // The geometry starts at the scene origin with the target's size; render then maps that scene
    // rectangle onto rect.
    chart->setGeometry(QRectF(QPointF(0, 0), rect.size()));
    // The chart lays itself out on the next event; a page is painted before that.
    chart->layout()->activate();
    QEvent relayout(QEvent::LayoutRequest);
    // Sending the LayoutRequest directly makes the chart place its axes and series now, before
    // render draws it.
    scene.sendEvent(chart, &relayout);
    scene.render(&painter, rect, QRectF(QPointF(0, 0), rect.size()), Qt::IgnoreAspectRatio);
}

ReportElement &addToBand(ReportBand &band, const QString &name, const QRectF &rect, const ChartSpec &figure)
{
    // The title goes on the page as a label of the band: the engine prints
    // words so that a PDF keeps its blanks readable, which the chart's own
    // title text does not.
    QRectF area = rect;
    // With a title, the top 22 units go to a label and the chart area starts below it.
    if (!figure.title.isEmpty()) {
        band.addLabel(name + QStringLiteral("Title"), QRectF(rect.left(), rect.top(), rect.width(), 22), figure.title,
                      ReportFont(kFace, 13, true), Qt::AlignCenter);
        area.setTop(rect.top() + 22);
    }
    // The element's copy has no title, so the chart does not draw it a second time under the
    // label.
    ChartSpec untitled = figure;
    untitled.title.clear();
    ReportElement element;
    element.name = name;
    element.kind = ReportElement::Kind::Custom;
    element.rect = area;
    // The lambda captures the spec by value, so later changes to the caller's figure do not reach
    // the page.
    element.paint = [untitled](QPainter &painter, const QRectF &r) { paint(painter, r, untitled); };
    // The band only grows: its height becomes at least the bottom of rect plus 4.
    band.setHeight(std::max(band.height(), rect.bottom() + 4));
    return band.add(std::move(element));
}

ReportElement &addToSummary(TfrmZZP010 &report, const ChartSpec &figure, qreal height)
{
    ReportBand &summary = report.qrbSummary();
    qreal top = 0;
    // top is the lowest bottom among the band's current elements; the chart starts 10 below it and
    // spans the content width.
    for (const auto &e : summary.elements())
        top = std::max(top, e->rect.bottom());
    return addToBand(summary, QStringLiteral("qrcChart"),
                     QRectF(0, top + 10, report.qrpReport().contentWidth(), height), figure);
}

} // namespace ReportChart

ReportChartView::ReportChartView(QWidget *parent) : QWidget(parent), m_view(new QChartView(this))
{
    setObjectName(QStringLiteral("chtChart"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 260);
    // An empty spec is built at once, so the view shows an empty chart before any figure is set.
    setFigure(ChartSpec());
}

QChart *ReportChartView::chart() const
{
    return m_view->chart();
}

void ReportChartView::setFigure(const ChartSpec &figure)
{
    m_figure = figure;
    QChart *previous = m_view->chart();
    // The new chart is set before the old one is deleted; setChart releases ownership of the
    // previous chart, so it is deleted here.
    m_view->setChart(ReportChart::build(figure));
    delete previous;
}

void ReportChartView::follow(DataGrid *grid, const ChartSpec &pattern, const QString &categoryField,
                             std::function<bool(int row)> keep)
{
    // The lambda copies the pattern, category field and filter, so each redraw starts from the
    // same series list and reads fresh values from the grid.
    const auto redraw = [this, grid, pattern, categoryField, keep] {
        ChartSpec figure = pattern;
        figure.readGrid(*grid, categoryField, keep);
        setFigure(figure);
    };
    QAbstractItemModel *model = grid->gridModel();
    // Resets, inserted or removed rows and any data change all redraw, so a fill, an emptying and
    // an edit each rebuild the chart.
    connect(model, &QAbstractItemModel::modelReset, this, redraw);
    connect(model, &QAbstractItemModel::rowsInserted, this, redraw);
    connect(model, &QAbstractItemModel::rowsRemoved, this, redraw);
    connect(model, &QAbstractItemModel::dataChanged, this, redraw);
    // The first draw happens at once, so the view shows the grid's current rows before any signal
    // arrives.
    redraw();
}

ReportChartView *ReportChartView::besideGrid(TfrmZZS020 *screen, const ChartSpec &pattern, const QString &categoryField,
                                             std::function<bool(int row)> keep)
{
    QWidget *panel = screen->panInfo();
    // An existing box layout of the panel is reused; otherwise the panel gets a vertical layout
    // with 2-unit margins.
    auto *layout = qobject_cast<QBoxLayout *>(panel->layout());
    if (!layout) {
        layout = new QVBoxLayout(panel);
        layout->setContentsMargins(2, 2, 2, 2);
    }
    auto *view = new ReportChartView(panel);
    layout->addWidget(view);
    view->follow(screen->rgrGrid(), pattern, categoryField, std::move(keep));
    panel->show();
    return view;
}
