/*
 * Checks the locker procedures one call at a time, building a TestDatabase for the engine of each
 * data row. Blocks are saved with PR_EHI010_01 and batched into lockers with PR_EHI010_02; sales
 * and key hand-overs go through PR_EHI020_01, price lookups through PR_EHI020_02, cancels and
 * moves through PR_EHI020_03, and penalty dates through PR_EHI040_01. Each test builds its
 * parameters with the fixture and calls callProc where the call must succeed, or procFailure where
 * it reads the refusal text. It then reads EH020MS or EH030MS back to check that a refused call
 * left nothing half done. procFailure gives an empty string on success, so data rows use an empty
 * message for the accepted case.
 */
#include "LockerFixture.h"
#include "TestSupport.h"
#include <QTest>

using namespace LockerFixture;

namespace {
// Lists the season's lockers as type plus number, sorted by the number's value, so a block
// starting at "09" shows as S09, S10 after S3 rather than before it; the leading zero stays in the
// stored number.
QStringList lockers(Session &s)
{
    return column(s, QStringLiteral("SELECT LOCKER_TYPE || LOCKER_NO FROM EH020MS WHERE SEASON_YEAR = '2026' ORDER BY TO_NUMBER(LOCKER_NO)"));
}
} // namespace

// The locker procedures on one desk: blocks and their batch, sales, prices,
// cancellations with their penalties, moves.
class TestLockerProcs : public QObject
{
    Q_OBJECT
private slots:
    // The data rows carry only the engine, which the test reads with QFETCH.
    void batchCreatesOnlyItsOwnBlock_data() { addEngineRows(); }
    void batchCreatesOnlyItsOwnBlock()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        // The first block holds S lockers 1 to 3 and is batched at once.
        const QString first = addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 3);
        // A second block of the same kind is still to be batched.
        callProc(s, QStringLiteral("PR_EHI010_01"), block(QStringLiteral("2"), {}, QStringLiteral("S"), QStringLiteral("09"), 2));
        // Saving the second block alone creates no lockers; only a batch does.
        QCOMPARE(lockers(s), (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}));
        // The second saved block is batched by its sequence number, written here as "2" because it
        // follows the first block in the season.
        callProc(s, QStringLiteral("PR_EHI010_02"), block({}, QStringLiteral("2"), QStringLiteral("S"), QStringLiteral("09"), 2));
        QCOMPARE(lockers(s), (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S09"),
                                          QStringLiteral("S10")}));
        // Batching an already batched block is refused with the message of a finished batch.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI010_02"), block({}, first, QStringLiteral("S"), QStringLiteral("1"), 3)),
                 QStringLiteral("시즌락카 일괄처리 작업이 이미 완료되었습니다. 확인바랍니다."));

        // A block whose range meets lockers of another block makes none.
        callProc(s, QStringLiteral("PR_EHI010_01"), block(QStringLiteral("2"), {}, QStringLiteral("L"), QStringLiteral("3"), 3));
        // The L block 3 to 5 collides with S3 by number alone, although the type differs: locker
        // numbers must be unique within the season, whatever their type.
        QVERIFY(procFailure(s, QStringLiteral("PR_EHI010_02"), block({}, QStringLiteral("3"), QStringLiteral("L"), QStringLiteral("3"), 3))
                    .startsWith(QStringLiteral("락카번호 3은(는) 이 시즌에 이미 있습니다.")));
        // Still the five lockers from before, so the colliding batch created none of L4 or L5
        // either.
        QCOMPARE(lockers(s).size(), 5);
        // The batch reads the stored block, never an unsaved one.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI010_02"), block({}, {}, QStringLiteral("L"), QStringLiteral("50"), 3)),
                 QStringLiteral("저장되지 않은 블록입니다. 먼저 저장하십시오."));
    }

    // Per engine, three rows change a field that fixes the block's lockers and must be refused;
    // one changes only the price and must pass.
    void batchedBlockKeepsItsRange_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("allowed");
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(": first number"))) << e << QStringLiteral("ABEGINNING_NO") << QStringLiteral("2") << false;
            QTest::newRow(qPrintable(e + QStringLiteral(": quantity"))) << e << QStringLiteral("ALOCKER_QTY") << QStringLiteral("4") << false;
            QTest::newRow(qPrintable(e + QStringLiteral(": type"))) << e << QStringLiteral("ALOCKER_TYPE") << QStringLiteral("L") << false;
            QTest::newRow(qPrintable(e + QStringLiteral(": price"))) << e << QStringLiteral("AUNIT_AMT") << QStringLiteral("170000") << true;
        }
    }
    void batchedBlockKeepsItsRange()
    {
        QFETCH(QString, engine);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, allowed);
        TestDatabase db(engine);
        Session &s = db.session();
        // Batched as S1 to S3 and returns its sequence number, which the change below edits.
        const QString seq = addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 3);
        // A sale on locker 2 gives the block a sold locker, so the price row can show that a
        // recorded sale amount is kept.
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("2"), QStringLiteral("김민준")));
        // Status "1" with the stored sequence edits the saved block; every value is unchanged
        // except the one field put in next.
        QVariantHash change = block(QStringLiteral("1"), seq, QStringLiteral("S"), QStringLiteral("1"), 3);
        change.insert(field, value);
        const QString refused = procFailure(s, QStringLiteral("PR_EHI010_01"), change);
        // An accepted change gives an empty refusal, so an empty text must match exactly the rows
        // marked allowed.
        QCOMPARE(refused.isEmpty(), allowed);
        if (allowed) {
            // Unsold lockers follow the new price; the sale keeps what was charged.
            QCOMPARE(column(s, QStringLiteral("SELECT UNIT_AMT || '/' || SALE_AMT FROM EH020MS ORDER BY TO_NUMBER(LOCKER_NO)")),
                     (QStringList{QStringLiteral("170000/0"), QStringLiteral("170000/150000"), QStringLiteral("170000/0")}));
        } else {
            // All refused range changes share this opening, and the full text goes to the failure
            // output to help diagnose a mismatch.
            QVERIFY2(refused.startsWith(QStringLiteral("락카가 생성된 블록의")), qPrintable(refused));
        }
        // Status "3" on a block that has lockers is refused, in every row, including after a price
        // change.
        QVERIFY(procFailure(s, QStringLiteral("PR_EHI010_01"), block(QStringLiteral("3"), seq, QStringLiteral("S"), QStringLiteral("1"), 3))
                    .startsWith(QStringLiteral("락카가 생성된 블록은 삭제할 수 없습니다.")));
        // Neither a refused change nor the refused delete adds or removes lockers.
        QCOMPARE(lockers(s).size(), 3);
    }

    // Each row replaces one field of an otherwise valid sale and expects the refusal text; the
    // first row changes nothing and expects success.
    void saleRules_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *name, const QString &f, const QString &v, const QString &m) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name))) << e << f << v << m;
            };
            row("sold", {}, {}, QString());
            row("no customer name", QStringLiteral("AM_NAME"), QString(), QStringLiteral("고객명을(를) 먼저 입력하십시오."));
            row("no price", QStringLiteral("ASALE_AMT"), QStringLiteral("0"), QStringLiteral("판매금액을(를) 먼저 입력하십시오."));
            row("price not a number", QStringLiteral("ASALE_AMT"), QStringLiteral("15만"), QStringLiteral("판매금액을(를) 정확히 입력하십시오."));
            row("half a resident number", QStringLiteral("AM_IDNO"), QStringLiteral("800101"), QStringLiteral("고객주민번호을(를) 정확히 입력하십시오."));
            // February has no 31st, and the refusal repeats the bad date.
            row("no such sale date", QStringLiteral("ASALE_DATE"), QStringLiteral("20260231"),
                QStringLiteral("판매일자을(를) 정확히 입력하십시오. (없는 날짜: 20260231)"));
        }
    }
    void saleRules()
    {
        QFETCH(QString, engine);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TestDatabase db(engine);
        Session &s = db.session();
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 2);
        QVariantHash p = sale(s, QStringLiteral("1"), QStringLiteral("김민준"));
        // The row with no field sends the sale unchanged.
        if (!field.isEmpty())
            p.insert(field, value);
        // Every row must get exactly its message, the valid sale an empty one.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI020_01"), p), message);
        // A refused sale writes no buyer, so nothing from the bad call is stored.
        QCOMPARE(buyer(s, QStringLiteral("1")), message.isEmpty() ? QStringLiteral("김민준") : QString());
    }

    // Whether a locker is sold is read from the stored row, whatever the desk
    // had on screen.
    void soldIsDecidedByTheStoredRow_data() { addEngineRows(); }
    // The stale call carries the row stamp read before the sale, while every later call is built
    // after the latest change.
    void soldIsDecidedByTheStoredRow()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 2);
        // A desk that listed the locker before the sale hands the key over later.
        QVariantHash stale = listedLocker(s, QStringLiteral("1"), QStringLiteral("10.0.0.2"));
        stale.insert(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
        stale.insert(QStringLiteral("AUSE_YN"), QStringLiteral("Y"));
        stale.insert(QStringLiteral("AASSURANCE_AMT"), QStringLiteral("30000"));
        // The sale goes in after the stale parameters were taken, so their stamp no longer matches
        // the row.
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("1"), QStringLiteral("김민준")));
        // Another customer on the same locker.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("1"), QStringLiteral("이서연"))), kSold);
        // The same sale sent again with a key handed over: an update.
        QVariantHash key = sale(s, QStringLiteral("1"), QStringLiteral("김민준"));
        // The same buyer and a fresh stamp make this a key hand-over on the sold locker instead of
        // a second sale.
        key.insert(QStringLiteral("AASSURANCE_AMT"), QStringLiteral("30000"));
        // The receipt date checked at the end comes only from this update.
        key.insert(QStringLiteral("AKEY_RECEIPT_DATE"), QStringLiteral("20261211"));
        // Accepted because its stamp was read after the sale.
        callProc(s, QStringLiteral("PR_EHI020_01"), key);
        // The desk that has not seen the sale is sent to query again.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI020_01"), stale), changedElsewhere(QStringLiteral("1")));
        // Expected: the buyer and amounts of the first sale, payment marked complete, the 30000
        // and receipt date from the key update, and no USE_YN, since only the refused call set
        // one.
        QCOMPARE(column(s, QStringLiteral("SELECT M_NAME || '/' || SALE_AMT || '/' || IPGUM_YN || '/' || ASSURANCE_AMT || '/' || "
                                          "COALESCE(KEY_RECEIPT_DATE, '-') || '/' || COALESCE(USE_YN, '-') FROM EH020MS "
                                          "WHERE LOCKER_NO = '1'")),
                 QStringList{QStringLiteral("김민준/150000/Y/30000/20261211/-")});
    }

    // A desk acts on a sold locker as it listed it while another desk has
    // changed it since: the late change is refused and the database stays as the
    // other desk left it - no cancelled sale comes back, no new sale is undone.
    void changesOnAStaleLockerAreRefused_data()
    {
        // Other names what a second desk does first; mine names the change this desk then sends
        // from its older listing.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("mine");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *name, const char *other, const char *mine) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name)))
                    << e << QString::fromLatin1(other) << QString::fromLatin1(mine);
            };
            // Each row pairs one earlier change with one late change; every pair ends with the
            // late call refused.
            row("key edit of a cancelled sale", "cancel", "key");
            row("key edit after a payment", "pay", "key");
            row("key edit after another key edit", "key", "key");
            row("cancel of a locker sold again", "resell", "cancel");
            row("move of a locker sold again", "resell", "move");
            row("cancel after a key edit", "key", "cancel");
        }
    }
    // Locker 1 is sold to one guest before anything else, so every later call starts from one sold
    // row.
    void changesOnAStaleLockerAreRefused()
    {
        QFETCH(QString, engine);
        QFETCH(QString, other);
        QFETCH(QString, mine);
        TestDatabase db(engine);
        Session &s = db.session();
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 3);
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("1"), QStringLiteral("김민준")));
        // Both desks' key edits use this builder; they differ only in USE_YN, "Y" for the late
        // desk and "N" for the other, so the stamp changes even when both edit keys.
        const auto keyEdit = [&](const QString &useYn) {
            QVariantHash p = sale(s, QStringLiteral("1"), QStringLiteral("김민준"));
            p.insert(QStringLiteral("AASSURANCE_AMT"), QStringLiteral("30000"));
            p.insert(QStringLiteral("AUSE_YN"), useYn);
            return p;
        };
        // What this desk sends, built from the locker as it is now.
        const QVariantHash late = mine == QLatin1String("key")      ? keyEdit(QStringLiteral("Y"))
                                  : mine == QLatin1String("cancel") ? changeCancel(s, QStringLiteral("1"), QStringLiteral("3"))
                                                                    : changeCancel(s, QStringLiteral("1"), QStringLiteral("4"),
                                                                                   QStringLiteral("3"));
        // Key edits go through the sale procedure, cancels and moves through the change procedure.
        const QString lateProc = mine == QLatin1String("key") ? QStringLiteral("PR_EHI020_01") : QStringLiteral("PR_EHI020_03");

        // A resale needs the first sale cancelled before the new guest can buy.
        if (other == QLatin1String("cancel") || other == QLatin1String("resell"))
            callProc(s, QStringLiteral("PR_EHI020_03"), changeCancel(s, QStringLiteral("1"), QStringLiteral("3")));
        if (other == QLatin1String("resell"))
            callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("1"), QStringLiteral("이서연")));
        // A partial payment of 100000 against the 150000 price changes the stored row without
        // changing the buyer.
        if (other == QLatin1String("pay")) {
            QVariantHash p = sale(s, QStringLiteral("1"), QStringLiteral("김민준"));
            p.insert(QStringLiteral("AIPGUM_AMT"), QStringLiteral("100000"));
            callProc(s, QStringLiteral("PR_EHI020_01"), p);
        }
        if (other == QLatin1String("key"))
            callProc(s, QStringLiteral("PR_EHI020_01"), keyEdit(QStringLiteral("N")));

        // Joins every locker's number with its row stamp, so any change to any locker shows as a
        // difference.
        const QString everything = QStringLiteral("SELECT LOCKER_NO || ':' || ") + LockerRules::rowStamp(QStringLiteral("EH020MS"))
                                   + QStringLiteral(" FROM EH020MS ORDER BY LOCKER_NO");
        // Taken after the other desk's change and before the late call, so it is what the late
        // call must not touch.
        const QStringList lockersBefore = column(s, everything);
        // Penalty rows are compared too, since a cancel that went through would add one.
        const QStringList penaltiesBefore = column(s, QStringLiteral("SELECT SEQ_NO || '/' || M_NAME FROM EH030MS ORDER BY SEQ_NO"));
        // The refusal names the locker, and both snapshots must be unchanged after it.
        QCOMPARE(procFailure(s, lateProc, late), changedElsewhere(QStringLiteral("1")));
        QCOMPARE(column(s, everything), lockersBefore);
        QCOMPARE(column(s, QStringLiteral("SELECT SEQ_NO || '/' || M_NAME FROM EH030MS ORDER BY SEQ_NO")), penaltiesBefore);
    }

    // The block sets 150000 as the unit price and 120000 as the member price, and each row expects
    // one of them.
    void priceFollowsMembership_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("idNo");
        QTest::addColumn<QString>("price");
        for (const QString &e : testEngines()) {
            // Membership runs until 29991231, so the member price applies.
            QTest::newRow(qPrintable(e + QStringLiteral(": member"))) << e << QStringLiteral("8001011234567") << QStringLiteral("120000");
            // Membership ended 20201231, before the season, so the full price applies.
            QTest::newRow(qPrintable(e + QStringLiteral(": membership ended"))) << e << QStringLiteral("8202022345678") << QStringLiteral("150000");
            // This number has no BA040MS row at all.
            QTest::newRow(qPrintable(e + QStringLiteral(": not a member"))) << e << QStringLiteral("9003031234567") << QStringLiteral("150000");
        }
    }
    void priceFollowsMembership()
    {
        QFETCH(QString, engine);
        QFETCH(QString, idNo);
        QFETCH(QString, price);
        TestDatabase db(engine);
        Session &s = db.session();
        // Two members are stored before the block, one current and one whose dates have ended.
        db.exec(QStringLiteral("INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, ID_NO, USE_DATE_FROM, USE_DATE_TO) "
                               "VALUES ('2000000001', '김민준', '8001011234567', '20200101', '29991231');"
                               "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, ID_NO, USE_DATE_FROM, USE_DATE_TO) "
                               "VALUES ('2000000002', '이서연', '8202022345678', '20200101', '20201231');"));
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 1);
        QVariantHash p = lockerKey(s, QStringLiteral("1"));
        p.insert(QStringLiteral("AM_IDNO"), idNo);
        // Only the locker key and the resident number are sent; the procedure returns the price in
        // ASALE_AMT of its output.
        QCOMPARE(callProc(s, QStringLiteral("PR_EHI020_02"), p).value(QStringLiteral("ASALE_AMT")).toString(), price);
    }

    // Lockers S1 to S3 and L101 exist; S1 and S2 are sold, so each row tries one kind of target
    // for moving S1.
    void moveChecksTheTarget_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *name, const QString &t, const QString &m) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name))) << e << t << m;
            };
            // Number 12 is not one of the season's lockers.
            row("no such locker in the season", QStringLiteral("12"), QStringLiteral("변경 락카번호 입력을 확인하세요."));
            row("not digits", QStringLiteral("1-2"), QStringLiteral("변경 락카번호 입력을 확인하세요."));
            // Moving a locker onto itself is refused with the same message as a missing target.
            row("the locker itself", QStringLiteral("1"), QStringLiteral("변경 락카번호 입력을 확인하세요."));
            row("sold locker of the same type", QStringLiteral("2"), QStringLiteral("이미 판매된 락카번호로는 변경이 불가합니다."));
            row("locker of another type", QStringLiteral("101"), QStringLiteral("변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"));
            // The free S3 is the only target that is accepted.
            row("free locker of the same type", QStringLiteral("3"), QString());
        }
    }
    void moveChecksTheTarget()
    {
        QFETCH(QString, engine);
        QFETCH(QString, target);
        QFETCH(QString, message);
        TestDatabase db(engine);
        Session &s = db.session();
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 3);
        addBatchedBlock(s, QStringLiteral("L"), QStringLiteral("101"), 1);
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("1"), QStringLiteral("김민준")));
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("2"), QStringLiteral("이서연")));
        // Status "4" with a target asks to move the guest of locker 1 there.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI020_03"), changeCancel(s, QStringLiteral("1"), QStringLiteral("4"), target)), message);
        const QStringList owners = column(s, QStringLiteral("SELECT LOCKER_NO || ':' || COALESCE(M_NAME, '-') FROM EH020MS "
                                                            "ORDER BY TO_NUMBER(LOCKER_NO)"));
        // After the accepted move locker 1 is empty and its guest holds 3; after any refusal every
        // owner is as sold.
        if (message.isEmpty())
            QCOMPARE(owners, (QStringList{QStringLiteral("1:-"), QStringLiteral("2:이서연"), QStringLiteral("3:김민준"), QStringLiteral("101:-")}));
        else
            QCOMPARE(owners, (QStringList{QStringLiteral("1:김민준"), QStringLiteral("2:이서연"), QStringLiteral("3:-"), QStringLiteral("101:-")}));
    }

    void cancelLeavesAPenalty_data() { addEngineRows(); }
    // A partly paid sale is cancelled, leaving a penalty row whose dates are then edited.
    void cancelLeavesAPenalty()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 2);
        // 100000 paid of the 150000 price.
        QVariantHash partly = sale(s, QStringLiteral("1"), QStringLiteral("김민준"));
        partly.insert(QStringLiteral("AIPGUM_AMT"), QStringLiteral("100000"));
        callProc(s, QStringLiteral("PR_EHI020_01"), partly);
        // Status "3" with no target is a cancel.
        callProc(s, QStringLiteral("PR_EHI020_03"), changeCancel(s, QStringLiteral("1"), QStringLiteral("3")));
        // The cancel empties the locker: no sale date or buyer, and both amounts back to 0.
        QCOMPARE(column(s, QStringLiteral("SELECT COALESCE(SALE_DATE, '-') || '/' || COALESCE(M_NAME, '-') || '/' || SALE_AMT || '/' || "
                                          "IPGUM_AMT FROM EH020MS WHERE LOCKER_NO = '1'")),
                 QStringList{QStringLiteral("-/-/0/0")});
        // One penalty row for the cancelled buyer; the expected 85000 returned equals the 100000
        // paid less the 15000 penalty.
        QCOMPARE(column(s, QStringLiteral("SELECT SEQ_NO || '/' || LOCKER_NO || '/' || M_NAME || '/' || PENALTY_AMT || '/' || IPGUM_AMT "
                                          "|| '/' || PENALTY_YN || '/' || RETURN_AMT FROM EH030MS")),
                 QStringList{QStringLiteral("1/1/김민준/15000/15000/Y/85000")});
        // Cancelling a locker that is not sold (another desk did it already) is refused.
        QCOMPARE(procFailure(s, QStringLiteral("PR_EHI020_03"), changeCancel(s, QStringLiteral("1"), QStringLiteral("3"))),
                 QStringLiteral("판매되지 않은 락카입니다."));

        // The penalty screen changes the two dates only, real dates only.
        const QVariantHash dates = audit({{QStringLiteral("ASEASON_YEAR"), kSeason}, {QStringLiteral("ASEQ_NO"), QStringLiteral("1")},
                                          {QStringLiteral("AIPGUM_DATE"), QStringLiteral("20261212")},
                                          {QStringLiteral("ARETURN_DATE"), QStringLiteral("20261213")},
                                          {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
        // Status "1" on penalty row 1 changes its payment and return dates.
        callProc(s, QStringLiteral("PR_EHI040_01"), dates);
        QVariantHash bad = dates;
        // Month 13 and day 32 make this return date invalid.
        bad.insert(QStringLiteral("ARETURN_DATE"), QStringLiteral("20261332"));
        QVERIFY(procFailure(s, QStringLiteral("PR_EHI040_01"), bad).startsWith(QStringLiteral("환불일자을(를) 정확히 입력하십시오.")));
        // Only the first, valid dates are stored, and the penalty amount stays as the cancel set
        // it.
        QCOMPARE(column(s, QStringLiteral("SELECT IPGUM_DATE || '/' || RETURN_DATE || '/' || PENALTY_AMT FROM EH030MS")),
                 QStringList{QStringLiteral("20261212/20261213/15000")});
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestLockerProcs)
#include "tst_locker_procs.moc"
