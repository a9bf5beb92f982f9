/*
 * Checks Counter::next, which hands out numbers per kind and pair of keys. The take helper wraps
 * one call in its own Transaction and ProcContext and commits it, so each number is stored before
 * the next call. Its seed lambda supplies the starting value, and its taken predicate reports
 * numbers already in use. Every test runs once per engine from testEngines() and covers sequences,
 * independent keys, reuse after a rollback, and a race between threads on separate connections.
 */
#include "Counter.h"
#include "DbError.h"
#include "ProcCatalog.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QTest>
#include <atomic>
#include <chrono>
#include <algorithm>
#include <latch>
#include <mutex>
#include <random>
#include <thread>

// The general counter: numbers per key, first use seeded from what is stored,
// taken numbers skipped, and never the same number for two desks.
class TestCounter : public QObject
{
    Q_OBJECT

    static qlonglong take(Session &s, const QString &kind, const QString &key1, const QString &key2, qlonglong seed = 0,
                          const QList<qlonglong> &taken = {})
    {
        Transaction tx(s);
        ProcContext ctx(s, {});
        // The seed lambda always returns the same value, and taken tests membership in the list.
        // With the defaults, 0 and an empty list, a fresh counter is expected to start at 1.
        const qlonglong n = Counter::next(
            ctx, kind, key1, key2, [seed] { return seed; }, [&taken](qlonglong no) { return taken.contains(no); });
        tx.commit();
        return n;
    }

private slots:
    void sequence_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<qlonglong>("seed");
        QTest::addColumn<QList<qlonglong>>("taken");
        QTest::addColumn<QList<qlonglong>>("expected");
        for (const QString &engine : testEngines()) {
            QTest::addRow("%s: fresh counter", qPrintable(engine)) << engine << 0LL << QList<qlonglong>{}
                                                                   << QList<qlonglong>{1, 2, 3};
            // A seed of 41 stands for the highest number already stored, so the first number given
            // is 42.
            QTest::addRow("%s: starts after the highest stored number", qPrintable(engine))
                << engine << 41LL << QList<qlonglong>{} << QList<qlonglong>{42, 43, 44};
            // With 1, 3 and 4 reported as taken, 1 is skipped to give 2, then 3 and 4 are skipped
            // to give 5, then 6 follows.
            QTest::addRow("%s: skips numbers already used", qPrintable(engine))
                << engine << 0LL << QList<qlonglong>{1, 3, 4} << QList<qlonglong>{2, 5, 6};
        }
    }
    void sequence()
    {
        QFETCH(QString, engine);
        QFETCH(qlonglong, seed);
        QFETCH(QList<qlonglong>, taken);
        QFETCH(QList<qlonglong>, expected);
        TestDatabase db(engine);
        QList<qlonglong> got;
        // Each take commits before the next one starts, so the list holds successive numbers of
        // the single counter T/A/B.
        for (int i = 0; i < expected.size(); ++i)
            got << take(db.session(), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B"), seed, taken);
        QCOMPARE(got, expected);
    }

    // Each kind and key pair counts on its own; an empty key is a key like any
    // other (a counter per season only).
    void countersAreIndependent_data() { addEngineRows(); }
    void countersAreIndependent()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        QCOMPARE(take(s, QStringLiteral("RENT"), QStringLiteral("20040105"), QStringLiteral("M")), 1LL);
        QCOMPARE(take(s, QStringLiteral("RENT"), QStringLiteral("20040105"), QStringLiteral("M")), 2LL);
        QCOMPARE(take(s, QStringLiteral("RENT"), QStringLiteral("20040105"), QStringLiteral("S")), 1LL);
        QCOMPARE(take(s, QStringLiteral("RENT"), QStringLiteral("20040106"), QStringLiteral("M")), 1LL);
        QCOMPARE(take(s, QStringLiteral("KEEP"), QStringLiteral("20040105"), QStringLiteral("M")), 1LL);
        // An empty second key still forms a counter of its own: RECEIPT with key 04 and no second
        // key counts 1, then 2.
        QCOMPARE(take(s, QStringLiteral("RECEIPT"), QStringLiteral("04"), QString()), 1LL);
        QCOMPARE(take(s, QStringLiteral("RECEIPT"), QStringLiteral("04"), QString()), 2LL);
        QCOMPARE(take(s, QStringLiteral("MEMBER"), QString(), QString()), 1LL);
        // Eight calls touched six distinct kind-and-key triples, so six rows are expected in
        // ZX000MS, one per counter.
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM ZX000MS")).scalarText(), QStringLiteral("6"));
    }

    // A number taken in a save that was rolled back is given again.
    void rollbackReturnsTheNumber_data() { addEngineRows(); }
    void rollbackReturnsTheNumber()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        QCOMPARE(take(s, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B")), 1LL);
        {
            Transaction tx(s);
            ProcContext ctx(s, {});
            // This block ends without commit(). The number 2 taken here is expected to be given
            // again by the next call.
            QCOMPARE(Counter::next(ctx, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B"), [] { return 0LL; }), 2LL);
        }
        QCOMPARE(take(s, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B")), 2LL);
    }

    // Desks on connections of their own ask at the same moment, on a new
    // counter and on one in use, with varied pauses inside their transactions:
    // every number is given exactly once.
    void desksNeverShareANumber_data() { addEngineRows(); }
    void desksNeverShareANumber()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        const ConnectionSettings settings = db.settings();
        // Three desks times ten trials per key give 30 numbers for every key.
        constexpr int kDesks = 3;
        constexpr int kTrials = 120;
        std::vector<std::vector<qlonglong>> numbers(kDesks);
        std::atomic<int> failures{0};
        QString firstError;
        std::mutex errorLock;
        // The latch holds each desk until all three have opened their sessions, so their first
        // requests overlap.
        std::latch ready(kDesks);
        auto desk = [&](int n) {
            try {
                Session s(settings);
                s.open();
                // A fixed seed per desk keeps the pauses repeatable from run to run, while
                // differing between desks.
                std::mt19937 rng(unsigned(n * 7919 + 17));
                std::uniform_int_distribution<int> pause(0, 3000);
                ready.arrive_and_wait();
                for (int trial = 0; trial < kTrials; ++trial) {
                    // Every tenth trial starts a fresh counter so first use races too.
                    const QString key = QString::number(trial / 10);
                    Transaction tx(s);
                    ProcContext ctx(s, {});
                    // Pauses of up to 3 ms before and after next() keep each transaction open
                    // while other desks ask for the same counter.
                    std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
                    const qlonglong no = Counter::next(ctx, QStringLiteral("RACE"), key, QString(), [] { return 0LL; });
                    std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
                    tx.commit();
                    // Key and number are packed as key * 1000 + no; for example, key 2 and number
                    // 17 give 2017. This stays unique while a key gives fewer than 1000 numbers,
                    // here 30.
                    numbers[n].push_back(key.toLongLong() * 1000 + no);
                }
            } catch (const DbError &e) {
                ++failures;
                std::lock_guard guard(errorLock);
                firstError = e.message();
            }
        };
        std::vector<std::thread> threads;
        for (int n = 0; n < kDesks; ++n)
            threads.emplace_back(desk, n);
        for (std::thread &t : threads)
            t.join();
        QVERIFY2(failures == 0, qPrintable(firstError));

        QList<qlonglong> all;
        for (const auto &v : numbers)
            all.append(QList<qlonglong>(v.begin(), v.end()));
        // After sorting, any duplicate or gap makes the list differ from the expected one.
        std::sort(all.begin(), all.end());
        QList<qlonglong> expected;
        // Keys 0 to 11 each expect the numbers 1 to 30 exactly once.
        for (int key = 0; key < kTrials / 10; ++key)
            for (int no = 1; no <= 10 * kDesks; ++no)
                expected << key * 1000 + no;
        QCOMPARE(all, expected);
    }
};

QTEST_GUILESS_MAIN(TestCounter)
#include "tst_counter.moc"
