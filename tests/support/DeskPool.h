#pragma once
#include "DbError.h"
#include "Session.h"
#include <QString>
#include <QStringList>
#include <barrier>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

// Desks that are open the whole time, each on a connection of its own in a
// thread of its own, and meet at a barrier before every trial: what the main
// thread sets up before the barrier they all see, and what they did it reads
// after the second one. Each desk reaches the server a little apart, in a
// different order every time.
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
    // failure as "error: " and the message).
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
