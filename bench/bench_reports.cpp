// Each equipment report statement at 1,000,000 rental rows (10,000 a day over
// 100 days), 50,000 pieces, 200,000 stored items and a 50,000-row zip-code
// table, against the same statement with the plain code columns in place of
// their names. Runs on SQLite, and on PostgreSQL when SPORTS_TEST_PG_HOST is
// set. With "--plans" it also prints each statement's plan (and its plain
// form's) and flags every full scan of a large table; "--only TEXT" runs the
// statements whose name contains TEXT; "--keep FILE" keeps a copy of the
// loaded SQLite database.
//
// Columns: the median wall-clock times of both forms and their ratio, the ratio
// of the fastest runs, and the fastest runs' CPU time with its ratio (this
// process, plus the backend on a PostgreSQL server of this machine).
#include "BenchSupport.h"
#include "EBS000.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace {

// The per-day count is kRows / kDays = 10,000 rental rows.
constexpr int kPieces = 50000;
constexpr int kRows = 1000000;
constexpr int kDays = 100;
constexpr int kItems = 200000;
constexpr int kZips = 50000;
const QStringList kAreas = {QStringLiteral("M"), QStringLiteral("S")};
const QStringList kKinds = {QStringLiteral("CS"), QStringLiteral("NS"), QStringLiteral("SB")};
const QStringList kSeasons = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")};
// Day kDays - 1 of the rental load falls on this date. It is also the latest storage date.
const QDate kLastDay(2004, 3, 1);

QString ymd(const QDate &d) { return d.toString(QStringLiteral("yyyyMMdd")); }
// Pads to five digits, for example 42 gives 00042.
QString pieceNo(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }

