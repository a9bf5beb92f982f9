#include "DeskPool.h"
#include "LockerFixture.h"
#include "ProcCatalog.h"
#include "TestSupport.h"
#include <QTest>
#include <map>

using namespace LockerFixture;

namespace {

constexpr int kDesks = 4;
constexpr int kTrials = 100;

QString deskIp(int desk)
{
    return QStringLiteral("10.0.2.%1").arg(desk + 1);
}

QString deskName(int desk)
{
    static const char16_t *const names[] = {u"김민준", u"이서연", u"박도윤", u"최지우"};
    return QString::fromUtf16(names[desk]);
}

QStringList unexpected(const QStringList &answers, const QStringList &refusals)
{
    QStringList odd;
    for (const QString &a : answers)
        if (!a.isEmpty() && !refusals.contains(a))
            odd << a;
    return odd;
}

int count(Session &s, const QString &sql, const QVariantHash &params = {})
{
    return SqlQuery::select(s, sql, params).scalarText().toInt();
}

} // namespace

// Several desks meeting on one locker at the same moment, many times over with
// varied timing: a locker is sold to one guest at a time, a move never puts two
// guests into one locker, a block is batched once.
class TestLockerRaces : public QObject
{
    Q_OBJECT

    RaceResorts m_resorts{kDesks, [](TestDatabase &db) {
        Session &s = db.session();
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), kTrials);          // sales
        addBatchedBlock(s, QStringLiteral("L"), QStringLiteral("1001"), 3 * kTrials);   // moves
        addBatchedBlock(s, QStringLiteral("L"), QStringLiteral("2001"), 2 * kTrials);   // cancel against move
        addBatchedBlock(s, QStringLiteral("K"), QStringLiteral("3001"), kTrials);       // changes on one listed sale
        return QStringList();
    }};

    Session &session() { return m_resorts.session(); }
    QStringList runOnce(const DeskPool::Job &job) { return m_resorts.runOnce(job); }

    static QString no(int n) { return QString::number(n); }

    int soldCount(const QStringList &numbers)
    {
        int sold = 0;
        for (const QString &n : numbers)
            sold += !buyer(session(), n).isEmpty();
        return sold;
    }

