/*
 * Tests the TfrmEZS010 summary-report base through a small derived screen over TZ030MS. The
 * screen's constructor declares one period and three summary columns. Its search builds a GRP/KIND
 * rollup with PortableSql::Rollup and wraps it so level-1 rows read as subtotals. It hands that
 * statement and a plain COUNT over the same FROM/WHERE to searchWithTotal. The tests check the
 * period caption text, the grid rows, footers and subtotal colour on every engine, and that a
 * malformed bound stops the search before any SQL runs.
 */
#include "DataGrid.h"
#include "EZS010.h"
#include "MaskEdit.h"
#include "PortableSql.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QTest>

namespace {

// A summary report over TZ030MS: counts per group and kind with a yellow
// subtotal per group, the total from its own statement, and a period.
class TfrmTZS030 : public TfrmEZS010
{
public:
    TfrmTZS030()
    {
        setObjectName(QStringLiteral("frmTZS030"));
        // The caption given here is used in the period condition text and in the error shown when
        // a bound is not a date, as the expected strings below show.
        addPeriod(0, QStringLiteral("사고일자"));
        // The last two arguments are the footer caption, which ends up in column 0, and the level
        // field; the expected grid rows show LEVEL_NO as a fourth field after the three declared
        // columns.
        setSummaryColumns({column(QStringLiteral("GRP"), QStringLiteral("구분"), 80),
                           column(QStringLiteral("KIND"), QStringLiteral("종류"), 80),
                           column(QStringLiteral("CNT"), QStringLiteral("건수"), 60, Qt::AlignRight)},
                          QStringLiteral("총  계"), QStringLiteral("LEVEL_NO"));
    }

    bool bbtSearchClick() override
    {
        // A malformed bound returns false here, so neither statement is built or run.
        if (!checkPeriod())
            return false;
        // NVL turns an empty bound into a sentinel that encloses any eight-digit day, so an open
        // bound does not filter. Both the rollup and the total statement reuse this text, so they
        // always cover the same period.
        const QString where = QStringLiteral("FROM TZ030MS WHERE DAY BETWEEN NVL(:DAY_FROM,'00000000') AND NVL(:DAY_TO,'99999999')");
        // Groups by GRP then KIND and counts rows. With upTo(1), the expected output holds only
        // level 0 detail rows and level 1 group rows, with no grand-total row; the total comes
        // from its own statement instead.
        const QString levels = PortableSql::Rollup(where)
                                   .key(QStringLiteral("GRP"), QStringLiteral("GRP"))
                                   .key(QStringLiteral("KIND"), QStringLiteral("KIND"))
                                   .measure(QStringLiteral("COUNT(*)"), QStringLiteral("CNT"))
                                   .upTo(1)
                                   .statement();
        // DECODE replaces KIND with the subtotal label on level 1 rows only. LEVEL_NO stays in the
        // select list so the grid can tell subtotal rows from detail rows.
        const QString sql = QStringLiteral("SELECT GRP, DECODE(LEVEL_NO, 1, '소계', KIND) AS KIND, CNT, LEVEL_NO FROM (")
            + levels + QStringLiteral(") R");
        // Both statements are given the same two bound values; the third argument is the total
        // statement, whose result fills the footer.
        return searchWithTotal(sql, {{QStringLiteral("DAY_FROM"), periodFrom()}, {QStringLiteral("DAY_TO"), periodTo()}},
                               QStringLiteral("SELECT COUNT(*) ") + where);
    }

    using TfrmEZS010::periodCondition;
    // Exposes the protected period edits so tests can set the bounds directly.
    MaskEdit *from() const { return m_wmeDateFrom; }
    MaskEdit *to() const { return m_wmeDateTo; }
};

} // namespace

