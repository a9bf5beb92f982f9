#include "EFS020.h"
#include "DataGrid.h"
#include "FormHelpers.h"
#include <QLineEdit>
#include <QPushButton>

namespace {
// "일반" is what is left after members, day-ski packages and promoted groups.
const SalesGroup kGroups[] = {
    {u"일        반", "ILBAN_QTY", "ILBAN_AMT", "S.KEY NOT IN ('00', '42', '41')"},
    {u"회        원", "HWIWON_QTY", "HWIWON_AMT", "S.KEY = '00'"},
    {u"일일스키", "ILIL_QTY", "ILIL_AMT", "S.KEY = '42'"},
    {u"판촉단체", "DANCHE_QTY", "DANCHE_AMT", "S.KEY = '41'"},
    {u"총        계", "TOT_QTY", "TOT_AMT", "1 = 1"},
};

// Each line with the adult/child code of its menu (the highest per menu code of
// the place) and its class key: the first two characters of the accept number,
// for the two numbers of the ticket side's own accounts their ninth and tenth.
const char *const kLines =
    "WITH S AS (\n"
    "SELECT A.SALE_DATE, COALESCE(M.DAESO_CODE, 'Z') AS DAESO_CODE, A.SALE_QTY, A.SALE_AMT,\n"
    "       CASE WHEN A.ACCEPT_MEMBER_NO IN ('9100008077', '9100008078') THEN SUBSTR(A.ACCEPT_MEMBER_NO, 9, 2)\n"
    "            ELSE SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ' '), 1, 2) END AS KEY\n"
    "  FROM IA010MS A\n"
    "  LEFT JOIN (SELECT MENU_CODE, MAX(DAESO_CODE) AS DAESO_CODE FROM JB010MS\n"
    "              WHERE UPJANG_CODE = :UPJANG_CODE GROUP BY MENU_CODE) M ON M.MENU_CODE = A.MENU_CODE\n"
    " WHERE A.UPJANG_CODE = :UPJANG_CODE\n"
    "   AND A.SALE_DATE >= :FROM_DATE AND A.SALE_DATE <= :TO_DATE)\n";
} // namespace

TfrmEFS020::TfrmEFS020(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS020"));
    setWindowTitle(QStringLiteral("고객구분별 대소인별 판매 현황"));
    addPeriodPickers();
    addUpjang(0);
    m_bbtPrint->hide();
    m_bbtPreview->hide();
    QVector<DataGridColumn> columns {
        TicketColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 90, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("DAESO_NAME"), QStringLiteral("대소구분"), 70, {}, Qt::AlignCenter)};
    columns << SalesColumns(kGroups, 60, 100);
    setSummaryColumns(columns, QString(), QStringLiteral("LVL"));
    m_rgrGrid->setFooterVisible(false);
}

QString TfrmEFS020::statement()
{
    const QString columns = SalesSums(kGroups, QStringLiteral("S.SALE_QTY"), QStringLiteral("S.SALE_AMT"), QStringLiteral("FM9,999,999,999,999"));
    // The three levels of the rollup over (date, adult/child), each with its
    // level: 0 a class of a day, 1 the day, 2 the whole period. SORT_DATE keeps a
    // day's rows together and the grand total last.
    const QString dashed = QStringLiteral("SUBSTR(S.SALE_DATE, 1, 4) || '-' || SUBSTR(S.SALE_DATE, 5, 2) || '-' || SUBSTR(S.SALE_DATE, 7, 2)");
    const QString daeso = QStringLiteral("CASE S.DAESO_CODE WHEN '1' THEN '대    인' WHEN '2' THEN '소    인' "
                                         "ELSE '구분없슴' END");
    return QString::fromLatin1(kLines)
           + QStringLiteral("SELECT %1 AS SALE_DATE, %2 AS DAESO_NAME, 0 AS LVL, S.SALE_DATE AS SORT_DATE, "
                            "S.DAESO_CODE AS SORT_DAESO,\n       ").arg(dashed, daeso)
           + columns
           + QStringLiteral("\n  FROM S GROUP BY S.SALE_DATE, S.DAESO_CODE\nUNION ALL\n"
                            "SELECT '일    계' AS SALE_DATE, '' AS DAESO_NAME, 1 AS LVL, S.SALE_DATE AS SORT_DATE, "
                            "'~' AS SORT_DAESO,\n       ")
           + columns
           + QStringLiteral("\n  FROM S GROUP BY S.SALE_DATE\nUNION ALL\n"
                            "SELECT '총    계' AS SALE_DATE, '' AS DAESO_NAME, 2 AS LVL, '99999999' AS SORT_DATE, "
                            "'~' AS SORT_DAESO,\n       ")
           + columns + QStringLiteral("\n  FROM S HAVING COUNT(*) > 0\n ORDER BY 4, 3, 5");
}

bool TfrmEFS020::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    setStatement(statement(), salesValues());
    return TfrmEZS010::bbtSearchClick();
}
