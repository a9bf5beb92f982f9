/*
 * Drives the save procedure PR_EEI010_01 directly through callProc on a TestDatabase per engine,
 * with no screens. Each record starts from validAccident for a date and is varied by with(), which
 * overrides named arguments such as ATROB_NO or AEDITSTATUS. One test traces numbering, an update
 * and a delete on a single session. A data-driven test expects procFailure to return the exact
 * refusal text and the table to stay empty. The last test runs two threads, each with its own
 * Session opened from the same ConnectionSettings, and lines them up with a std::barrier before
 * every trial.
 */
#include "DbError.h"
#include "PatrolFixture.h"
#include "ProcCatalog.h"
#include "Session.h"
#include <QDate>
#include <QRandomGenerator>
#include <QTest>
#include <barrier>
#include <chrono>
#include <thread>

using namespace PatrolFixture;

namespace {
// Returns the first row's fields as text in column order, or an empty list when nothing is found;
// the rowCount check sits in the loop condition, so an empty result never reads row 0.
QStringList firstRow(Session &s, const QString &sql)
{
    const RowSet r = SqlQuery::select(s, sql);
    QStringList out;
    for (int c = 0; r.rowCount() > 0 && c < r.fieldCount(); ++c)
        out << r.text(0, c);
    return out;
}
} // namespace

// The accident save procedure: numbering within the date, what it refuses, and
// two desks numbering accidents of one date at the same moment.
class TestPatrolProcs : public QObject
{
    Q_OBJECT

    const QString kProc = QStringLiteral("PR_EEI010_01");

private slots:
    // Touches the ProcCatalog singleton before any test function runs.
    void initTestCase() { ProcCatalog::instance(); }

    // New records are numbered per date; a change keeps the number, a deletion
    // frees nothing that a later record could take twice.
    void numbersPerDateAndKeepsValues_data() { addEngineRows(); }
    void numbersPerDateAndKeepsValues()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        // Two saves on one date and one on the next: numbering restarts per date, giving 0001 and
        // 0002 on the first date and 0001 on the second. FM0000 pads to four digits without a
        // leading blank.
        callProc(s, kProc, validAccident(QStringLiteral("20051224")));
        callProc(s, kProc, validAccident(QStringLiteral("20051224")));
        callProc(s, kProc, validAccident(QStringLiteral("20051225")));
        QCOMPARE(column(s, QStringLiteral("SELECT TROB_DATE || '/' || TO_CHAR(TROB_NO, 'FM0000') FROM EE010MS ORDER BY 1")),
                 (QStringList{QStringLiteral("20051224/0001"), QStringLiteral("20051224/0002"), QStringLiteral("20051225/0001")}));
        // The temperature keeps its decimal and its sign; the age is a number.
        QCOMPARE(firstRow(s, QStringLiteral("SELECT TEMPERATURE, IN_AGE, TROB_POINT_X, REGION_F_X FROM EE010MS WHERE TROB_DATE = '20051225'")),
                 (QStringList{QStringLiteral("-3.5"), QStringLiteral("17"), QStringLiteral("120"), QString()}));

        // AEDITSTATUS 1 with ATROB_NO 0002 updates that existing record instead of adding one. An
        // empty ATEMPERATURE is stored empty and reads back as an empty string.
        callProc(s, kProc, with(validAccident(QStringLiteral("20051224")),
                                {{QStringLiteral("ATROB_NO"), QStringLiteral("0002")}, {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")},
                                 {QStringLiteral("AIN_NAME"), QStringLiteral("박도현")}, {QStringLiteral("ATEMPERATURE"), QString()}}));
        QCOMPARE(firstRow(s, QStringLiteral("SELECT IN_NAME, TEMPERATURE FROM EE010MS WHERE TROB_DATE = '20051224' AND TROB_NO = 2")),
                 (QStringList{QStringLiteral("박도현"), QString()}));
        // AEDITSTATUS 3 deletes record 0002 of that date.
        callProc(s, kProc, with(validAccident(QStringLiteral("20051224")),
                                {{QStringLiteral("ATROB_NO"), QStringLiteral("0002")}, {QStringLiteral("AEDITSTATUS"), QStringLiteral("3")}}));
        // The next save takes 0003, not the freed 0002. Remaining rows plus one would give 0002,
        // so numbers continue past the highest ever given.
        callProc(s, kProc, validAccident(QStringLiteral("20051224")));
        QCOMPARE(column(s, QStringLiteral("SELECT TO_CHAR(TROB_NO, 'FM0000') FROM EE010MS WHERE TROB_DATE = '20051224' ORDER BY 1")),
                 (QStringList{QStringLiteral("0001"), QStringLiteral("0003")}));
    }

