/*
 * Checks how counts become share text and how a cross-tabulation sums query rows. A table of
 * counts, wholes and format pieces drives ShareText directly. A recursive statement then yields
 * every part of several wholes, so the engine's TO_CHAR text and the client text can be compared
 * character for character on each engine. Last, a CrossTab is filled from grouped and ungrouped
 * result rows, and its cells, row and column totals and grand total are checked against
 * hand-counted values.
 */
#include "CrossTab.h"
#include "PortableSql.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QTest>

// Cross-tabulated counts with their totals, and shares that read the same
// whether the client or either engine computes them.
class TestCrossTab : public QObject
{
    Q_OBJECT
private slots:
    void shareText_data()
    {
        QTest::addColumn<qlonglong>("count");
        QTest::addColumn<qlonglong>("whole");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("zero");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("expected");
        // The wide mask gives nine characters of number text, right aligned: 100.00 takes three
        // leading blanks and 42.86 takes four, as the expected strings show.
        const QString wide = QStringLiteral("99900.99");
        const QString narrow = QStringLiteral("900.99");
        // 3 of 7 is 42.857…%, shown as 42.86 after the count and the open text.
        QTest::newRow("three of seven") << 3LL << 7LL << QStringLiteral(" (") << wide << QStringLiteral("  00.00")
                                        << QStringLiteral(" %)") << QStringLiteral("3 (    42.86 %)");
        QTest::newRow("all of them") << 7LL << 7LL << QStringLiteral(" (") << wide << QStringLiteral("  00.00")
                                     << QStringLiteral(" %)") << QStringLiteral("7 (   100.00 %)");
        // With a whole of zero the zero text is used verbatim in place of the masked number, so
        // only two blanks precede 00.00 here.
        QTest::newRow("nothing counted") << 0LL << 0LL << QStringLiteral(" (") << wide << QStringLiteral("  00.00")
                                         << QStringLiteral(" %)") << QStringLiteral("0 (  00.00 %)");
        // A zero count over a nonzero whole still goes through the mask, whose 0 positions keep
        // 00.00 at full width.
        QTest::newRow("none of several") << 0LL << 5LL << QStringLiteral(" (") << wide << QStringLiteral("  00.00")
                                         << QStringLiteral(" %)") << QStringLiteral("0 (    00.00 %)");
        QTest::newRow("an eighth keeps its decimals") << 1LL << 8LL << QStringLiteral(" (") << wide << QStringLiteral("  00.00")
                                                      << QStringLiteral(" %)") << QStringLiteral("1 (    12.50 %)");
        // 201 of 20000 is exactly 1.005%, a half at the third decimal; the expected 01.01 shows
        // the half rounds up, and 1.005 has no exact binary form, so this row pins the rounding.
        QTest::newRow("a decimal half rounds up") << 201LL << 20000LL << QStringLiteral(" (") << wide
                                                  << QStringLiteral("  00.00") << QStringLiteral(" %)")
                                                  << QStringLiteral("201 (    01.01 %)");
        // 1 of 3 through the narrow mask gives 33.33 in seven characters, with the open and close
        // texts directly against it.
        QTest::newRow("narrow mask") << 1LL << 3LL << QStringLiteral("(") << narrow << QStringLiteral(" 00.00")
                                     << QStringLiteral("%)") << QStringLiteral("1(  33.33%)");
        QTest::newRow("narrow mask, zero whole") << 0LL << 0LL << QStringLiteral("(") << narrow << QStringLiteral(" 00.00")
                                                 << QStringLiteral("%)") << QStringLiteral("0( 00.00%)");
    }
    void shareText()
    {
        QFETCH(qlonglong, count);
        QFETCH(qlonglong, whole);
        QFETCH(QString, open);
        QFETCH(QString, mask);
        QFETCH(QString, zero);
        QFETCH(QString, close);
        QFETCH(QString, expected);
        QCOMPARE(ShareText(count, whole, ShareFormat{open, mask, zero, close}), expected);
    }

