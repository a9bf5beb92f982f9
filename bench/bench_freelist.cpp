// Time of the rental desk's free-equipment list and single-piece check with a
// large fleet: 50,000 pieces and 200,000 rental rows (2,000 a day over 100
// days), plus a few hundred holds. Runs on SQLite, and on PostgreSQL when
// SPORTS_TEST_PG_HOST is set. Each statement is timed with the indexes of the
// schema and once more without them, to show what they are worth.
#include "BenchSupport.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

namespace {

// Piece i gets area i % 2, kind (i / 2) % 3 and number i / 6, so the six pieces 6k to 6k+5 cover
// all six area and kind pairs under number k once each. Each (area, kind, number) triple is
// therefore unique, and any index below kPieces names a real row.
const QStringList kAreas = {QStringLiteral("M"), QStringLiteral("S")};
const QStringList kKinds = {QStringLiteral("CS"), QStringLiteral("NS"), QStringLiteral("SB")};
// With i / 6 as the number, the 50,000 pieces use numbers 00000 to 08333.
constexpr int kPieces = 50000;
constexpr int kRows = 200000;
// kRows / kDays gives 2,000 rental rows a day.
constexpr int kDays = 100;
// Day kDays - 1 of the load falls on this date, and it is also the date every timed statement asks
// about.
const QString kToday = QStringLiteral("20040301");

// There are 19 sizes from 100 to 190 in steps of 5, for example i = 20 gives 100 + 5 * 1 = 105.
// The load passes the piece number and measure passes its loop counter, so both draw from the same
// set.
QString sizeOf(int i) { return QString::number(100 + 5 * (i % 19)); }

// All three tables are loaded in one transaction. Each Batch sits in its own block, so its
// destructor sends the last partial batch before the next table starts and before the commit.
void load(Session &s)
{
    Transaction tx(s);
    {
        Batch pieces(s, QStringLiteral("INSERT INTO EB020MS (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_SIZE_GUBUN, EQUIP_RENT_YN, "
                                       "SVRL_RENT_YN) VALUES "));
        // For example, i = 7 gives area S, kind CS ((7 / 2) % 3 = 0), number 00001 and size 105.
        // EQUIP_RENT_YN is N for every 50th piece and SVRL_RENT_YN is Y for every 97th, so both
        // filters in the statements drop some rows.
        for (int i = 0; i < kPieces; ++i) {
            const QString area = kAreas.at(i % 2), kind = kKinds.at((i / 2) % 3);
            pieces.add(QStringLiteral("('%1','%2','%3','%4','%5','%6')")
                           .arg(area, kind, QStringLiteral("%1").arg(i / 6, 5, 10, QLatin1Char('0')), sizeOf(i / 6),
                                i % 50 == 0 ? QStringLiteral("N") : QStringLiteral("Y"),
                                i % 97 == 0 ? QStringLiteral("Y") : QStringLiteral("N")));
        }
    }
    {
        Batch rows(s, QStringLiteral("INSERT INTO EB040DT (RENT_DATE, AREA_GUBUN, RENT_NO, RENT_SEQ, RENT_STAT, EQUIP_GUBUN, "
                                     "EQUIP_NO, RENT_NAME, RENT_TIME) VALUES "));
        const QDate today = QDate::fromString(kToday, QStringLiteral("yyyyMMdd"));
        const int perDay = kRows / kDays;
        for (int i = 0; i < kRows; ++i) {
            // Day 0 is 99 days before kToday and day 99 is kToday itself, through addDays(day -
            // kDays + 1).
            const int day = i / perDay;
            const int n = i % perDay;
            const QString date = today.addDays(day - kDays + 1).toString(QStringLiteral("yyyyMMdd"));
            // Past days are returned; today about two thirds are still out.
            const QString state = day == kDays - 1 && n % 3 ? QStringLiteral("D") : QStringLiteral("R");
            // n * 7 + day * 13 stays below 14,000 + 1,287, so this never wraps and only pieces
            // below 15,287 are ever rented. For example, n = 5 on day 99 gives 1322, which is area
            // M, kind NS and number 00220. These are the same formulas as the piece load, so the
            // rental matches an existing piece.
            const int piece = (n * 7 + day * 13) % kPieces;
            // n / 3 + 1 and n % 3 + 1 give three rows per rental number each day, for example n =
            // 5 is rental 2, row 3.
            rows.add(QStringLiteral("('%1','%2',%3,%4,'%5','%6','%7','홍길동','1030')")
                         .arg(date, kAreas.at(piece % 2))
                         .arg(n / 3 + 1)
                         .arg(n % 3 + 1)
                         .arg(state, kKinds.at((piece / 2) % 3), QStringLiteral("%1").arg(piece / 6, 5, 10, QLatin1Char('0'))));
        }
    }
    {
        Batch holds(s, QStringLiteral("INSERT INTO EB020TM (RENT_DATE, AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, U_IP) VALUES "));
        for (int i = 0; i < 300; ++i) {
            // The largest value, 299 * 131 + 5 = 39,174, is below kPieces, so the 300 holds fall
            // on distinct pieces and all of them are on kToday.
            const int piece = (i * 131 + 5) % kPieces;
            holds.add(QStringLiteral("('%1','%2','%3','%4','10.0.0.1')")
                          .arg(kToday, kAreas.at(piece % 2), kKinds.at((piece / 2) % 3),
                               QStringLiteral("%1").arg(piece / 6, 5, 10, QLatin1Char('0'))));
        }
    }
    // ANALYZE runs after the commit so that the planner's statistics describe the loaded rows.
    tx.commit();
    s.execute(QStringLiteral("ANALYZE"));
}

// This lists the numbers of one area, kind and size that pass the two flag filters. It leaves out
// any number with a row of the given state on the date in EB040DT, and any number held on that
// date in EB020TM.
const QString kFreeList = QStringLiteral(
    "SELECT EQUIP_NO FROM EB020MS WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND "
    "EQUIP_SIZE_GUBUN = :EQUIP_SIZE_GUBUN AND EQUIP_RENT_YN = 'Y' AND SVRL_RENT_YN = 'N' AND EQUIP_NO NOT IN "
    "(SELECT EQUIP_NO FROM EB040DT WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND "
    "EQUIP_GUBUN = :EQUIP_GUBUN AND RENT_STAT = :RENT_STAT) AND EQUIP_NO NOT IN (SELECT EQUIP_NO FROM "
    "EB020TM WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN) "
    "ORDER BY EQUIP_NO");

// This is the same test for a single EQUIP_NO. The number is also given to both subqueries, so
// each of them reads only that piece's rows.
const QString kSingle = QStringLiteral(
    "SELECT EQUIP_NO FROM EB020MS WHERE AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO "
    "AND EQUIP_RENT_YN = 'Y' AND SVRL_RENT_YN = 'N' AND EQUIP_NO NOT IN (SELECT EQUIP_NO FROM EB040DT WHERE "
    "RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND RENT_STAT = :RENT_STAT "
    "AND EQUIP_NO = :EQUIP_NO) AND EQUIP_NO NOT IN (SELECT EQUIP_NO FROM EB020TM WHERE RENT_DATE = :RENT_DATE AND "
    "AREA_GUBUN = :AREA_GUBUN AND EQUIP_GUBUN = :EQUIP_GUBUN AND EQUIP_NO = :EQUIP_NO)");

// Both times are milliseconds per statement averaged over the runs, and listed is the average
// number of rows the free list returned.
struct Timing
{
    double freeMs, singleMs;
    int listed;
};

Timing measure(Session &s)
{
    // Over 40 runs, i % 2, i % 3 and sizeOf(i) rotate, so every one of the 19 sizes is asked for
    // under changing areas and kinds.
    constexpr int runs = 40;
    QElapsedTimer t;
    int listed = 0;
    t.start();
    for (int i = 0; i < runs; ++i) {
        const RowSet r = SqlQuery::select(s, kFreeList,
                                          {{QStringLiteral("AREA_GUBUN"), kAreas.at(i % 2)},
                                           {QStringLiteral("EQUIP_GUBUN"), kKinds.at(i % 3)},
                                           {QStringLiteral("EQUIP_SIZE_GUBUN"), sizeOf(i)},
                                           {QStringLiteral("RENT_DATE"), kToday},
                                           {QStringLiteral("RENT_STAT"), QStringLiteral("D")}});
        listed += r.rowCount();
    }
    // The elapsed time includes fetching every row, and dividing by runs gives a mean, for example
    // 80,000,000 ns / 1e6 / 40 = 2 ms.
    const double freeMs = t.nsecsElapsed() / 1e6 / runs;
    t.restart();
    // The piece number is i * 97 % 8000, for example i = 3 gives 00291. It always lies within the
    // loaded numbers 00000 to 08333, which exist for every area and kind.
    for (int i = 0; i < runs; ++i)
        SqlQuery::select(s, kSingle,
                         {{QStringLiteral("AREA_GUBUN"), kAreas.at(i % 2)},
                          {QStringLiteral("EQUIP_GUBUN"), kKinds.at(i % 3)},
                          {QStringLiteral("EQUIP_NO"), QStringLiteral("%1").arg(i * 97 % 8000, 5, 10, QLatin1Char('0'))},
                          {QStringLiteral("RENT_DATE"), kToday},
                          {QStringLiteral("RENT_STAT"), QStringLiteral("D")}});
    // listed / runs is integer division, so a fraction of a row is dropped.
    return {freeMs, t.nsecsElapsed() / 1e6 / runs, listed / runs};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Each engine gets a database of its own, loaded from scratch.
    for (const QString &engine : availableEngines()) {
        TestDatabase db(engine);
        Session &s = db.session();
        QElapsedTimer loadTime;
        loadTime.start();
        load(s);
        // The load time also includes the commit and the ANALYZE.
        out << engine << ": loaded " << kPieces << " pieces, " << kRows << " rental rows in " << loadTime.elapsed() << " ms\n";
        const Timing with = measure(s);
        out << QStringLiteral("  with indexes:    free list %1 ms (%2 pieces listed), single-piece check %3 ms\n")
                   .arg(with.freeMs, 0, 'f', 2)
                   .arg(with.listed)
                   .arg(with.singleMs, 0, 'f', 2);
        // The second measurement reuses the same loaded rows with these two indexes gone. ANALYZE
        // runs again so the planner works from statistics without them.
        s.execute(QStringLiteral("DROP INDEX EB020MS_FREE"));
        s.execute(QStringLiteral("DROP INDEX EB040DT_EQUIP"));
        s.execute(QStringLiteral("ANALYZE"));
        const Timing without = measure(s);
        out << QStringLiteral("  without indexes: free list %1 ms, single-piece check %2 ms\n")
                   .arg(without.freeMs, 0, 'f', 2)
                   .arg(without.singleMs, 0, 'f', 2);
        out.flush();
    }
    return 0;
}
