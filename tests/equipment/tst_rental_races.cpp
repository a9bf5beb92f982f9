#include "DeskPool.h"
#include "EquipmentFixture.h"
#include "TestSupport.h"
#include <QTest>
#include <functional>
#include <map>
#include <random>
#include <thread>

using namespace EquipmentFixture;

namespace {

constexpr int kDesks = 4;
constexpr int kTrials = 100;
constexpr int kBatch = 4; // pieces of a trial of the batch race

QString deskIp(int desk)
{
    return QStringLiteral("10.0.1.%1").arg(desk + 1);
}

QVariantHash rowOf(const QString &status, const QString &rentNo, const QString &seq, const QString &state, const QString &piece,
                   int desk)
{
    return row(status, rentNo, seq, state, piece, {}, {}, deskIp(desk));
}

// A rental row saved as the desk saves it: inside a transaction of its own.
QString saveRow(Session &s, const QVariantHash &params)
{
    return callAsDesk(s, QStringLiteral("PR_EBI040_02"), params);
}

// New rows saved together, as the screen saves them: all or nothing.
QString saveBatch(Session &s, const QList<QVariantHash> &rows)
{
    try {
        Transaction tx(s, Transaction::AllOrNothing);
        StoredProc proc(s, QStringLiteral("PR_EBI040_02"));
        proc.execBatch(rows);
        tx.commit();
        return {};
    } catch (const DbError &e) {
        return e.message();
    }
}

} // namespace

// Several desks meeting on one piece at the same moment, many times over with
// varied timing: a piece is never out twice on a day, and never held by one
// desk while another has it out.
class TestRentalRaces : public QObject
{
    Q_OBJECT

    enum Race { TwoRent, HoldWhileSaved, Reopen, Races };
    static QString pieceOf(Race race, int trial) { return QStringLiteral("%1").arg(10000 + race * kTrials + trial, 5, 10, QLatin1Char('0')); }
    static QString batchPiece(int trial, int k) { return QString::number(10000 + Races * kTrials + trial * kBatch + k); }

