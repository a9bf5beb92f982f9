/*
 * Lists a business place's sales per day, discount rate and ticket kind, with quantity and amount
 * columns for unclassed, adult, child and all lines. The grid's columns are set directly, with no
 * level column, so the result holds only grouped rows and no total row. Search binds salesValues()
 * to the statement. Print and preview both open the EFH030 report window with the period and the
 * place.
 */
#include "EFS030.h"
#include "DataGrid.h"
#include "EFH030.h"
#include "FormHelpers.h"
#include <QPushButton>

namespace {
const SalesGroup kGroups[] = {
    {u"구분없슴", "ZZ_QTY", "ZZ_AMT", "B.DS_CODE = 'Z'"},
    {u"대인", "DAE_QTY", "DAE_AMT", "B.DS_CODE = '1'"},
    {u"소인", "SO_QTY", "SO_AMT", "B.DS_CODE = '2'"},
    {u"합계", "TOT_QTY", "TOT_AMT", "1 = 1"},
};
} // namespace

TfrmEFS030::TfrmEFS030(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS030"));
    setWindowTitle(QStringLiteral("할인율 권종별 매출 현황"));
    addPeriodPickers();
    addUpjang(0, QStringLiteral("5001"));
    QVector<DataGridColumn> columns {
        TicketColumn(QStringLiteral("SALE_DATE"), QStringLiteral("매출일자"), 90, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("DC_RATE"), QStringLiteral("DC율"), 50),
        TicketColumn(QStringLiteral("TI_NAME"), QStringLiteral("권종"), 110, {}, Qt::AlignLeft)};
    // The amount columns the helper titles 판매금액 are retitled 매출금액, to match the 매출일자 date column.
    columns << SalesColumns(kGroups, 55, 95);
    for (DataGridColumn &c : columns)
        if (c.title == QLatin1String("판매금액"))
            c.title = QStringLiteral("매출금액");
    m_rgrGrid->setColumns(columns);
    m_rgrGrid->setFooterVisible(false);
}

// B is an inner join, so a line whose menu has no JB010MS row at the place is left out. Rows group
// by the raw yyyymmdd date, so the ORDER BY gives the same order as the dashed date shown.
QString TfrmEFS030::statement()
{
    // B: the ticket kind and adult/child code of each menu of the place (the
    // highest where a menu has several items).
    return QStringLiteral(
               "SELECT SUBSTR(A.SALE_DATE, 1, 4) || '-' || SUBSTR(A.SALE_DATE, 5, 2) || '-' || SUBSTR(A.SALE_DATE, 7, 2) "
               "AS SALE_DATE, A.DC_RATE,\n"
               "       (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0005' AND DETAIL = B.TI_KIND) AS TI_NAME,\n       ")
           + SalesSums(kGroups, QStringLiteral("A.SALE_QTY"), QStringLiteral("A.SALE_AMT"), QStringLiteral("FM9,999,999,999"))
           + QStringLiteral(
               "\n  FROM IA010MS A\n"
               "  JOIN (SELECT MENU_CODE, MAX(TICKET_KIND) AS TI_KIND, MAX(DAESO_CODE) AS DS_CODE FROM JB010MS\n"
               "         WHERE UPJANG_CODE = :UPJANG_CODE GROUP BY MENU_CODE) B ON B.MENU_CODE = A.MENU_CODE\n"
               " WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.SALE_DATE >= :FROM_DATE AND A.SALE_DATE <= :TO_DATE\n"
               " GROUP BY A.SALE_DATE, A.DC_RATE, B.TI_KIND\n"
               " ORDER BY A.SALE_DATE, A.DC_RATE, B.TI_KIND");
}

bool TfrmEFS030::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    setStatement(statement(), salesValues());
    return TfrmEZS010::bbtSearchClick();
}

QStringList TfrmEFS030::reportValues() const
{
    return {fromDate(), toDate(), upjangCode()};
}

bool TfrmEFS030::bbtPrintClick()
{
    // Print and preview open the same report with the same values; only the button passed differs.
    return openReportWindow<TfrmEFH030>(m_bbtPrint, reportValues());
}

bool TfrmEFS030::bbtPreviewClick()
{
    return openReportWindow<TfrmEFH030>(m_bbtPreview, reportValues());
}
