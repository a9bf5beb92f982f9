/*
 * Builds the shared search fields of the ticket-sales screens: a period from two date pickers, and
 * a business-place code whose name is looked up in JA010MS each time the code changes. The getters
 * turn these into yyyyMMdd dates and a trimmed code, which salesValues bundles for the statements.
 * addViewer puts a ReportViewer where the grid was, and SalesSums and SalesColumns turn one
 * SalesGroup table into matching SQL sum expressions and grid columns.
 */
#include "EFS000.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "Pickers.h"
#include "ReportViewer.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

TfrmEFS000::TfrmEFS000(QWidget *parent) : TfrmEZS010(parent) {}

void TfrmEFS000::addPeriodPickers(const QString &caption)
{
    m_dtpFrom = todayPicker(QStringLiteral("dtpFrom"), caption);
    auto *tilde = new QLabel(QStringLiteral("∼"));
    tilde->setObjectName(QStringLiteral("lblTilde"));
    m_dtpTo = todayPicker(QStringLiteral("dtpTo"), caption);
    addLabeled(0, QStringLiteral("lblDate"), caption, {m_dtpFrom, tilde, m_dtpTo});
    // A change to either date emits periodChanged.
    connect(m_dtpFrom, &QDateEdit::dateChanged, this, &TfrmEFS000::periodChanged);
    connect(m_dtpTo, &QDateEdit::dateChanged, this, &TfrmEFS000::periodChanged);
}

void TfrmEFS000::addUpjang(int row, const QString &code)
{
    m_edtUpjang = new QLineEdit;
    m_edtUpjang->setObjectName(QStringLiteral("edt_Upjang_No"));
    // Codes are at most four characters long.
    m_edtUpjang->setMaxLength(4);
    m_edtUpjang->setFixedWidth(50);
    m_bbtUpjang = MakeLookupButton(QStringLiteral("bbt_Upjang_No"));
    m_wlbUpjang = new QLabel;
    m_wlbUpjang->setObjectName(QStringLiteral("wlb_Upjang_No"));
    m_wlbUpjang->setMinimumWidth(140);
    m_wlbUpjang->setFrameShape(QFrame::Panel);
    m_wlbUpjang->setFrameShadow(QFrame::Sunken);
    addLabeled(row, QStringLiteral("lblUpjang"), QStringLiteral("영업장 :"), {m_edtUpjang, m_bbtUpjang, m_wlbUpjang});
    connect(m_bbtUpjang, &QToolButton::clicked, this, &TfrmEFS000::pickUpjang);
    // Every text change, whether typed, picked or preset, looks up the name first and then emits
    // upjangChanged.
    connect(m_edtUpjang, &QLineEdit::textChanged, this, [this] {
        lookUpUpjang();
        Q_EMIT upjangChanged();
    });
    // The preset is set after the connection, so its name is looked up straight away.
    m_edtUpjang->setText(code);
}

void TfrmEFS000::pickUpjang()
{
    QString code = m_edtUpjang->text();
    QString name;
    // code goes in as the starting value and comes back with the pick; a cancelled pick changes
    // nothing.
    if (PickBusinessPlace(QStringLiteral("영업장 선택"), code, name)) {
        // setText sets off the lookup, which clears and re-reads the name; the next line then
        // overwrites it with the picker's name.
        m_edtUpjang->setText(code);
        m_wlbUpjang->setText(name);
    }
}

void TfrmEFS000::lookUpUpjang()
{
    // A code without a row leaves the name as read: empty.
    m_wlbUpjang->clear();
    // An empty code skips the query and leaves the name empty.
    if (m_edtUpjang->text().isEmpty())
        return;
    try {
        // Only the first matching row's UPJANG_NAME is used.
        const RowSet rows = SqlQuery::select(Db(), QStringLiteral("SELECT * FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"),
                                             {{QStringLiteral("UPJANG_CODE"), m_edtUpjang->text()}});
        if (!rows.isEmpty())
            m_wlbUpjang->setText(rows.text(0, QStringLiteral("UPJANG_NAME")));
    } catch (const DbError &e) {
        // A database error is shown to the user and the name stays empty.
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }
}

QString TfrmEFS000::fromDate() const
{
    // yyyyMMdd gives eight digits with the year first; a screen without pickers gets an empty
    // text.
    return m_dtpFrom ? m_dtpFrom->date().toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString TfrmEFS000::toDate() const
{
    return m_dtpTo ? m_dtpTo->date().toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString TfrmEFS000::upjangCode() const
{
    // Spaces around the typed code are dropped here, though the lookup queried the raw text.
    return m_edtUpjang ? m_edtUpjang->text().trimmed() : QString();
}

QVariantHash TfrmEFS000::salesValues() const
{
    return {{QStringLiteral("FROM_DATE"), fromDate()}, {QStringLiteral("TO_DATE"), toDate()}, {QStringLiteral("UPJANG_CODE"), upjangCode()}};
}

ReportViewer *TfrmEFS000::addViewer()
{
    m_viewer = new ReportViewer;
    // The viewer takes the splitter's first place, ahead of the hidden grid and the info panel.
    m_splSplitter->insertWidget(0, m_viewer);
    m_rgrGrid->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_bbtExcel), static_cast<QWidget *>(m_bbtPrint),
                       static_cast<QWidget *>(m_bbtPreview)})
        if (w)
            w->hide();
    return m_viewer;
}

bool TfrmEFS000::usable(const QAbstractButton *button) const
{
    return ButtonUsable(button, this);
}

void TfrmEFS000::showWindow(QWidget *window)
{
    // Qt::Window makes it a top-level window that this screen still owns; WA_DeleteOnClose frees
    // it on close, and each press makes a fresh one.
    window->setParent(this, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

DataGridColumn TicketColumn(const QString &field, const QString &title, int width, const QStringList &groups,
                            Qt::Alignment alignment)
{
    DataGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.alignment = alignment;
    c.groups = groups;
    return c;
}

QString SalesSums(std::span<const SalesGroup> groups, const QString &qty, const QString &amt, const QString &format)
{
    QStringList sums;
    for (const SalesGroup &g : groups) {
        const QString lines = QString::fromLatin1(g.lines);
        // Example: lines "LINE_NO = 1", qty "QTY", format "999,999" and field Q1 give
        // TO_CHAR(SUM(CASE WHEN LINE_NO = 1 THEN QTY ELSE 0 END), '999,999') AS Q1; the amount
        // entry follows with amt and the group's amount field.
        sums << QStringLiteral("TO_CHAR(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), '%3') AS %4")
                    .arg(lines, qty, format, QString::fromLatin1(g.qty))
             << QStringLiteral("TO_CHAR(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), '%3') AS %4")
                    .arg(lines, amt, format, QString::fromLatin1(g.amt));
    }
    // The entries are joined by a comma and a line break, so the result fits into a SELECT list
    // with no trailing comma.
    return sums.join(QStringLiteral(",\n       "));
}

QVector<DataGridColumn> SalesColumns(std::span<const SalesGroup> groups, int qtyWidth, int amtWidth)
{
    QVector<DataGridColumn> columns;
    for (const SalesGroup &g : groups) {
        // Both columns of a group share its caption as their group heading, so 수량 and 판매금액 appear
        // side by side under it.
        const QString caption = QString::fromUtf16(g.caption);
        columns << TicketColumn(QString::fromLatin1(g.qty), QStringLiteral("수량"), qtyWidth, {caption})
                << TicketColumn(QString::fromLatin1(g.amt), QStringLiteral("판매금액"), amtWidth, {caption});
    }
    return columns;
}
