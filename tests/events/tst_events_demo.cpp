/*
 * Checks, for every test engine, that the demo data fills the three event entry screens and three
 * report screens. Each test borrows the engine's shared demo database, attaches it to the data
 * module, reads today's season from ED020DT and types it into screens that filter by season before
 * pressing search. PresenterGuard captures what a screen would tell the user, so a failed search
 * or row check reports that text. For EDS060 the score columns are recomputed per row to prove
 * judging is complete.
 */
#include "DataGrid.h"
#include "EDI010.h"
#include "EDI020.h"
#include "EDI030.h"
#include "EventsFixture.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

// The demo resort gives every competition and badge-test screen and report
// rows on the day the demo is loaded; the entry screens accept their own rows
// and every judged participant has all scores, so the report's figures show.
class TestEventsDemo : public QObject
{
    Q_OBJECT

    DemoDatabases m_demo;

    // Must run before a screen is created, so the screen's queries go to this engine's demo data.
    TestDatabase &demo(const QString &engine)
    {
        TestDatabase &db = m_demo.get(engine);
        db.attachToDataModule();
        return db;
    }

    // Takes the season of judging examined today in yyyyMMdd form, the day the demo was loaded;
    // the result is empty when no such row exists.
    static QString currentSeason(Session &s)
    {
        return SqlQuery::select(s, QStringLiteral("SELECT SEASON_GUBUN FROM ED020DT WHERE EXAMINE_DATE = :D"),
                                {{QStringLiteral("D"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))}})
            .scalarText();
    }

    // A screen without edtSeason fails the test, but QVERIFY returns only from this helper.
    static void setSeason(QWidget *screen, const QString &season)
    {
        auto *edit = screen->findChild<QLineEdit *>(QStringLiteral("edtSeason"));
        QVERIFY(edit);
        edit->setText(season);
    }

private slots:
    void cleanupTestCase() { m_demo.clear(); }

    void entryScreensShowRows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        for (const QString &e : testEngines())
            for (const char *p : {"EDI010", "EDI020", "EDI030"})
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(p))) << e << QString::fromLatin1(p);
    }
    void entryScreensShowRows()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        TestDatabase &db = demo(engine);
        PresenterGuard presenter;
        const QString season = currentSeason(db.session());
        QVERIFY(!season.isEmpty());
        // EDI010 searches without a season; the other two filter on it.
        std::unique_ptr<TfrmEZI010> screen;
        if (program == QLatin1String("EDI010")) {
            screen = std::make_unique<TfrmEDI010>();
        } else if (program == QLatin1String("EDI020")) {
            screen = std::make_unique<TfrmEDI020>();
            setSeason(screen.get(), season);
        } else {
            screen = std::make_unique<TfrmEDI030>();
            setSeason(screen.get(), season);
        }
        QVERIFY2(screen->bbtSearchClick(), qPrintable(presenter->lastText()));
        DataGrid *grid = screen->rgrGrid();
        // The test needs more than one row, as the grid can also hold a blank new row.
        QVERIFY(grid->rowCount() > 1);
        const int temp = grid->columnCount() - 1;
        QCOMPARE(grid->cell(0, temp), QStringLiteral("Y")); // read from the database, not the blank new row
        for (int r = 0; r < grid->rowCount(); ++r) {
            // CheckRow applies the screen's own input rules to the current row, so each demo row
            // must pass them.
            QVERIFY(grid->setCurrentRow(r));
            QVERIFY2(screen->CheckRow(), qPrintable(QStringLiteral("row %1: %2").arg(r).arg(presenter->lastText())));
        }
    }

    void reportsShowRows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        for (const QString &e : testEngines())
            for (const char *p : {"EDS040", "EDS050", "EDS060"})
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(p))) << e << QString::fromLatin1(p);
    }
    void reportsShowRows()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        TestDatabase &db = demo(engine);
        PresenterGuard presenter;
        const QString season = currentSeason(db.session());
        // EDS040 searches without a season.
        std::unique_ptr<TfrmEZS010> screen = EventsFixture::reportScreen(program);
        if (program != QLatin1String("EDS040"))
            setSeason(screen.get(), season);
        QVERIFY2(screen->bbtSearchClick(), qPrintable(presenter->lastText()));
        // A search that succeeds but still shows a message fails here.
        QVERIFY(presenter->messages.isEmpty());
        const DataGrid *grid = screen->rgrGrid();
        QVERIFY(grid->rowCount() > 1);
        if (program != QLatin1String("EDS060"))
            return;
        // Complete judging: every examiner's total and the average are there.
        for (int r = 0; r < grid->rowCount(); ++r) {
            const int a = grid->cell(r, QStringLiteral("A_SCORE")).toInt();
            const int b = grid->cell(r, QStringLiteral("B_SCORE")).toInt();
            const int c = grid->cell(r, QStringLiteral("C_SCORE")).toInt();
            QVERIFY(a > 0 && b > 0 && c > 0);
            QCOMPARE(grid->cell(r, QStringLiteral("TOT_SCORE")).toInt(), a + b + c);
            // The average is rounded to one decimal: 7, 8 and 8 total 23, 23 / 3 * 10 = 76.67,
            // qRound gives 77, so the expected value is 7.7.
            QCOMPARE(grid->cell(r, QStringLiteral("AVG_SCORE")).toDouble(), qRound((a + b + c) / 3.0 * 10) / 10.0);
        }
    }
};

QTEST_MAIN(TestEventsDemo)
#include "tst_events_demo.moc"