    // Each row gives argument overrides on top of a valid accident and the exact message expected.
    // Row names carry the engine prefix so they stay unique across engines.
    void refuses_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QVariantHash>("changes");
        QTest::addColumn<QString>("message");
        const QString wrongTime = QStringLiteral("사고시간을(를) 정확히 입력하십시오.");
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8() + ": ";
            QTest::newRow(n + "no name") << e << QVariantHash{{QStringLiteral("AIN_NAME"), QStringLiteral(" ")}}
                                         << QStringLiteral("부상자명을(를) 먼저 입력하십시오.");
            QTest::newRow(n + "no time") << e << QVariantHash{{QStringLiteral("ATROB_TIME"), QString()}}
                                         << QStringLiteral("사고시간을(를) 먼저 입력하십시오.");
            // An hour above 23 or a minute above 59 gets the "enter correctly" message, while an
            // empty time gets its own "enter first" message.
            QTest::newRow(n + "25:75 is no time") << e << QVariantHash{{QStringLiteral("ATROB_TIME"), QStringLiteral("2575")}} << wrongTime;
            // Hour 24 with a nonzero minute is refused as well.
            QTest::newRow(n + "24:01 is no time") << e << QVariantHash{{QStringLiteral("ATROB_TIME"), QStringLiteral("2401")}} << wrongTime;
            // Three digits are refused although they could read as 9:30; the time must be four
            // digits.
            QTest::newRow(n + "three digits are no time") << e << QVariantHash{{QStringLiteral("ATROB_TIME"), QStringLiteral("930")}} << wrongTime;
            QTest::newRow(n + "arrival at 12:60") << e << QVariantHash{{QStringLiteral("AME_SPOT_TIME"), QStringLiteral("1260")}}
                                                  << QStringLiteral("현장도착시간을(를) 정확히 입력하십시오.");
            // A letter O in place of a zero makes the age non-numeric.
            QTest::newRow(n + "age in letters") << e << QVariantHash{{QStringLiteral("AIN_AGE"), QStringLiteral("1O")}}
                                                << QStringLiteral("나이을(를) 정확히 입력하십시오.");
            QTest::newRow(n + "negative age") << e << QVariantHash{{QStringLiteral("AIN_AGE"), QStringLiteral("-4")}}
                                              << QStringLiteral("나이을(를) 정확히 입력하십시오.");
            // The temperature takes at most one decimal; -3.5 is the accepted form in the save
            // test.
            QTest::newRow(n + "temperature with two decimals") << e << QVariantHash{{QStringLiteral("ATEMPERATURE"), QStringLiteral("-3.25")}}
                                                               << QStringLiteral("기온을(를) 정확히 입력하십시오.");
            QTest::newRow(n + "marker off by text") << e << QVariantHash{{QStringLiteral("AREGION_F_X"), QStringLiteral("x1")}}
                                                    << QStringLiteral("부상부위(앞)X좌표을(를) 정확히 입력하십시오.");
            // Digits that are well formed but name a day the month lacks are refused as a date.
            QTest::newRow(n + "no real date") << e << QVariantHash{{QStringLiteral("ATROB_DATE"), QStringLiteral("20050230")}}
                                              << QStringLiteral("사고일자을(를) 정확히 입력하십시오.");
            // Sixteen Hangul characters at two bytes each make 32 bytes, over the 30-byte column;
            // the message states both byte counts.
            QTest::newRow(n + "name wider than the column")
                << e << QVariantHash{{QStringLiteral("AIN_NAME"), QString(16, QChar(u'가'))}}
                << QStringLiteral("IN_NAME은(는) 30바이트까지 입력할 수 있습니다. (입력: 32바이트, 한글은 한 자에 2바이트)");
            // An update of a number the date never had is reported as a record that is gone,
            // rather than being inserted.
            QTest::newRow(n + "change of a record that is gone")
                << e << QVariantHash{{QStringLiteral("ATROB_NO"), QStringLiteral("0007")}, {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}}
                << QStringLiteral("수정할 자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오.");
        }
    }
    void refuses()
    {
        QFETCH(QString, engine);
        QFETCH(QVariantHash, changes);
        QFETCH(QString, message);
        TestDatabase db(engine);
        // Each refusal must also leave EE010MS empty, so nothing is written before a check fails.
        QCOMPARE(procFailure(db.session(), kProc, with(validAccident(QStringLiteral("20051224")), changes)), message);
        QCOMPARE(column(db.session(), QStringLiteral("SELECT COUNT(*) FROM EE010MS")), QStringList{QStringLiteral("0")});
    }

    // Each trial: two desks, each on its own connection and thread, save an
    // accident of the same new date in their own transactions with varied
    // pauses; the date ends with numbers 0001 and 0002.
    void twoDesksNumberOneDate_data() { addEngineRows(); }
    void twoDesksNumberOneDate()
    {
        QFETCH(QString, engine);
        constexpr int kTrials = 100;
        TestDatabase db(engine);
        const ConnectionSettings settings = db.settings();
        // Each trial numbers its own date, counted forward from a fixed start day, so every trial
        // begins on a date with no records yet.
        const auto dateOf = [](int i) { return QDate(2005, 12, 1).addDays(i).toString(QStringLiteral("yyyyMMdd")); };
        // Two participants: a trial starts only when both threads have arrived, so the two saves
        // for one date overlap in time.
        std::barrier meet(2);
        // One error list per desk, indexed by n, so the threads never append to the same list.
        QStringList errors[2];
        auto desk = [&](int n) {
            // A fixed seed per desk makes the pause pattern repeat from run to run.
            QRandomGenerator random(quint32(1224 + n));
            // Pauses of 0 to 2999 microseconds; bounded excludes its upper limit.
            const auto pause = [&random] { std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000))); };
            try {
                Session s(settings);
                s.open();
                for (int i = 0; i < kTrials; ++i) {
                    meet.arrive_and_wait();
                    try {
                        // The pause before the transaction rotates with i % 3. Desk 0 skips it on
                        // trials 0, 3, 6 and desk 1 on 1, 4, 7, while on 2, 5, 8 both pause, so
                        // either desk can start first.
                        if (i % 3 != n)
                            pause();
                        Transaction tx(s);
                        callProc(s, kProc, validAccident(dateOf(i), QStringLiteral("10.0.0.%1").arg(n + 1)));
                        // The pause inside the open transaction falls to desk 0 on even trials and
                        // desk 1 on odd ones, so each desk sometimes holds an uncommitted record
                        // while the other saves.
                        if (i % 2 == n)
                            pause();
                        tx.commit();
                    } catch (const DbError &e) {
                        // A failed trial is recorded and the loop goes on, so this thread still
                        // meets the barrier on the next trial.
                        errors[n] << QStringLiteral("trial %1: %2").arg(i).arg(e.message());
                    }
                }
            } catch (const DbError &e) {
                errors[n] << QStringLiteral("connection: ") + e.message();
                // When the session cannot open, this thread leaves the barrier, so the other
                // desk's arrive_and_wait no longer waits for it.
                meet.arrive_and_drop();
            }
        };
        std::thread a(desk, 0), b(desk, 1);
        a.join();
        b.join();
        // Any error from either desk fails the test and shows the collected texts.
        QCOMPARE(errors[0] + errors[1], QStringList());
        // Each date must hold exactly 0001 and 0002: no duplicate and no gap from the race.
        for (int i = 0; i < kTrials; ++i)
            QCOMPARE(column(db.session(), QStringLiteral("SELECT TO_CHAR(TROB_NO, 'FM0000') FROM EE010MS WHERE TROB_DATE = '%1' ORDER BY 1")
                                              .arg(dateOf(i))),
                     (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
    }
};

QTEST_GUILESS_MAIN(TestPatrolProcs)
#include "tst_patrol_procs.moc"
