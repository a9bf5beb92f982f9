#pragma once
#include "EZS000.h"
#include "ZZP010.h" // CreateReport hands over a template
#include <QString>
#include <QStringList>
#include <QVariantHash>

class CodeCombo;
class DateEdit;
class MaskEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
struct DataGridColumn;

// Inquiry base of the report screens: search conditions laid out in rows of the
// search panel (area, "[전체]" code filters, season with its name, a period),
// the statement with its code heads, and for summary reports the yellow
// subtotal rows (a hidden level column, 1 on subtotals) and the total from a
// separate total statement into the footer and the template's qrlSum.
class TfrmEZS010 : public TfrmEZS000
{
    Q_OBJECT
public:
    explicit TfrmEZS010(QWidget *parent = nullptr);

    // The total of the last search (summary reports), "" before one.
    QString total() const { return m_total; }

protected:
    // A caption and its inputs at the end of a row of the search panel.
    QLabel *addLabeled(int row, const QString &labelName, const QString &caption, QList<QWidget *> inputs);
    // cboArea over E0017, first area chosen.
    CodeCombo *addArea(int row, const QString &caption = QStringLiteral("*지역구분"));
    // "[전체]" and then the code list; "[전체]" chosen.
    CodeCombo *addCodeFilter(int row, const QString &name, const QString &caption, const QString &head);
    // The chosen code, "" for "[전체]".
    static QString filterValue(const CodeCombo *combo);
    // dtpDate: the work date, SearchDate follows it.
    QDateEdit *addDatePicker(int row, const QString &caption);
    // edtSeason (two characters, upper case) with its lookup and name.
    void addSeason(int row);
    // wmeDateFrom "∼" wmeDateTo; empty bounds are open.
    void addPeriod(int row, const QString &caption);
    // A date picker on today, its messages under the label's caption.
    static DateEdit *todayPicker(const QString &name, const QString &caption);

    // Refuses, with the message and the focus on the field, a missing season or
    // one the code list does not know.
    bool checkSeason();
    // The first step of a season report's search: its button usable and the
    // season valid.
    bool seasonSearchUsable();
    // Refuses a bound that is given but no date.
    bool checkPeriod();
    QString season() const;
    QString seasonName() const;
    QString periodFrom() const;
    QString periodTo() const;
    // caption + ": " + from + "  ∼  " + to, "[전체]" for an open bound, dates
    // as yyyy-mm-dd.
    QString periodCondition() const;
    // The same with other words for open bounds ("[처음]", "[끝]"); dashed
    // false prints the dates as their eight digits.
    QString periodCondition(const QString &openFrom, const QString &openTo, bool dashed) const;
    // caption + ": " + the entry shown in the combo.
    QString comboCondition(const CodeCombo *combo) const;
    QString labelCaption(const QWidget *input) const;

    // A result column: shown with a width in pixels, hidden without.
    static DataGridColumn column(const QString &field, const QString &title, int width = 0,
                                 Qt::Alignment alignment = {});
    // Code-head parameters ("GC_..._CODE" -> head) bound wherever a statement uses them.
    void setCodeHeads(const QVariantHash &heads) { m_codeHeads = heads; }
    // Sets the screen's statement, its code heads and values.
    void setStatement(const QString &sql, const QVariantHash &values);

    // Summary grid: the shown columns, then the hidden level column (field
    // levelField, "1" on subtotal rows); subtotal rows yellow; the first
    // column's footer carries the caption.
    void setSummaryColumns(const QVector<DataGridColumn> &columns, const QString &footerCaption,
                           const QString &levelField);
    // Runs the total statement with the search's values into the footer of the
    // count column (the last shown one). Throws DbError.
    QString showTotal(const QString &totalSql);
    // The search of a summary report: its statement, then the total into the
    // footer (a failing total shows its error; the rows stay).
    bool searchWithTotal(const QString &sql, const QVariantHash &values, const QString &totalSql);
    // Runs the total statement again for a template's qrlSum; false (after the
    // error box) when it fails.
    bool putTotal(TfrmZZP010 &report, const QString &totalSql);
    // Before a search has opened a result there is nothing to print.
    bool canPrint();

    // The current row's details in panInfo beside the grid: per line a caption
    // (UTF-8) and the fields it shows, the non-empty ones joined by a space (an
    // address from its zip code and two lines). Value labels are "lblInfo_" +
    // the first field; they follow the current row.
    void addRowDetails(const QList<std::pair<const char *, QStringList>> &lines);
    void showRowDetails();

    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_edtSeason = nullptr;
    QToolButton *m_sbtSeason = nullptr;
    QLabel *m_wlbSeasonName = nullptr;
    MaskEdit *m_wmeDateFrom = nullptr;
    MaskEdit *m_wmeDateTo = nullptr;
    CodeCombo *m_cboArea = nullptr;
    // Where a season chosen in the list moves the focus; the area combo when unset.
    QWidget *m_seasonNext = nullptr;

private:
    void pickSeason();
    void lookUpSeason();

    QWidget *m_conditions = nullptr;
    QGridLayout *m_conditionLayout = nullptr;
    QList<int> m_rowFill;
    QString m_periodCaption;
    QString m_total;
    QVariantHash m_codeHeads;
    QList<QPair<QLabel *, QStringList>> m_rowDetails;
};
