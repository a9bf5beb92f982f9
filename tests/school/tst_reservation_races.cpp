#include "DeskPool.h"
#include "ReservationFixture.h"
#include "TestSupport.h"
#include <QDate>
#include <QTest>
#include <map>

using namespace ReservationFixture;

namespace {

constexpr int kDesks = 2;
constexpr int kTrials = 120;

// Every trial has a day of its own, so the trials do not meet each other.
QString dayOf(int race, int trial)
{
    return QDate(2090 + race, 1, 1).addDays(trial).toString(QStringLiteral("yyyyMMdd"));
}

QString deskIp(int desk)
{
    return QStringLiteral("10.0.2.%1").arg(desk + 1);
}

// A call as the desk makes it: all or nothing, in a transaction of its own.
QString deskCall(Session &s, const QString &proc, const QVariantHash &params)
{
    return callAsDesk(s, proc, params, Transaction::AllOrNothing);
}

} // namespace

// Two desks meeting on one slot at the same moment, many times over with varied
// timing, each on a connection of its own: a slot never holds more places than
// it takes, a reservation is withdrawn once, a slot is added once.
class TestReservationRaces : public QObject
{
    Q_OBJECT

    RaceResorts m_resorts{kDesks};

    Session &session() { return m_resorts.session(); }
    QStringList runOnce(const DeskPool::Job &job) { return m_resorts.runOnce(job); }
    void exec(const QString &sql, const QVariantHash &params) { SqlQuery::execute(session(), sql, params); }
    int count(const QString &sql, const QString &day)
    {
        return SqlQuery::select(session(), sql, {{QStringLiteral("D"), day}}).scalarText().toInt();
    }
    void addSlot(const QString &day, int capacity)
    {
        exec(QStringLiteral("INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, "
                            "YAEYAK_ABILITY_CNT) VALUES (:D, '01', '01', '01', :C)"),
             {{QStringLiteral("D"), day}, {QStringLiteral("C"), capacity}});
    }
    void addReservation(const QString &day, const QString &empNo, int places)
    {
        exec(QStringLiteral("INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, "
                            "EMP_NAME, YAEYAK_CNT) VALUES (:D, '01', '01', '01', :E, '직원', :N)"),
             {{QStringLiteral("D"), day}, {QStringLiteral("E"), empNo}, {QStringLiteral("N"), places}});
    }

private slots:
    void init()
    {
        QFETCH(QString, engine);
        m_resorts.use(engine);
    }
    void cleanupTestCase() { m_resorts.clear(); }