class TestEzs010 : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the two bounds, which overload to call and the exact caption text expected;
    // empty bounds must show placeholders instead of dates.
    void periodCondition_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("dashed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("open bounds, reports of the equipment kind")
            << QString() << QString() << true << QStringLiteral("사고일자: [전체]  ∼  [전체]");
        QTest::newRow("both bounds dashed") << QStringLiteral("20040105") << QStringLiteral("20040131") << true
                                            << QStringLiteral("사고일자: 2004-01-05  ∼  2004-01-31");
        QTest::newRow("open bounds, statistics kind")
            << QString() << QString() << false << QStringLiteral("사고일자: [처음]  ∼  [끝]");
        QTest::newRow("one bound, eight digits")
            << QString() << QStringLiteral("20040131") << false << QStringLiteral("사고일자: [처음]  ∼  20040131");
    }
    void periodCondition()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, dashed);
        QFETCH(QString, expected);
        TfrmTZS030 screen;
        screen.from()->setValue(from);
        screen.to()->setValue(to);
        // The no-argument form gives dashed dates and its own placeholder for an open bound; the
        // three-argument form with false keeps the eight digits and uses the placeholders passed
        // in.
        const QString got = dashed ? screen.periodCondition()
                                   : screen.periodCondition(QStringLiteral("[처음]"), QStringLiteral("[끝]"), false);
        QCOMPARE(got, expected);
    }

    // Details, then each group's yellow subtotal; the footer total comes from
    // the separate statement and covers the same period.
    void summaryWithSubtotals_data() { addEngineRows(); }
    // Worked data: five rows, one dated after the upper bound. Within the period, A has k1 twice
    // and k2 once, so its subtotal is 3; B has k1 once, so its subtotal is 1; the total is 4, not
    // 5.
    void summaryWithSubtotals()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        TestDatabase db(engine);
        db.exec(QStringLiteral(
            "CREATE TABLE TZ030MS (NO NUMERIC(5) PRIMARY KEY, DAY VARCHAR(8), GRP VARCHAR(2), KIND VARCHAR(2));"
            "INSERT INTO TZ030MS VALUES (1, '20040105', 'B', 'k1');"
            "INSERT INTO TZ030MS VALUES (2, '20040105', 'A', 'k2');"
            "INSERT INTO TZ030MS VALUES (3, '20040106', 'A', 'k1');"
            "INSERT INTO TZ030MS VALUES (4, '20040106', 'A', 'k1');"
            "INSERT INTO TZ030MS VALUES (5, '20040201', 'A', 'k1');"));
        db.attachToDataModule();
        TfrmTZS030 screen;
        // Only the upper bound is set; the lower stays open through NVL in the statement.
        screen.to()->setValue(QStringLiteral("20040131"));
        QVERIFY(screen.bbtSearchClick());
        QCOMPARE(gridRows(screen.rgrGrid()), (QStringList{QStringLiteral("A|k1|2|0"), QStringLiteral("A|k2|1|0"),
                                                          QStringLiteral("A|소계|3|1"), QStringLiteral("B|k1|1|0"),
                                                          QStringLiteral("B|소계|1|1")}));
        // The total and the footer both show 4, which proves the separate statement applied the
        // same period filter.
        QCOMPARE(screen.total(), QStringLiteral("4"));
        QCOMPARE(screen.rgrGrid()->footerText(2), QStringLiteral("4"));
        QCOMPARE(screen.rgrGrid()->footerText(0), QStringLiteral("총  계"));
        CellStyle subtotal, detail;
        // The styler is called with row, column and a style to fill; row 2 is A's subtotal row and
        // row 0 a detail row.
        screen.rgrGrid()->cellStyler()(2, 0, subtotal);
        screen.rgrGrid()->cellStyler()(0, 0, detail);
        QCOMPARE(subtotal.background, QColor(Qt::yellow));
        QVERIFY(detail.background != QColor(Qt::yellow));
    }

    // A bound that is not a date is refused before anything runs.
    void wrongBoundIsRefused()
    {
        PresenterGuard presenter;
        TfrmTZS030 screen;
        // A thirteenth month makes the lower bound invalid.
        screen.from()->setValue(QStringLiteral("20041301"));
        QVERIFY(!screen.bbtSearchClick());
        // The message is built from the caption given to addPeriod.
        QCOMPARE(presenter->lastText(), QStringLiteral("사고일자을(를) 정확히 입력하십시오."));
    }
};

QTEST_MAIN(TestEzs010)
#include "tst_ezs010.moc"
