/*
 * Lists single sales lines of a business place, with two customer classes taken from the accept
 * number, the ticket name, adult/child and the member name, narrowed by three combos. The ticket
 * combo is filled once, on first show. The rate combo is filled then too, and again whenever the
 * period or place changes, but only after that first show, which m_filled records. Search binds
 * salesValues() plus the three combo texts. Print and preview send only the period and place, so
 * the combo filters do not reach the report.
 */
#include "EFS070.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EFH030.h"
#include "FormHelpers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QComboBox>
#include <QPushButton>

namespace {
QComboBox *combo(const char *name, int width)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setFixedWidth(width);
    return c;
}
} // namespace

TfrmEFS070::TfrmEFS070(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS070"));
    setWindowTitle(QStringLiteral("고객구분별 매출 내역"));
    addPeriodPickers();
    addUpjang(0, QStringLiteral("5003"));
    m_cboMemGubun = combo("cboMemGubun", 80);
    // The blank first entry means no class is chosen at the start; each text must equal a
    // MEM_GUBUN1 value of the statement to match anything.
    m_cboMemGubun->addItems({QString(), QStringLiteral("회원"), QStringLiteral("단체"), QStringLiteral("일반")});
    addLabeled(1, QStringLiteral("lblMemGubun"), QStringLiteral("고객구분 :"), {m_cboMemGubun});
    m_cboTicket = combo("cboTicket", 120);
    addLabeled(1, QStringLiteral("lblTicket"), QStringLiteral("권종구분 :"), {m_cboTicket});
    m_cboDcRate = combo("cboDcRate", 70);
    addLabeled(1, QStringLiteral("lblDcRate"), QStringLiteral("DC율 :"), {m_cboDcRate});
    // The rates on offer are those sold in the period at the place, so a change
    // of any of the three refills them.
    connect(this, &TfrmEFS000::periodChanged, this, [this] {
        // Before the first show m_filled is false and the change is ignored; showEvent fills the
        // rates at that point instead.
        if (m_filled)
            fillRates();
    });
    connect(this, &TfrmEFS000::upjangChanged, this, [this] {
        if (m_filled)
            fillRates();
    });
    m_rgrGrid->setColumns({
        TicketColumn(QStringLiteral("MEM_GUBUN1"), QStringLiteral("고객구분"), 70, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("MEM_GUBUN2"), QStringLiteral("고객세부구분"), 90, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("TICKET"), QStringLiteral("권종"), 100, {}, Qt::AlignLeft),
        TicketColumn(QStringLiteral("SALE_DATE"), QStringLiteral("매출일자"), 80, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장명"), 110, {}, Qt::AlignLeft),
        TicketColumn(QStringLiteral("POS_NO"), QStringLiteral("POS_NO"), 55, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("BILL_NO"), QStringLiteral("BILL_NO"), 70, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("DAESO"), QStringLiteral("대소구분"), 60, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("UNIT_AMT"), QStringLiteral("단가"), 80),
        TicketColumn(QStringLiteral("DC_RATE"), QStringLiteral("DC율"), 50),
        TicketColumn(QStringLiteral("SALE_QTY"), QStringLiteral("수량"), 50),
        TicketColumn(QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"), 90),
        TicketColumn(QStringLiteral("ACCEPT_MEMBER_NO"), QStringLiteral("고객우대번호"), 100, {}, Qt::AlignCenter),
        TicketColumn(QStringLiteral("MEMBER_NAME"), QStringLiteral("고객우대번호명"), 120, {}, Qt::AlignLeft),
    });
    // Columns 8 and 11 are UNIT_AMT and SALE_AMT in the list above and are made numbers with
    // thousands separators. Inserting a column before them would apply this to the wrong columns.
    for (int c : {8, 11}) {
        DataGridColumn col = m_rgrGrid->column(c);
        col.kind = DataGridColumn::Kind::Number;
        col.thousands = true;
        m_rgrGrid->setColumn(c, col);
    }
    m_rgrGrid->setFooterVisible(false);
}

void TfrmEFS070::showEvent(QShowEvent *event)
{
    TfrmEFS000::showEvent(event);
    // The fills run on the first show only; later shows keep the combos and the entries chosen in
    // them.
    if (m_filled)
        return;
    m_filled = true;
    fillTickets();
    fillRates();
}

void TfrmEFS070::fillTickets()
{
    m_cboTicket->clear();
    m_cboTicket->addItem(QString());
    try {
        // Only ticket kinds whose ITEM9 is 'Y' are offered, in DETAIL order. The names come from
        // the same HEAD as the statement's TICKET column, so a chosen name can match it.
        const RowSet rows = SqlQuery::select(
            Db(), QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0005' AND ITEM9 = 'Y' ORDER BY DETAIL"));
        for (int r = 0; r < rows.rowCount(); ++r)
            m_cboTicket->addItem(rows.text(r, 0));
    } catch (const DbError &e) {
        // If the query fails, the message is shown and the combo keeps only its blank entry.
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }
}

void TfrmEFS070::fillRates()
{
    // The text is saved before clear() so it can be chosen again. Example: with 30 chosen and a
    // new period selling only 0 and 50, findText gives -1, qMax turns that into 0, and the blank
    // entry is chosen.
    const QString chosen = m_cboDcRate->currentText();
    m_cboDcRate->clear();
    m_cboDcRate->addItem(QString());
    try {
        const RowSet rows = SqlQuery::select(
            Db(),
            QStringLiteral("SELECT DC_RATE FROM IA010MS WHERE SALE_DATE >= :FROM_DATE AND SALE_DATE <= :TO_DATE "
                           "AND UPJANG_CODE = :UPJANG_CODE GROUP BY DC_RATE ORDER BY DC_RATE"),
            {{QStringLiteral("FROM_DATE"), fromDate()},
             {QStringLiteral("TO_DATE"), toDate()},
             {QStringLiteral("UPJANG_CODE"), upjangCode()}});
        for (int r = 0; r < rows.rowCount(); ++r)
            m_cboDcRate->addItem(rows.text(r, 0));
    } catch (const DbError &e) {
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }
    // A rate still on offer stays chosen.
    m_cboDcRate->setCurrentIndex(qMax(0, m_cboDcRate->findText(chosen)));
}

QString TfrmEFS070::statement()
{
    // The inner select names the derived columns so the outer WHERE can filter on MEM_GUBUN1,
    // TICKET and DC_RATE. MEM_GUBUN2 tests its cases in order and the first match wins, so a
    // number starting with 6 is 시즌권 whatever else holds. Every join is LEFT, so a line without a
    // menu, place or member row still appears.
    return QStringLiteral(
        "SELECT X.* FROM (\n"
        "SELECT CASE SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) WHEN '00' THEN '회원' WHEN '41' THEN '단체'\n"
        "            WHEN '25' THEN '연합회' ELSE '일반' END AS MEM_GUBUN1,\n"
        "       CASE WHEN A.ACCEPT_MEMBER_NO IS NULL THEN '기타'\n"
        "            WHEN SUBSTR(A.ACCEPT_MEMBER_NO, 1, 1) = '6' THEN '시즌권'\n"
        "            WHEN SUBSTR(A.ACCEPT_MEMBER_NO, 1, 1) IN ('5', '7') THEN '쿠폰외'\n"
        "            WHEN SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) = '00' THEN '회원'\n"
        "            WHEN SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) = '25' THEN '연합회'\n"
        "            WHEN SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) = '41' THEN\n"
        "                 CASE WHEN F.MARKET_CODE = '024' THEN '캠프' ELSE '기타' END\n"
        "            WHEN G.BIRTH_DAY = 'CARD' THEN '카드'\n"
        "            WHEN G.BIRTH_DAY = '직원' THEN '직원할인'\n"
        "            ELSE '기타' END AS MEM_GUBUN2,\n"
        "       (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0005' AND DETAIL = A.TICKET_KIND) AS TICKET,\n"
        "       SUBSTR(A.SALE_DATE, 1, 4) || '-' || SUBSTR(A.SALE_DATE, 5, 2) || '-' || SUBSTR(A.SALE_DATE, 7, 2) AS SALE_DATE,\n"
        "       J.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.SEQ_NO,\n"
        "       CASE WHEN M.DS_CODE = '1' THEN '대인' ELSE '소인' END AS DAESO,\n"
        "       A.UNIT_AMT, A.DC_RATE, A.SALE_QTY, A.SALE_AMT, A.ACCEPT_MEMBER_NO, B.MEMBER_NAME,\n"
        "       A.SALE_DATE AS SORT_DATE\n"
        "  FROM IA010MS A\n"
        "  LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE\n"
        "  LEFT JOIN (SELECT MENU_CODE, MAX(DAESO_CODE) AS DS_CODE FROM JB010MS\n"
        "              WHERE UPJANG_CODE = :UPJANG_CODE GROUP BY MENU_CODE) M ON M.MENU_CODE = A.MENU_CODE\n"
        "  LEFT JOIN FA010MS F ON F.EVENT_NO = A.ACCEPT_MEMBER_NO\n"
        "  LEFT JOIN BA040MS G ON G.MEMBER_NO = A.ACCEPT_MEMBER_NO\n"
        "  LEFT JOIN BB010MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO\n"
        " WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.SALE_DATE >= :FROM_DATE AND A.SALE_DATE <= :TO_DATE) X\n"
        " WHERE (MEM_GUBUN1 = :MEM_GUBUN OR :MEM_GUBUN IS NULL) AND (TICKET = :TICKET OR :TICKET IS NULL)\n"
        "   AND (DC_RATE = :DC_RATE OR :DC_RATE IS NULL)\n"
        " ORDER BY X.SORT_DATE, X.POS_NO, X.BILL_NO, X.SEQ_NO");
}

bool TfrmEFS070::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // The combo texts go as they are: a blank choice is NULL and filters nothing.
    QVariantHash values = salesValues();
    values.insert(QStringLiteral("MEM_GUBUN"), m_cboMemGubun->currentText());
    values.insert(QStringLiteral("TICKET"), m_cboTicket->currentText());
    values.insert(QStringLiteral("DC_RATE"), m_cboDcRate->currentText());
    // statement() is static; each of :MEM_GUBUN, :TICKET and :DC_RATE appears twice in it and
    // takes the one value bound here.
    setStatement(statement(), values);
    return TfrmEZS010::bbtSearchClick();
}

QStringList TfrmEFS070::reportValues() const
{
    return {fromDate(), toDate(), upjangCode()};
}

bool TfrmEFS070::bbtPrintClick()
{
    return openReportWindow<TfrmEFH030>(m_bbtPrint, reportValues());
}

bool TfrmEFS070::bbtPreviewClick()
{
    return openReportWindow<TfrmEFH030>(m_bbtPreview, reportValues());
}