    // A slot for 6 with 1 place taken; two desks each book the last 5 at once.
    void twoDesksBookTheLastPlaces_data() { addEngineRows(); }
    void twoDesksBookTheLastPlaces()
    {
        int overbooked = 0, bothRefused = 0, bothBooked = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString day = dayOf(0, t);
            addSlot(day, 6);
            addReservation(day, QStringLiteral("20000001"), 1);
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return deskCall(s, QStringLiteral("PR_ECI050_01"),
                                  reservation(QStringLiteral("1"), day, QStringLiteral("010101"),
                                              QStringLiteral("3000000%1").arg(desk), QStringLiteral("5"), {}, deskIp(desk)));
            });
            const int places = booked(session(), day, QStringLiteral("010101"));
            overbooked += places > 6;
            const int ok = int(answers.count(QString()));
            bothBooked += ok == 2;
            bothRefused += ok == 0;
            odd += UnexpectedAnswers(answers, {over(0)});
        }
        qInfo("%d trials: %d overbooked, %d both booked, %d both refused", kTrials, overbooked, bothBooked, bothRefused);
        QCOMPARE(overbooked, 0);
        QCOMPARE(bothBooked, 0);
        QCOMPARE(bothRefused, 0);
        QCOMPARE(odd, QStringList());
    }

    // Two desks withdraw the same reservation at once: one does, the other is told it is gone.
    void twoDesksCancelOneReservation_data() { addEngineRows(); }
    void twoDesksCancelOneReservation()
    {
        int notOne = 0, kept = 0, histories = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString day = dayOf(1, t);
            addSlot(day, 6);
            addReservation(day, QStringLiteral("20000001"), 2);
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return deskCall(s, QStringLiteral("PR_ECI050_01"),
                                  reservation(QStringLiteral("2"), day, QStringLiteral("010101"), QStringLiteral("20000001"), {},
                                              QStringLiteral("창구%1").arg(desk), deskIp(desk)));
            });
            notOne += answers.count(QString()) != 1;
            kept += booked(session(), day, QStringLiteral("010101")) != 0;
            histories += count(QStringLiteral("SELECT COUNT(*) FROM EC050HT WHERE YAEYAK_DATE = :D"), day) != 1;
            odd += UnexpectedAnswers(answers, {kGone});
        }
        qInfo("%d trials: %d without exactly one success, %d still booked, %d without one history row", kTrials, notOne, kept,
              histories);
        QCOMPARE(notOne, 0);
        QCOMPARE(kept, 0);
        QCOMPARE(histories, 0);
        QCOMPARE(odd, QStringList());
    }

    // Two desks add the same slot at once: one slot, the other desk hears of the duplicate.
    void twoDesksAddOneSlot_data() { addEngineRows(); }
    void twoDesksAddOneSlot()
    {
        int notOne = 0, wrongSlots = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString day = dayOf(2, t);
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return deskCall(s, QStringLiteral("PR_ECI040_01"),
                                  slotRow(QStringLiteral("2"), day, QStringLiteral("010101"), QString::number(4 + desk), deskIp(desk)));
            });
            notOne += answers.count(QString()) != 1;
            wrongSlots += count(QStringLiteral("SELECT COUNT(*) FROM EC040MS WHERE YAEYAK_DATE = :D"), day) != 1;
            odd += UnexpectedAnswers(answers, {SchoolFixture::kDuplicate});
        }
        qInfo("%d trials: %d without exactly one success, %d days without exactly one slot", kTrials, notOne, wrongSlots);
        QCOMPARE(notOne, 0);
        QCOMPARE(wrongSlots, 0);
        QCOMPARE(odd, QStringList());
    }

    // One desk removes a free slot while another books in it: either the slot
    // goes and the booking is refused, or the booking stands and the slot stays.
    void slotRemovedWhileBooked_data() { addEngineRows(); }
    void slotRemovedWhileBooked()
    {
        int orphans = 0, bothDone = 0, neitherDone = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString day = dayOf(3, t);
            addSlot(day, 4);
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                if (desk == 0)
                    return deskCall(s, QStringLiteral("PR_ECI040_01"),
                                      slotRow(QStringLiteral("3"), day, QStringLiteral("010101"), {}, deskIp(desk)));
                return deskCall(s, QStringLiteral("PR_ECI050_01"),
                                  reservation(QStringLiteral("1"), day, QStringLiteral("010101"), QStringLiteral("30000001"),
                                              QStringLiteral("4"), {}, deskIp(desk)));
            });
            const int slotsLeft = count(QStringLiteral("SELECT COUNT(*) FROM EC040MS WHERE YAEYAK_DATE = :D"), day);
            const int reservations = count(QStringLiteral("SELECT COUNT(*) FROM EC050MS WHERE YAEYAK_DATE = :D"), day);
            orphans += slotsLeft == 0 && reservations > 0;
            bothDone += answers.count(QString()) == 2;
            neitherDone += answers.count(QString()) == 0;
            odd += UnexpectedAnswers(answers, {QStringLiteral("예약된 인원이 있는 강습은 삭제할 수 없습니다."),
                                        QStringLiteral("선택하신 강습은 예약할 수 없습니다.")});
        }
        qInfo("%d trials: %d reservations without a slot, %d both done, %d neither done", kTrials, orphans, bothDone, neitherDone);
        QCOMPARE(orphans, 0);
        QCOMPARE(bothDone, 0);
        QCOMPARE(neitherDone, 0);
        QCOMPARE(odd, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestReservationRaces)
#include "tst_reservation_races.moc"
