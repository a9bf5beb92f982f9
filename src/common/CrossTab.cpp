/*
 * Builds a count table over fixed row and column keys and formats a count with its percentage. The
 * constructor maps each key to its position and sizes a zeroed row-major grid plus row and column
 * totals. add and addRows then accumulate into them, and the readers return 0 for any position out
 * of range. ShareText turns a count and a whole into the text the statistics grids print, using
 * CrossTab::share and the mask's number of decimals.
 */
#include "CrossTab.h"
#include "OracleFunctions.h"
#include "RowSet.h"

CrossTab::CrossTab(QStringList rowKeys, QStringList columnKeys)
    : m_rowKeys(std::move(rowKeys)), m_columnKeys(std::move(columnKeys))
{
    // A key given twice maps to its later position, so the earlier row or column stays at zero.
    for (int i = 0; i < m_rowKeys.size(); ++i)
        m_rowIndex.insert(m_rowKeys.at(i), i);
    for (int i = 0; i < m_columnKeys.size(); ++i)
        m_columnIndex.insert(m_columnKeys.at(i), i);
    // One cell per row and column: 3 rows by 4 columns give 12 cells, all 0.
    m_counts.fill(0, m_rowKeys.size() * m_columnKeys.size());
    m_rowTotals.fill(0, m_rowKeys.size());
    m_columnTotals.fill(0, m_columnKeys.size());
}

void CrossTab::add(const QString &rowKey, const QString &columnKey, qlonglong count)
{
    m_total += count;
    // With row keys {M, F} and column keys {1, 2, 3}, add("F", "3") adds to cell 1*3+2 = 5, to row
    // total 1, to column total 2 and to the grand total. An unknown key skips only its own parts.
    const int row = m_rowIndex.value(rowKey, -1);
    const int column = m_columnIndex.value(columnKey, -1);
    if (row >= 0)
        m_rowTotals[row] += count;
    if (column >= 0)
        m_columnTotals[column] += count;
    if (row >= 0 && column >= 0)
        m_counts[row * m_columnKeys.size() + column] += count;
}

void CrossTab::addRows(const RowSet &rows, const QString &rowField, const QString &columnField, const QString &countField)
{
    const int r = rows.fieldIndex(rowField);
    const int c = rows.fieldIndex(columnField);
    // An empty or unknown count field makes each result row count as 1. An unknown key field gives
    // an empty key, which reaches a row or column only if an empty key was given.
    const int n = countField.isEmpty() ? -1 : rows.fieldIndex(countField);
    for (int i = 0; i < rows.rowCount(); ++i)
        add(r < 0 ? QString() : rows.text(i, r), c < 0 ? QString() : rows.text(i, c),
            n < 0 ? 1 : rows.value(i, n).toLongLong());
}

qlonglong CrossTab::count(int row, int column) const
{
    if (row < 0 || row >= m_rowKeys.size() || column < 0 || column >= m_columnKeys.size())
        return 0;
    return m_counts.at(row * m_columnKeys.size() + column);
}

qlonglong CrossTab::rowTotal(int row) const
{
    return row >= 0 && row < m_rowTotals.size() ? m_rowTotals.at(row) : 0;
}

qlonglong CrossTab::columnTotal(int column) const
{
    return column >= 0 && column < m_columnTotals.size() ? m_columnTotals.at(column) : 0;
}

bool CrossTab::rowHasCounts(int row) const
{
    for (int c = 0; c < m_columnKeys.size(); ++c)
        if (count(row, c) != 0)
            return true;
    return false;
}

// 3 of 7 gives 42.857... The product is taken in double, so large counts cannot overflow the
// integer type.
double CrossTab::share(qlonglong part, qlonglong whole)
{
    return whole == 0 ? 0.0 : double(part) * 100 / double(whole);
}

QString ShareText(qlonglong count, qlonglong whole, const ShareFormat &format)
{
    QString shown = format.zero;
    if (whole != 0) {
        const int dot = format.mask.indexOf(QLatin1Char('.'));
        // The decimals are the mask characters after its dot: "99900.99" has its dot at index 5 of
        // 8 characters, so 2.
        const int decimals = dot < 0 ? 0 : int(format.mask.size()) - dot - 1;
        // 3 of 7 rounds 42.857... half away from zero to 42.86 before the mask formats it.
        shown = OracleFunctions::formatNumber(OracleFunctions::roundHalfAway(CrossTab::share(count, whole), decimals),
                                              format.mask);
    }
    // The count is always shown, even when the share falls back to the zero text.
    return QString::number(count) + format.open + shown + format.close;
}
