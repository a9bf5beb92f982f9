/*
 * Tests the accident report screens against demo databases on each test engine. It checks that
 * every report design prints to a PDF whose figures match COUNT queries over EE010MS, that a
 * detail code maps to a design file name, and that the EES001, EES003 and EES004 screens open
 * reports through their viewer. The commands each screen's viewer receives are captured as strings
 * by record(), which lives as long as a local QObject context, and compared with the expected
 * Open, AutoAdjust and ZoomRatio calls. Periods come from Seasons, which is computed from today's
 * date, so the expected dates move with the calendar. cleanup removes the screen INI after every
 * test so that entries written by one case cannot reach the next.
 */
#include "DataGrid.h"
#include "DateEdit.h"
#include "EES001.h"
#include "EES003.h"
#include "EES004.h"
#include "IniFile.h"
#include "ReportViewer.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI000.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {
// The Korean literals are UTF-8 in the source, so they go through fromUtf8 rather than a Latin-1
// conversion.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
// Dates in EE010MS and in the report parameters are eight digits with no separators, so a string
// compare orders them like dates.
QString ymd(const QDate &d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// The seasons of the demo accidents: the last full one and the current one,
// which the generator fills up to today.
struct Seasons
{
    QDate fullFrom, fullTo, currentFrom, currentTo;
    // A season runs from 1 December to 15 March.
    Seasons()
    {
        const QDate today = QDate::currentDate();
        // In December the season that starts this year is the current one; in any other month it
        // is the one that started the previous December. For example, in February of year Y, year
        // is Y-1: the full season is 1 December Y-2 to 15 March Y-1, and the current one runs from
        // 1 December Y-1 to today.
        const int year = today.month() == 12 ? today.year() : today.year() - 1;
        fullFrom = QDate(year - 1, 12, 1);
        fullTo = QDate(year, 3, 15);
        currentFrom = QDate(year, 12, 1);
        // Capped at today, so a running season ends today; from 16 March to 30 November the
        // current period ends on 15 March of year + 1.
        currentTo = qMin(today, QDate(year + 1, 3, 15));
    }
};

// Builds the count that the report figures are checked against. Both ends of TROB_DATE are
// inclusive and compared as text, which works because ymd pads to eight digits. A non-empty filter
// is ANDed on, so countSql(a, b, "IN_SEX = '1'") ends in "<= 'b' AND IN_SEX = '1'"; an empty
// filter adds nothing.
QString countSql(const QString &from, const QString &to, const QString &filter = {})
{
    return QStringLiteral("SELECT COUNT(*) FROM EE010MS WHERE TROB_DATE >= '%1' AND TROB_DATE <= '%2'%3")
        .arg(from, to, filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter);
}

// Every call the screen's viewer gets.
QStringList *record(TfrmEES000 &screen, QObject *context)
{
    // The list is on the heap because the lambda outlives this function. It is deleted when
    // context is destroyed, so callers must keep context alive while they read the returned
    // reference. Because the connection is tied to context, recording also stops at that point.
    auto *calls = new QStringList;
    QObject::connect(screen.viewer(), &ReportViewer::called, context, [calls](const QString &c) { *calls << c; });
    QObject::connect(context, &QObject::destroyed, [calls] { delete calls; });
    return calls;
}

void setPeriod(TfrmEES000 &screen, const QDate &from, const QDate &to)
{
    // These object names are the period fields of the EES000 family; EES020 and EES120 use other
    // names, as screenOf shows.
    screen.findChild<DateEdit *>(QStringLiteral("dtpFromDate"))->setDate(from);
    screen.findChild<DateEdit *>(QStringLiteral("dtpToDate"))->setDate(to);
}
} // namespace

