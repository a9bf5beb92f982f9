/*
 * Tests for the chart that sits beside a statistics table. `ChartSpec::cellNumber` turns grid cell
 * text into numbers. `ReportChartView::follow` keeps a chart in step with a `DataGrid` as the grid
 * is filled and cleared. `ChartSpec::readGrid` with `ReportChart::addToSummary` puts a chart into
 * a report's summary band, which is exported to PDF and read back as text. `fillBySex` builds the
 * shared grid and `notSubtotal` is the row filter both paths use, so the subtotal row never
 * reaches the chart.
 */
#include "DataGrid.h"
#include "EZP000.h"
#include "Report.h"
#include "ReportChart.h"
#include "RowSet.h"
#include "TestSupport.h"
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// The chart beside a statistics table: it reads the numbers the grid shows,
// follows the grid's fills, and prints with its labels readable in the PDF.
namespace {

// Accidents by sex as a statistics grid shows them: a code column with its
// names, the count with its share, and a yellow subtotal row (level 1).
void fillBySex(DataGrid &grid)
{
    // The code column stores "1"/"2" and shows names through `pickItems`/`pickValues`, paired by
    // position; `followsTheGrid` expects those names, not the codes, as the chart's categories.
    DataGridColumn sex;
    sex.fieldName = QStringLiteral("SEX");
    sex.title = QStringLiteral("성별");
    sex.pickItems = QStringList{QStringLiteral("남"), QStringLiteral("여")};
    sex.pickValues = QStringList{QStringLiteral("1"), QStringLiteral("2")};
    DataGridColumn count;
    count.fieldName = QStringLiteral("CNT");
    count.title = QStringLiteral("건수");
    DataGridColumn level;
    level.fieldName = QStringLiteral("LVL");
    // Hidden, but still readable through `cell()`, which is what `notSubtotal` reads.
    level.visible = false;
    grid.setColumns({sex, count, level});
    // Values are flattened row by row over the three fields, so nine values make three rows. `CNT`
    // carries a count followed by its share, so the chart has to take the leading number. The
    // third row has an empty code and level "1": it is the subtotal.
    grid.fill(RowSet({QStringLiteral("SEX"), QStringLiteral("CNT"), QStringLiteral("LVL")},
                     {QStringLiteral("1"), QStringLiteral("7 (    70.00 %)"), QStringLiteral("0"),
                      QStringLiteral("2"), QStringLiteral("3 (    30.00 %)"), QStringLiteral("0"),
                      QString(), QStringLiteral("10 (   100.00 %)"), QStringLiteral("1")}));
}

// Keeps every row whose level is not "1". With `fillBySex`, rows 0 and 1 pass and row 2 (the total
// of 10) is dropped, so the values come out as {7, 3} instead of {7, 3, 10}.
bool notSubtotal(const DataGrid &grid, int row)
{
    return grid.cell(row, QStringLiteral("LVL")) != QLatin1String("1");
}

QString pdfText(const QString &path)
{
    QProcess p;
    // "-layout" keeps the page's positions and "-" sends the text to standard output. If pdftotext
    // cannot start, the text is empty and each check fails with that empty text in its message.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    // Every run of whitespace, Unicode spaces included, becomes one space, so phrases such as "남
    // 여" match however wide the layout spaced the columns.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption), QStringLiteral(" "));
}

} // namespace

class TestReportChart : public QObject
{
    Q_OBJECT

private slots:
    void cellNumber_data()
    {
        QTest::addColumn<QString>("cell");
        // NaN cannot be compared with QCOMPARE because NaN never equals itself, so `cellNumber`
        // checks those rows with `std::isnan` instead.
        QTest::addColumn<double>("number"); // NaN: none
        QTest::newRow("count with its share") << QStringLiteral("1 (    33.33 %)") << 1.0;
        // Only the count in front of the parentheses counts; the share inside them is ignored.
        QTest::newRow("no accidents") << QStringLiteral("0 (  00.00 %)") << 0.0;
        // The thousands comma is expected to be dropped: "1,250" reads as 1250.
        QTest::newRow("thousands") << QStringLiteral("1,250") << 1250.0;
        QTest::newRow("below zero with decimals") << QStringLiteral("-3.38") << -3.38;
        QTest::newRow("padded") << QStringLiteral("  12") << 12.0;
        QTest::newRow("empty cell") << QString() << std::nan("");
        QTest::newRow("a word") << QStringLiteral("합계") << std::nan("");
    }
    void cellNumber()
    {
        QFETCH(QString, cell);
        QFETCH(double, number);
        const double read = ChartSpec::cellNumber(cell);
        if (std::isnan(number))
            QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
        else
            QCOMPARE(read, number);
    }

