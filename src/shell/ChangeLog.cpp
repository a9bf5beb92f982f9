/*
 * Keeps the rows an entry screen still has to save and sends them through a stored procedure.
 * append() and put() log entries (put() by row key), and remove() forgets them. send() fills each
 * procedure parameter from an entry's cells, the signed-in employee, the workstation address and
 * the edit status. Consecutive new rows are batched when no executor is given. A failure marks the
 * responsible entry refused and rethrows, and the next append() for that key replaces it in place.
 */
#include "ChangeLog.h"
#include "ZZC000.h"
#include "StoredProc.h"
#include <algorithm>

QStringList ChangeLog::parameterNames() const
{
    QStringList names;
    for (const QString &field : m_fields)
        names << QLatin1Char('A') + field;
    names << QStringLiteral("AEDITSTATUS");
    return names;
}

// A refused entry with the same positive key is overwritten where it stands, so the correction
// keeps the failed entry's place in the send order. Entries that were not refused stay, and the
// row is logged a second time.
void ChangeLog::append(const QStringList &cells, int state, int key)
{
    if (key > 0)
        for (Entry &e : m_entries)
            if (e.key == key && e.refused) {
                e = Entry{cells, state, key, false};
                return;
            }
    m_entries.append(Entry{cells, state, key, false});
}

void ChangeLog::put(int key, const QStringList &cells, int state)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_entries[i] = Entry{cells, state, key, false};
    else
        m_entries.append(Entry{cells, state, key, false});
}

void ChangeLog::remove(int key)
{
    // Keys of 0 and below name no row; without this check every entry logged without a row (key 0)
    // would be dropped.
    if (key <= 0)
        return;
    m_entries.removeIf([key](const Entry &e) { return e.key == key; });
}

int ChangeLog::indexOf(int key) const
{
    if (key <= 0)
        return -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).key == key)
            return i;
    return -1;
}

QString ChangeLog::editStatus(int state)
{
    // State 0 goes as "1", and any other state as its own digit, e.g. 2 → "2", 3 → "3".
    return QString::number(state == 0 ? 1 : state);
}

void ChangeLog::send(StoredProc &proc, const std::function<void(const Entry &)> &execute)
{
    // Only the failure of this run stays marked; marks from an earlier send are cleared.
    for (Entry &e : m_entries)
        e.refused = false;
    // New rows depend on nothing sent after them, so a run of them goes to the
    // procedure at once, which may save them with a few statements.
    QList<QVariantList> pending;
    // Entry index of the first row in `pending`, so a failed batch call can be traced back to its
    // entry.
    int firstPending = 0;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        try {
            proc.execBatch(pending);
        } catch (...) {
            // E.g. a batch that began at entry 4 and failed on call 2 marks entry 6; a negative
            // call number marks the batch's first entry.
            m_entries[firstPending + std::max(proc.failedCall(), 0)].refused = true;
            throw;
        }
        pending.clear();
    };
    // Each field's parameter (-1: the procedure takes none), looked up once.
    QList<int> fieldParams;
    for (const QString &field : std::as_const(m_fields))
        fieldParams << proc.paramIndex(QLatin1Char('A') + field);
    const int empNo = proc.paramIndex(QStringLiteral("AU_EMP_NO"));
    const int ip = proc.paramIndex(QStringLiteral("AU_IP"));
    const int status = proc.paramIndex(QStringLiteral("AEDITSTATUS"));
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry entry = m_entries.at(i);
        for (int j = 0; j < fieldParams.size(); ++j)
            if (fieldParams.at(j) >= 0)
                proc.setParamAt(fieldParams.at(j), entry.cells.value(j));
        if (empNo >= 0)
            proc.setParamAt(empNo, Login::EmpNo);
        if (ip >= 0)
            proc.setParamAt(ip, Login::LocalIP);
        if (status >= 0)
            proc.setParamAt(status, editStatus(entry.state));
        // Only new rows sent through execProc are batched; proc.values() takes the parameters as
        // this entry set them.
        if (!execute && entry.state == 2) {
            if (pending.isEmpty())
                firstPending = i;
            pending.append(proc.values());
            continue;
        }
        // Any earlier new rows go out before this entry, so entries still reach the server in log
        // order.
        flush();
        try {
            if (execute)
                execute(entry);
            else
                proc.execProc();
        } catch (...) {
            m_entries[i].refused = true;
            throw;
        }
    }
    // A run of new rows at the end of the log is sent here.
    flush();
}
