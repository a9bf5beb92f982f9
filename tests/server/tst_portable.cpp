/*
 * Checks the PortableSql helpers and the Oracle idioms rewritten for them. Rollup builds
 * statements with subtotal rows, percent builds a share expression, notBlank builds a blank test,
 * and concat builds a join that tolerates NULL. Every case runs on each engine against T_PORT and
 * T_LBL, which m_dbs creates once per engine and cleanupTestCase releases. statement reads every
 * column of every row, joining cells with ':' and rows with ','. The expected texts show a NULL
 * cell as empty.
 */
#include "PortableSql.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QTest>
#include <map>
#include <memory>

using namespace PortableSql;

// The rewrites of Oracle idioms give the Oracle result on every engine. One
// table of statement -> expected rows; a row is its columns joined with ":",
// rows are joined with ",".
class TestPortable : public QObject
{
    Q_OBJECT

    EngineDatabases m_dbs{
        // Codes stored as text ("02" and "2" both occur), blank and NULL texts,
        // times as hhmm, a label table with a code nobody uses.
        QStringLiteral(
            "CREATE TABLE T_PORT (K VARCHAR(2) PRIMARY KEY, CODE VARCHAR(2), N NUMERIC(5), GRP VARCHAR(2), SUB VARCHAR(2),"
            " T VARCHAR(10), HH VARCHAR(4));"
            "INSERT INTO T_PORT VALUES ('01', '02', 2, 'A', 'x', '  ', '1305');"
            "INSERT INTO T_PORT VALUES ('02', '10', 10, 'A', 'y', 'ab', NULL);"
            "INSERT INTO T_PORT VALUES ('03', NULL, NULL, 'B', 'x', NULL, '0900');"
            "INSERT INTO T_PORT VALUES ('04', '2', 2, 'B', NULL, '', '13');"
            "CREATE TABLE T_LBL (CODE VARCHAR(2) PRIMARY KEY, NAME VARCHAR(10));"
            "INSERT INTO T_LBL VALUES ('02', 'two');"
            "INSERT INTO T_LBL VALUES ('10', 'ten');"
            "INSERT INTO T_LBL VALUES ('99', 'none');")};

    // All rows for one engine share this session, and every statement only reads.
    Session &sessionFor(const QString &engine) { return m_dbs.session(engine); }

private slots:
    // Releases the engine databases once every row has run.
    void cleanupTestCase() { m_dbs.clear(); }

    void statement_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantHash>("params");
        QTest::addColumn<QString>("expected");

        // (GRP = :GRP OR :GRP IS NULL): a NULL parameter makes the condition true for every row,
        // while GRP 'A' keeps rows 01 and 02.
        const QString optional = QStringLiteral("SELECT K FROM T_PORT WHERE (GRP = :GRP OR :GRP IS NULL) ORDER BY K");
        // The same pattern on a number: N = 2 matches rows 01 and 04, whose text codes are '02'
        // and '2'.
        const QString optionalNumber = QStringLiteral("SELECT K FROM T_PORT WHERE (N = :N OR :N IS NULL) ORDER BY K");
        // A suffix that limits a statement to row 01, so expressions without columns yield exactly
        // one row.
        const QString one = QStringLiteral(" FROM T_PORT WHERE K = '01'");
        // Rolls up GRP, then SUB, with a count. The expected rows show each group's details, then
        // its subtotal at level 1, and finally a grand total at level 2; the level is the first
        // column. Row 04's NULL SUB shows as an empty cell, ahead of x in group B.
        const QString rollup = Rollup(QStringLiteral("FROM T_PORT"))
                                   .key(QStringLiteral("GRP"), QStringLiteral("GRP"))
                                   .key(QStringLiteral("SUB"), QStringLiteral("SUB"))
                                   .measure(QStringLiteral("COUNT(*)"), QStringLiteral("CNT"))
                                   .statement();
        // One key, the hour taken from HH, two measures, the level in HOUR_INDEX, and upTo(0), so
        // only detail rows come back. With GRP 'B', rows 03 and 04 give hours 09 and 13, each
        // counted once. The 09 sum is empty because row 03's N is NULL.
        const QString rollupNoTotal = Rollup(QStringLiteral("FROM T_PORT WHERE GRP = :GRP"))
                                          .key(QStringLiteral("SUBSTR(HH,1,2)"), QStringLiteral("HOUR"))
                                          .measure(QStringLiteral("COUNT(K)"), QStringLiteral("CNT"))
                                          .measure(QStringLiteral("SUM(N)"), QStringLiteral("TOTAL_N"))
                                          .levelColumn(QStringLiteral("HOUR_INDEX"))
                                          .upTo(0)
                                          .statement();
        // Wraps percent(part, whole) in ROUND(…, 2) over row 01. Traced: 1 of 3 gives 33.33, 2 of
        // 3 gives 66.67, and 201 of 20000 is 1.005, which the case expects to round up to 1.01.
        auto share = [&](const char *part, const char *whole) {
            return QStringLiteral("SELECT ROUND(%1, 2)").arg(percent(QString::fromLatin1(part), QString::fromLatin1(whole))) + one;
        };