    // The shown names become the categories, the subtotal row stays out, and
    // the chart object carries the grid's counts.
    void followsTheGrid()
    {
        DataGrid grid;
        ReportChartView view;
        // The view is attached while the grid is still empty, so every later figure comes from
        // reacting to grid fills rather than from an initial read.
        view.follow(&grid, ChartSpec(QStringLiteral("성별 사고현황")).split(QStringLiteral("건수"), QStringLiteral("CNT")),
                    QStringLiteral("SEX"), [&grid](int row) { return notSubtotal(grid, row); });
        QVERIFY(view.figure().isEmpty());
        fillBySex(grid);
        QCOMPARE(view.figure().categories, QStringList({QStringLiteral("남"), QStringLiteral("여")}));
        QCOMPARE(view.figure().series.first().values, QVector<double>({7, 3}));
        // Checks the chart object itself, not only the figure the view computed.
        QCOMPARE(ReportChart::valuesOf(view.chart()).value(QStringLiteral("건수")), QVector<double>({7, 3}));
        // Clearing the rows must empty both the figure and the chart's series.
        grid.clearRows();
        QVERIFY(view.figure().isEmpty());
        QVERIFY(ReportChart::valuesOf(view.chart()).isEmpty());
    }

    void printed_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("phrases");
        // These are compared as whole words after splitting, since a plain substring "7" would
        // also match "70.0%" in the text.
        QTest::addColumn<QStringList>("words"); // numbers that only the bars' labels print
        QTest::newRow("bars") << false << QStringList{QStringLiteral("성별 사고현황"), QStringLiteral("남 여")}
                              << QStringList{QStringLiteral("7"), QStringLiteral("3")};
        QTest::newRow("split") << true
                               << QStringList{QStringLiteral("성별 사고현황"), QStringLiteral("남 7 (70.0%)"), QStringLiteral("여 3 (30.0%)")}
                               << QStringList();
    }
    // The chart prints under the summary with its title, names and numbers
    // readable in the PDF.
    void printed()
    {
        QFETCH(bool, split);
        QFETCH(QStringList, phrases);
        QFETCH(QStringList, words);
        DataGrid grid;
        fillBySex(grid);
        ChartSpec figure(QStringLiteral("성별 사고현황"));
        if (split)
            figure.split(QStringLiteral("건수"), QStringLiteral("CNT"));
        else
            figure.bars(QStringLiteral("건수"), QStringLiteral("CNT"));
        // A one-time read of the already filled grid, with the same subtotal filter the view uses.
        figure.readGrid(grid, QStringLiteral("SEX"), [&grid](int row) { return notSubtotal(grid, row); });
        TfrmEZP000 report;
        report.setTitle(QStringLiteral("사고 통계"));
        const ReportElement &chart = ReportChart::addToSummary(report, figure);
        // The summary band must reach at least the chart's bottom edge; otherwise the chart would
        // hang below the band.
        QVERIFY(report.qrbSummary().height() >= chart.rect.bottom());
        // The directory and the PDF in it are removed when the test returns.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        QVERIFY(report.ExportPdf(pdf));
        const QString text = pdfText(pdf);
        for (const QString &e : std::as_const(phrases))
            QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral(" not in: ") + text));
        // Splitting on single spaces is enough because `pdfText` has already collapsed all
        // whitespace.
        const QStringList printedWords = text.split(QLatin1Char(' '));
        for (const QString &w : std::as_const(words))
            QVERIFY2(printedWords.contains(w), qPrintable(w + QStringLiteral(" not in: ") + text));
    }
};

// The moc include below is needed because the `Q_OBJECT` class is declared in this `.cpp` file.
QTEST_MAIN(TestReportChart)
#include "tst_reportchart.moc"
