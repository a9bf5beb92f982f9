// Saving 500 rental rows: through the change log and the rental procedure in
// one transaction, as the record-entry base does, against 500 raw prepared INSERTs of the same rows
// in one transaction. Runs on SQLite, and on PostgreSQL when SPORTS_TEST_PG_HOST
// is set; prints both times and their ratio (best of several runs, "--runs N",
// default 5), by the wall clock and by the CPU time of this process and of a
// PostgreSQL backend on this machine, which a busy machine hardly moves.
#include "BenchSupport.h"
#include "ChangeLog.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include "StoredProc.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>

namespace {

// Rows saved per run by each path, and also the number of EB020MS pieces load writes, so each
// piece number a run saves exists there.
constexpr int kRows = 500;
const QString kArea = QStringLiteral("M");

// Each run gets its own date, so a run never saves onto an earlier run's rows: run 0 gives
// "20240101" and run 4 gives "20240105".
QString day(int run) { return QDate(2024, 1, 1).addDays(run).toString(QStringLiteral("yyyyMMdd")); }
// Zero-padded to five digits in base 10: 7 gives "00007" and 499 gives "00499".
QString pieceNo(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }

// Fills the tables once per engine, before any timing. It writes one multi-row INSERT of kRows
// EB020MS pieces, then one EB040MS header per run under that run's date with RENT_NO 1, the key
// throughProcedure passes to the procedure. ANALYZE comes last so the statistics already count the
// loaded rows at the first timed save.
void load(Session &s, int runs)
{
    QStringList values;
    for (int i = 0; i < kRows; ++i)
        values << QStringLiteral("('%1','CS','%2','150')").arg(kArea, pieceNo(i));
    s.execute(QStringLiteral("INSERT INTO EB020MS (AREA_GUBUN, EQUIP_GUBUN, EQUIP_NO, EQUIP_SIZE_GUBUN) VALUES ")
              + values.join(QLatin1Char(',')));
    for (int run = 0; run < runs; ++run)
        s.execute(QStringLiteral("INSERT INTO EB040MS (RENT_DATE, AREA_GUBUN, RENT_NO, DEAL_NAME) VALUES ('%1','%2',1,'단체')")
                      .arg(day(run), kArea));
    s.execute(QStringLiteral("ANALYZE"));
}

// As the rental screen saves: its rows logged with the screen's fields, the
// log sent to the procedure with the header's key set, all or nothing.
double throughProcedure(Session &s, int run)
{
    // The order of the values each append passes; the seventeen entries line up one to one with
    // these names.
    const QStringList fields{QStringLiteral("RENT_SEQ"),   QStringLiteral("TICKET_KIND"), QStringLiteral("RENT_STAT"),
                             QStringLiteral("EQUIP_GUBUN"), QStringLiteral("EQUIP_NO"),   QStringLiteral("RENT_NAME"),
                             QStringLiteral("TEL_NO"),      QStringLiteral("HEIGHT"),     QStringLiteral("WEIGHT"),
                             QStringLiteral("SHOES_SIZE"),  QStringLiteral("BINDING"),    QStringLiteral("ZIP_CODE"),
                             QStringLiteral("ADDR1"),       QStringLiteral("ADDR2"),      QStringLiteral("SVRL_RENT_FROM_DATE"),
                             QStringLiteral("SVRL_RENT_TO_DATE"), QStringLiteral("REMARK")};
    // Set before the timer starts, to the same employee and address that rawInserts binds into its
    // INPUT_ and U_ columns.
    Login::EmpNo = QStringLiteral("E001");
    Login::LocalIP = QStringLiteral("10.0.0.1");
    QElapsedTimer t;
    t.start();
    // Opened inside the timed span, so its begin and the commit below are counted, as they are in
    // rawInserts.
    Transaction tx(s, Transaction::AllOrNothing);
    StoredProc p(s, QStringLiteral("PR_EBI040_02"));
    p.setParam(QStringLiteral("ARENT_DATE"), day(run));
    p.setParam(QStringLiteral("AAREA_GUBUN"), kArea);
    p.setParam(QStringLiteral("ARENT_NO"), QStringLiteral("1"));
    ChangeLog log;
    log.setFields(fields);
    for (int i = 0; i < kRows; ++i)
        log.append({QString(), QStringLiteral("01"), QStringLiteral("D"), QStringLiteral("CS"), pieceNo(i), QStringLiteral("홍길동"),
                    QStringLiteral("010-1234-5678"), QStringLiteral("175"), QStringLiteral("70"), QStringLiteral("270"),
                    QStringLiteral("6.5"), QString(), QString(), QString(), QString(), QString(), QString()},
                   2, i + 1);
    // One send of all kRows logged rows through the procedure set up above, inside the
    // transaction.
    log.send(p);
    tx.commit();
    // Nanoseconds to milliseconds as a double: 12,345,678 ns gives 12.345678 ms.
    return t.nsecsElapsed() / 1e6;
}

// The floor: the same rows written straight into EB040DT in one transaction, with one prepared
// statement reused for every row.
double rawInserts(Session &s, int run)
{
    QElapsedTimer t;
    t.start();
    Transaction tx(s);
    QSqlQuery q(s.database());
    // Prepared once per run and re-bound per row. A failed prepare or exec ends the whole
    // benchmark through qFatal rather than timing a partial save.
    if (!q.prepare(QStringLiteral(
            "INSERT INTO EB040DT (RENT_DATE, AREA_GUBUN, RENT_NO, RENT_SEQ, TICKET_KIND, RENT_STAT, EQUIP_GUBUN, EQUIP_NO, "
            "RENT_NAME, TEL_NO, HEIGHT, WEIGHT, SHOES_SIZE, BINDING, RENT_TIME, INPUT_EMP_NO, INPUT_IP, INPUT_DATE, U_EMP_NO, "
            "U_IP, U_DATE) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")))
        qFatal("%s", qPrintable(q.lastError().text()));
    for (int i = 0; i < kRows; ++i) {
        // RENT_NO is 2 here, so these rows stay out of the RENT_NO = 1 count that main prints. The
        // 21 values match the 21 placeholders in order.
        const QVariantList v{day(run), kArea, 2, i + 1, QStringLiteral("01"), QStringLiteral("D"), QStringLiteral("CS"),
                             pieceNo(i), QStringLiteral("홍길동"), QStringLiteral("010-1234-5678"), 175, 70,
                             QStringLiteral("270"), 6.5, QStringLiteral("1030"), QStringLiteral("E001"),
                             QStringLiteral("10.0.0.1"), QStringLiteral("2024-01-01 10:30:00"), QStringLiteral("E001"),
                             QStringLiteral("10.0.0.1"), QStringLiteral("2024-01-01 10:30:00")};
        // Bound by position, k running from 0 to 20.
        for (int k = 0; k < v.size(); ++k)
            q.bindValue(k, v.at(k));
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
    }
    tx.commit();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // indexOf gives -1 when the flag is absent. Requiring more than 0 also passes over index 0,
    // the program path.
    const int runsAt = int(app.arguments().indexOf(QStringLiteral("--runs")));
    // With no flag this gives 5 runs, and "--runs 3" gives 3. A missing or non-numeric count reads
    // as 0 and is raised to 1.
    const int runs = std::max(1, runsAt > 0 ? app.arguments().value(runsAt + 1).toInt() : 5);
    QTextStream out(stdout);
    for (const QString &engine : availableEngines()) {
        TestDatabase db(engine);
        Session &s = db.session();
        load(s, runs);
        // Created after load, so loading time never reaches the CPU readings.
        const CpuClock cpu(s);
        // Huge starting values, so the first run's times always replace them under std::min.
        double project = 1e18, floor = 1e18, projectCpu = 1e18, floorCpu = 1e18;
        // Both paths run with the same run index and so the same date. The smallest time of each
        // is kept, wall and CPU separately.
        for (int run = 0; run < runs; ++run) {
            const double c0 = cpu.nowMs();
            project = std::min(project, throughProcedure(s, run));
            const double c1 = cpu.nowMs();
            floor = std::min(floor, rawInserts(s, run));
            projectCpu = std::min(projectCpu, c1 - c0);
            // CPU span of the raw path, measured from the reading taken between the two calls.
            floorCpu = std::min(floorCpu, cpu.nowMs() - c1);
        }
        // Counts the rows with RENT_NO 1, the key the procedure path used, as a check that the
        // timed saves wrote rows.
        const QString count = SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM EB040DT WHERE RENT_NO = 1")).scalarText();
        // Each ratio divides project by floor: 40.0 ms against 8.0 ms prints "5.00x". Without a
        // known CPU clock the CPU ratio prints "?".
        out << QStringLiteral("%1: save %2 rows  project %3 ms  floor %4 ms  ratio %5x  cpu %6/%7 ms  cpu ratio %8x  (%9 rows saved)\n")
                   .arg(engine)
                   .arg(kRows)
                   .arg(project, 0, 'f', 1)
                   .arg(floor, 0, 'f', 1)
                   .arg(project / floor, 0, 'f', 2)
                   .arg(projectCpu, 0, 'f', 1)
                   .arg(floorCpu, 0, 'f', 1)
                   .arg(cpu.known() ? QString::number(projectCpu / floorCpu, 'f', 2) : QStringLiteral("?"))
                   .arg(count);
        out.flush();
    }
    return 0;
}