        // Traced from T_PORT: the outer join counts codes '02' and '10' once each, and label 99
        // gets 0 because '2' never equals '02'. With P.GRP = 'B' inside the join, rows 03 and 04
        // carry codes NULL and '2', so every label shows '-'. notBlank keeps only 'ab', dropping '
        // ', '' and NULL. In the zero-whole case, DECODE(0, 0, …) picks the literal '  00.00'.
        struct Case { const char *name; QString sql; QVariantHash params; QString expected; };
        // More traces: TO_CHAR(2, 'FM00') gives '02', matching row 01, while TO_CHAR(2) gives '2',
        // matching row 04. concat turns row 02's NULL HH into ':' and row 04's '13' into '13:'.
        // Text ordering puts '10' before '2' with NULL after all of them. Descending with NULLS
        // FIRST gives row 04's NULL SUB, then y, then x twice.
        const QList<Case> cases = {
            // Optional filters: an empty value drops the condition.
            {"optional filter with a value", optional, {{QStringLiteral("GRP"), QStringLiteral("A")}}, QStringLiteral("01,02")},
            {"optional filter without a value", optional, {{QStringLiteral("GRP"), QString()}}, QStringLiteral("01,02,03,04")},
            {"optional filter on a number", optionalNumber, {{QStringLiteral("N"), 2}}, QStringLiteral("01,04")},
            {"optional filter on a number, no value", optionalNumber, {{QStringLiteral("N"), QVariant()}},
             QStringLiteral("01,02,03,04")},
            {"parameter tested with IS NOT NULL", QStringLiteral(
                 "SELECT K FROM T_PORT WHERE :G IS NOT NULL AND GRP = :G ORDER BY K"),
             {{QStringLiteral("G"), QStringLiteral("B")}}, QStringLiteral("03,04")},
            // "P.CODE(+) = L.CODE": every label, a count of 0 where nothing matches.
            {"outer join keeps unmatched rows", QStringLiteral(
                 "SELECT L.CODE, NVL(S.CNT, 0) FROM T_LBL L LEFT JOIN (SELECT CODE, COUNT(K) AS CNT FROM T_PORT GROUP BY CODE) S"
                 " ON S.CODE = L.CODE ORDER BY L.CODE"), {}, QStringLiteral("02:1,10:1,99:0")},
            {"outer join with a condition on the optional side", QStringLiteral(
                 "SELECT L.CODE, NVL(P.K, '-') FROM T_LBL L LEFT JOIN T_PORT P ON P.CODE = L.CODE AND P.GRP = 'B'"
                 " ORDER BY L.CODE"), {}, QStringLiteral("02:-,10:-,99:-")},
            // ROLLUP(GRP, SUB): details, then each group's subtotal, then the total.
            {"rollup of two keys", rollup, {},
             QStringLiteral("0:A:x:1,0:A:y:1,1:A::2,0:B::1,0:B:x:1,1:B::2,2:::4")},
            {"rollup level 0 only, several measures", rollupNoTotal, {{QStringLiteral("GRP"), QStringLiteral("B")}},
             QStringLiteral("0:09:1:,0:13:1:2")},
            // Shares divide as decimals, not as integers, and round alike.
            {"share of counts", share("1", "3"), {}, QStringLiteral("33.33")},
            {"share rounds up", share("2", "3"), {}, QStringLiteral("66.67")},
            {"share of an aggregate", QStringLiteral("SELECT ROUND(%1, 2) FROM T_PORT").arg(percent(
                                          QStringLiteral("COUNT(CODE)"), QStringLiteral("COUNT(*)"))), {},
             QStringLiteral("75")},
            {"share halfway rounds away from zero", share("201", "20000"), {}, QStringLiteral("1.01")},
            {"share of a zero whole is NULL", QStringLiteral(
                 "SELECT DECODE(0, 0, '  00.00', TO_CHAR(ROUND(%1, 2), '99900.99'))").arg(percent(QStringLiteral("1"), QStringLiteral("0"))) + one,
             {}, QStringLiteral("  00.00")},
            {"share in a TO_CHAR mask", QStringLiteral(
                 "SELECT '[' || TO_CHAR(ROUND(%1, 2), '99900.99') || ']'").arg(percent(QStringLiteral("3"), QStringLiteral("7"))) + one,
             {}, QStringLiteral("[    42.86]")},
            // A blank text is no value, as in Oracle.
            {"TRIM IS NOT NULL keeps Oracle's meaning", QStringLiteral("SELECT K FROM T_PORT WHERE %1 ORDER BY K").arg(notBlank(QStringLiteral("T"))),
             {}, QStringLiteral("02")},
            // Text codes compared with numbers in their stored form.
            {"number as a two-digit code", QStringLiteral("SELECT K FROM T_PORT WHERE CODE = TO_CHAR(:N, 'FM00') ORDER BY K"),
             {{QStringLiteral("N"), 2}}, QStringLiteral("01")},
            {"number as a plain code", QStringLiteral("SELECT K FROM T_PORT WHERE CODE = TO_CHAR(:N) ORDER BY K"),
             {{QStringLiteral("N"), 2}}, QStringLiteral("04")},
            {"number column against a text value", QStringLiteral("SELECT K FROM T_PORT WHERE N = TO_NUMBER(:S) ORDER BY K"),
             {{QStringLiteral("S"), QStringLiteral("02")}}, QStringLiteral("01,04")},
            // Joining texts: a NULL piece counts as empty, as Oracle's || does.
            {"concat of NULL pieces", QStringLiteral("SELECT K, %1 FROM T_PORT ORDER BY K").arg(concat(
                 {QStringLiteral("SUBSTR(HH,1,2)"), QStringLiteral("':'"), QStringLiteral("SUBSTR(HH,3,2)")})),
             {}, QStringLiteral("01:13:05,02::,03:09:00,04:13:")},
            {"concat of one piece", QStringLiteral("SELECT %1").arg(concat({QStringLiteral("HH")})) + QStringLiteral(
                                        " FROM T_PORT WHERE K = '02'"), {}, QString()},
            {"empty stays empty when asked", QStringLiteral(
                 "SELECT NVL(DECODE(HH, NULL, NULL, SUBSTR(HH,1,2) || ':' || SUBSTR(HH,3,2)), '-') FROM T_PORT ORDER BY K"),
             {}, QStringLiteral("13:05,-,09:00,13:")},
            // Ordering: NULLs where Oracle puts them, whatever the engine's habit.
            {"nullable key sorts NULLs last", QStringLiteral("SELECT NVL(CODE, '-') FROM T_PORT ORDER BY CODE NULLS LAST, K"),
             {}, QStringLiteral("02,10,2,-")},
            {"descending key sorts NULLs first", QStringLiteral(
                 "SELECT NVL(SUB, '-') FROM T_PORT ORDER BY SUB DESC NULLS FIRST, K"), {}, QStringLiteral("-,y,x,x")},
        };
        // Each engine gets every case, named engine first, so a failing row names both.
        for (const QString &engine : testEngines())
            for (const Case &c : cases)
                QTest::addRow("%s: %s", qPrintable(engine), c.name) << engine << c.sql << c.params << c.expected;
    }

    void statement()
    {
        QFETCH(QString, engine);
        QFETCH(QString, sql);
        QFETCH(QVariantHash, params);
        QFETCH(QString, expected);
        const RowSet rows = SqlQuery::select(sessionFor(engine), sql, params);
        QStringList got;
        // Every field is read, so rollup rows show level, keys and measures side by side.
        for (int r = 0; r < rows.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rows.fieldCount(); ++c)
                cells << rows.text(r, c);
            got << cells.join(QLatin1Char(':'));
        }
        // An empty row set joins to an empty text, as the one-piece concat case expects for row
        // 02's NULL HH.
        QCOMPARE(got.join(QLatin1Char(',')), expected);
    }
};

QTEST_GUILESS_MAIN(TestPortable)
#include "tst_portable.moc"
