#pragma once
// What the benchmarks share: batched loading, the process's peak memory and
// the CPU time of a piece of work.
#include "Session.h"
#include "SqlQuery.h"
#include <QFile>
#include <QStringList>
#include <ctime>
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

// CPU time spent on a piece of work: this thread's, plus on a PostgreSQL server of
// this machine that of the backend serving the session (its scheduler time in
// /proc). Unlike the wall clock it hardly moves when other processes load the
// machine, which on a shared build host otherwise swamps the difference between
// the two forms.
class CpuClock
{
public:
    explicit CpuClock(Session &s)
    {
        if (!s.dialect().isPostgres()) {
            m_known = true;
            return;
        }
        const RowSet r = SqlQuery::select(s, QStringLiteral("SELECT pg_backend_pid() AS PID"));
        QFile stat(QStringLiteral("/proc/%1/schedstat").arg(r.text(0, 0)));
        const bool local = QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("localhost"), QStringLiteral("::1")}.contains(
            qEnvironmentVariable("SPORTS_TEST_PG_HOST", QStringLiteral("localhost")));
        if (local && stat.open(QIODevice::ReadOnly)) {
            m_backend = stat.fileName();
            m_known = true;
        }
    }
    bool known() const { return m_known; }
    double nowMs() const
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        double ns = double(t.tv_sec) * 1e9 + double(t.tv_nsec);
        if (!m_backend.isEmpty()) {
            QFile stat(m_backend);
            if (stat.open(QIODevice::ReadOnly))
                ns += QString::fromLatin1(stat.readAll()).section(QLatin1Char(' '), 0, 0).toDouble();
        }
        return ns / 1e6;
    }

private:
    QString m_backend;
    bool m_known = false;
};
