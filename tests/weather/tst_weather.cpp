/*
 * Drives the hour, day and period weather screens against a small fixture on each test engine,
 * checking grid rows, footers, column layout, refused places, the empty result, the period chart,
 * demo data, printing and spreadsheet export. Each fixture test seeds a database through open(),
 * installs a PresenterGuard to capture the messages the screens would show, fills the screen's
 * date and place editors by object name, and then calls bbtSearchClick before reading the grid.
 * Data-driven tests add one row per engine through testEngines or addEngineRows, so every check
 * runs once for each engine.
 */
#include "DataGrid.h"
#include "EAS010.h"
#include "EAS020.h"
#include "EAS030.h"
#include "Report.h"
#include "ReportChart.h"
#include "Schema.h"
#include "TestSupport.h"
#include <QDateEdit>
#include <QJsonArray>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// The weather reports on both engines: what the hours, the day and the period
// show, the refused measuring points, and what is printed and exported.
namespace {

// Base station on 2024-01-15: at nine -5, -7 and a lost reading; at ten and at
// one o'clock one reading each; the second station only at ten. One reading
// of the 16th, and one of the 14th outside the period.
const char *const kFixture =
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0001', 'A1', '베이스1', 1);"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0001', 'A2', '베이스2', 2);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240115', '1310', 'A1', 1.5, 50, 2, 90, 400, 1010, 0);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240115', '0905', 'A1', -5, 80, 3, 180, 100, 1000, 2.5);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240115', '0920', 'A1', -7, 70, 5, 200, 120, 1002, 1.5);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240115', '0940', 'A1', NULL, 60, NULL, 220, 140, 1004, 1);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240115', '1000', 'A1', -3, 65, 4, 190, 300, 1006, 0);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240115', '1005', 'A2', -1, 55, 1, 45, 310, 1008, 0);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240116', '1200', 'A1', 2, 40, 6, 270, 500, 1012, 4);"
    "INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY, WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL)"
    " VALUES ('20240114', '1200', 'A1', -20, 90, 9, 0, 0, 990, 30);";

// Builds the day screen for "EAS020" and the period screen for any other program name, with the
// fixture's dates: the 15th alone for the day, the 15th to the 16th for the period, so the reading
// of the 14th stays out. The place text is set unchecked, so an empty or unknown place reaches the
// screen's own validation.
std::unique_ptr<TfrmEAS000> placeScreen(const QString &program, const QString &place)
{
    std::unique_ptr<TfrmEAS000> screen;
    if (program == QLatin1String("EAS020")) {
        screen = std::make_unique<TfrmEAS020>();
        screen->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 1, 15));
    } else {
        screen = std::make_unique<TfrmEAS030>();
        screen->findChild<QDateEdit *>(QStringLiteral("dtpDateFrom"))->setDate(QDate(2024, 1, 15));
        screen->findChild<QDateEdit *>(QStringLiteral("dtpDateTo"))->setDate(QDate(2024, 1, 16));
    }
    screen->findChild<QLineEdit *>(QStringLiteral("edtPlace"))->setText(place);
    return screen;
}

} // namespace

class TestWeather : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        // Seeds the engine's database with the whole fixture script at once; tests keep the result
        // in a local so it outlives the screen built after it.
        return openAttached(engine, QString::fromUtf8(kFixture));
    }