private slots:
    void init()
    {
        QFETCH(QString, engine);
        m_resorts.use(engine);
    }
    void cleanupTestCase() { m_resorts.clear(); }

    // Every desk sells the same unsold locker to its own guest and saves.
    void desksSellOneLocker_data() { addEngineRows(); }
    void desksSellOneLocker()
    {
        int wrongSales = 0, wrongRefusals = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString locker = no(1 + t);
            QVariantHash sales[kDesks];
            for (int d = 0; d < kDesks; ++d)
                sales[d] = sale(session(), locker, deskName(d), QStringLiteral("150000"), deskIp(d));
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return callAsDesk(s, QStringLiteral("PR_EHI020_01"), sales[desk]);
            });
            const QString owner = buyer(session(), locker);
            const int winners = int(answers.count(QString()));
            wrongSales += winners != 1;
            for (int d = 0; d < kDesks; ++d)
                if (answers.at(d).isEmpty() && owner != deskName(d))
                    ++wrongSales; // a desk told "saved" whose guest does not have the locker
            wrongRefusals += int(answers.count(kSold)) != kDesks - 1;
            odd += unexpected(answers, {kSold});
        }
        qInfo("%d trials: %d trials without exactly one standing sale, %d without the message for the others", kTrials, wrongSales,
              wrongRefusals);
        QCOMPARE(wrongSales, 0);
        QCOMPARE(wrongRefusals, 0);
        QCOMPARE(odd, QStringList());
    }

    // Two desks move their guests into the same free locker at once.
    void twoMovesIntoOneLocker_data() { addEngineRows(); }
    void twoMovesIntoOneLocker()
    {
        const QString refused = QStringLiteral("이미 판매된 락카번호로는 변경이 불가합니다.");
        int bad = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString a = no(1001 + 3 * t), b = no(1002 + 3 * t), target = no(1003 + 3 * t);
            callProc(session(), QStringLiteral("PR_EHI020_01"), sale(session(), a, deskName(0)));
            callProc(session(), QStringLiteral("PR_EHI020_01"), sale(session(), b, deskName(1)));
            const QVariantHash moves[2] = {changeCancel(session(), a, QStringLiteral("4"), target, deskIp(0)),
                                           changeCancel(session(), b, QStringLiteral("4"), target, deskIp(1))};
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return desk < 2 ? callAsDesk(s, QStringLiteral("PR_EHI020_03"), moves[desk]) : QString();
            });
            const int winner = answers.at(0).isEmpty() && answers.at(1) == refused   ? 0
                               : answers.at(1).isEmpty() && answers.at(0) == refused ? 1
                                                                                     : -1;
            // The winner's guest is in the target, the loser's guest stays where it was.
            if (winner < 0 || buyer(session(), target) != deskName(winner) || !buyer(session(), winner == 0 ? a : b).isEmpty()
                || buyer(session(), winner == 0 ? b : a) != deskName(1 - winner))
                ++bad;
            odd += unexpected(answers.mid(0, 2), {refused});
        }
        qInfo("%d trials: %d without exactly one standing move", kTrials, bad);
        QCOMPARE(bad, 0);
        QCOMPARE(odd, QStringList());
    }

    // One desk cancels a sale while another moves it: the sale ends up in one
    // place or cancelled once, never both.
    void cancelWhileMoved_data() { addEngineRows(); }
    void cancelWhileMoved()
    {
        const QString notSold = QStringLiteral("판매되지 않은 락카입니다.");
        int bad = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString a = no(2001 + 2 * t), target = no(2002 + 2 * t);
            callProc(session(), QStringLiteral("PR_EHI020_01"), sale(session(), a, deskName(2)));
            const QVariantHash calls[2] = {changeCancel(session(), a, QStringLiteral("3"), {}, deskIp(0)),
                                           changeCancel(session(), a, QStringLiteral("4"), target, deskIp(1))};
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return desk < 2 ? callAsDesk(s, QStringLiteral("PR_EHI020_03"), calls[desk]) : QString();
            });
            const int penalties = count(session(), QStringLiteral("SELECT COUNT(*) FROM EH030MS WHERE LOCKER_NO = :N"),
                                        {{QStringLiteral("N"), a}});
            const int sold = soldCount({a, target});
            const bool cancelled = answers.at(0).isEmpty(), moved = answers.at(1).isEmpty();
            // Either the cancel stood (no sale anywhere, one penalty) or the move
            // did (the guest in the target, the cancel refused) - or both in that
            // order: moved, then the cancel of the emptied locker refused.
            if (cancelled == moved || (cancelled && (sold != 0 || penalties != 1)) || (moved && (sold != 1 || penalties != 0)))
                ++bad;
            odd += unexpected(answers.mid(0, 2), {notSold});
        }
        qInfo("%d trials: %d with a sale both cancelled and moved, or lost", kTrials, bad);
        QCOMPARE(bad, 0);
        QCOMPARE(odd, QStringList());
    }

    // Three desks listed the same sale; one cancels it while two hand the key
    // over, each with its own receipt date. The first change stands; the others
    // were made on a locker that has changed since and are refused - no key edit
    // brings a cancelled sale back, none writes over the other.
    void changesOnOneListedSale_data() { addEngineRows(); }
    void changesOnOneListedSale()
    {
        const QString receipts[] = {QString(), QStringLiteral("20261211"), QStringLiteral("20261212")};
        int bad = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString locker = no(3001 + t);
            callProc(session(), QStringLiteral("PR_EHI020_01"), sale(session(), locker, deskName(0)));
            QVariantHash calls[3] = {changeCancel(session(), locker, QStringLiteral("3"), {}, deskIp(0))};
            for (int d = 1; d < 3; ++d) {
                calls[d] = sale(session(), locker, deskName(0), QStringLiteral("150000"), deskIp(d));
                calls[d].insert(QStringLiteral("AASSURANCE_AMT"), QStringLiteral("30000"));
                calls[d].insert(QStringLiteral("AKEY_RECEIPT_DATE"), receipts[d]);
            }
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                if (desk >= 3)
                    return QString();
                return callAsDesk(s, desk == 0 ? QStringLiteral("PR_EHI020_03") : QStringLiteral("PR_EHI020_01"), calls[desk]);
            });
            const QStringList mine = answers.mid(0, 3);
            const int winner = int(mine.indexOf(QString()));
            const RowSet now = SqlQuery::select(session(),
                                                QStringLiteral("SELECT COALESCE(M_NAME, ''), COALESCE(KEY_RECEIPT_DATE, ''), "
                                                               "(SELECT COUNT(*) FROM EH030MS P WHERE P.LOCKER_NO = L.LOCKER_NO) "
                                                               "FROM EH020MS L WHERE SEASON_YEAR = '2026' AND LOCKER_NO = :N"),
                                                {{QStringLiteral("N"), locker}});
            const QString owner = now.text(0, 0), receipt = now.text(0, 1);
            const int penalties = now.text(0, 2).toInt();
            // Exactly one change stood, and the locker shows that one alone.
            if (mine.count(QString()) != 1 || mine.count(changedElsewhere(locker)) != 2)
                ++bad;
            else if (winner == 0 ? !owner.isEmpty() || !receipt.isEmpty() || penalties != 1
                                 : owner != deskName(0) || receipt != receipts[winner] || penalties != 0)
                ++bad;
            odd += unexpected(mine, {changedElsewhere(locker)});
        }
        qInfo("%d trials: %d where a late change was not refused or the locker shows a change that lost", kTrials, bad);
        QCOMPARE(bad, 0);
        QCOMPARE(odd, QStringList());
    }

    // Every desk batches the same block at once.
    void desksBatchOneBlock_data() { addEngineRows(); }
    void desksBatchOneBlock()
    {
        const QString done = QStringLiteral("시즌락카 일괄처리 작업이 이미 완료되었습니다. 확인바랍니다.");
        int bad = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString first = no(5001 + 2 * t);
            callProc(session(), QStringLiteral("PR_EHI010_01"), block(QStringLiteral("2"), {}, QStringLiteral("F"), first, 2));
            const QString seq = SqlQuery::select(session(), QStringLiteral("SELECT MAX(SEQ_NO) FROM EH010MS")).scalarText();
            const QVariantHash batch = block({}, seq, QStringLiteral("F"), first, 2);
            const QStringList answers = runOnce([&](int, Session &s, std::mt19937 &) {
                return callAsDesk(s, QStringLiteral("PR_EHI010_02"), batch);
            });
            const int made = count(session(), QStringLiteral("SELECT COUNT(*) FROM EH020MS WHERE TO_NUMBER(LOCKER_NO) BETWEEN :F AND :F + 1"),
                                   {{QStringLiteral("F"), first.toInt()}});
            if (made != 2 || answers.count(QString()) != 1 || answers.count(done) != kDesks - 1)
                ++bad;
            odd += unexpected(answers, {done});
        }
        qInfo("%d trials: %d without exactly one batch", kTrials, bad);
        QCOMPARE(bad, 0);
        QCOMPARE(odd, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestLockerRaces)
#include "tst_locker_races.moc"
