/*
 * Generates 21 days of ticket sales lines (IA010MS) for six business places, using the menus
 * already in JB010MS, and gate passages (IB010MS) for each ticket sold at place 5070. For each day
 * and place it writes a random number of bills. Each bill has one POS number, one customer class
 * from pickWeighted and one or two lines whose amount is reduced by that class's discount. Two
 * SqlQuery objects are prepared once and reused, with their binds cleared and set again before
 * each exec. Per-gate pass counters restart each day. A fixed seed keeps the sequence the same for
 * a given load day as long as the draws keep their order.
 */
#include "DemoPick.h"
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QDate>
#include <QRandomGenerator>

// Demo sales of the ticket side for the three weeks up to the day the demo is
// loaded: lines at every sports business place under every customer class and
// discount rate, and for each gondola ticket its passages through the gates.
// Random but repeatable; the menus come from JB010MS (demo/70_tickets.sql).

namespace {

struct Customer
{
    const char *acceptNo; // nullptr: sold without a number (general)
    // dcRate is the percentage taken off each line's amount. In the table it runs from 0 to 50.
    int dcRate;
    int weight;
};
// Every class the reports tell apart: member "00", group "41" (a camp and a
// company), day-ski "42", federation "25", season pass "6", coupons "5"/"7",
// registered guests "20" (staff and plain), the two special accept numbers, and
// general sales without a number.
const Customer kCustomers[] = {
    {nullptr, 0, 30},        {nullptr, 10, 6},         {"0000000101", 30, 6},    {"0000000102", 30, 4},
    {"0000000215", 20, 3},   {"4100000001", 20, 5},    {"4100000002", 20, 4},    {"4200000001", 10, 5},
    {"4200000002", 10, 3},   {"2500000001", 50, 3},    {"6000000001", 0, 2},     {"5000000001", 10, 2},
    {"7000000001", 20, 2},   {"2000000003", 30, 2},    {"2000000001", 0, 2},     {"9100008077", 10, 1},
    {"9100008078", 20, 1},
};

// POS numbers per place: the rental shop's first digit tells its two counters
// apart, the clothing rental's second digit.
QStringList posNumbers(const QString &place)
{
    // Place 5003 gets seven POS numbers. 5061 and every other place get "01" and "02".
    if (place == QLatin1String("5003"))
        return {QStringLiteral("01"), QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("41"),
                QStringLiteral("51"), QStringLiteral("61"), QStringLiteral("71")};
    if (place == QLatin1String("5061"))
        return {QStringLiteral("01"), QStringLiteral("02")};
    return {QStringLiteral("01"), QStringLiteral("02")};
}

// One JB010MS menu row. type "01" marks a return ticket at place 5070.
struct Menu
{
    QString code;
    QString kind;
    qint64 unit;
    QString type;
};

} // namespace

