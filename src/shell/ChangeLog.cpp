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
    return QString::number(state == 0 ? 1 : state);
}

void ChangeLog::send(StoredProc &proc, const std::function<void(const Entry &)> &execute)
{
    for (Entry &e : m_entries)
        e.refused = false;
    // New rows depend on nothing sent after them, so a run of them goes to the
    // procedure at once, which may save them with a few statements.
    QList<QHash<QString, QVariant>> pending;
    int firstPending = 0;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        try {
            proc.execBatch(pending);
        } catch (...) {
            m_entries[firstPending + std::max(proc.failedCall(), 0)].refused = true;
            throw;
        }
        pending.clear();
    };
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry entry = m_entries.at(i);
        for (int j = 0; j < m_fields.size(); ++j) {
            const QString param = QLatin1Char('A') + m_fields.at(j);
            if (proc.hasParam(param))
                proc.setParam(param, entry.cells.value(j));
        }
        if (proc.hasParam(QStringLiteral("AU_EMP_NO")))
            proc.setParam(QStringLiteral("AU_EMP_NO"), Login::EmpNo);
        if (proc.hasParam(QStringLiteral("AU_IP")))
            proc.setParam(QStringLiteral("AU_IP"), Login::LocalIP);
        if (proc.hasParam(QStringLiteral("AEDITSTATUS")))
            proc.setParam(QStringLiteral("AEDITSTATUS"), editStatus(entry.state));
        if (!execute && entry.state == 2) {
            if (pending.isEmpty())
                firstPending = i;
            pending.append(proc.inputs());
            continue;
        }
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
    flush();
}
