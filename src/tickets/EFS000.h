#pragma once
#include "EZS010.h"
#include <QStringList>
#include <span>

class DateEdit;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QToolButton;
class ReportViewer;

// Base of the ticket-sales inquiry screens: the sales period (FROM, TO: today
// when shown), the business-place code with its lookup and name, and for the
// screens that show finished reports a viewer in place of the grid.
class TfrmEFS000 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEFS000(QWidget *parent = nullptr);

    QString fromDate() const;
    QString toDate() const;
    QString upjangCode() const;
    // FROM_DATE, TO_DATE and UPJANG_CODE of the sales statements.
    QVariantHash salesValues() const;
    ReportViewer *viewer() const { return m_viewer; }

Q_SIGNALS:
    void periodChanged();
    void upjangChanged();

protected:
    // "판매일자 :" FROM "∼" TO on the first row of the search panel.
    void addPeriodPickers(const QString &caption = QStringLiteral("판매일자 :"));
    // edt_Upjang_No with bbt_Upjang_No and wlb_Upjang_No; `code` preset.
    void addUpjang(int row, const QString &code = {});
    // A report viewer where the grid was; the grid, export and the screen's own
    // print and preview go away (the viewer prints).
    ReportViewer *addViewer();
    // Each press of an usable button opens a new free-standing viewer window
    // with the values; false when the button ended silently.
    template <class Window>
    bool openReportWindow(const QAbstractButton *button, const QStringList &values)
    {
        if (!usable(button))
            return false;
        auto *window = new Window;
        window->setValues(values);
        showWindow(window);
        return true;
    }

    DateEdit *m_dtpFrom = nullptr;
    DateEdit *m_dtpTo = nullptr;
    QLineEdit *m_edtUpjang = nullptr;
    QToolButton *m_bbtUpjang = nullptr;
    QLabel *m_wlbUpjang = nullptr;

private:
    bool usable(const QAbstractButton *button) const;
    void showWindow(QWidget *window);
    void pickUpjang();
    void lookUpUpjang();
    ReportViewer *m_viewer = nullptr;
};

// A column group of the sales grids: its caption, the quantity and amount
// fields and the condition on the summed lines that it takes.
struct SalesGroup
{
    const char16_t *caption;
    const char *qty;
    const char *amt;
    const char *lines;
};
// "TO_CHAR(SUM(CASE WHEN <lines> THEN <qty> ELSE 0 END), <format>) AS <field>", and
// the same for the amount, for every group.
QString SalesSums(std::span<const SalesGroup> groups, const QString &qty, const QString &amt, const QString &format);
// The "수량" / "판매금액" columns of every group under its caption.
QVector<DataGridColumn> SalesColumns(std::span<const SalesGroup> groups, int qtyWidth, int amtWidth);

// Grid column of an amount or count shown as text by the statement.
DataGridColumn TicketColumn(const QString &field, const QString &title, int width, const QStringList &groups = {},
                            Qt::Alignment alignment = Qt::AlignRight);
