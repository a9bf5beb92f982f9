/*
 * Builds a season's demo locker data by calling the locker desk procedures in the order a desk
 * would. Each block is registered through PR_EHI010_01 and, where marked batched, turned into
 * lockers through PR_EHI010_02. The season's lockers are then read back and three of every five
 * are sold, each after PR_EHI020_02 is asked for its price. Finally a few lockers are moved or
 * cancelled through PR_EHI020_03. Every call goes through call(), and the season is the current
 * calendar year throughout.
 */
#include "LockerRules.h"
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include <QDate>

// Demo season lockers of this year's season: blocks in both locker areas, most
// batched into lockers, about half sold (a few to members at the member price),
// then a few moves and cancellations with their penalties. Everything goes
// through the desks' own procedures, so the rows are what the desks would make.

namespace {

// Sets each given parameter by name. Only when the procedure declares AU_EMP_NO does it overwrite
// the audit employee number and IP with fixed demo values, so callers never pass them. After
// execution, every Out parameter is gathered by name into the returned hash; only the price lookup
// below reads it.
QVariantHash call(Session &session, const QString &proc, const QVariantHash &params)
{
    StoredProc p(session, proc);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        p.setParam(it.key(), it.value());
    if (p.hasParam(QStringLiteral("AU_EMP_NO"))) {
        p.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001"));
        p.setParam(QStringLiteral("AU_IP"), QStringLiteral("127.0.0.1"));
    }
    p.execProc();
    QVariantHash out;
    for (const ProcParam &pp : p.params())
        if (pp.direction == ProcParam::Out)
            out.insert(pp.name, p.output(pp.name));
    return out;
}

// One block to register: location, zone and type codes, normal and member amounts, the first
// locker number as text, the locker count, and whether it is batched afterwards.
struct DemoBlock
{
    const char *location, *zone, *type;
    int unit, member;
    const char *beginning;
    int qty;
    bool batched;
};

} // namespace

