/*
 * Tests the eight accident cross-tabulation screens, all handled as TfrmAccidentCrossTab, on every
 * engine testEngines() returns. Most tests open a database seeded with kFixture, set the screen's
 * two date edits, and click search. They then compare grid rows, footers, row colour and chart
 * values with expected text, where each grid row is written as its cells joined by '|'. Other
 * tests check that ShareText in C++ and ShareSql in SQL give the same text, and that bad dates are
 * refused with one message and the focus moved. Still others print to PDF and export to a sheet,
 * read both back, and count far-future days and the demo data. PresenterGuard collects the
 * messages the screens raise, so each test can assert on them.
 */
#include "AccidentCrossTab.h"
#include "DataGrid.h"
#include "EES030.h"
#include "EES040.h"
#include "EES050.h"
#include "EES060.h"
#include "EES070.h"
#include "EES080.h"
#include "EES090.h"
#include "EES140.h"
#include "MaskEdit.h"
#include "Report.h"
#include "ReportChart.h"
#include "Schema.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The accident cross-tabulations on both engines: the buckets each member
// counts in, shares and their zero forms, refused dates, the chart beside the
// table, print and export.
namespace {

// Hours 9, 10 and 13 (named so that their names sort otherwise), a blank code
// that makes no row, two injury states listed against their code order. The
// calendar a new database has, with 2023-12-10 taken out.
//   2024-01-14 Sun 13:05 man,   9, 찰과상
//   2024-01-15 Mon 09:30 woman, 10, 골절
//   2024-05-01 Wed 10:10 man,   60, 찰과상
//   2023-12-10 Sun 09:45 sex 3, 159, 찰과상   (not in the calendar)
//   2023-12-11 Mon 18:30 no sex, 160, state 09 (an hour and a state without a row)
const char *const kFixture = R"sql(
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0052', '09', '9', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0052', '10', '10', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0052', '13', '13', 3);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0052', ' ', '빈 코드', 4);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0036', '02', '골절', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0036', '01', '찰과상', 2);
DELETE FROM ZX020MS WHERE CALN_DATE = '20231210';
INSERT INTO EE010MS (TROB_DATE, TROB_NO, TROB_TIME, IN_SEX, IN_AGE, IN_STAT_GUBUN) VALUES ('20240114', 1, '1305', '1', 9, '01');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, TROB_TIME, IN_SEX, IN_AGE, IN_STAT_GUBUN) VALUES ('20240115', 1, '0930', '2', 10, '02');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, TROB_TIME, IN_SEX, IN_AGE, IN_STAT_GUBUN) VALUES ('20240501', 1, '1010', '1', 60, '01');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, TROB_TIME, IN_SEX, IN_AGE, IN_STAT_GUBUN) VALUES ('20231210', 1, '0945', '3', 159, '01');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, TROB_TIME, IN_SEX, IN_AGE, IN_STAT_GUBUN) VALUES ('20231211', 1, '1830', NULL, 160, '09');
)sql";

// Maps a program code to a new screen owned by the caller. Any code not matched above, EES090
// included, falls through to TfrmEES090.
std::unique_ptr<TfrmAccidentCrossTab> screenOf(const QString &program)
{
    if (program == QLatin1String("EES030"))
        return std::make_unique<TfrmEES030>();
    if (program == QLatin1String("EES040"))
        return std::make_unique<TfrmEES040>();
    if (program == QLatin1String("EES140"))
        return std::make_unique<TfrmEES140>();
    if (program == QLatin1String("EES050"))
        return std::make_unique<TfrmEES050>();
    if (program == QLatin1String("EES060"))
        return std::make_unique<TfrmEES060>();
    if (program == QLatin1String("EES070"))
        return std::make_unique<TfrmEES070>();
    if (program == QLatin1String("EES080"))
        return std::make_unique<TfrmEES080>();
    return std::make_unique<TfrmEES090>();
}

// Built once on the first call and returned by reference, so callers share one list of the eight
// program codes.
const QStringList &programs()
{
    static const QStringList all{QStringLiteral("EES030"), QStringLiteral("EES040"), QStringLiteral("EES140"),
                                 QStringLiteral("EES050"), QStringLiteral("EES060"), QStringLiteral("EES070"),
                                 QStringLiteral("EES080"), QStringLiteral("EES090")};
    return all;
}

