#pragma once
#include "DbError.h"
#include "ProcCatalog.h"
#include "Session.h"
#include "TestSupport.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <barrier>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

// Desks that are open the whole time, each on a connection of its own in a
// thread of its own, and meet at a barrier before every trial: what the main
// thread sets up before the barrier they all see, and what they did it reads
// after the second one. Each desk reaches the server up to 1.5 ms after the
// start, in a different order every trial.
class DeskPool
{
public:
    using Job = std::function<QString(int desk, Session &session, std::mt19937 &random)>;

    DeskPool(const ConnectionSettings &settings, int desks) : m_sync(desks + 1), m_results(desks)
    {
        for (int d = 0; d < desks; ++d)
            m_threads.emplace_back([this, settings, d] { run(settings, d); });
    }
    ~DeskPool()
    {
        m_job = nullptr;
        m_sync.arrive_and_wait();
        for (std::thread &t : m_threads)
            t.join();
    }

    // Runs job on every desk at once; returns what each desk answered (a
    // DbError thrown by the job is answered as "error: " + its message).
    QStringList runOnce(const Job &job)
    {
        m_job = job;
        m_sync.arrive_and_wait(); // start
        m_sync.arrive_and_wait(); // all done
        return QStringList(m_results.begin(), m_results.end());
    }

private:
    void run(const ConnectionSettings &settings, int desk)
    {
        std::mt19937 random(20260 + desk);
        std::unique_ptr<Session> session;
        QString openError;
        try {
            session = std::make_unique<Session>(settings);
            session->open();
        } catch (const DbError &e) {
            openError = QStringLiteral("connection: ") + e.message();
        }
        for (;;) {
            m_sync.arrive_and_wait();
            if (!m_job)
                return;
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
            try {
                m_results[desk] = openError.isEmpty() ? m_job(desk, *session, random) : openError;
            } catch (const DbError &e) {
                m_results[desk] = QStringLiteral("error: ") + e.message();
            }
            m_sync.arrive_and_wait();
        }
    }

    std::barrier<> m_sync;
    Job m_job;
    std::vector<QString> m_results;
    std::vector<std::thread> m_threads;
};

// Answers other than success ("") and the refusals the race may bring (each
// given by how its message begins): an engine error such as a deadlock would
// mean the desks are not queued in one order.
inline QStringList UnexpectedAnswers(const QStringList &answers, const QStringList &refusals)
{
    QStringList odd;
    for (const QString &a : answers)
        if (!a.isEmpty() && std::none_of(refusals.cbegin(), refusals.cend(), [&](const QString &r) { return a.startsWith(r); }))
            odd << a;
    return odd;
}

// One database and one set of desks per engine for a whole race test: made
// the first time a row of the engine starts (use() from init(), after the
// engine is fetched) and kept, since setting them up costs more than a race.
// setUp fills a new database before its desks connect; what it returns stays
// with the engine's resort (such as one number per desk).
class RaceResorts
{
public:
    using SetUp = std::function<QStringList(TestDatabase &db)>;

    RaceResorts(int desks, SetUp setUp = {}) : m_deskCount(desks), m_setUp(std::move(setUp)) {}
    ~RaceResorts() { clear(); }

    void use(const QString &engine)
    {
        Resort &r = m_resorts[engine];
        m_current = &r;
        if (r.db)
            return;
        ProcCatalog::instance(); // registered before any desk thread asks for it
        r.db = std::make_unique<TestDatabase>(engine);
        if (m_setUp)
            r.prepared = m_setUp(*r.db);
        r.desks = std::make_unique<DeskPool>(r.db->settings(), m_deskCount);
    }
    void clear()
    {
        for (auto &[engine, r] : m_resorts)
            r.desks.reset(); // the desks' connections go before their databases
        m_resorts.clear();
        m_current = nullptr;
    }

    Session &session() { return m_current->db->session(); }
    QStringList runOnce(const DeskPool::Job &job) { return m_current->desks->runOnce(job); }
    const QStringList &prepared() const { return m_current->prepared; }

private:
    struct Resort
    {
        std::unique_ptr<TestDatabase> db;
        std::unique_ptr<DeskPool> desks;
        QStringList prepared;
    };
    int m_deskCount;
    SetUp m_setUp;
    std::map<QString, Resort> m_resorts;
    Resort *m_current = nullptr;
};

// One call as a desk makes it, in a transaction of its own; the refusal's
// message, empty when it went through.
inline QString callAsDesk(Session &s, const QString &proc, const QVariantHash &params,
                          Transaction::Mode mode = Transaction::Partial)
{
    try {
        Transaction tx(s, mode);
        callProc(s, proc, params);
        tx.commit();
        return {};
    } catch (const DbError &e) {
        return e.message();
    }
}