void generateTicketsDemoData(Session &session)
{
    // A fixed seed, so each load makes the same draws in the same order.
    QRandomGenerator rnd(19);
    const QDate today = QDate::currentDate();
    // A place with no menu rows in JB010MS is skipped and uses no draws.
    const QStringList places = {QStringLiteral("5001"), QStringLiteral("5003"), QStringLiteral("5005"),
                                QStringLiteral("5007"), QStringLiteral("5061"), QStringLiteral("5070")};
    // Menus grouped by place. The query orders them by menu code, so a drawn list index picks the
    // same menu on every load.
    QHash<QString, QList<Menu>> menus;
    const RowSet menuRows = SqlQuery::select(
        session, QStringLiteral("SELECT UPJANG_CODE, MENU_CODE, TICKET_KIND, UNIT_AMT, TYPE_CODE_1 FROM JB010MS "
                                "ORDER BY UPJANG_CODE, MENU_CODE"));
    // The unit price is parsed with toLongLong, which gives 0 for text that is not a number.
    for (int r = 0; r < menuRows.rowCount(); ++r)
        menus[menuRows.text(r, 0)].append({menuRows.text(r, 1), menuRows.text(r, 2),
                                           menuRows.text(r, 3).toLongLong(), menuRows.text(r, 4)});

    SqlQuery line(session, QStringLiteral(
        "INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SEQ_NO, MENU_CODE, TICKET_KIND, DC_RATE, "
        "UNIT_AMT, SALE_QTY, SALE_AMT, VAT_AMT, ACCEPT_MEMBER_NO) VALUES (:SALE_DATE, :UPJANG_CODE, :POS_NO, "
        ":BILL_NO, :SEQ_NO, :MENU_CODE, :TICKET_KIND, :DC_RATE, :UNIT_AMT, :SALE_QTY, :SALE_AMT, :VAT_AMT, "
        ":ACCEPT_MEMBER_NO)"));
    SqlQuery pass(session, QStringLiteral(
        "INSERT INTO IB010MS (PASS_DATE, GATE_NO, PASS_SEQ, PASS_TIME, SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, "
        "SEQ_NO, TICKET_KIND) VALUES (:PASS_DATE, :GATE_NO, :PASS_SEQ, :PASS_TIME, :SALE_DATE, :UPJANG_CODE, "
        ":POS_NO, :BILL_NO, :SEQ_NO, :TICKET_KIND)"));

    // Counts back from 20 to 0, so 21 days are written, oldest first.
    for (int back = 20; back >= 0; --back) {
        const QString day = today.addDays(-back).toString(QStringLiteral("yyyyMMdd"));
        // Keyed by gate and reset each day, so PASS_SEQ runs 1, 2, … per gate per day.
        QHash<QString, int> gateSeq;
        for (const QString &place : places) {
            const QList<Menu> &list = menus.value(place);
            if (list.isEmpty())
                continue;
            const QStringList pos = posNumbers(place);
            // Each place writes 6-13 bills a day, numbered from 1, so bill numbers repeat across
            // places and days.
            const int bills = rnd.bounded(6, 14);
            for (int b = 1; b <= bills; ++b) {
                const QString posNo = pos.at(rnd.bounded(int(pos.size())));
                const QString billNo = QStringLiteral("%1").arg(b, 6, 10, QLatin1Char('0'));
                const Customer &customer = pickWeighted(rnd, kCustomers);
                // Each bill has one or two lines, and quantities run from 1 to 4.
                const int lines = rnd.bounded(1, 3);
                for (int seq = 1; seq <= lines; ++seq) {
                    const Menu &menu = list.at(rnd.bounded(int(list.size())));
                    const int qty = rnd.bounded(1, 5);
                    // Integer arithmetic truncates. For a unit price of 50000, quantity 3 and a
                    // 30% discount: 150000 × 70 / 100 = 105000.
                    const qint64 amount = menu.unit * qty * (100 - customer.dcRate) / 100;
                    // Clears the binds left by the previous row before setting this row's values.
                    line.clearParams();
                    line.setParam(QStringLiteral("SALE_DATE"), day);
                    line.setParam(QStringLiteral("UPJANG_CODE"), place);
                    line.setParam(QStringLiteral("POS_NO"), posNo);
                    line.setParam(QStringLiteral("BILL_NO"), billNo);
                    line.setParam(QStringLiteral("SEQ_NO"), seq);
                    line.setParam(QStringLiteral("MENU_CODE"), menu.code);
                    line.setParam(QStringLiteral("TICKET_KIND"), menu.kind);
                    line.setParam(QStringLiteral("DC_RATE"), customer.dcRate);
                    line.setParam(QStringLiteral("UNIT_AMT"), menu.unit);
                    line.setParam(QStringLiteral("SALE_QTY"), qty);
                    line.setParam(QStringLiteral("SALE_AMT"), amount);
                    // Takes the VAT share of an amount that already includes VAT, rounded to the
                    // nearest won: (105000 + 5) / 11 = 9545.
                    line.setParam(QStringLiteral("VAT_AMT"), (amount + 5) / 11);
                    // A class without a number binds a null string.
                    line.setParam(QStringLiteral("ACCEPT_MEMBER_NO"),
                                  customer.acceptNo ? QString::fromLatin1(customer.acceptNo) : QString());
                    line.exec();
                    // Only place 5070 records gate passages.
                    if (place != QLatin1String("5070"))
                        continue;
                    // A return ticket passes the lower gate up and the upper gate down;
                    // a one-way ticket only the lower gate. Some tickets are never used.
                    const bool roundTrip = menu.type == QLatin1String("01");
                    // One pass is written per unit of quantity, and each unit has a one-in-ten
                    // chance of never being used.
                    for (int t = 0; t < qty; ++t) {
                        if (rnd.bounded(10) == 0)
                            continue;
                        // The lower gate time is drawn from 540-899 minutes after midnight, which
                        // is 09:00 to 14:59.
                        const int up = rnd.bounded(9 * 60, 15 * 60);
                        QList<QPair<QString, int>> gates {{QStringLiteral("G1"), up}};
                        if (roundTrip)
                            gates.append({QStringLiteral("G2"), up + rnd.bounded(30, 120)});
                        for (const auto &[gate, minute] : gates) {
                            pass.clearParams();
                            pass.setParam(QStringLiteral("PASS_DATE"), day);
                            pass.setParam(QStringLiteral("GATE_NO"), gate);
                            // Pre-increment, so each gate's first pass of the day is 1.
                            pass.setParam(QStringLiteral("PASS_SEQ"), ++gateSeq[gate]);
                            // HHmm from minutes: 615 gives "1015".
                            pass.setParam(QStringLiteral("PASS_TIME"), QStringLiteral("%1%2")
                                                                           .arg(minute / 60, 2, 10, QLatin1Char('0'))
                                                                           .arg(minute % 60, 2, 10, QLatin1Char('0')));
                            // These sale keys match the IA010MS line just written, which ties each
                            // pass to its sale line.
                            pass.setParam(QStringLiteral("SALE_DATE"), day);
                            pass.setParam(QStringLiteral("UPJANG_CODE"), place);
                            pass.setParam(QStringLiteral("POS_NO"), posNo);
                            pass.setParam(QStringLiteral("BILL_NO"), billNo);
                            pass.setParam(QStringLiteral("SEQ_NO"), seq);
                            pass.setParam(QStringLiteral("TICKET_KIND"), menu.kind);
                            pass.exec();
                        }
                    }
                }
            }
        }
    }
}
