#pragma once
#include "CrossTab.h"
#include "EZS010.h"
#include <QList>

class ReportChartView;

// One way of counting accidents: a row bucket from a code list (the hour of
// the accident, or the injury state) against column buckets of a second
// attribute (weekday, month, sex, age band). The screens of the family differ
// only in this description; the statement, footer, print and chart are built
// from it by TfrmAccidentCrossTab.
struct AccidentCrossTabLayout
{
    enum class Rows { Hour, InjuryState };

    // One column bucket: the grid and print field, its title, the condition
    // on EE010MS T1 (and the calendar T2) that puts an accident into it, its
    // grid width, and how its footer shows count and share.
    struct Column
    {
        QString field;
        QString title;
        QString condition;
        int width = 83;
        ShareFormat footer;
    };

    QString program;       // EES030
    QString caption;       // window title
    QString report;        // print template ID, EEP030
    QString reportTitle;
    QString rowTitle;      // grid title of the row label column
    QString reportRowTitle;
    Rows rows = Rows::Hour;
    bool calendar = false; // weekday buckets: the accident date joined to ZX020MS
    QString totalField;    // TIME_SUM_COUNT or STAT_SUM_COUNT
    QList<Column> columns;
    ShareFormat rowShare;  // the row total and its share of every accident in the range
    QString footerTotalZero;   // footer total when nothing was counted
    QString footerTotalSuffix; // after the footer total otherwise

    // The rows by hour (E0052) or by injury state (E0036), with their titles
    // and total field; the rest is the screen's.
    static AccidentCrossTabLayout byRows(Rows rows);

    // The row bucket's code field and its label field (TROB_TIME, TROB_TIME_NAME).
    QString rowField() const;
    QString rowNameField() const;

    // count + "(" (no blank) + the share in the three-digit mask + close: the footer's form,
    // and the row totals' of the members with narrow columns.
    static ShareFormat tightShare(const QString &zero, const QString &close = QStringLiteral("%)"));

    // The column sets. footer: each column's footer form by position.
    static QList<Column> weekdays(const ShareFormat &footer);
    static QList<Column> months(const QList<ShareFormat> &footers);
    static QList<Column> sexes(const ShareFormat &footer);
    static QList<Column> ageBands(const ShareFormat &footer);

    // Rows: every bucket of the code list with its counts, outer-joined so that
    // a bucket without accidents shows zeros. Shares are of every accident in
    // the range, so an accident outside any row bucket (an hour the list lacks)
    // still counts in them.
    QString statement() const;
    // One row: each column's count and share of the counted accidents, then
    // their total.
    QString footerStatement() const;
};

// count + open + share (or the zero text for a zero whole) + close, as
// ShareText gives it, computed by the statement on either engine.
QString ShareSql(const QString &count, const QString &whole, const ShareFormat &format);

// Base of the accident cross-tabulations: the accident date range, the grid of
// one row per bucket with rows that count anything in yellow, the footer of
// column totals, the chart of the row totals beside the grid, and the print
// through the family's template with the footer and chart under the table.
class TfrmAccidentCrossTab : public TfrmEZS010
{
    Q_OBJECT
public:
    TfrmAccidentCrossTab(AccidentCrossTabLayout layout, QWidget *parent = nullptr);

    bool bbtSearchClick() override;

    const AccidentCrossTabLayout &layout() const { return m_layout; }
    ReportChartView *chart() const { return m_chart; }

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    // Runs the footer statement with the search's values into the grid's
    // footer; its fields in order. Throws DbError.
    QStringList showFooter();

    AccidentCrossTabLayout m_layout;
    ReportChartView *m_chart = nullptr;
};
