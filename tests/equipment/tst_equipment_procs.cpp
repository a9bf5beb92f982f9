/*
 * Calls the equipment stored procedures directly on a session, once per engine, and checks their
 * effects with plain queries: run-day creation, piece numbering and deletion guards, input checks,
 * boots stock, rental numbering, rental rows with their multi-day flags, desk holds and header
 * locking. The fixture helpers build parameter hashes (header, row, hold); call runs a procedure
 * and returns its output values, while failure runs it expecting refusal and yields the message,
 * empty when the call passed. freeList reads the pieces still free to rent. Most tests build on
 * rows written by earlier calls in the same function, so the order of calls in each test matters.
 */
#include "EquipmentFixture.h"
#include "TestSupport.h"
#include <QRegularExpression>
#include <QTest>

using namespace EquipmentFixture;

namespace {
// One parameter of a valid call replaced by a bad value, and the message it gets.
struct BadInput
{
    // Data-row name, shown in the test log after the engine.
    const char *name;
    // The parameter to overwrite in an otherwise valid call, its bad value, and the exact message
    // the procedure must give.
    QString param, value, message;
};

// Adds the four columns and one row per engine and case, so every bad input is tried on every
// engine.
void addBadInputRows(const QList<BadInput> &cases)
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    for (const QString &e : testEngines())
        for (const BadInput &c : cases)
            QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(c.name))) << e << c.param << c.value << c.message;
}
} // namespace