    // One database and one set of desks per engine, shared by the races; each
    // race has pieces of its own, each desk a receipt of its own.
    RaceResorts m_resorts{kDesks, [](TestDatabase &db) {
        db.exec(script());
        QString pieces;
        for (int t = 0; t < Races * kTrials + kTrials * kBatch; ++t)
            pieces += QStringLiteral("INSERT INTO EB020MS (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_SIZE_GUBUN, EQUIP_RENT_YN) "
                                     "VALUES ('M', 'CS', '%1', '170', 'Y');")
                          .arg(10000 + t);
        db.exec(pieces);
        QStringList rentNos;
        for (int d = 0; d < kDesks; ++d)
            rentNos << call(db.session(), QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"), {}, QStringLiteral("M"), deskIp(d)))
                           .value(QStringLiteral("ANEW_RENT_NO"))
                           .toString();
        return rentNos;
    }};

    Session &session() { return m_resorts.session(); }
    QStringList runOnce(const DeskPool::Job &job) { return m_resorts.runOnce(job); }
    QString rentNo(int desk) const { return m_resorts.prepared().at(desk); }

    // Rows that have the piece out on the day (for the day or several), and holds of it.
    QPair<int, int> outAndHeld(const QString &piece)
    {
        const RowSet r = SqlQuery::select(
            session(),
            QStringLiteral("SELECT (SELECT COUNT(*) FROM EB040DT WHERE EQUIP_NO = :P AND RENT_STAT IN ('D', 'S') AND RENT_DATE = :D), "
                           "(SELECT COUNT(*) FROM EB020TM WHERE EQUIP_NO = :P)"),
            {{QStringLiteral("P"), piece}, {QStringLiteral("D"), kDate}});
        return {r.text(0, 0).toInt(), r.text(0, 1).toInt()};
    }

private slots:
    void init()
    {
        QFETCH(QString, engine);
        m_resorts.use(engine);
    }
    void cleanupTestCase() { m_resorts.clear(); }

    // Two desks save a day-rental row for the same free piece at once.
    void twoDesksRentOneFreePiece_data() { addEngineRows(); }
    void twoDesksRentOneFreePiece()
    {
        int doubles = 0, unsaved = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString piece = pieceOf(TwoRent, t);
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                return desk < 2 ? saveRow(s, rowOf(QStringLiteral("2"), rentNo(desk), {}, QStringLiteral("D"), piece, desk)) : QString();
            });
            const int out = outAndHeld(piece).first;
            doubles += out > 1;
            unsaved += out == 0;
            odd += UnexpectedAnswers(answers, {kBusy});
        }
        qInfo("%d trials: %d double rentals, %d pieces not rented", kTrials, doubles, unsaved);
        QCOMPARE(doubles, 0);
        QCOMPARE(unsaved, 0);
        QCOMPARE(odd, QStringList());
    }

    // A desk saves the piece it holds while three other desks try to hold it.
    void heldPieceSavedWhileOthersReach_data() { addEngineRows(); }
    void heldPieceSavedWhileOthersReach()
    {
        int heldWhileOut = 0, othersHeld = 0, lost = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString piece = pieceOf(HoldWhileSaved, t);
            call(session(), QStringLiteral("PR_EBI040_03"), hold(piece, QStringLiteral("2"), deskIp(0)));
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &) {
                if (desk == 0)
                    return saveRow(s, rowOf(QStringLiteral("2"), rentNo(0), {}, QStringLiteral("D"), piece, 0));
                return failure(s, QStringLiteral("PR_EBI040_03"), hold(piece, QStringLiteral("2"), deskIp(desk)));
            });
            const auto [out, held] = outAndHeld(piece);
            lost += out != 1;
            heldWhileOut += out > 0 && held > 0;
            for (int d = 1; d < kDesks; ++d)
                othersHeld += answers.at(d).isEmpty();
            odd += UnexpectedAnswers(answers, {kBusy});
        }
        qInfo("%d trials: %d rented pieces still held, %d holds by other desks, %d rows lost", kTrials, heldWhileOut,
              othersHeld, lost);
        QCOMPARE(heldWhileOut, 0);
        QCOMPARE(othersHeld, 0);
        QCOMPARE(lost, 0);
        QCOMPARE(odd, QStringList());
    }

    // A desk sets its returned row back to a day rental while another desk
    // rents the piece, holding it first or saving at once.
    void returnedRowReopenedWhileRented_data() { addEngineRows(); }
    void returnedRowReopenedWhileRented()
    {
        int doubles = 0, heldWhileOut = 0, unsaved = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            const QString piece = pieceOf(Reopen, t);
            const QString seq = QString::number(5000 + t);
            SqlQuery::execute(session(),
                              QStringLiteral("INSERT INTO EB040DT (RENT_DATE, AREA_GUBUN, RENT_NO, RENT_SEQ, TICKET_KIND, RENT_STAT, "
                                             "EQUIP_GUBUN, EQUIP_NO, RENT_NAME) VALUES (:D, 'M', :N, :S, '01', 'R', 'CS', :P, '반납')"),
                              {{QStringLiteral("D"), kDate}, {QStringLiteral("N"), rentNo(0)}, {QStringLiteral("S"), seq},
                               {QStringLiteral("P"), piece}});

            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &random) {
                if (desk == 0)
                    return saveRow(s, rowOf(QStringLiteral("1"), rentNo(0), seq, QStringLiteral("D"), piece, 0));
                if (desk != 1)
                    return QString();
                if (random() % 2) {
                    const QString held = failure(s, QStringLiteral("PR_EBI040_03"), hold(piece, QStringLiteral("2"), deskIp(1)));
                    if (!held.isEmpty())
                        return held;
                }
                const QString saved = saveRow(s, rowOf(QStringLiteral("2"), rentNo(1), {}, QStringLiteral("D"), piece, 1));
                if (!saved.isEmpty()) // the desk gives the piece back, as cancelling the row does
                    call(s, QStringLiteral("PR_EBI040_03"), hold(piece, QStringLiteral("3"), deskIp(1)));
                return saved;
            });
            const auto [out, held] = outAndHeld(piece);
            doubles += out > 1;
            unsaved += out == 0;
            heldWhileOut += out > 0 && held > 0;
            odd += UnexpectedAnswers(answers, {kBusy});
        }
        qInfo("%d trials: %d double rentals, %d rented pieces still held, %d pieces not rented", kTrials, doubles,
              heldWhileOut, unsaved);
        QCOMPARE(doubles, 0);
        QCOMPARE(heldWhileOut, 0);
        QCOMPARE(unsaved, 0);
        QCOMPARE(odd, QStringList());
    }

    // Two desks save new rows of the same pieces together, in opposite orders,
    // while a third holds or saves one of them and a fourth holds one: no
    // piece goes out twice or while another desk holds it, neither save waits
    // for the other in a circle, and a save keeps all its rows or none.
    void batchesMeetOnPieces_data() { addEngineRows(); }
    void batchesMeetOnPieces()
    {
        int doubles = 0, heldWhileOut = 0, partial = 0, saved = 0;
        QStringList odd;
        for (int t = 0; t < kTrials; ++t) {
            QStringList pieces;
            for (int k = 0; k < kBatch; ++k)
                pieces << batchPiece(t, k);
            const QStringList answers = runOnce([&](int desk, Session &s, std::mt19937 &random) {
                const QString one = pieces.at(random() % kBatch);
                if (desk >= 2 && (desk == 3 || random() % 2))
                    return failure(s, QStringLiteral("PR_EBI040_03"), hold(one, QStringLiteral("2"), deskIp(desk)));
                if (desk == 2)
                    return saveRow(s, rowOf(QStringLiteral("2"), rentNo(2), {}, QStringLiteral("D"), one, 2));
                QStringList mine = pieces;
                if (desk == 1)
                    std::reverse(mine.begin(), mine.end());
                QList<QVariantHash> rows;
                for (const QString &piece : mine)
                    rows << rowOf(QStringLiteral("2"), rentNo(desk), {}, random() % 4 ? QStringLiteral("D") : QStringLiteral("S"), piece, desk);
                return saveBatch(s, rows);
            });
            for (const QString &piece : pieces) {
                const auto [out, held] = outAndHeld(piece);
                doubles += out > 1;
                heldWhileOut += out > 0 && held > 0;
            }
            for (int d = 0; d < 2; ++d) {
                const int rows = SqlQuery::select(session(),
                                                  QStringLiteral("SELECT COUNT(*) FROM EB040DT WHERE RENT_DATE = :D AND RENT_NO = :N "
                                                                 "AND EQUIP_NO IN (:P0, :P1, :P2, :P3)"),
                                                  {{QStringLiteral("D"), kDate}, {QStringLiteral("N"), rentNo(d)},
                                                   {QStringLiteral("P0"), pieces.at(0)}, {QStringLiteral("P1"), pieces.at(1)},
                                                   {QStringLiteral("P2"), pieces.at(2)}, {QStringLiteral("P3"), pieces.at(3)}})
                                     .text(0, 0)
                                     .toInt();
                partial += rows != (answers.at(d).isEmpty() ? kBatch : 0);
                saved += answers.at(d).isEmpty();
            }
            odd += UnexpectedAnswers(answers, {kBusy});
        }
        qInfo("%d trials: %d double rentals, %d rented pieces still held, %d saves kept in part, %d batches saved", kTrials,
              doubles, heldWhileOut, partial, saved);
        QCOMPARE(doubles, 0);
        QCOMPARE(heldWhileOut, 0);
        QCOMPARE(partial, 0);
        QCOMPARE(odd, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRentalRaces)
#include "tst_rental_races.moc"
