/*
 * Builds the daily rental sales screen: a grid with a date column plus a quantity and amount
 * column pair for each entry of kGroups, filled by one SQL statement. The statement first sums the
 * period's typed sales lines into S (kLines), then selects one row per sale day and one total row,
 * each from the kGroups conditions over S. A search binds the period picked on the screen to
 * :FROM_DATE and :TO_DATE and hands the statement to the base search. Print and preview are
 * hidden, so the grid is the only output.
 */
#include "EFS010.h"
#include "DataGrid.h"
#include "FormHelpers.h"
#include <QPushButton>

namespace {
// The rental shop's counters are told apart by the first digit
// of the POS number (솔빛 0, 4, 2, 1; 가람 5, 6, 7), the clothing rental's by the
// second.
const SalesGroup kGroups[] = {
    {u"솔빛카빙셋트", "HOL_REN_QTY01", "HOL_REN_AMT01", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('0', '4', '2', '1') AND S.TYPE_CODE = '01'"},
    {u"솔빛일반렌탈", "HOL_REN_QTY02", "HOL_REN_AMT02", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('0', '4', '2', '1') AND S.TYPE_CODE = '02'"},
    {u"솔빛보드셋트", "HOL_REN_QTY03", "HOL_REN_AMT03", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('0', '4', '2', '1') AND S.TYPE_CODE = '03'"},
    {u"솔빛블레이드", "HOL_REN_QTY04", "HOL_REN_AMT04", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('0', '4', '2', '1') AND S.TYPE_CODE = '04'"},
    {u"가람카빙셋트", "GAR_REN_QTY01", "GAR_REN_AMT01", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('5', '6', '7') AND S.TYPE_CODE = '01'"},
    {u"가람일반렌탈", "GAR_REN_QTY02", "GAR_REN_AMT02", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('5', '6', '7') AND S.TYPE_CODE = '02'"},
    {u"가람보드셋트", "GAR_REN_QTY03", "GAR_REN_AMT03", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('5', '6', '7') AND S.TYPE_CODE = '03'"},
    {u"가람블레이드", "GAR_REN_QTY04", "GAR_REN_AMT04", "S.UPJANG_CODE = '5003' AND S.POS_GB IN ('5', '6', '7') AND S.TYPE_CODE = '04'"},
    {u"솔빛의류렌탈", "HOL_CLOTHREN_QTY", "HOL_CLOTHREN_AMT", "S.UPJANG_CODE = '5061' AND S.POS_GB = '1'"},
    {u"가람의류렌탈", "GAR_CLOTHREN_QTY", "GAR_CLOTHREN_AMT", "S.UPJANG_CODE = '5061' AND S.POS_GB = '2'"},
    {u"스 키 수 리", "SURI_QTY", "SURI_AMT", "S.UPJANG_CODE = '5007' AND S.TYPE_CODE = '01'"},
    {u"스 키 보 관", "BOGYAN_QTY", "BOGYAN_AMT", "S.UPJANG_CODE = '5007' AND S.TYPE_CODE = '02'"},
    {u"스 키 파 손", "PASON_QTY", "PASON_AMT", "S.UPJANG_CODE = '5007' AND S.TYPE_CODE = '03'"},
    {u"유  아  방", "YUA_QTY", "YUA_AMT", "S.UPJANG_CODE = '5005' AND S.TYPE_CODE = '01'"},
    {u"코 인 락 카", "COIN_QTY", "COIN_AMT", "S.UPJANG_CODE = '5005' AND S.TYPE_CODE = '02'"},
    {u"총      계", "TOT_QTY", "TOT_AMT", "1 = 1"},
};

// Lines typed by their menu, summed per day, place, POS group and type.
const char *const kLines =
    "WITH S AS (\n"
    "SELECT A.SALE_DATE, A.UPJANG_CODE,\n"
    "       CASE WHEN A.UPJANG_CODE = '5061' THEN SUBSTR(A.POS_NO, 2, 1) ELSE SUBSTR(A.POS_NO, 1, 1) END AS POS_GB,\n"
    "       B.TYPE_CODE_1 AS TYPE_CODE, SUM(A.SALE_QTY) AS QTY, SUM(A.SALE_AMT) AS AMT\n"
    "  FROM IA010MS A\n"
    "  JOIN JB010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE\n"
    "   AND B.MENU_ITEM1 = A.MENU_ITEM1 AND B.MENU_ITEM2 = A.MENU_ITEM2 AND B.MENU_ITEM3 = A.MENU_ITEM3\n"
    "   AND B.MENU_ITEM4 = A.MENU_ITEM4 AND B.MENU_ITEM5 = A.MENU_ITEM5 AND B.MENU_CODE <> '00000000'\n"
    "  JOIN JB020MS C ON C.UPJANG_CODE = B.UPJANG_CODE AND C.TYPE_CODE = B.TYPE_CODE_1\n"
    " WHERE A.UPJANG_CODE IN ('5003', '5005', '5007', '5061')\n"
    "   AND A.SALE_DATE >= :FROM_DATE AND A.SALE_DATE <= :TO_DATE\n"
    " GROUP BY A.SALE_DATE, A.UPJANG_CODE,\n"
    "       CASE WHEN A.UPJANG_CODE = '5061' THEN SUBSTR(A.POS_NO, 2, 1) ELSE SUBSTR(A.POS_NO, 1, 1) END,\n"
    "       B.TYPE_CODE_1)\n";
} // namespace

TfrmEFS010::TfrmEFS010(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS010"));
    setWindowTitle(QStringLiteral("렌탈 일별 매출 현황"));
    addPeriodPickers();
    m_bbtPrint->hide();
    m_bbtPreview->hide();
    QVector<DataGridColumn> columns {
        TicketColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 90, {}, Qt::AlignCenter)};
    columns << SalesColumns(kGroups, 50, 85);
    // LVL is the level column that statement() returns: 0 for a day row and 1 for the total row.
    setSummaryColumns(columns, QString(), QStringLiteral("LVL"));
    m_rgrGrid->setFooterVisible(false);
}

QString TfrmEFS010::statement()
{
    // The day rows and the total row (level 1) sum the same columns; the total
    // exists only when there are lines, as a rollup gives it.
    const QString columns = SalesSums(kGroups, QStringLiteral("S.QTY"), QStringLiteral("S.AMT"), QStringLiteral("FM9,999,999,999"));
    // Both SELECTs share one column list, so day rows and the total line up under the same grid
    // columns. The inner joins in kLines keep out any line whose menu or type has no JB010MS or
    // JB020MS row, so such a line is missing from every column, the total included. ORDER BY 2, 1
    // sorts by LVL first, so every day row comes before the total. Within the day rows, the dashed
    // yyyy-mm-dd text sorts the same way the raw digits do.
    return QString::fromLatin1(kLines)
           + QStringLiteral("SELECT SUBSTR(S.SALE_DATE, 1, 4) || '-' || SUBSTR(S.SALE_DATE, 5, 2) || '-' || "
                            "SUBSTR(S.SALE_DATE, 7, 2) AS SALE_DATE, 0 AS LVL,\n       ")
           + columns + QStringLiteral("\n  FROM S GROUP BY S.SALE_DATE\nUNION ALL\nSELECT '총    계' AS SALE_DATE, 1 AS LVL,\n       ")
           + columns + QStringLiteral("\n  FROM S HAVING COUNT(*) > 0\n ORDER BY 2, 1");
}

bool TfrmEFS010::bbtSearchClick()
{
    // When ButtonUsable refuses, the search ends here with false and nothing is bound or run.
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // Only the two period names are bound; the place codes are written into the SQL text itself.
    setStatement(statement(), {{QStringLiteral("FROM_DATE"), fromDate()}, {QStringLiteral("TO_DATE"), toDate()}});
    return TfrmEZS010::bbtSearchClick();
}