// The accident reports: every design on the demo resort, and the three screens
// that list and open them.
class TestAccidentReports : public QObject
{
    Q_OBJECT
    DemoDatabases m_demo;
    // Holds the PDFs of everyDesignPrints, one file per engine and detail code, so rows of
    // different engines never overwrite each other.
    QTemporaryDir m_dir;
    // Computed once when the test object is built, so every case shares the same periods even if
    // the run crosses midnight.
    const Seasons m_seasons;

private slots:
    // Points the program's folder at the source tree, so the report paths resolve to the shipped
    // reports/ folder. The trailing slash lets a path be appended directly, as the expected Open
    // call in onlyTheFirstReport does.
    void initTestCase() { Login::ExeDir = QDir::cleanPath(sourcePath(QString())) + QLatin1Char('/'); }
    void cleanupTestCase() { m_demo.clear(); }
    // Runs after every test function, so an INI written by ees003ReadsItsFolderFromTheIni cannot
    // change the folder that later tests resolve.
    void cleanup() { QFile::remove(TfrmZZI000::screenIniPath()); }

    // Each design prints its rows; its PDF holds the title and figures that a
    // count over the same accidents confirms.
    void everyDesignPrints_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("figureSql");
        // Most designs are checked over the last full season, which is complete whatever today is.
        const QString from = ymd(m_seasons.fullFrom), to = ymd(m_seasons.fullTo);
        const QString all = countSql(from, to);
        const QString curFrom = ymd(m_seasons.currentFrom), curTo = ymd(m_seasons.currentTo);
        // Matches a row when either transport column holds '01'; design 12 is checked against this
        // count alone.
        const QString ambulance = QStringLiteral("(EV_MEANS_GUBUN = '01' OR TE_MEANS_GUBUN = '01')");
        // Each row holds the detail code, the expected title, the two report parameters, and the
        // COUNT queries whose results must appear in the PDF. For most rows the first query counts
        // the whole period.
        struct Row { const char *detail; const char *title; QStringList values; QStringList sql; };
        const QList<Row> rows = {
            // The current season against the same days a year earlier.
            {"01", "전년대비 부상자 전체현황", {curFrom, curTo},
             {countSql(curFrom, curTo), countSql(ymd(m_seasons.currentFrom.addYears(-1)), ymd(m_seasons.currentTo.addYears(-1)))}},
            {"02", "시간대별 부상자 현황", {from, to}, {all, countSql(from, to, QStringLiteral("IN_SEX = '1'"))}},
            {"03", "부상자의 성별 현황", {from, to}, {all, countSql(from, to, s("IN_SKI_NAME = '스노보드'"))}},
            {"04", "부상자의 연령별 현황", {from, to}, {all, countSql(from, to, QStringLiteral("IN_AGE >= 20 AND IN_AGE < 30"))}},
            {"05", "부상자의 지역별 현황", {from, to},
             {all, countSql(from, to, s("IN_ZIP_CODE IN (SELECT ZIP_CODE FROM ZX030MS WHERE ADDRESS1 = '서울특별시')"))}},
            {"06", "부상자의 부상부위별 현황", {from, to}, {all}},
            {"07", "부상자의 부상종류별 현황", {from, to}, {all}},
            {"08", "슬로프별 부상자 현황", {from, to}, {all, countSql(from, to, QStringLiteral("PEAK_GUBUN = 'P2'"))}},
            {"09", "부상자 중 스키학교 강습여부 현황", {from, to}, {all}},
            {"10", "부상자의 사고요지 현황", {from, to}, {all}},
            {"11", "스키경력별 부상자 현황", {from, to}, {all}},
            {"12", "앰블런스 후송현황", {from, to}, {countSql(from, to, ambulance)}},
            {"13", "패트롤 후송현황", {from, to}, {all, countSql(from, to, QStringLiteral("PEAK_GUBUN = 'P1'"))}},
            {"14", "부상종류별 부상부위 현황", {from, to}, {all}},
        };
        // One row per engine and design, named by the engine, a space and the detail code.
        for (const QString &e : testEngines())
            for (const Row &r : rows)
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(r.detail)))
                    << e << QString::fromLatin1(r.detail) << s(r.title) << r.values << r.sql;
    }
    void everyDesignPrints()
    {
        QFETCH(QString, engine);
        QFETCH(QString, detail);
        QFETCH(QString, title);
        QFETCH(QStringList, values);
        QFETCH(QStringList, figureSql);
        const QString file = TfrmEES000::reportFile(detail);
        // A design file is named by its detail code followed by a dot, as the reportFiles rows
        // show.
        QVERIFY(file.startsWith(detail + QLatin1Char('.')));
        // Rows and the total row.
        checkDesignPrints(m_demo.get(engine).session(), file, values, title, figureSql,
                          m_dir.filePath(engine + detail + QStringLiteral(".pdf")), 2);
    }

    // The design of a report row; anything but "01" to "14" has none.
    void reportFiles_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("file");
        QTest::newRow("first") << "01" << s("01.전년대비부상자전체현황.mrd");
        QTest::newRow("ninth") << "09" << s("09.부상자중스키학교강습여부현황.mrd");
        QTest::newRow("last") << "14" << s("14.부상종류별부상부위현황.mrd");
        // Only exactly two digits from 01 to 14 map to a file; 15, 00, a single digit, a sign and
        // the empty string all give an empty name.
        QTest::newRow("after") << "15" << QString();
        QTest::newRow("zero") << "00" << QString();
        QTest::newRow("one digit") << "1" << QString();
        QTest::newRow("signed") << "+1" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void reportFiles()
    {
        QFETCH(QString, detail);
        QFETCH(QString, file);
        QCOMPARE(TfrmEES000::reportFile(detail), file);
        // An expected name must also exist under reports/ in the source tree, so this table and
        // the shipped designs have to agree.
        if (!file.isEmpty())
            QVERIFY(QFile::exists(sourcePath(QStringLiteral("reports/") + file)));
    }

    // EES001 lists the reports; each row opens its own for the period, the same
    // day twice for a one-day period; a row beyond the fourteen opens nothing.
    void ees001OpensTheRowsReport_data() { addEngineRows(); }
    void ees001OpensTheRowsReport()
    {
        QFETCH(QString, engine);
        TestDatabase &db = m_demo.get(engine);
        db.attachToDataModule();
        // A fifteenth code is added before the search so that the grid has a row with no design.
        // It is deleted right after the search, once the grid holds it, so other tests on the
        // shared demo database still see fourteen.
        SqlQuery::execute(db.session(), s("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) "
                                          "VALUES ('E0054', '15', '준비중 보고서', 15)"));
        PresenterGuard presenter;
        TfrmEES001 screen;
        QObject context;
        QStringList &calls = *record(screen, &context);
        screen.show();
        // The list screen has no print, preview or Excel button; a failure reports the name of the
        // button that is shown.
        for (const char *hidden : {"bbtPrint", "bbtPreview", "bbtExcel"})
            QVERIFY2(screen.findChild<QPushButton *>(QLatin1String(hidden))->isHidden(), hidden);
        // A single day inside the full season, so both report parameters carry the same date.
        const QDate day = m_seasons.fullFrom.addDays(40);
        setPeriod(screen, day, day);
        QVERIFY(screen.bbtSearchClick());
        SqlQuery::execute(db.session(), QStringLiteral("DELETE FROM ZX010MS WHERE HEAD = 'E0054' AND DETAIL = '15'"));
        QCOMPARE(screen.rgrGrid()->rowCount(), 15);
        QCOMPARE(screen.rgrGrid()->cell(1, QStringLiteral("DETAIL")), QStringLiteral("02"));
        QCOMPARE(screen.rgrGrid()->cell(1, QStringLiteral("DETAIL_NAME")), s("시간대별 부상자 현황"));
        const QString params = QStringLiteral("/rp [%1] [%1]").arg(ymd(day));
        // The search itself opens the first row's report, exactly once, before any row is chosen.
        QCOMPARE(calls, QStringList{QStringLiteral("Open %1 %2").arg(ReportLocation(TfrmEES000::reportFile("01")), params)});
        calls.clear();
        // Choosing row 1 (detail 02) reopens the viewer with that row's design and the same
        // period.
        screen.rgrGrid()->setCurrentRow(1);
        QCOMPARE(calls, QStringList{QStringLiteral("Open %1 %2").arg(ReportLocation(TfrmEES000::reportFile("02")), params)});
        QCOMPARE(screen.viewer()->design().title, s("시간대별 부상자 현황"));
        calls.clear();
        // Row 14 is the added detail 15. The row can be chosen, but with no design nothing is
        // opened and no text reaches the presenter.
        screen.rgrGrid()->setCurrentRow(14);
        QCOMPARE(screen.rgrGrid()->currentRow(), 14);
        QCOMPARE(calls, QStringList());
        QCOMPARE(presenter->texts(), QStringList());
    }

    // EES003 and EES004 open only the first report, at 90% and not fitted.
    void onlyTheFirstReport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        for (const QString &e : testEngines())
            for (const char *id : {"EES003", "EES004"})
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(id))) << e << QString::fromLatin1(id);
    }
    void onlyTheFirstReport()
    {
        QFETCH(QString, engine);
        QFETCH(QString, screen);
        TestDatabase &db = m_demo.get(engine);
        db.attachToDataModule();
        PresenterGuard presenter;
        // Held through the common base, so the rest of the test runs the same for both screens.
        std::unique_ptr<TfrmEES000> form;
        if (screen == QLatin1String("EES003"))
            form = std::make_unique<TfrmEES003>();
        else
            form = std::make_unique<TfrmEES004>();
        QObject context;
        QStringList &calls = *record(*form, &context);
        form->show();
        setPeriod(*form, m_seasons.currentFrom, m_seasons.currentTo);
        QVERIFY(form->bbtSearchClick());
        // Fourteen rows here, against EES001's fifteen, because no extra code is inserted.
        QCOMPARE(form->rgrGrid()->rowCount(), 14);
        const QString file = TfrmEES000::reportFile("01");
        // The zoom settings reach the viewer before Open. The path is Login::ExeDir plus reports/,
        // which is the shipped folder because cleanup has removed any INI.
        QCOMPARE(calls, (QStringList{QStringLiteral("AutoAdjust 0"), QStringLiteral("ZoomRatio 90"),
                                     QStringLiteral("Open %1%2 /rp [%3] [%4]")
                                         .arg(Login::ExeDir + QStringLiteral("reports/"), file,
                                              ymd(m_seasons.currentFrom), ymd(m_seasons.currentTo))}));
        QCOMPARE(form->viewer()->message(), QString());
        QCOMPARE(form->viewer()->zoomRatio(), 90);
        calls.clear();
        // Moving through every other row must not reopen anything, so the first design stays
        // loaded.
        for (int row = 1; row < form->rgrGrid()->rowCount(); ++row) {
            form->rgrGrid()->setCurrentRow(row);
            QCOMPARE(form->rgrGrid()->currentRow(), row);
        }
        QCOMPARE(calls, QStringList());
        QCOMPARE(form->viewer()->design().title, s("전년대비 부상자 전체현황"));
        // Asking directly for another design is refused and still sends no call to the viewer.
        QCOMPARE(form->openReport(QStringLiteral("02")), false);
        QCOMPARE(calls, QStringList());
    }

    // EES003 reads the design from the folder its INI names (relative to the
    // program's folder), the shipped reports/ without one, and never from the
    // report server, which EES004 uses.
    void ees003ReadsItsFolderFromTheIni_data()
    {
        QTest::addColumn<QString>("folder");   // [Report] Folder=, "-" for none
        QTest::addColumn<QString>("server");   // [Report] Server=
        QTest::addColumn<QString>("ees003");   // expected folder, relative to the program's
        QTest::addColumn<QString>("ees004");
        QTest::newRow("no ini entries") << "-" << "" << "reports/" << "reports/";
        // "@" stands for the test's own temporary folder, written to the INI as an absolute path;
        // the expected "@" is resolved to the same folder.
        QTest::newRow("absolute folder") << "@" << "" << "@" << "reports/";
        // A relative folder that leads back to the program's folder must come out as plain
        // reports/.
        QTest::newRow("relative folder") << "tests/patrol/../../reports" << "" << "reports/" << "reports/";
        // A server entry changes only EES004, whose expected location adds a fixed REPORT path
        // under the server.
        QTest::newRow("server only") << "-" << "http://127.0.0.1:9" << "reports/"
                                      << s("http://127.0.0.1:9/REPORT/스포츠관리/");
    }
    void ees003ReadsItsFolderFromTheIni()
    {
        QFETCH(QString, folder);
        QFETCH(QString, server);
        QFETCH(QString, ees003);
        QFETCH(QString, ees004);
        // A copy of the first design with a title of its own, in a folder of the test.
        QTemporaryDir local;
        // The copy differs only in its TITLE line, so the viewer's title shows which folder the
        // design was read from.
        const QString file = TfrmEES000::reportFile("01");
        QFile design(sourcePath(QStringLiteral("reports/") + file));
        QVERIFY(design.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(design.readAll());
        text.replace(s("TITLE 전년대비 부상자 전체현황"), s("TITLE 로컬 전년대비 현황"));
        QFile copy(local.filePath(file));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text.toUtf8());
        copy.close();
        // Turns an expected value into a full location: "@" into the temporary folder with a
        // slash, a URL as it stands, and anything else relative to Login::ExeDir.
        const auto resolve = [&](const QString &where) {
            return where == QLatin1String("@") ? local.path() + QLatin1Char('/')
                   : where.startsWith(QLatin1String("http")) ? where
                                                              : Login::ExeDir + where;
        };
        {
            // Written and saved before reportFolder reads the INI; "-" leaves the Folder key out
            // entirely.
            IniFile ini(TfrmZZI000::screenIniPath());
            if (folder != QLatin1String("-"))
                ini.writeString(QStringLiteral("Report"), QStringLiteral("Folder"), folder == QLatin1String("@") ? local.path() : folder);
            if (!server.isEmpty())
                ini.writeString(QStringLiteral("Report"), QStringLiteral("Server"), server);
            QVERIFY(ini.save());
        }
        QCOMPARE(TfrmEES003::reportFolder(), resolve(ees003));

        // Only the first engine is used, since the folder does not depend on the database.
        TestDatabase &db = m_demo.get(testEngines().constFirst());
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEES003 local3;
        TfrmEES004 remote4;
        for (TfrmEES000 *form : {static_cast<TfrmEES000 *>(&local3), static_cast<TfrmEES000 *>(&remote4)}) {
            QObject context;
            QStringList &calls = *record(*form, &context);
            form->viewer()->setTimeout(2);
            setPeriod(*form, m_seasons.currentFrom, m_seasons.currentTo);
            form->openReport(QStringLiteral("01"));
            const QString expected = resolve(form == &local3 ? ees003 : ees004) + file;
            // The third recorded call is the Open, after AutoAdjust and ZoomRatio as in
            // onlyTheFirstReport, and its second space-separated word is the design's location.
            // value() gives an empty string if fewer calls came, so the compare fails instead of
            // crashing.
            QCOMPARE(calls.value(2).section(QLatin1Char(' '), 1, 1), expected);
        }
        // Only EES003's outcome is checked further: it must open without a message, and its title
        // shows whether the local copy was read.
        QCOMPARE(local3.viewer()->message(), QString());
        QCOMPARE(local3.viewer()->design().title, folder == QLatin1String("@") ? s("로컬 전년대비 현황") : s("전년대비 부상자 전체현황"));
    }
};

QTEST_MAIN(TestAccidentReports)
#include "tst_accident_reports.moc"