// The equipment procedures on one desk: run days, equipment and boots masters,
// rental headers and rows, holds, and what they do to the free list.
class TestEquipmentProcs : public QObject
{
    Q_OBJECT
private slots:
    void runDayCreatedOnce_data() { addEngineRows(); }
    void runDayCreatedOnce()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        // Only the common script is loaded; unlike the screen test, no procedure is wrapped here.
        db.exec(script());
        Session &s = db.session();
        // The same three parameters are reused for both creation calls and, copied, for the
        // bad-date call.
        const QVariantHash day{{QStringLiteral("ARUN_DATE"), kDate},
                               {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")},
                               {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")}};
        call(s, QStringLiteral("PR_EBI010_01"), day);
        const QString rows = QStringLiteral("SELECT FAC_GUBUN || '/' || FAC_DETAIL_GUBUN || '/' || RUN_YN FROM EB010MS "
                                            "WHERE RUN_DATE = '20040105' ORDER BY FAC_GUBUN, FAC_DETAIL_GUBUN");
        // Reads the day's rows as facility/detail/state, ordered by facility and detail so the
        // list compares the same way on each engine.
        const auto list = [&] {
            const RowSet r = SqlQuery::select(s, rows);
            QStringList out;
            for (int i = 0; i < r.rowCount(); ++i)
                out << r.text(i, 0);
            return out;
        };
        // All three rows start as running (Y) after the first creation.
        const QStringList expected{QStringLiteral("C/C01/Y"), QStringLiteral("C/C02/Y"), QStringLiteral("L/L01/Y")};
        QCOMPARE(list(), expected);

        // The row save changes the run state; a second creation keeps it.
        call(s, QStringLiteral("PR_EBI010_02"),
             {{QStringLiteral("ARUN_DATE"), kDate}, {QStringLiteral("AFAC_GUBUN"), QStringLiteral("L")},
              {QStringLiteral("AFAC_DETAIL_GUBUN"), QStringLiteral("L01")}, {QStringLiteral("ARUN_YN"), QStringLiteral("S")},
              {QStringLiteral("AFAC_GUBUN_NAME"), QStringLiteral("리프트")}, {QStringLiteral("AFAC_DETAIL_GUBUN_NAME"), QStringLiteral("곤돌라")},
              {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")}, {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")},
              {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
        // A second creation for the same day adds no rows and leaves the state saved for L01
        // untouched.
        call(s, QStringLiteral("PR_EBI010_01"), day);
        QCOMPARE(list(), (QStringList{QStringLiteral("C/C01/Y"), QStringLiteral("C/C02/Y"), QStringLiteral("L/L01/S")}));

        // A copy of the valid parameters with only the date broken: 2003 has no 29 February.
        QVariantHash bad = day;
        bad.insert(QStringLiteral("ARUN_DATE"), QStringLiteral("20030229"));
        QCOMPARE(failure(s, QStringLiteral("PR_EBI010_01"), bad), QStringLiteral("운행일자을(를) 정확히 입력하십시오."));
    }

    void newPiecesAreNumberedPerAreaAndKind_data() { addEngineRows(); }
    void newPiecesAreNumberedPerAreaAndKind()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // An empty number lets the procedure assign one; from the calls below, status 2 inserts, 1
        // changes and 3 deletes.
        const auto piece = [](const QString &area, const QString &kind, const QString &status, const QString &no = {}) {
            return QVariantHash{{QStringLiteral("AAREA_GUBUN"), area},
                                {QStringLiteral("AEQUIP_GUBUN"), kind},
                                {QStringLiteral("AEQUIP_NO"), no},
                                {QStringLiteral("AEQUIP_SIZE_GUBUN"), QStringLiteral("155")},
                                {QStringLiteral("AEQUIP_RENT_YN"), QStringLiteral("Y")},
                                {QStringLiteral("ABUY_DATE"), QStringLiteral("20040229")},
                                {QStringLiteral("AREMARK"), QStringLiteral("신품")},
                                {QStringLiteral("ASVRL_RENT_YN"), QStringLiteral("Y")},
                                {QStringLiteral("ASVRL_RENT_FROM_DATE"), QStringLiteral("2004-01-01")},
                                {QStringLiteral("ASVRL_RENT_TO_DATE"), QString()},
                                {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")},
                                {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")},
                                {QStringLiteral("AEDITSTATUS"), status}};
        };
        // Area M kind CS holds 00001..00004 from the fixture; SB and area S start afresh.
        call(s, QStringLiteral("PR_EBI020_01"), piece(QStringLiteral("M"), QStringLiteral("CS"), QStringLiteral("2")));
        // The same area and kind again takes the next number, 00006.
        call(s, QStringLiteral("PR_EBI020_01"), piece(QStringLiteral("M"), QStringLiteral("CS"), QStringLiteral("2")));
        // Kind SB in area M gets 00001: numbers are counted per area and kind.
        call(s, QStringLiteral("PR_EBI020_01"), piece(QStringLiteral("M"), QStringLiteral("SB"), QStringLiteral("2")));
        // Area S with kind CS gets 00002 in the result below, independent of area M's count.
        call(s, QStringLiteral("PR_EBI020_01"), piece(QStringLiteral("S"), QStringLiteral("CS"), QStringLiteral("2")));
        // Size 155 picks out only the pieces written here; the concatenation gives area, kind,
        // number and multi-day flag, and every flag reads N although Y was sent.
        const RowSet r = SqlQuery::select(s, QStringLiteral("SELECT AREA_GUBUN || EQUIP_GUBUN || EQUIP_NO || SVRL_RENT_YN FROM EB020MS "
                                                            "WHERE EQUIP_SIZE_GUBUN = '155' ORDER BY 1"));
        QStringList got;
        for (int i = 0; i < r.rowCount(); ++i)
            got << r.text(i, 0);
        // The screen's read-only multi-day columns are not taken over.
        QCOMPARE(got, (QStringList{QStringLiteral("MCS00005N"), QStringLiteral("MCS00006N"), QStringLiteral("MSB00001N"),
                                   QStringLiteral("SCS00002N")}));

        // A change keeps the multi-day flags the rental desk set.
        db.exec(QStringLiteral("UPDATE EB020MS SET SVRL_RENT_YN = 'Y', SVRL_FROM_DATE = '20040101' WHERE AREA_GUBUN = 'M' "
                               "AND EQUIP_GUBUN = 'CS' AND EQUIP_NO = '00005';"));
        // Status 1 with number 00005 changes that piece, sending both rentable and multi-day as N.
        QVariantHash change = piece(QStringLiteral("M"), QStringLiteral("CS"), QStringLiteral("1"), QStringLiteral("00005"));
        change.insert(QStringLiteral("AEQUIP_RENT_YN"), QStringLiteral("N"));
        change.insert(QStringLiteral("ASVRL_RENT_YN"), QStringLiteral("N"));
        call(s, QStringLiteral("PR_EBI020_01"), change);
        // Rentable takes the new N, but the multi-day flag and start day set in the table stay: N
        // + Y + 20040101.
        QCOMPARE(scalar(s, QStringLiteral("SELECT EQUIP_RENT_YN || SVRL_RENT_YN || SVRL_FROM_DATE FROM EB020MS "
                                          "WHERE AREA_GUBUN = 'M' AND EQUIP_GUBUN = 'CS' AND EQUIP_NO = '00005'")),
                 QStringLiteral("NY20040101"));
        // ... and a piece out on a multi-day rental cannot be deleted.
        QVERIFY(failure(s, QStringLiteral("PR_EBI020_01"),
                        piece(QStringLiteral("M"), QStringLiteral("CS"), QStringLiteral("3"), QStringLiteral("00005")))
                    .startsWith(QStringLiteral("대여중이거나 대여작업중인 장비는 삭제할 수 없습니다.")));
        // 00006 has no multi-day rental, so deleting it succeeds and its row is gone.
        call(s, QStringLiteral("PR_EBI020_01"), piece(QStringLiteral("M"), QStringLiteral("CS"), QStringLiteral("3"), QStringLiteral("00006")));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB020MS WHERE EQUIP_NO = '00006'")), QStringLiteral("0"));
    }

    void equipmentInputChecked_data()
    {
        addBadInputRows({
            {"29 February 2003", QStringLiteral("ABUY_DATE"), QStringLiteral("20030229"), QStringLiteral("*구입일자을(를) 정확히 입력하십시오.")},
            {"no size", QStringLiteral("AEQUIP_SIZE_GUBUN"), QString(), QStringLiteral("*사이즈을(를) 먼저 입력하십시오.")},
            {"rentable neither Y nor N", QStringLiteral("AEQUIP_RENT_YN"), QStringLiteral("X"),
             QStringLiteral("*장비대여 가능여부을(를) 정확히 입력하십시오.")},
        });
    }
    void equipmentInputChecked()
    {
        QFETCH(QString, engine);
        QFETCH(QString, param);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TestDatabase db(engine);
        // No script runs here: the table starts empty, so a count of 0 afterwards shows the
        // refused insert wrote nothing.
        QVariantHash p{{QStringLiteral("AAREA_GUBUN"), QStringLiteral("M")}, {QStringLiteral("AEQUIP_GUBUN"), QStringLiteral("CS")},
                       {QStringLiteral("AEQUIP_SIZE_GUBUN"), QStringLiteral("150")}, {QStringLiteral("AEQUIP_RENT_YN"), QStringLiteral("Y")},
                       {QStringLiteral("ABUY_DATE"), QStringLiteral("20040229")}, {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
        p.insert(param, value);
        QCOMPARE(failure(db.session(), QStringLiteral("PR_EBI020_01"), p), message);
        QCOMPARE(scalar(db.session(), QStringLiteral("SELECT COUNT(*) FROM EB020MS")), QStringLiteral("0"));
    }

    void bootsStock_data() { addEngineRows(); }
    void bootsStock()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        const auto stock = [](const QString &size, const QString &qty, const QString &status) {
            return QVariantHash{{QStringLiteral("AAREA_GUBUN"), QStringLiteral("M")}, {QStringLiteral("ABOOTS_SIZE_GUBUN"), size},
                                {QStringLiteral("ASTOCK_QTY"), qty}, {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")},
                                {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")}, {QStringLiteral("AEDITSTATUS"), status}};
        };
        // 250 is inserted with 12; 255 with no quantity also saves.
        call(s, QStringLiteral("PR_EBI030_01"), stock(QStringLiteral("250"), QStringLiteral("12"), QStringLiteral("2")));
        call(s, QStringLiteral("PR_EBI030_01"), stock(QStringLiteral("255"), QString(), QStringLiteral("2")));
        // A second insert of size 250 in area M is refused as a duplicate.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI030_01"), stock(QStringLiteral("250"), QStringLiteral("3"), QStringLiteral("2"))),
                 QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."));
        // A change whose quantity 1a is no number is refused, leaving 250 at 12.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI030_01"), stock(QStringLiteral("250"), QStringLiteral("1a"), QStringLiteral("1"))),
                 QStringLiteral("*기준재고수량을(를) 정확히 입력하십시오."));
        // The valid change raises 250 to 20.
        call(s, QStringLiteral("PR_EBI030_01"), stock(QStringLiteral("250"), QStringLiteral("20"), QStringLiteral("1")));
        // Status 3 deletes 255, so the single remaining row reads 250:20.
        call(s, QStringLiteral("PR_EBI030_01"), stock(QStringLiteral("255"), QString(), QStringLiteral("3")));
        QCOMPARE(scalar(s, QStringLiteral("SELECT BOOTS_SIZE_GUBUN || ':' || STOCK_QTY FROM EB030MS")), QStringLiteral("250:20"));
    }

    void rentalNumbersPerDateAndArea_data() { addEngineRows(); }
    void rentalNumbersPerDateAndArea()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        // A rental written without the counter is not numbered again.
        db.exec(QStringLiteral("INSERT INTO EB040MS (RENT_DATE, AREA_GUBUN, RENT_NO) VALUES ('20040105', 'S', 41);"));
        // Inserts a header (status 2) for the area and returns the number the procedure assigned;
        // the 77 passed as number is ignored on insert, since the first M rental still gets 1.
        const auto newNo = [&](const QString &area) {
            return call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"), QStringLiteral("77"), area))
                .value(QStringLiteral("ANEW_RENT_NO"))
                .toString();
        };
        QCOMPARE(newNo(QStringLiteral("M")), QStringLiteral("1"));
        QCOMPARE(newNo(QStringLiteral("M")), QStringLiteral("2"));
        // Area S continues after the 41 inserted directly, giving 42, unaffected by area M's 1 and
        // 2.
        QCOMPARE(newNo(QStringLiteral("S")), QStringLiteral("42"));
        // The dealer name, storage kind and box number that the header helper sends are stored for
        // rental 2.
        QCOMPARE(scalar(s, QStringLiteral("SELECT DEAL_NAME || KEEP_KIND_GUBUN || KEEP_BOX_NO FROM EB040MS WHERE AREA_GUBUN = 'M' "
                                          "AND RENT_NO = 2")),
                 QStringLiteral("김대리01A12"));

        // A change addressed as 0000000002 finds rental 2, so leading zeros in the number do not
        // matter.
        QVariantHash update = header(QStringLiteral("1"), QStringLiteral("0000000002"));
        update.insert(QStringLiteral("AKEEP_BOX_NO"), QStringLiteral("B7"));
        call(s, QStringLiteral("PR_EBI040_01"), update);
        QCOMPARE(scalar(s, QStringLiteral("SELECT KEEP_BOX_NO FROM EB040MS WHERE AREA_GUBUN = 'M' AND RENT_NO = 2")), QStringLiteral("B7"));
        // Changing a rental that does not exist is refused with its number, 9, in the message.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("1"), QStringLiteral("9"))),
                 QStringLiteral("대여번호 9 의 대여자료가 존재하지 않습니다."));
        // Four headers: the direct 41, M's 1 and 2, and S's 42; the refused change added none.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB040MS")), QStringLiteral("4"));
    }

    // The rental-number picker matches a part of the number as text, as Oracle
    // does with a number column.
    void rentalFoundByPartOfItsNumber_data() { addEngineRows(); }
    void rentalFoundByPartOfItsNumber()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script() + QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0013', '01', '신발');"));
        Session &s = db.session();
        // Rental 111 is written directly with no rows, so the two headers below get 112 and 113.
        db.exec(QStringLiteral("INSERT INTO EB040MS (RENT_DATE, AREA_GUBUN, RENT_NO) VALUES ('20040105', 'M', 111);"));
        // Each new header gets one returned row, on piece 00001 for 112 and 00002 for 113.
        for (int i = 0; i < 2; ++i) {
            const QString no = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
            call(s, QStringLiteral("PR_EBI040_02"),
                 row(QStringLiteral("2"), no, QString(), QStringLiteral("R"), i ? QStringLiteral("00002") : QStringLiteral("00001")));
        }
        // The picker's query keeps rentals whose renter name contains 길 and whose number, matched
        // as text, contains 13; 111 has no rows and 112 lacks 13, so only 113 is left.
        const RowSet r = SqlQuery::select(
            s,
            QStringLiteral("SELECT T2.RENT_NO, T2.DEAL_NAME, T3.KEEP_KIND_GUBUN_NAME, T2.KEEP_BOX_NO FROM ( SELECT RENT_DATE, AREA_GUBUN, "
                           "RENT_NO FROM EB040DT WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND RENT_NAME LIKE :RENT_NAME "
                           "GROUP BY RENT_DATE, AREA_GUBUN, RENT_NO ) T1, EB040MS T2, ( SELECT DETAIL AS KEEP_KIND_GUBUN, DETAIL_NAME AS "
                           "KEEP_KIND_GUBUN_NAME FROM ZX010MS WHERE HEAD = :GC_KEEP_KIND_GUBUN ) T3 WHERE T1.RENT_DATE = T2.RENT_DATE AND "
                           "T1.AREA_GUBUN = T2.AREA_GUBUN AND T1.RENT_NO = T2.RENT_NO AND T2.RENT_NO LIKE :RENT_NO AND "
                           "T2.KEEP_KIND_GUBUN = T3.KEEP_KIND_GUBUN"),
            {{QStringLiteral("RENT_DATE"), kDate}, {QStringLiteral("AREA_GUBUN"), QStringLiteral("M")},
             {QStringLiteral("RENT_NAME"), QStringLiteral("%길%")}, {QStringLiteral("RENT_NO"), QStringLiteral("%13%")},
             {QStringLiteral("GC_KEEP_KIND_GUBUN"), QStringLiteral("E0013")}});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(0, QStringLiteral("RENT_NO")), QStringLiteral("113"));
        // The storage kind name comes from the E0013 code row added at the start of this test.
        QCOMPARE(r.text(0, QStringLiteral("KEEP_KIND_GUBUN_NAME")), QStringLiteral("신발"));
    }

    // The road of one piece: held at the desk, rented for the day, returned.
    void dayRentalLeavesAndReturnsToFreeList_data() { addEngineRows(); }
    void dayRentalLeavesAndReturnsToFreeList()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // At the start only 00001 and 00002 are free.
        QCOMPARE(freeList(s), (QStringList{QStringLiteral("00001"), QStringLiteral("00002")}));

        // A hold alone takes 00001 off the free list before any rental row exists.
        call(s, QStringLiteral("PR_EBI040_03"), hold(QStringLiteral("00001")));
        QCOMPARE(freeList(s), QStringList{QStringLiteral("00002")});
        // The hold records the calling desk's address.
        QCOMPARE(scalar(s, QStringLiteral("SELECT U_IP FROM EB020TM")), QStringLiteral("10.0.0.1"));

        // Header and row are written in one transaction and committed together.
        s.startTransaction();
        const QString no = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), no, QString(), QStringLiteral("D"), QStringLiteral("00001")));
        s.commit();

        const RowSet saved = SqlQuery::select(s, QStringLiteral("SELECT RENT_SEQ, RENT_STAT, RENT_TIME, HEIGHT, BINDING FROM EB040DT"));
        QCOMPARE(saved.rowCount(), 1);
        // The first row of a rental gets sequence 1, and the height the row helper sends is
        // stored.
        QCOMPARE(saved.text(0, QStringLiteral("RENT_SEQ")), QStringLiteral("1"));
        QCOMPARE(saved.text(0, QStringLiteral("HEIGHT")), QStringLiteral("175"));
        // The rental time is stored as four digits HHMM, checked as hour 00 to 29 and minutes 00
        // to 59.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-2][0-9][0-5][0-9]$")).match(saved.text(0, QStringLiteral("RENT_TIME"))).hasMatch(),
                 qPrintable(saved.text(0, QStringLiteral("RENT_TIME"))));
        // The hold has done its work; the day-rental row keeps the piece out of the list.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB020TM")), QStringLiteral("0"));
        // The piece stays off the free list after its hold row is gone, now because of the
        // day-rental row.
        QCOMPARE(freeList(s), QStringList{QStringLiteral("00002")});
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_03"), hold(QStringLiteral("00001"), QStringLiteral("2"), QStringLiteral("10.0.0.2"))),
                 kBusy);

        // Status 1 on sequence 1 with state R returns the piece, and it rejoins the free list.
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("1"), no, QStringLiteral("1"), QStringLiteral("R"), QStringLiteral("00001")));
        QCOMPARE(freeList(s), (QStringList{QStringLiteral("00001"), QStringLiteral("00002")}));
        // A second row of the same rental takes the next sequence.
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), no, QString(), QStringLiteral("D"), QStringLiteral("00002")));
        // The new row of the same rental takes sequence 2, one past the existing row, even though
        // that row is returned.
        QCOMPARE(scalar(s, QStringLiteral("SELECT MAX(RENT_SEQ) FROM EB040DT")), QStringLiteral("2"));
    }

    void multiDayFlagsFollowTheRow_data() { addEngineRows(); }
    void multiDayFlagsFollowTheRow()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // Reads piece 00002's multi-day flag and start day; a null start day reads as '-', so N-
        // means no flag and no start.
        const QString flags = QStringLiteral("SELECT SVRL_RENT_YN || NVL(SVRL_FROM_DATE, '-') FROM EB020MS WHERE AREA_GUBUN = 'M' "
                                             "AND EQUIP_GUBUN = 'CS' AND EQUIP_NO = '00002'");
        // A header, a hold on 00002, then a multi-day row (state S) from the rental day to the
        // 8th.
        const QString no = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        call(s, QStringLiteral("PR_EBI040_03"), hold(QStringLiteral("00002")));
        call(s, QStringLiteral("PR_EBI040_02"),
             row(QStringLiteral("2"), no, QString(), QStringLiteral("S"), QStringLiteral("00002"), kDate, QStringLiteral("20040108")));
        // The flag is set with the rental day as start: Y + 20040105.
        QCOMPARE(scalar(s, flags), QStringLiteral("Y20040105"));
        // The piece on a multi-day rental leaves the free list; only 00001 remains.
        QCOMPARE(freeList(s), QStringList{QStringLiteral("00001")});

        // The equipment master's query shows the period of the row that has the piece out.
        const RowSet master = SqlQuery::select(
            s, QStringLiteral("SELECT T1.EQUIP_NO, DECODE(T2.SVRL_RENT_FROM_DATE, NULL, '', SUBSTR(T2.SVRL_RENT_FROM_DATE,1,4) || '-' "
                              "|| SUBSTR(T2.SVRL_RENT_FROM_DATE,5,2) || '-' || SUBSTR(T2.SVRL_RENT_FROM_DATE,7,2)) AS SVRL_RENT_FROM_DATE, "
                              "DECODE(T2.SVRL_RENT_TO_DATE, NULL, '', SUBSTR(T2.SVRL_RENT_TO_DATE,1,4) || '-' || "
                              "SUBSTR(T2.SVRL_RENT_TO_DATE,5,2) || '-' || SUBSTR(T2.SVRL_RENT_TO_DATE,7,2)) AS SVRL_RENT_TO_DATE "
                              "FROM EB020MS T1 LEFT JOIN EB040DT T2 ON T1.AREA_GUBUN = T2.AREA_GUBUN AND T1.EQUIP_GUBUN = T2.EQUIP_GUBUN "
                              "AND T1.EQUIP_NO = T2.EQUIP_NO AND T1.SVRL_FROM_DATE = T2.RENT_DATE WHERE T1.AREA_GUBUN = :AREA_GUBUN "
                              "AND T1.EQUIP_GUBUN = :EQUIP_GUBUN ORDER BY T1.EQUIP_SIZE_GUBUN, T1.EQUIP_NO"),
            {{QStringLiteral("AREA_GUBUN"), QStringLiteral("M")}, {QStringLiteral("EQUIP_GUBUN"), QStringLiteral("CS")}});
        // Area M has four CS pieces; after ordering by size and number, 00002 is row 1 and carries
        // the period joined from its rental row, with dashes added.
        QCOMPARE(master.rowCount(), 4);
        QCOMPARE(master.text(1, QStringLiteral("SVRL_RENT_FROM_DATE")), QStringLiteral("2004-01-05"));
        QCOMPARE(master.text(1, QStringLiteral("SVRL_RENT_TO_DATE")), QStringLiteral("2004-01-08"));
        // Row 0 has no matching rental row, so the left join gives null and DECODE yields an empty
        // string.
        QCOMPARE(master.text(0, QStringLiteral("SVRL_RENT_TO_DATE")), QString());

        // Saving the row again as a multi-day rental keeps the piece its own.
        call(s, QStringLiteral("PR_EBI040_02"),
             row(QStringLiteral("1"), no, QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("00002"), kDate, QStringLiteral("20040109")));
        // Saving the same row again with a later last day, the 9th, leaves the flag and start day
        // as they were.
        QCOMPARE(scalar(s, flags), QStringLiteral("Y20040105"));
        // Returned: the piece is free again.
        call(s, QStringLiteral("PR_EBI040_02"),
             row(QStringLiteral("1"), no, QStringLiteral("1"), QStringLiteral("R"), QStringLiteral("00002"), kDate, QStringLiteral("20040109")));
        // State R clears both, so the piece reads N- and is free again.
        QCOMPARE(scalar(s, flags), QStringLiteral("N-"));
        QCOMPARE(freeList(s), (QStringList{QStringLiteral("00001"), QStringLiteral("00002")}));

        // Deleting a saved multi-day row clears the flag it set.
        call(s, QStringLiteral("PR_EBI040_02"),
             row(QStringLiteral("2"), no, QString(), QStringLiteral("S"), QStringLiteral("00002"), kDate, QStringLiteral("20040106")));
        // A new multi-day row (sequence 2) sets the flag again.
        QCOMPARE(scalar(s, flags), QStringLiteral("Y20040105"));
        // Status 3 on sequence 2 deletes that row and the flag goes back to N-.
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("3"), no, QStringLiteral("2"), QStringLiteral("S"), QStringLiteral("00002")));
        QCOMPARE(scalar(s, flags), QStringLiteral("N-"));
    }

    // A piece that is out or held elsewhere is refused on every road into a
    // rental row, and the refused call leaves nothing behind.
    void pieceOutCannotBeRentedTwice_data() { addEngineRows(); }
    void pieceOutCannotBeRentedTwice()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // Two headers, so one piece can be tried on two different rentals.
        const QString first = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        const QString second = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        // The first rental takes 00001 out for the day.
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), first, QString(), QStringLiteral("D"), QStringLiteral("00001")));

        // Another rental row cannot take the piece that is out for the day.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), second, QString(), QStringLiteral("D"), QStringLiteral("00001"))),
                 kBusy);
        // Nor can a returned row be put back on a piece another desk holds now.
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), second, QString(), QStringLiteral("R"), QStringLiteral("00002")));
        call(s, QStringLiteral("PR_EBI040_03"), hold(QStringLiteral("00002"), QStringLiteral("2"), QStringLiteral("10.0.0.9")));
        // Turning the returned row back into a day rental is refused, and the row keeps state R.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("1"), second, QStringLiteral("1"), QStringLiteral("D"), QStringLiteral("00002"))),
                 kBusy);
        QCOMPARE(scalar(s, QStringLiteral("SELECT RENT_STAT FROM EB040DT WHERE RENT_NO = 2")), QStringLiteral("R"));
        // A piece that may not be rented, and a row without a header.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), first, QString(), QStringLiteral("D"), QStringLiteral("00003"))),
                 QStringLiteral("대여할 수 없는 장비입니다. (장비번호: 00003)"));
        // A row for rental 99, which has no header, is refused with that number in the message.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), QStringLiteral("99"), QString(), QStringLiteral("D"), QStringLiteral("00004"))),
                 QStringLiteral("대여번호 99 의 대여자료가 존재하지 않습니다."));
        // Only the two accepted rows exist, so each refused call wrote nothing.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB040DT")), QStringLiteral("2"));
    }

    // A save locks its rental's header once; a refused row gives that lock up
    // with its undo point, so the next row of the save must take it again.
    void headerStaysLockedAfterRefusedRow_data() { addEngineRows(); }
    void headerStaysLockedAfterRefusedRow()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        const QString rentNo = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        // A second connection stands in for another desk.
        const auto other = db.openAnother();
        // A short lock wait on that connection makes a blocked update fail within about 200 ms
        // instead of waiting for the commit.
        other->execute(db.isPostgres() ? QStringLiteral("SET lock_timeout = '200ms'") : QStringLiteral("PRAGMA busy_timeout = 200"));

        // One transaction spans the refused row and the accepted one, as in a single save.
        Transaction tx(s);
        // The first row is refused because 00003 may not be rented.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), rentNo, QString(), QStringLiteral("D"), QStringLiteral("00003"))),
                 QStringLiteral("대여할 수 없는 장비입니다. (장비번호: 00003)"));
        // The next row of the same save is accepted on the free piece 00001.
        call(s, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), rentNo, QString(), QStringLiteral("D"), QStringLiteral("00001")));
        // Another desk cannot add to (or change) the rental until this save ends.
        QVERIFY_THROWS_EXCEPTION(DbError, other->execute(QStringLiteral("UPDATE EB040MS SET DEAL_NAME = '박대리' WHERE RENT_NO = %1").arg(rentNo)));
        // After the commit the same update goes through.
        tx.commit();
        other->execute(QStringLiteral("UPDATE EB040MS SET DEAL_NAME = '박대리' WHERE RENT_NO = %1").arg(rentNo));
        // One row with sequence 1: the refused row left no row and used no sequence number.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) || '/' || MAX(RENT_SEQ) FROM EB040DT")), QStringLiteral("1/1"));
    }

    void rentalRowInputChecked_data()
    {
        // Each case overwrites one parameter of a valid multi-day row; 20040104 falls before the
        // first day, the 5th.
        addBadInputRows({
            {"height not a number", QStringLiteral("AHEIGHT"), QStringLiteral("1m75"), QStringLiteral("신장을(를) 정확히 입력하십시오.")},
            {"binding with two decimals", QStringLiteral("ABINDING"), QStringLiteral("6.25"), QStringLiteral("바인딩강도을(를) 정확히 입력하십시오.")},
            {"last day not a date", QStringLiteral("ASVRL_RENT_TO_DATE"), QStringLiteral("20040132"),
             QStringLiteral("연일대여기간을(를) 정확히 입력하십시오.")},
            {"last day before the first", QStringLiteral("ASVRL_RENT_TO_DATE"), QStringLiteral("20040104"),
             QStringLiteral("연일대여기간을(를) 정확히 입력하십시오.")},
            {"no piece", QStringLiteral("AEQUIP_NO"), QString(), QStringLiteral("*장비번호을(를) 먼저 입력하십시오.")},
            {"unknown state", QStringLiteral("ARENT_STAT"), QStringLiteral("X"), QStringLiteral("대여상태를 선택하십시요")},
        });
    }

    void rentalRowInputChecked()
    {
        QFETCH(QString, engine);
        QFETCH(QString, param);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        const QString no = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
        // A valid multi-day row on 00001 from the rental day to the 7th, before one parameter is
        // replaced.
        QVariantHash p = row(QStringLiteral("2"), no, QString(), QStringLiteral("S"), QStringLiteral("00001"), kDate, QStringLiteral("20040107"));
        p.insert(param, value);
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_02"), p), message);
        // The refused row leaves no rental row and no piece flagged as out on a multi-day rental.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB040DT")), QStringLiteral("0"));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB020MS WHERE SVRL_RENT_YN = 'Y'")), QStringLiteral("0"));
    }

    void holdAndRelease_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("equipNo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("heldAfter"); // holds of that piece afterwards
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8();
            // A free piece is held, leaving one hold on it.
            QTest::newRow((n + ": free piece").constData()) << e << QStringLiteral("00002") << QString() << QStringLiteral("1");
            QTest::newRow((n + ": held by another desk").constData()) << e << QStringLiteral("00001") << kBusy << QStringLiteral("1");
            // Pieces that are not rentable, out on a multi-day rental or missing get the same busy
            // message and no hold.
            QTest::newRow((n + ": not rentable").constData()) << e << QStringLiteral("00003") << kBusy << QStringLiteral("0");
            QTest::newRow((n + ": out on a multi-day rental").constData()) << e << QStringLiteral("00004") << kBusy << QStringLiteral("0");
            QTest::newRow((n + ": no such piece").constData()) << e << QStringLiteral("00099") << kBusy << QStringLiteral("0");
            // An empty number gets its own message and no hold.
            QTest::newRow((n + ": no piece chosen").constData()) << e << QString() << QStringLiteral("선택된 장비가 없습니다")
                                                                 << QStringLiteral("0");
        }
    }
    void holdAndRelease()
    {
        QFETCH(QString, engine);
        QFETCH(QString, equipNo);
        QFETCH(QString, message);
        QFETCH(QString, heldAfter);
        TestDatabase db(engine);
        db.exec(script());
        // Puts 00004 out on a multi-day rental from the 3rd, for the busy case.
        db.exec(QStringLiteral("UPDATE EB020MS SET SVRL_RENT_YN = 'Y', SVRL_FROM_DATE = '20040103' WHERE EQUIP_NO = '00004';"));
        Session &s = db.session();
        call(s, QStringLiteral("PR_EBI040_03"), hold(QStringLiteral("00001"), QStringLiteral("2"), QStringLiteral("10.0.0.7")));

        // failure gives an empty string when the hold is taken, which is what the free-piece row
        // expects.
        QCOMPARE(failure(s, QStringLiteral("PR_EBI040_03"), hold(equipNo)), message);
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB020TM WHERE EQUIP_NO = '%1'").arg(equipNo)), heldAfter);

        // A desk releases only its own hold: the other desk's piece stays held.
        call(s, QStringLiteral("PR_EBI040_03"), hold(QStringLiteral("00001"), QStringLiteral("3")));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB020TM WHERE EQUIP_NO = '00001'")), QStringLiteral("1"));
        // Releasing the tested number leaves this desk with no holds, whether the hold was taken
        // or not.
        call(s, QStringLiteral("PR_EBI040_03"), hold(equipNo, QStringLiteral("3")));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EB020TM WHERE U_IP = '10.0.0.1'")), QStringLiteral("0"));
    }
};

// The procedures need no widgets, so QTEST_GUILESS_MAIN runs the tests with a core application.
QTEST_GUILESS_MAIN(TestEquipmentProcs)
#include "tst_equipment_procs.moc"