    // Every share of several wholes, computed by the statement on the engine
    // and by the client, reads the same.
    void statementAndClientAgree_data() { addEngineRows(); }
    void statementAndClientAgree()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        // The recursive part yields N = 0 through :W, one row per possible part of the whole, each
        // with the engine's rounded and masked share; the whole reaches percent through a CAST to
        // INTEGER.
        const QString sql = QStringLiteral(
            "WITH RECURSIVE P(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM P WHERE N < :W) "
            "SELECT N, TO_CHAR(ROUND(%1, 2), '99900.99') AS SHARE FROM P ORDER BY N")
                                .arg(PortableSql::percent(QStringLiteral("N"), QStringLiteral("CAST(:W AS INTEGER)")));
        // 800 gives 0.125% for a part of 1 and 20000 steps by 0.005%, so both reach halves at the
        // third decimal where engine and client rounding must agree.
        for (const qlonglong whole : {3LL, 7LL, 8LL, 16LL, 40LL, 200LL, 800LL, 1600LL, 3000LL, 20000LL}) {
            const RowSet rows = SqlQuery::select(db.session(), sql, {{QStringLiteral("W"), whole}});
            // One row for each part from 0 to the whole, so a whole of 3 yields 4 rows.
            QCOMPARE(rows.rowCount(), int(whole) + 1);
            for (int i = 0; i < rows.rowCount(); ++i) {
                const qlonglong part = rows.value(i, 0).toLongLong();
                // Empty open, close and zero texts leave the count followed directly by the masked
                // number; mid drops the count's digits, so 3 of 7 compares "    42.86" with the
                // statement's text.
                const QString client = ShareText(part, whole, ShareFormat{QString(), QStringLiteral("99900.99"), {}, QString()})
                                           .mid(QString::number(part).size());
                if (rows.text(i, 1) != client)
                    QFAIL(qPrintable(QStringLiteral("%1 of %2: statement '%3', client '%4'")
                                         .arg(part).arg(whole).arg(rows.text(i, 1), client)));
            }
        }
    }

    // Hours by weekday from a statement: unknown hours count only in the total,
    // unknown weekdays only in their row.
    void countsFromAStatement_data() { addEngineRows(); }
    void countsFromAStatement()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        // Six records: hour 13 twice on weekday 2 and once on weekday 7, hour 09 on weekday 1 and
        // on a null weekday, and hour 03, for which the table has no row.
        db.exec(QStringLiteral(
            "CREATE TABLE T_ACC (NO NUMERIC(5) PRIMARY KEY, TIME_TEXT VARCHAR(4), YOIL NUMERIC(1));"
            "INSERT INTO T_ACC VALUES (1, '1305', 2);"
            "INSERT INTO T_ACC VALUES (2, '1359', 2);"
            "INSERT INTO T_ACC VALUES (3, '1300', 7);"
            "INSERT INTO T_ACC VALUES (4, '0900', 1);"
            "INSERT INTO T_ACC VALUES (5, '0300', 2);"   // no such hour row
            "INSERT INTO T_ACC VALUES (6, '0915', NULL);")); // date missing from the calendar
        const RowSet rows = SqlQuery::select(db.session(), QStringLiteral(
            "SELECT SUBSTR(TIME_TEXT,1,2) AS HOUR, YOIL, COUNT(NO) AS CNT FROM T_ACC "
            "GROUP BY SUBSTR(TIME_TEXT,1,2), YOIL ORDER BY 1, 2"));
        // Rows are hour texts and columns weekday texts, kept in the order given, so column 2 is
        // weekday 1.
        CrossTab tab({QStringLiteral("09"), QStringLiteral("13"), QStringLiteral("14")},
                     {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("1")});
        tab.addRows(rows, QStringLiteral("HOUR"), QStringLiteral("YOIL"), QStringLiteral("CNT"));

        // Row 09 holds its weekday-1 record in column 2; row 13 holds 2 on weekday 2 and 1 on
        // weekday 7; hour 14 has no records.
        const QList<QList<qlonglong>> counts{{0, 0, 1}, {2, 1, 0}, {0, 0, 0}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(tab.count(r, c), counts.at(r).at(c));
        // Row 09 totals 2 because the null-weekday record counts in its row total though no cell
        // holds it.
        QCOMPARE(tab.rowTotal(0), 2LL);
        QCOMPARE(tab.rowTotal(1), 3LL);
        QCOMPARE(tab.rowTotal(2), 0LL);
        // The weekday-2 column totals 3: the hour-03 record adds to it without a cell of its own.
        QCOMPARE(tab.columnTotal(0), 3LL);
        QCOMPARE(tab.columnTotal(1), 1LL);
        QCOMPARE(tab.columnTotal(2), 1LL);
        // The grand total is all six records, both unmatched ones included.
        QCOMPARE(tab.total(), 6LL);
        QVERIFY(tab.rowHasCounts(1));
        // rowHasCounts is false for hour 14, which received no record at all.
        QVERIFY(!tab.rowHasCounts(2));
        // Called with no format the text matches the wide-mask form above: 3 of 6 is 50.00.
        QCOMPARE(ShareText(tab.rowTotal(1), tab.total()), QStringLiteral("3 (    50.00 %)"));

        // One record per result row when no count field is named.
        CrossTab plain({QStringLiteral("13")}, {QStringLiteral("2")});
        // Without a count field each result row counts one, so the two hour-13 weekday-2 records
        // give a cell of 2 and all six records make the total.
        plain.addRows(SqlQuery::select(db.session(), QStringLiteral(
                          "SELECT SUBSTR(TIME_TEXT,1,2) AS HOUR, YOIL FROM T_ACC ORDER BY NO")),
                      QStringLiteral("HOUR"), QStringLiteral("YOIL"));
        QCOMPARE(plain.count(0, 0), 2LL);
        QCOMPARE(plain.total(), 6LL);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestCrossTab)
#include "tst_crosstab.moc"
