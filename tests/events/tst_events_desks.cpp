/*
 * Races two desks, each on its own thread and connection, through the competition and judging save
 * procedures. race() gives every round its own two-count latch so both desks start it together.
 * Each desk then pauses at random, opens a transaction, calls save, pauses again and commits. Only
 * non-empty answers are kept, so an empty list means every call succeeded.
 */
#include "EventsFixture.h"
#include "TestSupport.h"
#include "ProcCatalog.h"
#include <QDate>
#include <QTest>
#include <chrono>
#include <latch>
#include <random>
#include <thread>

using namespace EventsFixture;

// Two desks, each on its own connection, saving at the same moment with
// varied pauses inside their transactions.
class TestEventsDesks : public QObject
{
    Q_OBJECT
private slots:
    // Creates the procedure catalogue on the main thread before any desk thread needs it.
    void initTestCase() { ProcCatalog::instance(); }

    // Two desks add a competition for the same day at once: one gets 1, the other 2.
    void simultaneousCompetitionsNumberedOnce_data() { addEngineRows(); }
    void simultaneousCompetitionsNumberedOnce()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        const QStringList got = race(db, 120, [](Session &s, int trial, int) {
            QVariantHash p = game(QStringLiteral("2"));
            // Each round has its own day, 1 Jan 2004 plus the round number, so the desks compete
            // only within a round.
            p.insert(QStringLiteral("AGAME_DATE"), QDate(2004, 1, 1).addDays(trial).toString(QStringLiteral("yyyyMMdd")));
            return failure(s, QStringLiteral("PR_EDI010_01"), p);
        });
        QCOMPARE(got, QStringList());
        const RowSet r = SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*), MIN(SEQ_NO), MAX(SEQ_NO) FROM ED010MS GROUP BY GAME_DATE"));
        QCOMPARE(r.rowCount(), 120);
        // The count, lowest and highest number per day join to "212": two competitions numbered 1
        // and 2.
        for (int i = 0; i < r.rowCount(); ++i)
            QCOMPARE(r.text(i, 0) + r.text(i, 1) + r.text(i, 2), QStringLiteral("212"));
    }

    // Two desks judge the same participant on the same day: one row, and the
    // other desk is told why.
    void simultaneousJudgingStoredOnce_data() { addEngineRows(); }
    void simultaneousJudgingStoredOnce()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        const QStringList got = race(db, 100, [](Session &s, int trial, int desk) {
            QVariantHash p = judging(QStringLiteral("2"), QStringLiteral("1"), QString::number(desk + 1));
            p.insert(QStringLiteral("AEXAMINE_DATE"), QDate(2004, 1, 1).addDays(trial).toString(QStringLiteral("yyyyMMdd")));
            return failure(s, QStringLiteral("PR_EDI030_01"), p);
        });
        // In each round exactly one desk is refused, giving 100 refusals and, below, 100 days with
        // one row each.
        QCOMPARE(got, QStringList(100, kDuplicate));
        QCOMPARE(scalar(db.session(), QStringLiteral("SELECT COUNT(DISTINCT EXAMINE_DATE) || '/' || COUNT(*) FROM ED020DT")),
                 QStringLiteral("100/100"));
    }

private:
    // Runs `trials` rounds in which two desks call `save` together; returns the
    // non-empty answers of all rounds.
    template <class Save>
    QStringList race(TestDatabase &db, int trials, Save save)
    {
        const ConnectionSettings settings = db.settings();
        // Each thread writes only its own list, and both lists are read after the joins.
        QStringList answers[2];
        std::vector<std::unique_ptr<std::latch>> gates;
        for (int t = 0; t < trials; ++t)
            gates.push_back(std::make_unique<std::latch>(2));
        auto desk = [&](int n) {
            try {
                Session s(settings);
                s.open();
                // Fixed seeds repeat each desk's pauses from run to run.
                std::mt19937 rng(unsigned(n * 104729 + 7));
                std::uniform_int_distribution<int> pause(0, 2000);
                for (int t = 0; t < trials; ++t) {
                    gates[t]->arrive_and_wait();
                    std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
                    Transaction tx(s);
                    const QString answer = save(s, t, n);
                    // Pausing inside the open transaction lets the other desk's save run
                    // meanwhile.
                    std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
                    tx.commit();
                    if (!answer.isEmpty())
                        answers[n] << answer;
                }
            } catch (const DbError &e) {
                // A database error ends that desk's rounds and shows up in the answers, which
                // fails the comparison.
                answers[n] << QStringLiteral("connection: ") + e.message();
            }
        };
        std::thread a(desk, 0), b(desk, 1);
        a.join();
        b.join();
        return answers[0] + answers[1];
    }
};

QTEST_GUILESS_MAIN(TestEventsDesks)
#include "tst_events_desks.moc"
