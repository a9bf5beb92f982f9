/*
 * Checks that PR_EBI040_02 leaves the same result when a list of rental rows goes through
 * `StoredProc::execBatch` as when the rows go through one call each. `prepare` builds a fresh
 * database with two rentals, a returned row and the case's holds or other-rental rows. `run`
 * executes the calls in a transaction that is never committed, so the one-by-one run and the batch
 * run both start from that prepared state. Their failing index, message and `snapshot` text must
 * match. A second test sends 200 rows through `ChangeLog` in parts under one committed-or-undone
 * transaction and checks the sequences and which log row is marked refused.
 */
#include "ChangeLog.h"
#include "EquipmentFixture.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QTest>

using namespace EquipmentFixture;

namespace {

// Our desk's address, which is also set as `Login::LocalIP` in the parts test; holds made from
// `kOtherIp` stand for another desk.
const QString kOwnIp = QStringLiteral("10.0.0.1");
const QString kOtherIp = QStringLiteral("10.0.0.9");

// "2 D 00001": edit status, rental state and piece of a row of the save;
// a fourth word is the sequence of an existing row.
QVariantHash rowOf(const QString &line, const QString &rentNo)
{
    // A missing fourth word gives an empty sequence through `w.value(3)`, i.e. a new row; "1 D
    // 00004 1" is a changed day row of piece 00004 with sequence 1. Only multi-day ("S") rows get
    // a period, from `kDate` to 20040107.
    const QStringList w = line.split(QLatin1Char(' '));
    const bool multiDay = w.at(1) == QLatin1String("S");
    return row(w.at(0), rentNo, w.value(3), w.at(1), w.at(2), multiDay ? kDate : QString(), multiDay ? QStringLiteral("20040107") : QString());
}

// What a save left behind: the rows, the pieces' multi-day flags and the holds.
QString snapshot(Session &s)
{
    QStringList out;
    // Each query is ordered so the text does not depend on the engine's row order; the "--" after
    // each query keeps an empty table visible and keeps one query's rows from reading as
    // another's.
    for (const char *q : {"SELECT RENT_NO, RENT_SEQ, RENT_STAT, EQUIP_GUBUN, EQUIP_NO, HEIGHT, BINDING, RENT_NAME, "
                          "SVRL_RENT_FROM_DATE, INPUT_IP, U_EMP_NO FROM EB040DT ORDER BY RENT_NO, RENT_SEQ",
                          "SELECT EQUIP_NO, SVRL_RENT_YN, SVRL_FROM_DATE FROM EB020MS WHERE AREA_GUBUN = 'M' ORDER BY EQUIP_NO",
                          "SELECT EQUIP_NO, U_IP FROM EB020TM ORDER BY EQUIP_NO, U_IP"}) {
        const RowSet r = SqlQuery::select(s, QString::fromLatin1(q));
        for (int i = 0; i < r.rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < r.fieldCount(); ++c)
                cells << r.text(i, c);
            out << cells.join(QLatin1Char('|'));
        }
        out << QStringLiteral("--");
    }
    return out.join(QLatin1Char('\n'));
}

// `failed` is the index of the refused call, or -1 when all passed; `state` is filled only on
// success and `message` only on failure.
struct Outcome
{
    int failed = -1;
    QString message;
    QString state;
};

} // namespace

// New rows of a rental saved together must end exactly as the same rows saved
// one by one: the same rows and flags, or the same row refused with the same
// message.
class TestRentalBatch : public QObject
{
    Q_OBJECT

    // Our rental (number 1) with a returned row of piece 00004 (sequence 1);
    // a second rental; then the case's own setup: "other D 00002" (a row of the
    // second rental), "hold 00002" (another desk's hold), "own 00001" (ours).
    static QString prepare(TestDatabase &db, const QStringList &setup)
    {
        // Schema is loaded fresh per data row, so the rental numbers and sequences the cases rely
        // on start over each time.
        Session &s = db.session();
        db.exec(script());
        const QString mine = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        const QString other = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        // Sequence 1 of our rental; the new rows of every case follow it.
        call(s, QStringLiteral("PR_EBI040_02"), rowOf(QStringLiteral("2 R 00004"), mine));
        // "other D 00002" and "other S 00002" add a row to the second rental. Any other first word
        // makes a hold through PR_EBI040_03, with our address only for "own".
        for (const QString &step : setup) {
            const QStringList w = step.split(QLatin1Char(' '));
            if (w.at(0) == QLatin1String("other"))
                call(s, QStringLiteral("PR_EBI040_02"), rowOf(QStringLiteral("2 %1 %2").arg(w.at(1), w.at(2)), other));
            else
                call(s, QStringLiteral("PR_EBI040_03"), hold(w.at(1), QStringLiteral("2"), w.at(0) == QLatin1String("own") ? kOwnIp : kOtherIp));
        }
        return mine;
    }