void generateLockerDemoData(Session &session)
{
    const QDate today = QDate::currentDate();
    const QString season = QString::number(today.year());
    // The blocks start at 1, 101, 201, 301 and 401 with 40, 20, 30, 10 and 20 lockers. The moves
    // and cancellations at the end name lockers by number and skip any number no row matches, so
    // they depend on these figures. The last block is registered but never batched.
    const DemoBlock blocks[] = {
        {"M", "A", "S", 150000, 120000, "1", 40, true},   {"M", "A", "L", 200000, 160000, "101", 20, true},
        {"M", "B", "S", 150000, 120000, "201", 30, true}, {"S", "C", "F", 250000, 200000, "301", 10, true},
        {"S", "C", "S", 150000, 120000, "401", 20, false},
    };
    for (const DemoBlock &b : blocks) {
        const QVariantHash block{{QStringLiteral("ASEASON_YEAR"), season},
                                 {QStringLiteral("ALOCATION"), QString::fromLatin1(b.location)},
                                 {QStringLiteral("AAREA_ZONE"), QString::fromLatin1(b.zone)},
                                 {QStringLiteral("ALOCKER_TYPE"), QString::fromLatin1(b.type)},
                                 {QStringLiteral("AUNIT_AMT"), b.unit},
                                 {QStringLiteral("AMEMBER_AMT"), b.member},
                                 {QStringLiteral("ABEGINNING_NO"), QString::fromLatin1(b.beginning)},
                                 {QStringLiteral("ALOCKER_QTY"), b.qty},
                                 {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
        call(session, QStringLiteral("PR_EHI010_01"), block);
        if (!b.batched)
            continue;
        QVariantHash batch = block;
        batch.remove(QStringLiteral("AEDITSTATUS"));
        // The batch call needs the block's SEQ_NO. It is taken as the season's highest SEQ_NO,
        // which is the block just registered, since each block is batched right after its own
        // insert.
        batch.insert(QStringLiteral("ASEQ_NO"),
                     SqlQuery::select(session, QStringLiteral("SELECT MAX(SEQ_NO) FROM EH010MS WHERE SEASON_YEAR = :S"),
                                      {{QStringLiteral("S"), season}})
                         .scalarText());
        call(session, QStringLiteral("PR_EHI010_02"), batch);
    }

    static const char16_t *const family[] = {u"김", u"이", u"박", u"최", u"정", u"강", u"조", u"윤", u"장", u"임"};
    static const char16_t *const given[] = {u"민준", u"서연", u"도윤", u"지우", u"하준", u"수아", u"예준", u"지호"};
    static const char16_t *const pay[] = {u"현금", u"신용카드", u"계좌이체"};
    // Two of the ski members, so that some sales carry the member price.
    const RowSet members = SqlQuery::select(session, QStringLiteral("SELECT MEMBER_NAME, ID_NO FROM BA040MS WHERE MEMBER_NO LIKE '20%' "
                                                                    "AND ID_NO IS NOT NULL ORDER BY MEMBER_NO"));
    // The row-stamp expression is appended to the column list so each sale can hand back, as
    // AROW_STAMP, the stamp of the locker row it read.
    const QString stamp = LockerRules::rowStamp(QStringLiteral("EH020MS"));
    // TO_NUMBER keeps numeric order (2 before 10), so the index pattern below follows locker
    // numbers rather than text order.
    const RowSet lockers = SqlQuery::select(session, QStringLiteral("SELECT LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, ") + stamp
                                                         + QStringLiteral(" FROM EH020MS WHERE SEASON_YEAR = :S ORDER BY TO_NUMBER(LOCKER_NO)"),
                                            {{QStringLiteral("S"), season}});
    int sold = 0;
    for (int i = 0; i < lockers.rowCount(); ++i) {
        // Of indices 0 to 9, only 0, 2, 4, 5, 7 and 9 are sold: three in five.
        if (i % 5 == 1 || i % 5 == 3)
            continue; // left for sale
        QVariantHash row{{QStringLiteral("ASEASON_YEAR"), season},
                         {QStringLiteral("ALOCATION"), lockers.text(i, 0)},
                         {QStringLiteral("AAREA_ZONE"), lockers.text(i, 1)},
                         {QStringLiteral("ALOCKER_TYPE"), lockers.text(i, 2)},
                         {QStringLiteral("ALOCKER_NO"), lockers.text(i, 3)}};
        QString name, idNo;
        // sold counts only sales made, so the first sales, one per member row returned, take
        // members' names and id numbers; later ones get made-up guests.
        if (sold < members.rowCount()) {
            name = members.text(sold, 0);
            idNo = members.text(sold, 1);
        } else {
            // For example, i = 4 gives family[4] plus given[(4 / 3) % 8] = given[1], and id
            // 7501011000000 + 4 * 100003 = 7501011400012.
            name = QString::fromUtf16(family[i % 10]) + QString::fromUtf16(given[(i / 3) % 8]);
            idNo = QString::number(7501011000000LL + qlonglong(i) * 100003LL);
        }
        // The price is asked before the stamp and sale fields are added, so PR_EHI020_02 gets only
        // the locker key and id number; its ASALE_AMT output becomes the amount.
        QVariantHash price = row;
        price.insert(QStringLiteral("AM_IDNO"), idNo);
        const QString amount = call(session, QStringLiteral("PR_EHI020_02"), price).value(QStringLiteral("ASALE_AMT")).toString();
        row.insert(QStringLiteral("AROW_STAMP"), lockers.text(i, 4));
        row.insert(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
        row.insert(QStringLiteral("ASALE_DATE"), today.addDays(-(i % 20)).toString(QStringLiteral("yyyyMMdd")));
        row.insert(QStringLiteral("AM_ID"), QStringLiteral("guest%1").arg(i + 1));
        row.insert(QStringLiteral("AM_NAME"), name);
        row.insert(QStringLiteral("AM_IDNO"), idNo);
        // % binds before +, so the parts run 2000 to 8999 and 1000 to 9999; i = 4 gives
        // 010-2148-1212.
        row.insert(QStringLiteral("AM_TOPHONE"), QStringLiteral("010-%1-%2").arg(2000 + i * 37 % 7000).arg(1000 + i * 53 % 9000));
        row.insert(QStringLiteral("APAY_CODE"), QString::fromUtf16(pay[i % 3]));
        row.insert(QStringLiteral("ASALE_AMT"), amount);
        // Sold indices divisible by 7 (0, 7, 14; 21 is unsold) pay 50000 up front instead of the
        // whole amount.
        row.insert(QStringLiteral("AIPGUM_AMT"), i % 7 == 0 ? QStringLiteral("50000") : amount);
        // Only even indices get the 30000 assurance, a key receipt on the sale date and AUSE_YN =
        // Y; odd sold lockers such as i = 5 carry none of these.
        if (i % 2 == 0) {
            row.insert(QStringLiteral("AASSURANCE_AMT"), QStringLiteral("30000"));
            row.insert(QStringLiteral("AKEY_RECEIPT_DATE"), today.addDays(-(i % 20)).toString(QStringLiteral("yyyyMMdd")));
            row.insert(QStringLiteral("AUSE_YN"), QStringLiteral("Y"));
        }
        call(session, QStringLiteral("PR_EHI020_01"), row);
        ++sold;
    }

    // A few guests moved to a free locker of the same type, a few sales cancelled.
    const auto changeCancel = [&](const QString &from, const QString &to, const QString &status) {
        // Looks the locker up by number within the season and uses the first row's location, zone,
        // type and current stamp; if no row matches, nothing is sent.
        const RowSet r = SqlQuery::select(session, QStringLiteral("SELECT LOCATION, AREA_ZONE, LOCKER_TYPE, ") + stamp
                                                       + QStringLiteral(" FROM EH020MS WHERE SEASON_YEAR = :S AND LOCKER_NO = :N"),
                                          {{QStringLiteral("S"), season}, {QStringLiteral("N"), from}});
        if (r.isEmpty())
            return;
        call(session, QStringLiteral("PR_EHI020_03"),
             {{QStringLiteral("ASEASON_YEAR"), season}, {QStringLiteral("ALOCATION"), r.text(0, 0)},
              {QStringLiteral("AAREA_ZONE"), r.text(0, 1)}, {QStringLiteral("ALOCKER_TYPE"), r.text(0, 2)},
              {QStringLiteral("ALOCKER_NO"), from}, {QStringLiteral("ALOCKER_NO_CHANGE"), to},
              {QStringLiteral("AROW_STAMP"), r.text(0, 3)},
              {QStringLiteral("AEDITSTATUS"), status}});
    };
    // The two calls with a target and status 4 move guests, and the three with an empty target and
    // status 3 cancel sales. With lockers numbered from 1, locker 3 is index 2 (sold) and locker 2
    // is index 1 (left free).
    changeCancel(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"));
    changeCancel(QStringLiteral("105"), QStringLiteral("107"), QStringLiteral("4"));
    changeCancel(QStringLiteral("5"), {}, QStringLiteral("3"));
    changeCancel(QStringLiteral("206"), {}, QStringLiteral("3"));
    changeCancel(QStringLiteral("301"), {}, QStringLiteral("3"));
}