// Both values are yyyymmdd strings. An empty string leaves that end of the period open, as the
// rows with "" and the printed header "[처음] ∼ [끝]" show.
void setPeriod(TfrmAccidentCrossTab *screen, const QString &from, const QString &to)
{
    screen->findChild<MaskEdit *>(QStringLiteral("wmeDateFrom"))->setValue(from);
    screen->findChild<MaskEdit *>(QStringLiteral("wmeDateTo"))->setValue(to);
}

// Builds n copies of text; n of zero gives an empty list. The expected rows use it to write long
// runs of identical zero cells.
QStringList repeated(int n, const QString &text)
{
    return QStringList(n, text);
}

} // namespace

// QTEST_MAIN runs the private slots in order. Each *_data slot supplies the rows for the test slot
// of the same name, one row per engine and case.
class TestAccidentCrossTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        // Seeds the engine's database with kFixture and returns it to the caller. Each test keeps
        // the result in a local declared before its screen, so the database outlives the screen's
        // queries.
        return openAttached(engine, QString::fromUtf8(kFixture));
    }

private slots:
    // Runs once before any test, so a missing pdftotext stops the run at the start with this
    // message rather than deep inside the print test.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed");
    }

    // The share text the statements build, against the client's rule, over
    // shares that integer division or careless rounding would get wrong.
    void shareText_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        // Every case is added once per engine. The engine name starts the row name, so a failure
        // names the engine it happened on.
        for (const QString &e : testEngines()) {
            const auto row = [&e](const char *name, int count, int whole, const char *mask, const char *expected) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QLatin1String(name)))
                    << e << count << whole << QString::fromLatin1(mask) << QString::fromUtf8(expected);
            };
            // 1 of 3 is 33.333…, shown as 33.33. With mask 99900.99 (eight characters) the percent
            // sits right-aligned in nine characters.
            row("a third", 1, 3, "99900.99", "1 (    33.33 %)");
            // 2 of 3 is 66.666…, which must come out as 66.67. Truncation would give 66.66, and
            // integer division would give 66 or 0.
            row("two thirds round up", 2, 3, "99900.99", "2 (    66.67 %)");
            row("an eighth, half away from zero", 1, 8, "99900.99", "1 (    12.50 %)");
            row("all", 7, 7, "99900.99", "7 (   100.00 %)");
            // A zero share of a nonzero whole still keeps two digits before the point, as 00.00,
            // in the same nine-character field.
            row("none of something", 0, 4, "99900.99", "0 (    00.00 %)");
            // With a whole of zero there is nothing to divide by. The expected text is then two
            // characters narrower than every other wide-mask row.
            row("nothing at all", 0, 0, "99900.99", "0 (  00.00 %)");
            // The six-character mask 900.99 gives a seven-character field, two narrower than the
            // wide mask, and 100.00 still fits in it.
            row("narrow mask", 1, 3, "900.99", "1 (  33.33 %)");
            row("narrow mask, all", 3, 3, "900.99", "3 ( 100.00 %)");
        }
    }
    // Checks that the C++ formatter and the SQL expression agree with each other and with the
    // expected text for the same count, whole and mask. Each engine is checked separately.
    void shareText()
    {
        QFETCH(QString, engine);
        QFETCH(int, count);
        QFETCH(int, whole);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        TestDatabase db(engine);
        ShareFormat format;
        format.mask = mask;
        QCOMPARE(ShareText(count, whole, format), expected);
        SqlQuery q(db.session());
        // ShareSql names the columns C and W, so the statement selects from a one-row derived
        // table whose columns are the bound parameters cast to INTEGER. The expression is thus run
        // on integer columns, the same kind a real table would supply.
        q.setSql(QStringLiteral("SELECT ") + ShareSql(QStringLiteral("C"), QStringLiteral("W"), format)
                 + QStringLiteral(" AS SHARE FROM (SELECT CAST(:C AS INTEGER) AS C, CAST(:W AS INTEGER) AS W) P"));
        q.setParam(QStringLiteral("C"), count);
        q.setParam(QStringLiteral("W"), whole);
        QCOMPARE(q.open().scalarText(), expected);
    }

    // Each member's rows and footer over the fixture.
    void members_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("footer");
        // The wide-mask text for 1 of 3, the row total shared by the three 2024 accidents.
        const QString a = QStringLiteral("1 (    33.33 %)");
        for (const QString &e : testEngines()) {
            const auto row = [&e](const char *name, const char *program, const char *from, const char *to) -> QTestData & {
                return QTest::newRow(qPrintable(e + QStringLiteral(": ") + QLatin1String(program) + QLatin1Char(' ')
                                                + QLatin1String(name)))
                    << e << QString::fromLatin1(program) << QString::fromLatin1(from) << QString::fromLatin1(to);
            };
            // Hours as numbers; 13:05 on a Sunday counts under 일.
            row("2024: weekdays of three accidents", "EES030", "20240101", "20241231")
                << QStringList{QStringLiteral("9|1|0|0|0|0|0|0|") + a, QStringLiteral("10|0|0|1|0|0|0|0|") + a,
                               QStringLiteral("13|0|0|0|0|0|0|1|") + a}
                << QStringList{QStringLiteral("계 (%)"),  QStringLiteral("1(  33.33%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("1(  33.33%)"), QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("1(  33.33%)"), QStringLiteral("3(100.00%)")};
            // EES030 from 2025 on finds no accidents, yet each hour code 09, 10 and 13 still makes
            // a row of zeros, while the blank code makes none. In the empty table the share texts
            // take their zero form, whose spacing differs from the filled rows.
            row("nothing in the range", "EES030", "20250101", "")
                << repeated(1, QStringLiteral("9|0|0|0|0|0|0|0|0 (  00.00 %)"))
                       + repeated(1, QStringLiteral("10|0|0|0|0|0|0|0|0 (  00.00 %)"))
                       + repeated(1, QStringLiteral("13|0|0|0|0|0|0|0|0 (  00.00 %)"))
                << QStringList{QStringLiteral("계 (%)")} + repeated(7, QStringLiteral("0( 00.00 %)"))
                       + QStringList{QStringLiteral("0( 00.00 %)")};
            // In EES050 the first five month footers end in %, and the remaining seven carry no %
            // sign. This holds alike in this empty table and in the filled one below.
            row("nothing in the range", "EES050", "", "20231130")
                << QStringList{QStringLiteral("9|0|0|0|0|0|0|0|0|0|0|0|0|0( 00.00%)"),
                               QStringLiteral("10|0|0|0|0|0|0|0|0|0|0|0|0|0( 00.00%)"),
                               QStringLiteral("13|0|0|0|0|0|0|0|0|0|0|0|0|0( 00.00%)")}
                << QStringList{QStringLiteral("계 (%)")} + repeated(5, QStringLiteral("0(00.00%)"))
                       + repeated(7, QStringLiteral("0(00.00)")) + QStringList{QStringLiteral("0(00.00%)")};
            // Rows follow E0036's SORT_SEQ, not its codes, so 골절 (02) comes before 찰과상 (01).
            row("nothing in the range", "EES060", "", "20231130")
                << QStringList{QStringLiteral("골절|0|0|0|0|0|0|0|0|0|0|0|0|0(  00.00%)"),
                               QStringLiteral("찰과상|0|0|0|0|0|0|0|0|0|0|0|0|0(  00.00%)")}
                << QStringList{QStringLiteral("계 (%)")} + repeated(4, QStringLiteral("0(00.00 %)"))
                       + QStringList{QStringLiteral("0(00.00 %)")} + repeated(7, QStringLiteral("0(00.00)"))
                       + QStringList{QStringLiteral("0(00.00%)")};
            // The day missing from the calendar counts only in the shares' whole.
            row("all: injury states by weekday", "EES040", "", "")
                << QStringList{QStringLiteral("골절|1|0|0|0|0|0|0|1 (    20.00 %)"),
                               QStringLiteral("찰과상|0|0|1|0|0|0|1|2 (    40.00 %)")}
                << QStringList{QStringLiteral("계 (%)"),  QStringLiteral("2(  50.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("1(  25.00%)"), QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("1(  25.00%)"), QStringLiteral("4 (100.00%)")};
            // EES140 must give exactly the EES040 numbers. The Monday footer is 2 of 4:
            // 2024-01-15, and 2023-12-11, whose state 09 has no row. The row share of 골절 is 1 of
            // all 5 accidents, the uncalendared Sunday included, giving 20.00.
            row("all: as EES040", "EES140", "", "")
                << QStringList{QStringLiteral("골절|1|0|0|0|0|0|0|1 (    20.00 %)"),
                               QStringLiteral("찰과상|0|0|1|0|0|0|1|2 (    40.00 %)")}
                << QStringList{QStringLiteral("계 (%)"),  QStringLiteral("2(  50.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("1(  25.00%)"), QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("1(  25.00%)"), QStringLiteral("4 (100.00%)")};
            // December first; every accident has a month.
            row("all: hours by month", "EES050", "", "")
                << QStringList{QStringLiteral("9|1|1|0|0|0|0|0|0|0|0|0|0|2(  40.00%)"),
                               QStringLiteral("10|0|0|0|0|0|1|0|0|0|0|0|0|1(  20.00%)"),
                               QStringLiteral("13|0|1|0|0|0|0|0|0|0|0|0|0|1(  20.00%)")}
                << QStringList{QStringLiteral("계 (%)"),  QStringLiteral("2(  40.00%)"), QStringLiteral("2(  40.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("1(  20.00)"), QStringLiteral("0(  00.00)"), QStringLiteral("0(  00.00)"),
                               QStringLiteral("0(  00.00)"), QStringLiteral("0(  00.00)"), QStringLiteral("0(  00.00)"),
                               QStringLiteral("0(  00.00)"), QStringLiteral("5(100.00%)")};
            // Columns run December, January, and on to November. 찰과상 counts 2023-12-10 in
            // December, 2024-01-14 in January and 2024-05-01 under May, the sixth column, giving 3
            // of 5 = 60.00. The December footer is 2 (12-10 and 12-11) of 5 = 40.00.
            row("all: injury states by month", "EES060", "", "")
                << QStringList{QStringLiteral("골절|0|1|0|0|0|0|0|0|0|0|0|0|1(  20.00%)"),
                               QStringLiteral("찰과상|1|1|0|0|0|1|0|0|0|0|0|0|3(  60.00%)")}
                << QStringList{QStringLiteral("계 (%)"),  QStringLiteral("2(  40.00%)"), QStringLiteral("2(  40.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00 %)"),
                               QStringLiteral("1(  20.00)"), QStringLiteral("0(  00.00)"), QStringLiteral("0(  00.00)"),
                               QStringLiteral("0(  00.00)"), QStringLiteral("0(  00.00)"), QStringLiteral("0(  00.00)"),
                               QStringLiteral("0(  00.00)"), QStringLiteral("5(100.00%)")};
            // Sex 3 and no sex count in no column but in the total.
            row("all: hours by sex", "EES070", "", "")
                << QStringList{QStringLiteral("9|0|1|2 (    40.00 %)"), QStringLiteral("10|1|0|1 (    20.00 %)"),
                               QStringLiteral("13|1|0|1 (    20.00 %)")}
                << QStringList{QStringLiteral("계 (%)"), QStringLiteral("2(  40.00%)"), QStringLiteral("1(  20.00%)"),
                               QStringLiteral("5 (100.00%)")};
            // 찰과상 has men 2 (01-14 and 05-01) and no women. Its total of 3 also counts the sex-3
            // accident, so it gives 3 of 5 = 60.00, while the 남 footer is 2 of 5.
            row("all: injury states by sex", "EES080", "", "")
                << QStringList{QStringLiteral("골절|0|1|1(  20.00%)"), QStringLiteral("찰과상|2|0|3(  60.00%)")}
                << QStringList{QStringLiteral("계 (%)"), QStringLiteral("2(  40.00%)"), QStringLiteral("1(  20.00%)"),
                               QStringLiteral("5 (100.00%)")};
            // 9, 10, 60, 159 and 160 fall into 9세이하, 10∼19세, 60세이상, 60세이상 and no band.
            row("all: hours by age band", "EES090", "", "")
                << QStringList{QStringLiteral("9|0|1|0|0|0|0|1|2 (    40.00 %)"),
                               QStringLiteral("10|0|0|0|0|0|0|1|1 (    20.00 %)"),
                               QStringLiteral("13|1|0|0|0|0|0|0|1 (    20.00 %)")}
                << QStringList{QStringLiteral("계 (%)"),  QStringLiteral("1(  20.00%)"), QStringLiteral("1(  20.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"), QStringLiteral("0(  00.00%)"),
                               QStringLiteral("0(  00.00%)"), QStringLiteral("2(  40.00%)"), QStringLiteral("5(100.00%)")};
        }
    }
    // Searches one member over the fixture, then checks the search raised no message and the grid
    // text matches. It also checks row colour and the chart values, and finally checks that cancel
    // clears the chart and footer counts.
    void members()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, footer);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(program);
        setPeriod(screen.get(), from, to);
        // bbtSearchClick reports success as a bool. A refused search returns false, as refusedDate
        // expects.
        QVERIFY(screen->bbtSearchClick());
        // Any message the screen raised becomes the failure text, so an unexpected warning shows
        // its wording.
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        const DataGrid *grid = screen->rgrGrid();
        QCOMPARE(gridRows(grid), rows);
        QCOMPARE(gridFooters(grid), footer);
        // A row that counts anything in its columns is yellow; the total alone does not count.
        const int buckets = grid->columnCount() - 2;
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Example: "13|0|0|0|0|0|0|1|1 (…)" splits into nine parts. Dropping the label and
            // taking seven leaves the weekday cells, which are not all "0", so the row must be
            // yellow.
            const QStringList cells = rows.at(r).split(QLatin1Char('|')).mid(1, buckets);
            const bool counted = cells != repeated(buckets, QStringLiteral("0"));
            // A default QColor is invalid and stands for no background set.
            QCOMPARE(grid->cellStyle(r, 0).background, counted ? QColor(Qt::yellow) : QColor());
        }
        // The chart beside the table draws the row totals.
        const ChartSpec &figure = screen->chart()->figure();
        QCOMPARE(figure.categories.size(), grid->rowCount());
        // The chart has one series, 건수, whose values must equal the row totals. In the code that
        // follows, each value is the number before "(" in the last cell, so "2 (    40.00 %)"
        // gives 2.
        const QVector<double> drawn = ReportChart::valuesOf(screen->chart()->chart()).value(QStringLiteral("건수"));
        QCOMPARE(drawn.size(), grid->rowCount());
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(drawn.at(r), rows.at(r).section(QLatin1Char('|'), -1).section(QLatin1Char('('), 0, 0).trimmed().toDouble());
        // After cancel the chart is empty and the footers read "0". The label footer is left out
        // of the comparison, and the same grid pointer stays valid.
        QVERIFY(screen->bbtCancelClick());
        QVERIFY(screen->chart()->figure().isEmpty());
        QCOMPARE(gridFooters(grid).mid(1), repeated(grid->columnCount() - 1, QStringLiteral("0")));
    }

    // Three refused periods: a 30 February start, a month-13 end, and a start of only six digits.
    // focus names the edit that must hold the focus afterwards.
    void refusedDate_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("focus");
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(": 30 February"))) << e << QStringLiteral("EES030")
                                                                          << QStringLiteral("20240230") << QString()
                                                                          << QStringLiteral("wmeDateFrom");
            QTest::newRow(qPrintable(e + QStringLiteral(": month 13 at the end")))
                << e << QStringLiteral("EES090") << QStringLiteral("20240101") << QStringLiteral("20241301")
                << QStringLiteral("wmeDateTo");
            QTest::newRow(qPrintable(e + QStringLiteral(": a start cut short")))
                << e << QStringLiteral("EES050") << QStringLiteral("202401") << QString() << QStringLiteral("wmeDateFrom");
        }
    }
    void refusedDate()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, focus);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(program);
        // The screen is shown and exposed before the check, which then reads focusWidget on a
        // visible window.
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        setPeriod(screen.get(), from, to);
        QVERIFY(!screen->bbtSearchClick());
        // The search must raise exactly this one message and no other.
        QCOMPARE(presenter->texts(), QStringList{QStringLiteral("사고일자을(를) 정확히 입력하십시오.")});
        QCOMPARE(screen->focusWidget(), screen->findChild<QWidget *>(focus));
        // A refused search must leave the screen's data closed.
        QVERIFY(!screen->isDataOpen());
    }

    // Every member prints its table, footer and chart, and exports its table.
    void printAndExport_data()
    {
        // printed lists text fragments that must all appear somewhere in the PDF's text. They need
        // not appear in order or as whole lines.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("printed");
        for (const QString &e : testEngines()) {
            const auto row = [&e](const QString &program, const QString &from, const QStringList &printed) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + program)) << e << program << from << printed;
            };
            // The period header printed when both ends are left empty.
            const QString open = QStringLiteral("사고일자: [처음] ∼ [끝]");
            // Starting at 2024-01-01 drops the December accidents, so EES030 prints three
            // accidents and a header ending in [끝].
            row(QStringLiteral("EES030"), QStringLiteral("20240101"),
                {QStringLiteral("요일별 사고발생시간"), QStringLiteral("사고일자: 20240101 ∼ [끝]"),
                 QStringLiteral("시 간 월 화 수 목 금 토 일 계( %)"), QStringLiteral("13 0 0 0 0 0 0 1 1( 33.33 %)"),
                 QStringLiteral("계( %) 1( 33.33%) 0( 00.00%)"), QStringLiteral("3(100.00%)"),
                 QStringLiteral("시간대별 사고 건수"), QStringLiteral("EEP030")});
            row(QStringLiteral("EES040"), QString(),
                {QStringLiteral("요일별 부상상태 현황"), open, QStringLiteral("부상상태 월 화 수 목 금 토 일 계( %)"),
                 QStringLiteral("찰과상 0 0 1 0 0 0 1 2( 40.00 %)"), QStringLiteral("4 (100.00%)"),
                 QStringLiteral("부상상태별 사고 건수"), QStringLiteral("EEP040")});
            row(QStringLiteral("EES140"), QString(),
                {QStringLiteral("요일별 부상상태 현황"), open, QStringLiteral("4 (100.00%)"), QStringLiteral("EEP040")});
            row(QStringLiteral("EES050"), QString(),
                {QStringLiteral("월별 부상 발생시간 현황"), open, QStringLiteral("시 간 12월 1월 2월"),
                 QStringLiteral("10 0 0 0 0 0 1 0 0 0 0 0 0 1( 20.00%)"), QStringLiteral("1( 20.00)"),
                 QStringLiteral("5(100.00%)"), QStringLiteral("EEP050")});
            row(QStringLiteral("EES060"), QString(),
                {QStringLiteral("월별 부상형태 현황"), open, QStringLiteral("부상상태 12월"),
                 QStringLiteral("5(100.00%)"), QStringLiteral("EEP060")});
            row(QStringLiteral("EES070"), QString(),
                {QStringLiteral("성별 부상발생 시간 현황"), open, QStringLiteral("시 간 남(男)"),
                 QStringLiteral("9 0 1 2( 40.00 %)"), QStringLiteral("5 (100.00%)"), QStringLiteral("EEP070")});
            row(QStringLiteral("EES080"), QString(),
                {QStringLiteral("성별 부상형태 현황"), open, QStringLiteral("찰과상 2 0 3( 60.00%)"),
                 QStringLiteral("5 (100.00%)"), QStringLiteral("EEP080")});
            row(QStringLiteral("EES090"), QString(),
                {QStringLiteral("연령별 부상발생 시간 현황"), open, QStringLiteral("9세이하 10∼19세"),
                 QStringLiteral("60세이상"), QStringLiteral("5(100.00%)"), QStringLiteral("EEP090")});
        }
    }
    void printAndExport()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QString, from);
        QFETCH(QStringList, printed);
        auto db = open(engine);
        PresenterGuard presenter;
        // QTemporaryDir deletes the PDF and sheet when the test ends, whether it passes or fails.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        auto screen = screenOf(program);
        setPeriod(screen.get(), from, QString());
        QVERIFY(screen->bbtSearchClick());
        // printToPdf runs the print click with output sent to the pdf file. Messages must still be
        // empty afterwards, so printing raised none.
        QVERIFY(printToPdf(pdf, [&] { return screen->bbtPrintClick(); }));
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        const QString text = readPdfText(pdf);
        // missingTexts returns the fragments not found. The empty string means every fragment was
        // found.
        const QString missing = missingTexts(text, printed);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QString error;
        const QJsonArray sheet =
            exportAndReadBack(*presenter, dir.filePath(QStringLiteral("report.xls")), [&] { return screen->ExportToExcel(); }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const DataGrid *grid = screen->rgrGrid();
        // The sheet has three leading rows before the data: the first starts with the window
        // title, and the third is as wide as the grid. One row per grid row follows.
        QCOMPARE(sheet.size(), 3 + grid->rowCount());
        QCOMPARE(sheet.at(0).toArray().at(0).toString(), screen->windowTitle());
        QCOMPARE(sheet.at(2).toArray().size(), grid->columnCount());
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(sheet.at(3 + r).toArray().last().toString(), grid->cell(r, grid->columnCount() - 1));
    }

    // The calendar reaches far past the seasons of today: an accident decades
    // ahead counts under its own weekday (columns Monday to Sunday).
    void daysAheadCountUnderTheirWeekday_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("weekdays");
        // One and zero as the weekday cells expect them, in Monday to Sunday order.
        const QString o = QStringLiteral("0"), i = QStringLiteral("1");
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(": a Thursday in 2035"))) << e << QStringLiteral("20350315")
                                                                                 << QStringList{o, o, o, i, o, o, o};
            QTest::newRow(qPrintable(e + QStringLiteral(": a Monday in 2041"))) << e << QStringLiteral("20410603")
                                                                               << QStringList{i, o, o, o, o, o, o};
            QTest::newRow(qPrintable(e + QStringLiteral(": the last Sunday of 2060"))) << e << QStringLiteral("20601226")
                                                                                      << QStringList{o, o, o, o, o, o, i};
        }
    }
    void daysAheadCountUnderTheirWeekday()
    {
        QFETCH(QString, engine);
        QFETCH(QString, day);
        QFETCH(QStringList, weekdays);
        auto db = open(engine);
        // One accident at 10:10 on the given day, with the period set to that day alone. It can
        // only count in the hour-10 row, the second of the three.
        db->exec(QStringLiteral("INSERT INTO EE010MS (TROB_DATE, TROB_NO, TROB_TIME, IN_SEX, IN_AGE, IN_STAT_GUBUN) "
                                "VALUES ('%1', 1, '1010', '1', 30, '01');")
                     .arg(day));
        PresenterGuard presenter;
        TfrmEES030 screen;
        setPeriod(&screen, day, day);
        QVERIFY(screen.bbtSearchClick());
        const QStringList rows = gridRows(screen.rgrGrid());
        QCOMPARE(rows.size(), 3);
        // Cells 1 to 7 are Monday to Sunday. 2035-03-15, a Thursday, must put 1 in the fourth cell
        // and 0 in the rest.
        QCOMPARE(rows.at(1).split(QLatin1Char('|')).mid(1, 7), weekdays); // hour 10
    }

    // One row per engine, with no other columns.
    void demoSeason_data() { addEngineRows(); }
    // The demo's accidents all fall on calendar days: the weekday footer
    // counts every one of them, one row per hour code.
    void demoSeason()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        // The demo data replaces kFixture here and is loaded before the database is attached. The
        // screen below then searches with no period set, so it reads the whole table.
        Schema::loadDemoData(db.session());
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEES030 screen;
        QVERIFY(screen.bbtSearchClick());
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        SqlQuery q(db.session());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM EE010MS"));
        const QString accidents = q.open().scalarText();
        // More than 100 accidents keeps the footer check from passing on a near-empty table.
        QVERIFY(accidents.toInt() > 100);
        const DataGrid *grid = screen.rgrGrid();
        // Footer 8 is the total after the label and the seven weekdays. It equals the table's row
        // count only if every demo accident falls on a calendar day.
        QCOMPARE(grid->footerText(8), accidents + QStringLiteral("(100.00%)"));
        QCOMPARE(grid->cell(0, 0), QStringLiteral("07:00∼08:00"));
        // The demo's hour codes make 16 rows, the first labelled as a range starting at 07:00.
        QCOMPARE(grid->rowCount(), 16);
    }
};

// QTEST_MAIN supplies main for this class. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestAccidentCrossTab)
#include "tst_accident_crosstab.moc"