    // Runs the calls in an all-or-nothing transaction and rolls it back.
    static Outcome run(Session &s, const QList<QVariantHash> &calls, bool together)
    {
        Outcome o;
        // The transaction is never committed, so when it goes out of scope the calls are undone
        // and the next run sees the same database.
        Transaction tx(s, Transaction::AllOrNothing);
        StoredProc proc(s, QStringLiteral("PR_EBI040_02"));
        try {
            if (together) {
                proc.execBatch(calls);
            } else {
                // The loop counter is `o.failed` itself, so when a call throws it already holds
                // that call's index. With rows "2 D 00001", "2 D 00002", "2 D 00004" and 00002 out
                // on the other rental, the second call throws and `failed` is 1.
                for (o.failed = 0; o.failed < calls.size(); ++o.failed) {
                    // Cleared on every call so no parameter of the previous row carries into the
                    // next.
                    proc.clearParams();
                    for (auto it = calls.at(o.failed).cbegin(); it != calls.at(o.failed).cend(); ++it)
                        proc.setParam(it.key(), it.value());
                    proc.execProc();
                }
            }
            // Reached only when no call threw; the snapshot is taken inside the transaction,
            // before the rollback.
            o.failed = -1;
            o.state = snapshot(s);
        } catch (const DbError &e) {
            // Only the batch reports which call failed; the one-by-one index was already set by
            // the loop.
            if (together)
                o.failed = proc.failedCall();
            o.message = e.message();
        }
        return o;
    }

private slots:
    void sameAsOneByOne_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("message");
        // Expected refusal for piece 00003, which the cases try to rent on a day row.
        const QString notRentable = QStringLiteral("대여할 수 없는 장비입니다. (장비번호: 00003)");
        for (const QString &e : testEngines()) {
            const auto add = [&](const char *name, std::initializer_list<const char *> setup, std::initializer_list<const char *> rows,
                                 int failed, const QString &message) {
                const auto list = [](std::initializer_list<const char *> words) {
                    QStringList out;
                    for (const char *w : words)
                        out << QString::fromLatin1(w);
                    return out;
                };
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name))) << e << list(setup) << list(rows) << failed << message;
            };
            add("day, multi-day and returned rows", {}, {"2 D 00001", "2 S 00002", "2 R 00003"}, -1, {});
            add("the desk's own holds go", {"own 00001", "own 00002"}, {"2 D 00001", "2 D 00002"}, -1, {});
            add("a piece returned, then rented again", {}, {"2 R 00001", "2 D 00001", "2 R 00001"}, -1, {});
            add("a changed row between new rows", {}, {"2 D 00001", "1 D 00004 1", "2 D 00002"}, -1, {});
            // Our rows for 00001 and 00004 are fine; 00002 is refused at index 1 because the
            // second rental already has it.
            add("a piece out on another rental", {"other D 00002"}, {"2 D 00001", "2 D 00002", "2 D 00004"}, 1, kBusy);
            add("a piece held at another desk", {"hold 00002"}, {"2 R 00001", "2 D 00002"}, 1, kBusy);
            add("a piece out for several days", {"other S 00002"}, {"2 D 00001", "2 D 00002"}, 1, kBusy);
            // The first new row makes piece 00001 busy for the second, so a batch must see rows
            // written earlier in the same batch.
            add("one piece on two new rows", {}, {"2 D 00001", "2 S 00001"}, 1, kBusy);
            add("a piece on a multi-day row, then a day row", {}, {"2 S 00002", "2 D 00002"}, 1, kBusy);
            add("a piece that may not be rented", {}, {"2 D 00001", "2 D 00003"}, 1, notRentable);
            // The first row is already refused as busy, at index 0, so the invalid state "X" of
            // the next row is never reached.
            add("a bad row after a busy one", {"other D 00001"}, {"2 D 00001", "2 X 00002"}, 0, kBusy);
            // State "X" is not a rental state; the two good rows pass and the third is refused
            // with its own message at index 2.
            add("a bad row after good ones", {}, {"2 D 00001", "2 D 00002", "2 X 00004"}, 2, QStringLiteral("대여상태를 선택하십시요"));
        }
    }
    void sameAsOneByOne()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, setup);
        QFETCH(QStringList, rows);
        QFETCH(int, failed);
        QFETCH(QString, message);
        TestDatabase db(engine);
        const QString rentNo = prepare(db, setup);
        QList<QVariantHash> calls;
        for (const QString &line : rows)
            calls << rowOf(line, rentNo);
        // Both runs use one session; the first run's rollback is what lets the second start from
        // the prepared state.
        const Outcome single = run(db.session(), calls, false);
        const Outcome together = run(db.session(), calls, true);
        QCOMPARE(single.failed, failed);
        QCOMPARE(single.message, message);
        QCOMPARE(together.failed, single.failed);
        QCOMPARE(together.message, single.message);
        QCOMPARE(together.state, single.state);
        // After both rolled-back runs, our rental still holds only the returned row made in
        // `prepare`.
        if (failed < 0) // the new rows follow the existing one
            QCOMPARE(scalar(db.session(), QStringLiteral("SELECT COUNT(*) FROM EB040DT WHERE RENT_NO = %1").arg(rentNo)),
                     QString::number(1));
    }

    // More rows than one statement takes, sent as the screen sends them: the
    // sequences run on across the parts, and a busy piece in a later part
    // marks its own row of the log.
    void manyRowsInParts_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("busy");
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(": all free"))) << e << -1;
            // By its name, index 192 is the first row of the final part; 199 is the very last row.
            QTest::newRow(qPrintable(e + QStringLiteral(": first row of the last part busy"))) << e << 192;
            QTest::newRow(qPrintable(e + QStringLiteral(": last row busy"))) << e << 199;
        }
    }
    void manyRowsInParts()
    {
        QFETCH(QString, engine);
        QFETCH(int, busy);
        constexpr int kRows = 200;
        TestDatabase db(engine);
        const QString rentNo = prepare(db, {});
        Session &s = db.session();
        QStringList pieces;
        for (int i = 0; i < kRows; ++i) {
            // Pieces 20000 to 20199, so a piece's number minus 20000 equals its log row, which the
            // final count query relies on.
            pieces << QString::number(20000 + i);
            db.exec(QStringLiteral("INSERT INTO EB020MS (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_SIZE_GUBUN, EQUIP_RENT_YN) "
                                   "VALUES ('M', 'CS', '%1', '150', 'Y')")
                        .arg(pieces.last()));
        }
        if (busy >= 0)
            call(s, QStringLiteral("PR_EBI040_03"), hold(pieces.at(busy), QStringLiteral("2"), kOtherIp));

        Login::EmpNo = QStringLiteral("E001");
        Login::LocalIP = kOwnIp;
        ChangeLog log;
        log.setFields({QStringLiteral("RENT_SEQ"), QStringLiteral("RENT_STAT"), QStringLiteral("EQUIP_GUBUN"), QStringLiteral("EQUIP_NO"),
                       QStringLiteral("RENT_NAME")});
        for (int i = 0; i < kRows; ++i)
            log.append({QString(), QStringLiteral("D"), QStringLiteral("CS"), pieces.at(i), QStringLiteral("손님%1").arg(i)}, 2, i + 1);
        StoredProc proc(s, QStringLiteral("PR_EBI040_02"));
        // The rental date, area and rental number are set once on the procedure; the log supplies
        // the per-row parameters.
        proc.setParam(QStringLiteral("ARENT_DATE"), kDate);
        proc.setParam(QStringLiteral("AAREA_GUBUN"), QStringLiteral("M"));
        proc.setParam(QStringLiteral("ARENT_NO"), rentNo);
        QString message;
        {
            // Scoped so the transaction ends before the counts below; it is committed only when
            // every part was sent.
            Transaction tx(s, Transaction::AllOrNothing);
            try {
                log.send(proc);
                tx.commit();
            } catch (const DbError &e) {
                message = e.message();
            }
        }
        QStringList refused;
        for (int i = 0; i < log.size(); ++i)
            if (log.at(i).refused)
                refused << QString::number(i);
        if (busy >= 0) {
            QCOMPARE(message, kBusy);
            QCOMPARE(refused, QStringList{QString::number(busy)});
            // The one row left is the returned row from `prepare`, so the parts sent before the
            // busy one were undone as well.
            QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB040DT")), QStringLiteral("1"));
            return;
        }
        QCOMPARE(message, QString());
        QCOMPARE(refused, QStringList());
        // Row i of the log is sequence i + 2 (after the returned row), with its piece and name.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB040DT WHERE RENT_NO = %1 AND RENT_SEQ - 2 = CAST(EQUIP_NO AS NUMERIC) - 20000 "
                                          "AND RENT_NAME = '손님' || CAST(RENT_SEQ - 2 AS VARCHAR(4))")
                               .arg(rentNo)),
                 QString::number(kRows));
    }
};

QTEST_GUILESS_MAIN(TestRentalBatch)
#include "tst_rental_batch.moc"