private slots:
    void initTestCase()
    {
        // Stops the run up front, not just the printing test, when no pdftotext executable can be
        // found on the search path.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) is needed");
    }

    void hourByHour_data() { addEngineRows(); }
    // Hours by the clock; a lost reading counts for nothing; a point without an
    // observation in the hour leaves its cells empty; the footer is the whole day.
    void hourByHour()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        TfrmEAS010 screen;
        screen.findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 1, 15));
        // The date is set before the search because the hour screen reads it only when searching.
        QVERIFY(screen.bbtSearchClick());
        // Search must leave no message at all; any captured texts become the failure reason.
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        const QStringList fields{QStringLiteral("OBSE_TIME"),       QStringLiteral("TEMPERATURE_MIN_A1"),
                                 QStringLiteral("TEMPERATURE_MAX_A1"), QStringLiteral("TEMPERATURE_A1"),
                                 QStringLiteral("HUMIDITY_A1"),     QStringLiteral("WIND_VELOCITY_A1"),
                                 QStringLiteral("TEMPERATURE_A2")};
        // Worked rows: at nine A1 has -5, -7 and a NULL, giving min -7, max -5, average -6 and
        // humidity (80+70+60)/3 = 70, while wind is (3+5)/2 = 4 because the NULL wind is skipped;
        // A2 has nothing before ten, so its nine and thirteen cells stay empty.
        QCOMPARE(gridRows(screen.rgrGrid(), fields),
                 QStringList({QStringLiteral("09|-7|-5|-6|70|4|"), QStringLiteral("10|-3|-3|-3|65|4|-1"),
                              QStringLiteral("13|1.5|1.5|1.5|50|2|")}));
        const DataGrid *grid = screen.rgrGrid();
        const auto footer = [grid](const char *field) { return grid->footerText(grid->columnOfField(QLatin1String(field))); };
        QCOMPARE(footer("TEMPERATURE_MIN_A1"), QStringLiteral("-7"));
        QCOMPARE(footer("TEMPERATURE_MAX_A1"), QStringLiteral("1.5"));
        QCOMPARE(footer("TEMPERATURE_A1"), QStringLiteral("-3.38")); // (-5 -7 -3 +1.5) / 4
        // Humidity 65 is the mean of all five readings, (80+70+60+65+50)/5, not of the hourly
        // means 70, 65 and 50, which would give 61.67.
        QCOMPARE(footer("HUMIDITY_A1"), QStringLiteral("65"));
        QCOMPARE(footer("TEMPERATURE_A2"), QStringLiteral("-1"));
        // The layout has an A7 column although the fixture has no such point; its footer stays
        // empty rather than showing zero.
        QCOMPARE(footer("TEMPERATURE_A7"), QString());
        // The column layout is fixed at 31 columns whatever points hold data; group captions are
        // checked at the first measure column, the seventh and the last.
        QCOMPARE(grid->columnCount(), 31);
        QCOMPARE(grid->column(1).groups, QStringList{QStringLiteral("BASE1")});
        QCOMPARE(grid->column(7).groups, QStringList{QStringLiteral("TALVOCC")});
        QCOMPARE(grid->column(30).groups, QStringList{QStringLiteral("NEWPEAK2")});
    }

    void dayAndPeriod_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("rows");    // first column|temperature|humidity|snowfall
        QTest::addColumn<QStringList>("footer");  // the seven averages
        for (const QString &e : testEngines()) {
            // Latest first; the lost temperature is left out of the day's -3.375.
            QTest::newRow(qPrintable(e + QStringLiteral(": day, latest first"))) << e << QStringLiteral("EAS020")
                << QStringList{QStringLiteral("13:10|1.5|50|0"), QStringLiteral("10:00|-3|65|0"), QStringLiteral("09:40||60|1"),
                               QStringLiteral("09:20|-7|70|1.5"), QStringLiteral("09:05|-5|80|2.5")}
                << QStringList{QStringLiteral("-3.375"), QStringLiteral("65"), QStringLiteral("3.5"), QStringLiteral("176"),
                               QStringLiteral("212"), QStringLiteral("1004"), QStringLiteral("5")};
            // Days in order; the footer is the average of the two days shown
            // (-3.38 and 2), not of the five readings behind them.
            QTest::newRow(qPrintable(e + QStringLiteral(": period, average of the days"))) << e << QStringLiteral("EAS030")
                << QStringList{QStringLiteral("20240115|-3.38|65|1"), QStringLiteral("20240116|2|40|4")}
                << QStringList{QStringLiteral("-0.69"), QStringLiteral("52.5"), QStringLiteral("4.75"), QStringLiteral("223"),
                               QStringLiteral("356"), QStringLiteral("1008.2"), QStringLiteral("2.5")};
        }
    }
    void dayAndPeriod()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, footer);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = placeScreen(program, QStringLiteral("A1"));
        QVERIFY(screen->bbtSearchClick());
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        const DataGrid *grid = screen->rgrGrid();
        // Column 0 is the time on the day screen and the date on the period screen, so its field
        // name is taken from the grid instead of being fixed.
        QCOMPARE(gridRows(grid, {grid->column(0).fieldName, QStringLiteral("TEMPERATURE"), QStringLiteral("HUMIDITY"),
                                 QStringLiteral("SNOWFALL")}),
                 rows);
        // The first footer cell is the label, then seven measures. Day: wind 3.5 = (2+3+5+4)/4
        // with the NULL left out, direction 176 = 880/5, radiation 212 = 1060/5. Period: each
        // value averages the two day values, e.g. wind (3.5+6)/2 = 4.75 and pressure
        // (1004.4+1012)/2 = 1008.2.
        QCOMPARE(gridFooters(grid), QStringList{QStringLiteral("평 균")} + footer);
        // The eighth column is snowfall on both screens, and its title is compared literally.
        QCOMPARE(grid->column(7).title, QStringLiteral("적설량"));
    }

    void refusedPlace_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("message");
        // Four rows per engine: each of the two programs with an empty place and with Z9, a place
        // the fixture's ZX010MS rows do not contain.
        for (const QString &e : testEngines())
            for (const char *program : {"EAS020", "EAS030"}) {
                const QString p = QLatin1String(program);
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + p + QStringLiteral(" without a point")))
                    << e << p << QString() << QStringLiteral("*관측장소을(를) 먼저 입력하십시오.");
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + p + QStringLiteral(" unknown point")))
                    << e << p << QStringLiteral("Z9") << QStringLiteral("*관측장소을(를) 정확히 입력하십시오.");
            }
    }
    void refusedPlace()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QString, place);
        QFETCH(QString, message);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = placeScreen(program, place);
        // A refused place makes the search return false, show exactly one message and open no
        // dataset.
        QVERIFY(!screen->bbtSearchClick());
        QCOMPARE(presenter->texts(), QStringList{message});
        QVERIFY(!screen->isDataOpen());
    }

    void nothingFound_data() { addEngineRows(); }
    void nothingFound()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = placeScreen(QStringLiteral("EAS020"), QStringLiteral("A2"));
        // Overrides the 15th set by placeScreen; A2 has no reading on the 16th.
        screen->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 1, 16));
        // An empty result is not a failure: the search still returns true.
        QVERIFY(screen->bbtSearchClick());
        QCOMPARE(presenter->texts(), QStringList{QStringLiteral("조회할 내용이 없습니다.")});
        // With nothing found, each of the seven measure footers reads 0 instead of staying blank.
        QCOMPARE(gridFooters(screen->rgrGrid()).mid(1), QStringList(7, QStringLiteral("0")));
    }

    void chartFollowsTable_data() { addEngineRows(); }
    // The period's chart carries the numbers of the table, and cancel empties it.
    void chartFollowsTable()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = placeScreen(QStringLiteral("EAS030"), QStringLiteral("A1"));
        // placeScreen builds a TfrmEAS030 for "EAS030", which is what gives access to chart().
        auto *period = static_cast<TfrmEAS030 *>(screen.get());
        QVERIFY(screen->bbtSearchClick());
        const ChartSpec &figure = period->chart()->figure();
        // Categories are the two days of the period, written with dashes although the grid's date
        // column holds 20240115.
        QCOMPARE(figure.categories, QStringList({QStringLiteral("2024-01-15"), QStringLiteral("2024-01-16")}));
        const QMap<QString, QVector<double>> shown = ReportChart::valuesOf(period->chart()->chart());
        // Only temperature and snowfall are plotted; QMap returns keys in sorted order, so the
        // expected list follows that order.
        QCOMPARE(shown.keys(), QStringList({QStringLiteral("온도"), QStringLiteral("적설량")}));
        const DataGrid *grid = screen->rgrGrid();
        QCOMPARE(shown.value(QStringLiteral("온도")).size(), grid->rowCount());
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Each plotted point must equal the grid cell read as a number, compared in row order.
            QCOMPARE(shown.value(QStringLiteral("온도")).at(r), grid->cell(r, QStringLiteral("TEMPERATURE")).toDouble());
            QCOMPARE(shown.value(QStringLiteral("적설량")).at(r), grid->cell(r, QStringLiteral("SNOWFALL")).toDouble());
        }
        // Cancel must succeed and leave the chart with an empty figure.
        QVERIFY(screen->bbtCancelClick());
        QVERIFY(period->chart()->figure().isEmpty());
    }

    void demoSeason_data() { addEngineRows(); }
    // The demo gives every point a season of observations: today's hours of
    // all points side by side, and every day of the last weeks at the peak.
    void demoSeason()
    {
        QFETCH(QString, engine);
        // The database is built directly rather than through open(), so only demo data is present,
        // loaded before the database is attached to the data module.
        TestDatabase db(engine);
        Schema::loadDemoData(db.session());
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEAS010 hours;
        // No date is set, so the hour screen searches its default date and the demo must have
        // readings there.
        QVERIFY(hours.bbtSearchClick());
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        const DataGrid *grid = hours.rgrGrid();
        // Demo readings fall only on odd hours from seven to nineteen, giving seven rows.
        QCOMPARE(gridRows(grid, {QStringLiteral("OBSE_TIME")}),
                 QStringList({QStringLiteral("07"), QStringLiteral("09"), QStringLiteral("11"), QStringLiteral("13"),
                              QStringLiteral("15"), QStringLiteral("17"), QStringLiteral("19")}));
        // The new peak reports from nine o'clock on.
        QVERIFY(grid->cell(0, QStringLiteral("WIND_DIRECTION_A7")).isEmpty());
        QVERIFY(!grid->cell(1, QStringLiteral("WIND_DIRECTION_A7")).isEmpty());

        TfrmEAS030 period;
        // Only the start date is set; the end stays at the screen's default, and the 61 rows
        // expected below mean one row per day over that range.
        period.findChild<QDateEdit *>(QStringLiteral("dtpDateFrom"))->setDate(QDate::currentDate().addDays(-60));
        // A4 is one demo point; the period screen refuses a search without a place.
        period.findChild<QLineEdit *>(QStringLiteral("edtPlace"))->setText(QStringLiteral("A4"));
        QVERIFY(period.bbtSearchClick());
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        QCOMPARE(period.rgrGrid()->rowCount(), 61);
        // Chart categories must match the grid one to one, day for day.
        QCOMPARE(period.chart()->figure().categories.size(), 61);
    }

    void printAndExport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("titles");
        // The seven measure titles follow the first column title in both programs' export header
        // rows.
        const QStringList measures{QStringLiteral("온도"), QStringLiteral("습도"), QStringLiteral("풍속"), QStringLiteral("풍향"),
                                   QStringLiteral("일사량"), QStringLiteral("기압"), QStringLiteral("적설량")};
        for (const QString &e : testEngines()) {
            // On the 09:40 line temperature and wind print nothing because those readings are
            // NULL, and the printed footer label has no inner space, unlike the grid's.
            QTest::newRow(qPrintable(e + QStringLiteral(": EAS020"))) << e << QStringLiteral("EAS020")
                << QStringList{QStringLiteral("기상정보 현황"), QStringLiteral("*관측일자: 2024-01-15"), QStringLiteral("*관측장소: 베이스1"),
                               QStringLiteral("관측시간 온도 습도 풍속 풍향 일사량 기압 적설량"), QStringLiteral("13:10 1.5 50 2 90 400 1010 0"),
                               QStringLiteral("09:40 60 220 140 1004 1"), QStringLiteral("평균 -3.375 65 3.5 176 212 1004 5"),
                               QStringLiteral("EAP020")}
                << QStringList{QStringLiteral("관측시간")} + measures;
            // The period's range prints as raw yyyymmdd while row dates print with dashes, and the
            // chart's caption appears in the print as well.
            QTest::newRow(qPrintable(e + QStringLiteral(": EAS030"))) << e << QStringLiteral("EAS030")
                << QStringList{QStringLiteral("기상정보 현황"), QStringLiteral("*관측일자: 20240115 ~ 20240116"),
                               QStringLiteral("*관측장소: 베이스1"), QStringLiteral("관측일 온도 습도"),
                               QStringLiteral("2024-01-15 -3.38 65"), QStringLiteral("2024-01-16 2 40"),
                               QStringLiteral("평균 -0.69 52.5 4.75 223 356 1008.2 2.5"), QStringLiteral("일별 온도와 적설량"),
                               QStringLiteral("EAP020")}
                << QStringList{QStringLiteral("관측일")} + measures;
        }
    }
    void printAndExport()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, titles);
        auto db = open(engine);
        PresenterGuard presenter;
        // QTemporaryDir removes the PDF and the spreadsheet with itself when the test ends.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        auto screen = placeScreen(program, QStringLiteral("A1"));
        QVERIFY(screen->bbtSearchClick());
        QVERIFY(printToPdf(pdf, [&] { return screen->bbtPrintClick(); }));
        // Checked after printing, so a message raised by the print itself also fails the test.
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        const QString text = readPdfText(pdf);
        const QString missing = missingTexts(text, printed);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QString error;
        const QJsonArray sheet =
            exportAndReadBack(*presenter, dir.filePath(QStringLiteral("report.xls")), [&] { return screen->ExportToExcel(); }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Three header rows precede one sheet row per grid row: row 0 starts with the window title
        // and row 2 holds the column titles.
        QCOMPARE(sheet.size(), 3 + screen->rgrGrid()->rowCount());
        QCOMPARE(sheet.at(0).toArray().at(0).toString(), screen->windowTitle());
        QCOMPARE(sheetRow(sheet, 2), titles);
    }
};

// QTEST_MAIN supplies main and creates the application object the widgets need.
QTEST_MAIN(TestWeather)
#include "tst_weather.moc"
