#pragma once
// What the benchmarks share: batched loading and the process's peak memory.
#include "Session.h"
#include <QStringList>
#include <sys/resource.h>

// Multi-row inserts in batches: far fewer round trips than one statement per row.
class Batch
{
public:
    Batch(Session &s, QString head) : m_session(s), m_head(std::move(head)) {}
    ~Batch() { flush(); }
    void add(const QString &values)
    {
        m_values << values;
        if (m_values.size() >= 500)
            flush();
    }
    void flush()
    {
        if (m_values.isEmpty())
            return;
        m_session.execute(m_head + m_values.join(QLatin1Char(',')));
        m_values.clear();
    }

private:
    Session &m_session;
    QString m_head;
    QStringList m_values;
};

inline long peakKb()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
