/*
 * Checks the demo databases for each engine: the code lists and the accident table hold enough
 * varied data, and the entry and inquiry screens load the busiest day and find a name taken from
 * it. Each test gets its database from m_demo.get(engine). spreadAndCodes only reads through SQL.
 * screensTakeTheDemo attaches the database to the data module before opening screens, and its
 * PresenterGuard gathers every message shown so the test can demand that none appeared.
 */
#include "DataGrid.h"
#include "EEI020.h"
#include "EES010.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QSet>
#include <QTest>

// The demo season of accidents: spread wide enough for the statistics, every
// code list the record uses present, and every record one the entry screen
// accepts as it stands.
class TestPatrolDemo : public QObject
{
    Q_OBJECT

    DemoDatabases m_demo;

private slots:
    // Runs once after the last test function, so whatever m_demo holds is released at the end of
    // the run.
    void cleanupTestCase() { m_demo.clear(); }

    void spreadAndCodes_data() { addEngineRows(); }
    void spreadAndCodes()
    {
        QFETCH(QString, engine);
        Session &s = m_demo.get(engine).session();
        // Each listed HEAD must own more than one row in ZX010MS; the head itself is the failure
        // text, so a short list names itself.
        for (const char *head : {"E0006", "E0007", "E0010", "E0011", "E0027", "E0028", "E0029", "E0030", "E0031", "E0032", "E0033",
                                 "E0034", "E0035", "E0036", "E0037", "E0038", "E0039", "E0040", "E0041", "E0042", "E0043", "E0044",
                                 "E0045", "E0046", "E0047", "E0048", "E0049", "E0050", "E0051", "E0052", "E0053", "Z0008"})
            QVERIFY2(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = '%1'").arg(QLatin1String(head)))
                             .scalarText()
                             .toInt()
                         > 1,
                     head);
        // The loop reads columns by index, so this order matters: index 10 is ME_SPOT_TIME, and
        // indexes 6 to 8 are the point and region coordinates.
        const RowSet r = SqlQuery::select(s, QStringLiteral("SELECT TROB_DATE, TROB_TIME, TROB_TIME_GUBUN, TP_COURSE_GUBUN, IN_SEX, IN_AGE, "
                                                             "TROB_POINT_X, REGION_F_Y, REGION_B_X, IN_STAT_GUBUN, ME_SPOT_TIME FROM EE010MS"));
        // Needs more than 200 records; the actual count is printed on failure.
        QVERIFY2(r.rowCount() > 200, qPrintable(QString::number(r.rowCount())));
        QSet<int> weekdays, months, bands;
        QSet<QString> hours, courses, sexes, states, seasons;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QDate day = QDate::fromString(r.text(i, 0), QStringLiteral("yyyyMMdd"));
            QVERIFY(day.isValid());
            weekdays << day.dayOfWeek();
            months << day.month();
            // A season takes the year it starts in. A December day counts under its own year and a
            // January to March day under the year before, so one winter is one entry.
            seasons << QString::number(day.month() == 12 ? day.year() : day.year() - 1);
            const QString time = r.text(i, 1);
            // Accident and arrival times are four characters HHMM, with hour below 24 and minute
            // below 60.
            QVERIFY2(time.size() == 4 && time.left(2).toInt() < 24 && time.mid(2).toInt() < 60, qPrintable(time));
            const QString spot = r.text(i, 10);
            QVERIFY2(spot.size() == 4 && spot.left(2).toInt() < 24 && spot.mid(2).toInt() < 60, qPrintable(spot));
            hours << time.left(2);
            courses << r.text(i, 3);
            sexes << r.text(i, 4);
            // Ages fall into decade bands, with 60 and over merged: 17 gives band 1 and 75 gives
            // min(7, 6) = 6, so all seven bands 0 to 6 must occur.
            bands << qMin(r.text(i, 5).toInt() / 10, 6);
            states << r.text(i, 9);
            // The point and region coordinate columns may not be empty in any record, nor may the
            // time class at index 2.
            for (int c : {6, 7, 8})
                QVERIFY(!r.text(i, c).isEmpty());
            QVERIFY(!r.text(i, 2).isEmpty());
        }
        QCOMPARE(weekdays.size(), 7);
        QCOMPARE(months.size(), 4); // December to March
        QCOMPARE(seasons.size(), 2);
        // At least 14 distinct hours of the day must hold an accident.
        QVERIFY(hours.size() >= 14);
        QCOMPARE(courses.size(), 10);
        // Sex holds exactly the codes 1 and 2 and no other value.
        QCOMPARE(sexes, (QSet<QString>{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(bands.size(), 7);
        QCOMPARE(states.size(), 8);
        // Every hour an accident falls in has its bucket.
        for (const QString &h : hours)
            QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'E0052' AND DETAIL = '%1'").arg(h))
                         .scalarText(),
                     QStringLiteral("1"));
    }

    // The busiest demo day on the entry screen: every record can be left as it
    // is; the inquiry finds a demo name.
    void screensTakeTheDemo_data() { addEngineRows(); }
    void screensTakeTheDemo()
    {
        QFETCH(QString, engine);
        TestDatabase &db = m_demo.get(engine);
        db.attachToDataModule();
        PresenterGuard presenter;
        // Dates ordered by record count, most first, with ties broken by the earlier date text, so
        // row 0 is one fixed busiest day.
        const RowSet busiest = SqlQuery::select(db.session(), QStringLiteral("SELECT TROB_DATE, COUNT(*) FROM EE010MS GROUP BY TROB_DATE "
                                                                             "ORDER BY 2 DESC, 1"));
        const QString day = busiest.text(0, 0);
        TfrmEEI020 entry;
        entry.show();
        entry.findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate::fromString(day, QStringLiteral("yyyyMMdd")));
        QVERIFY(entry.bbtSearchClick());
        // The screen's search must load exactly as many rows as the count for that day.
        QCOMPARE(entry.rgrGrid()->rowCount(), busiest.text(0, 1).toInt());
        // The current row must follow each move, and no message may appear afterwards; this is how
        // the test holds that each record can be left unchanged.
        for (int row = 1; row < entry.rgrGrid()->rowCount(); ++row) {
            entry.rgrGrid()->setCurrentRow(row);
            QCOMPARE(entry.rgrGrid()->currentRow(), row);
        }
        QCOMPARE(presenter->texts(), QStringList());

        // The first row's name goes to the inquiry screen, whose first hit must carry that same
        // name.
        const QString name = entry.rgrGrid()->cell(0, QStringLiteral("IN_NAME"));
        TfrmEES010 inquiry;
        inquiry.show();
        inquiry.findChild<QLineEdit *>(QStringLiteral("Edt_Name"))->setText(name);
        QVERIFY(inquiry.bbtSearchClick());
        QVERIFY(inquiry.rgrGrid()->rowCount() >= 1);
        QCOMPARE(inquiry.rgrGrid()->cell(0, QStringLiteral("IN_NAME")), name);
    }
};

QTEST_MAIN(TestPatrolDemo)
#include "tst_patrol_demo.moc"
