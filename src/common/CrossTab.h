#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class RowSet;

// Counts of records per row value and column value for the statistics screens
// (hour by weekday, injury by month, age band by sex...). Rows and columns are
// the keys given, in their order (usually a code list). A record whose row key
// is not among them shows in no row but still counts in total(); one whose
// column key is unknown counts in its row's total but in no column. So row
// shares need not add up to 100, as the printed reports show them.
class CrossTab
{
public:
    CrossTab(QStringList rowKeys, QStringList columnKeys);

    void add(const QString &rowKey, const QString &columnKey, qlonglong count = 1);
    // Every row of a result: its row and column key fields, and the count
    // field when given (otherwise each result row is one record).
    void addRows(const RowSet &rows, const QString &rowField, const QString &columnField, const QString &countField = {});

    const QStringList &rowKeys() const { return m_rowKeys; }
    const QStringList &columnKeys() const { return m_columnKeys; }
    qlonglong count(int row, int column) const;
    qlonglong rowTotal(int row) const;
    qlonglong columnTotal(int column) const;
    qlonglong total() const { return m_total; }
    // Some column of the row counts anything (such rows are highlighted).
    bool rowHasCounts(int row) const;

    // part * 100 / whole in double precision, as PortableSql::percent computes
    // it in a statement; 0 for a zero whole.
    static double share(qlonglong part, qlonglong whole);

private:
    QStringList m_rowKeys;
    QStringList m_columnKeys;
    QHash<QString, int> m_rowIndex;
    QHash<QString, int> m_columnIndex;
    QVector<qlonglong> m_counts; // row-major, one per row and column
    QVector<qlonglong> m_rowTotals;
    QVector<qlonglong> m_columnTotals;
    qlonglong m_total = 0;
};

// How a count is shown with its share: count, opening text, the share rounded
// to the mask's decimals in the mask (Oracle TO_CHAR), closing text; for a zero
// whole the zero text stands in for the share. The default is the row-total
// form of the statistics grids, "3 (    42.86 %)".
struct ShareFormat
{
    QString open = QStringLiteral(" (");
    QString mask = QStringLiteral("99900.99");
    QString zero = QStringLiteral("  00.00");
    QString close = QStringLiteral(" %)");
};

// Gives on the client what TO_CHAR(ROUND(percent(count, whole), n), mask) gives
// in a statement on either engine.
QString ShareText(qlonglong count, qlonglong whole, const ShareFormat &format = {});