// The table is emptied first and then filled. Each report head and each of 200 filler heads X0000
// to X0199 gets 10 details: the three kinds plus seven other codes. On top of that come 40 sizes,
// 100 to 295, under each of E0010 and E0011. The Batch sends its last rows when the function
// returns.
void loadCodes(Session &s)
{
    Batch codes(s, QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES "));
    const QVariantHash &heads = EquipmentReports::codeHeads();
    QStringList all;
    for (auto it = heads.cbegin(); it != heads.cend(); ++it)
        all << it.value().toString();
    for (int h = 0; h < 200; ++h) // the other subsystems' codes share the table
        all << QStringLiteral("X%1").arg(h, 4, 10, QLatin1Char('0'));
    s.execute(QStringLiteral("DELETE FROM ZX010MS"));
    for (const QString &head : std::as_const(all))
        for (const QString &d : kKinds + QStringList{QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("R"), QStringLiteral("K"),
                                                     QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")})
            codes.add(QStringLiteral("('%1','%2','%1-%2 이름')").arg(head, d));
    for (int size = 100; size < 300; size += 5)
        for (const QString &head : {QStringLiteral("E0010"), QStringLiteral("E0011")})
            codes.add(QStringLiteral("('%1','%2','%2 mm')").arg(head).arg(size));
}

void load(Session &s)
{
    // The codes, pieces, rentals, stored items and zip codes all go in under one transaction.
    Transaction tx(s);
    loadCodes(s);
    {
        Batch pieces(s, QStringLiteral("INSERT INTO EB020MS (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_SIZE_GUBUN, SVRL_RENT_YN, "
                                       "SVRL_FROM_DATE) VALUES "));
        for (int i = 0; i < kPieces; ++i) {
            const bool out = i % 100 == 0; // 500 pieces out on a multi-day rental
            // Area, kind and number come from the same formulas used for the rentals, so each
            // triple is unique and a rental's piece index always finds its row.
            pieces.add(QStringLiteral("('%1','%2','%3','%4','%5',%6)")
                           .arg(kAreas.at(i % 2), kKinds.at((i / 2) % 3), pieceNo(i / 6), QString::number(100 + 5 * (i % 19)),
                                out ? QStringLiteral("Y") : QStringLiteral("N"),
                                out ? QStringLiteral("'%1'").arg(ymd(kLastDay.addDays(-(i % 5)))) : QStringLiteral("NULL")));
        }
    }
    {
        Batch rows(s, QStringLiteral("INSERT INTO EB040DT (RENT_DATE, AREA_GUBUN, RENT_NO, RENT_SEQ, TICKET_KIND, RENT_STAT, "
                                     "EQUIP_GUBUN, EQUIP_NO, RENT_NAME, TEL_NO, HEIGHT, WEIGHT, SHOES_SIZE, RENT_TIME) VALUES "));
        // Two batches stay open together, one for detail rows and one for heads. Each sends on its
        // own at 500 rows, and both flush when the block ends.
        Batch heads(s, QStringLiteral("INSERT INTO EB040MS (RENT_DATE, AREA_GUBUN, RENT_NO, DEAL_NAME, KEEP_KIND_GUBUN, KEEP_BOX_NO) VALUES "));
        const int perDay = kRows / kDays;
        for (int i = 0; i < kRows; ++i) {
            const int day = i / perDay, n = i % perDay;
            const QString date = ymd(kLastDay.addDays(day - kDays + 1));
            // n * 7 can reach 69,993 here, so the modulo does wrap. For example, n = 9999 on day
            // 99 gives 71,280 % 50,000 = 21,280.
            const int piece = (n * 7 + day * 13) % kPieces;
            const QString area = kAreas.at(piece % 2);
            const int rentNo = n / 3 + 1, seq = n % 3 + 1;
            // TICKET_KIND runs from 01 to 03 and SHOES_SIZE from 230 to 285. RENT_TIME is the hour
            // 08 to 16 followed by the minute, for example n = 10 gives 0910. Rows on the last day
            // take state D for two of every three, as in the free-list load.
            rows.add(QStringLiteral("('%1','%2',%3,%4,'0%5','%6','%7','%8','홍길동','010-1234-5678',175,70,'%9','%10')")
                         .arg(date, area)
                         .arg(rentNo)
                         .arg(seq)
                         .arg(1 + n % 3)
                         .arg(day == kDays - 1 && n % 3 ? QStringLiteral("D") : QStringLiteral("R"), kKinds.at((piece / 2) % 3),
                              pieceNo(piece / 6), QString::number(230 + 5 * (n % 12)),
                              QStringLiteral("%1%2").arg(8 + n % 9, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'))));
            // One head row goes in per rental number, on its first row, so there are 3,334 heads a
            // day.
            if (seq == 1)
                heads.add(QStringLiteral("('%1','%2',%3,'단체','01','%4')").arg(date, area).arg(rentNo).arg(n % 300));
        }
        // The multi-day rows of the pieces that are out, each with its own rental.
        for (int i = 0; i < kPieces; i += 100) {
            const QString date = ymd(kLastDay.addDays(-(i % 5)));
            // Numbers from 900000 up sit far above the daily rental numbers, which stop at 3,334,
            // so these rentals never share a key with a daily one.
            const int rentNo = 900000 + i;
            rows.add(QStringLiteral("('%1','%2',%3,1,'02','S','%4','%5','김연일','010-0000-0000',170,60,'250','0900')")
                         .arg(date, kAreas.at(i % 2))
                         .arg(rentNo)
                         .arg(kKinds.at((i / 2) % 3), pieceNo(i / 6)));
            heads.add(QStringLiteral("('%1','%2',%3,'연일','02','%4')").arg(date, kAreas.at(i % 2)).arg(rentNo).arg(i % 300));
        }
    }
    {
        Batch items(s, QStringLiteral("INSERT INTO EB050MS (SEASON_GUBUN, AREA_GUBUN, KEEP_NO, KEEP_STAT, IPGO_DATE, CHULGO_DATE, "
                                      "KEEP_GUBUN, EQUIP_GUBUN, EQUIP_NAME_GUBUN, POELS_YN, KEEP_NAME, ZIP_CODE, MOBILE_NO) VALUES "));
        // Storage dates fall in the last 150 days and each release date is 120 days later.
        // KEEP_STAT is R for every fifth item and K for the others. The zip code always has six
        // digits, for example i = 1 gives 037 * 1000 + 100000 + 1 = 137001.
        for (int i = 0; i < kItems; ++i) {
            const QDate in = kLastDay.addDays(-(i % 150));
            items.add(QStringLiteral("('%1','%2',%3,'%4','%5','%6','0%7','%8','0%9','Y','보관자','%10','010-9999-0000')")
                          .arg(kSeasons.at(i % 4), kAreas.at((i / 4) % 2))
                          .arg(i + 1)
                          .arg(i % 5 ? QStringLiteral("K") : QStringLiteral("R"), ymd(in), ymd(in.addDays(120)))
                          .arg(1 + i % 3)
                          .arg(kKinds.at(i % 3))
                          .arg(1 + i % 3)
                          .arg(QStringLiteral("%1").arg((i * 37) % 900 * 1000 + 100000 + i % 1000, 6, 10, QLatin1Char('0'))));
        }
    }
    {
        Batch zips(s, QStringLiteral("INSERT INTO ZX030MS (ZIP_CODE, SEQ, ADDRESS1, ADDRESS2, ADDRESS3) VALUES "));
        // The codes run from 100000 up in steps of 17 modulo 900,000, for example i = 2 gives
        // 100034, and SEQ is i.
        for (int i = 0; i < kZips; ++i)
            zips.add(QStringLiteral("('%1',%2,'도%3','시%4','동%5')")
                         .arg(100000 + (i * 17) % 900000, 6, 10, QLatin1Char('0'))
                         .arg(i)
                         .arg(i % 17)
                         .arg(i % 230)
                         .arg(i));
    }
    // PostgreSQL does not allow VACUUM inside a transaction block, so the commit must come before
    // the maintenance statement.
    tx.commit();
    // As after a night's maintenance: statistics, and on PostgreSQL the
    // visibility map and hint bits, which the first reader of freshly loaded
    // rows would otherwise pay for.
    s.execute(s.dialect().isPostgres() ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

// The statement with each code name replaced by its plain code column: what the
// engine reads without any name lookup.
QString plain(QString sql)
{
    // Each pass removes one code-name join and puts the joined column in place of
    // alias.DETAIL_NAME. For example, "LEFT JOIN ZX010MS K ON K.HEAD = :H AND K.DETAIL =
    // A.EQUIP_GUBUN " disappears and K.DETAIL_NAME becomes A.EQUIP_GUBUN. The match starts again
    // from the beginning because the removal moves later offsets. The pattern needs the trailing
    // space.
    static const QRegularExpression join(QStringLiteral("LEFT JOIN ZX010MS (\\w+) ON \\1\\.HEAD = :\\w+ AND \\1\\.DETAIL = ([\\w.]+) "));
    for (QRegularExpressionMatch m = join.match(sql); m.hasMatch(); m = join.match(sql)) {
        sql.remove(m.capturedStart(), m.capturedLength());
        sql.replace(m.captured(1) + QStringLiteral(".DETAIL_NAME"), m.captured(2));
    }
    static const QRegularExpression sub(QStringLiteral("\\(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :\\w+ AND DETAIL = ([\\w.]+)\\)"));
    // Each scalar name lookup becomes its DETAIL expression, with \1 being the column it compared
    // against.
    sql.replace(sub, QStringLiteral("\\1"));
    // The greedy .* runs from the subquery to the last fitting point before ", LEVELS.FIRST_KEY)",
    // so the whole NVL call collapses to the key.
    static const QRegularExpression region(QStringLiteral("NVL\\(\\(SELECT MIN.*FROM ZX030MS WHERE[^)]*\\)[^)]*\\), LEVELS.FIRST_KEY\\)"));
    sql.replace(region, QStringLiteral("LEVELS.FIRST_KEY"));
    static const QRegularExpression regionJoin(QStringLiteral("LEFT JOIN \\(SELECT SUBSTR\\(ZIP_CODE,1,3\\) AS ZIP_PREFIX.*REGION.ZIP_PREFIX = LEVELS.FIRST_KEY "));
    // Once this join is gone the REGION alias no longer exists, so the NVL on REGION.ADDRESS below
    // must be replaced as well.
    sql.replace(regionJoin, QString());
    sql.replace(QStringLiteral("NVL(REGION.ADDRESS, LEVELS.FIRST_KEY)"), QStringLiteral("LEVELS.FIRST_KEY"));
    // If none of the patterns match, the statement comes back unchanged and both forms are the
    // same text.
    return sql;
}

// The name is printed and searched by --only. The params leave out the code heads, which withHeads
// adds.
struct ReportStatement
{
    QString name;
    QString sql;
    QVariantHash params;
};

QList<ReportStatement> reports()
{
    using namespace EquipmentReports;
    // This is the day before kLastDay, whose rows are all state R, because only the last day has
    // rentals still out.
    const QString day = ymd(kLastDay.addDays(-1));
    const QVariantHash byDay{{QStringLiteral("RENT_DATE"), day}, {QStringLiteral("AREA_GUBUN"), QStringLiteral("M")}};
    // The week covers the seven days before kLastDay, and the season range covers the 30 days up
    // to kLastDay.
    const QVariantHash byWeek{{QStringLiteral("RENT_DATE_FROM"), ymd(kLastDay.addDays(-7))},
                              {QStringLiteral("RENT_DATE_TO"), ymd(kLastDay.addDays(-1))},
                              {QStringLiteral("AREA_GUBUN"), QStringLiteral("M")}};
    const QVariantHash season{{QStringLiteral("SEASON_GUBUN"), QStringLiteral("02")}, {QStringLiteral("AREA_GUBUN"), QStringLiteral("M")},
                              {QStringLiteral("IPGO_DATE_FROM"), ymd(kLastDay.addDays(-30))},
                              {QStringLiteral("IPGO_DATE_TO"), ymd(kLastDay)}};
    return {
        {QStringLiteral("EBS060 daily rentals"), dailyRentals(false, false), byDay},
        {QStringLiteral("EBS070 multi-day rentals"), multiDayRentals(), {{QStringLiteral("AREA_GUBUN"), QStringLiteral("M")}}},
        {QStringLiteral("EBS080 hourly"), hourlyRentals(), byDay},
        {QStringLiteral("EBS080 hourly total"), hourlyRentalsTotal(), byDay},
        {QStringLiteral("EBS090 by date"), periodRentals(), byWeek},
        {QStringLiteral("EBS090 by date total"), periodRentalsTotal(), byWeek},
        {QStringLiteral("EBS100 stored items"), storedItems({}), season},
        {QStringLiteral("EBS110 overdue items"), overdueItems(),
         {{QStringLiteral("AREA_GUBUN"), QStringLiteral("M")}, {QStringLiteral("CHULGO_DATE"), ymd(kLastDay.addDays(-20))},
          {QStringLiteral("KEEP_STAT"), QStringLiteral("K")}}},
        {QStringLiteral("EBS120 by storage kind"), byStorageKind(), season},
        {QStringLiteral("EBS120 by storage kind total"), byStorageKindTotal(), season},
        {QStringLiteral("EBS130 by region"), byRegion(), season},
        {QStringLiteral("EBS130 by region total"), byRegionTotal(), season},
    };
}

// Every code head is added under its own key, and a head replaces a report parameter of the same
// name.
QVariantHash withHeads(QVariantHash params)
{
    const QVariantHash &heads = EquipmentReports::codeHeads();
    for (auto it = heads.cbegin(); it != heads.cend(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

struct Timed
{
    double project = 0, plain = 0;         // medians, wall clock
    double projectBest = 0, plainBest = 0; // fastest runs, wall clock
    double projectCpu = 0, plainCpu = 0;   // fastest runs, CPU time (0: not known)
    // If the two counts differ, the plain form no longer returns the same rows, and the output
    // line says so.
    int rows = 0, plainRows = 0;
};

// Only parameters the statement declares are set. This lets one hash serve both forms, even after
// plain has removed the joins that used some of the heads.
SqlQuery bound(Session &s, const QString &sql, const QVariantHash &params)
{
    SqlQuery q(s, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (q.hasParam(it.key()))
            q.setParam(it.key(), it.value());
    return q;
}

// Several runs after one warm-up run of each; the two forms take turns, so that
// neither finds the pages the other has just read in (or a busy moment of the
// machine) more often.
Timed timeOf(Session &s, const QString &sql, const QVariantHash &params)
{
    SqlQuery project = bound(s, sql, params);
    SqlQuery plainForm = bound(s, plain(sql), params);
    // These first opens are the untimed warm-up runs.
    project.open();
    plainForm.open();
    // The clock is built after the warm-up, and on PostgreSQL this runs one query of its own.
    const CpuClock cpu(s);
    QList<double> a, b, ca, cb;
    Timed t;
    // Nine runs each; after sorting, index 9 / 2 = 4 is the true median.
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer clock;
        const double c0 = cpu.nowMs();
        clock.start();
        // The count is overwritten on every run, so the last run's count is the one kept.
        t.rows = project.open().rowCount();
        a << clock.nsecsElapsed() / 1e6;
        // c1 ends the project run's CPU span and starts the plain run's, so one reading serves
        // both.
        double c1 = cpu.nowMs();
        ca << c1 - c0;
        clock.restart();
        t.plainRows = plainForm.open().rowCount();
        b << clock.nsecsElapsed() / 1e6;
        cb << cpu.nowMs() - c1;
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    t.project = a.at(a.size() / 2);
    t.plain = b.at(b.size() / 2);
    t.projectBest = a.first();
    t.plainBest = b.first();
    // Without a known clock the CPU fields stay 0, and main then prints "-" in their place.
    if (cpu.known()) {
        t.projectCpu = *std::min_element(ca.cbegin(), ca.cend());
        t.plainCpu = *std::min_element(cb.cbegin(), cb.cend());
    }
    return t;
}

// The statement with its values written in, for EXPLAIN.
QString literal(const QString &sql, const QVariantHash &params)
{
    // positional gives the statement with a ? for each parameter, plus the parameter names in
    // order. The loop fills the leftmost remaining ? from each entry in turn. For example,
    // "RENT_DATE = :RENT_DATE" with 20040229 becomes "RENT_DATE = '20040229'", and a missing or
    // empty value becomes an unquoted NULL.
    QStringList order;
    QString text = SqlQuery::positional(sql, &order);
    for (const QString &name : std::as_const(order)) {
        const int at = int(text.indexOf(QLatin1Char('?')));
        const QString v = params.value(name).toString();
        text.replace(at, 1, v.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + v + QLatin1Char('\''));
    }
    return text;
}

void printPlan(Session &s, QTextStream &out, const QString &sql, const QVariantHash &params)
{
    const bool pg = s.dialect().isPostgres();
    // PostgreSQL and SQLite use different EXPLAIN forms. In both, the plan text is in the last
    // column of each row.
    const RowSet plan = SqlQuery::select(s, (pg ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + literal(sql, params));
    // The first alternative matches PostgreSQL's lowercase "Seq Scan on" anywhere in a line. The
    // second matches a SQLite line that is exactly "SCAN" and a large table or a Tn alias.
    // Matching is case-insensitive.
    static const QRegularExpression fullScan(
        QStringLiteral("(Seq Scan on (eb040dt|eb020ms|eb050ms|eb040ms|zx030ms))|(^SCAN (EB040DT|EB020MS|EB050MS|EB040MS|ZX030MS|T\\d)$)"),
        QRegularExpression::CaseInsensitiveOption);
    for (int r = 0; r < plan.rowCount(); ++r) {
        const QString line = plan.text(r, plan.fieldCount() - 1);
        // Trimming removes PostgreSQL's indentation, so the anchored SQLite alternative can match
        // the whole line.
        const bool flagged = fullScan.match(line.trimmed()).hasMatch();
        out << (flagged ? QStringLiteral("    FULL SCAN> ") : QStringLiteral("              ")) << line << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool plans = app.arguments().contains(QStringLiteral("--plans"));
    // "--only TEXT": the statements whose name contains TEXT.
    const int onlyAt = int(app.arguments().indexOf(QStringLiteral("--only")));
    // indexOf gives -1 when the flag is absent, and > 0 skips the program name. value() gives an
    // empty string when no TEXT follows, and an empty string is contained in every name, so then
    // all statements run.
    const QString only = onlyAt > 0 ? app.arguments().value(onlyAt + 1) : QString();
    // "--keep FILE": a copy of the loaded SQLite database, to try statements on by hand.
    const int keepAt = int(app.arguments().indexOf(QStringLiteral("--keep")));
    const QString keep = keepAt > 0 ? app.arguments().value(keepAt + 1) : QString();
    QTextStream out(stdout);
    for (const QString &engine : availableEngines()) {
        TestDatabase db(engine);
        Session &s = db.session();
        QElapsedTimer loadTime;
        loadTime.start();
        load(s);
        // VACUUM INTO writes the copy only on SQLite, after the load and its ANALYZE.
        if (!keep.isEmpty() && !s.dialect().isPostgres())
            s.execute(QStringLiteral("VACUUM INTO '%1'").arg(keep));
        out << engine << ": loaded " << kRows << " rental rows, " << kPieces << " pieces, " << kItems << " stored items, " << kZips
            << " zip codes in " << loadTime.elapsed() / 1000 << " s\n";
        // A negative width left-aligns the statement name in 30 columns, and the positive widths
        // right-align the numbers to match the rows below.
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7  %8\n")
                   .arg(QStringLiteral("statement"), -30)
                   .arg(QStringLiteral("project ms"), 11)
                   .arg(QStringLiteral("plain ms"), 11)
                   .arg(QStringLiteral("ratio"), 7)
                   .arg(QStringLiteral("best"), 7)
                   .arg(QStringLiteral("cpu ms"), 15)
                   .arg(QStringLiteral("cpu"), 6)
                   .arg(QStringLiteral("rows"));
        for (const ReportStatement &r : reports()) {
            if (!r.name.contains(only))
                continue;
            const QVariantHash params = withHeads(r.params);
            const Timed t = timeOf(s, r.sql, params);
            // For example, 12.5 and 5.0 print as "  12.50/   5.00   2.50", which is 22 characters,
            // the same width as the "-" used when no CPU time is known.
            const QString cpu = t.plainCpu > 0 ? QStringLiteral("%1/%2 %3")
                                                     .arg(t.projectCpu, 7, 'f', 2)
                                                     .arg(t.plainCpu, 7, 'f', 2)
                                                     .arg(t.projectCpu / t.plainCpu, 6, 'f', 2)
                                               : QStringLiteral("%1").arg(QStringLiteral("-"), 22);
            out << QStringLiteral("  %1 %2 %3 %4 %5 %6  %7%8\n")
                       .arg(r.name, -30)
                       .arg(t.project, 11, 'f', 2)
                       .arg(t.plain, 11, 'f', 2)
                       .arg(t.project / t.plain, 7, 'f', 2)
                       .arg(t.projectBest / t.plainBest, 7, 'f', 2)
                       .arg(cpu)
                       .arg(t.rows)
                       .arg(t.rows == t.plainRows ? QString() : QStringLiteral(" (plain form gave %1 rows)").arg(t.plainRows));
            if (plans) {
                printPlan(s, out, r.sql, params);
                out << QStringLiteral("    plain form:\n");
                // The plan of the plain form follows, on the same parameter values, so the two
                // plans can be compared line by line.
                printPlan(s, out, plain(r.sql), params);
            }
            out.flush();
        }
    }
    return 0;
}
