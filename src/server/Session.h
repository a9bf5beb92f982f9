#pragma once
#include "Dialect.h"
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QSqlError;
class QSqlQuery;

// Where a session connects to. An alias of databases.ini resolves to one of these.
struct ConnectionSettings
{
    Dialect::Engine engine = Dialect::Engine::Sqlite;
    QString file;      // SQLite database file
    QString host;      // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    QString password;
};

// One database connection with its dialect and transaction state. The client
// process owns exactly one (through the data module); tests open several to play
// several desks.
class Session
{
public:
    explicit Session(const ConnectionSettings &settings);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Throws DbError with the engine's message when the connection fails.
    void open();
    void close();
    bool isOpen() const;

    const Dialect &dialect() const { return m_dialect; }
    const ConnectionSettings &settings() const { return m_settings; }
    QSqlDatabase &database() { return m_db; }

    // Starts a transaction when none is active; returns true when it started one.
    // All or nothing: a failed procedure call is not undone on its own, the
    // transaction can only be rolled back (commit refuses).
    bool startTransaction(bool allOrNothing = false);
    bool inTransaction() const { return m_inTransaction; }
    bool isAllOrNothing() const { return m_inTransaction && m_allOrNothing; }
    // A call failed inside an all-or-nothing transaction and left part of its work.
    void markFailed() { m_failed = true; }
    void commit();
    void rollback();

    // Runs a statement without parameters (DDL, script lines). Throws DbError.
    // A schema change drops the prepared statements, so none runs on an old plan.
    void execute(const QString &sql);

    // The statement prepared for this text (positional placeholders), prepared on
    // first use and kept for the life of the connection: a procedure run in a
    // loop costs one round trip per statement instead of prepare, run and free.
    // Throws DbError when the engine refuses the text.
    QSqlQuery &prepared(const QString &positionalSql);
    // Drops a statement whose plan no longer fits the schema. Freeing it on the
    // server waits until no transaction is open.
    void forget(const QString &positionalSql);
    void forgetAll();
    int preparedCount() const { return int(m_prepared.size()); }
    // True for the engine's refusal to run a kept statement after a schema
    // change (PostgreSQL: the result type of a kept plan changed).
    static bool isStalePlan(const QSqlError &error);

    // One undo point inside the active transaction. Only callers that go on with
    // the transaction after a failure need one; a save that fails as a whole is
    // rolled back once instead.
    void savepoint();
    void releaseSavepoint();
    void rollbackToSavepoint();

    // Guarding rows this transaction has locked already, by a name of the
    // caller's choosing, so that a procedure called for every row of a save
    // takes its common lock once. Forgotten when the transaction ends or goes
    // back to an undo point (which gives up the locks taken after it).
    bool holdsGuard(const QString &guard) const { return m_inTransaction && m_guards.contains(guard); }
    void noteGuard(const QString &guard)
    {
        if (m_inTransaction)
            m_guards.insert(guard);
    }

private:
    void endTransaction();

    ConnectionSettings m_settings;
    Dialect m_dialect;
    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    bool m_allOrNothing = false;
    bool m_failed = false;
    QSet<QString> m_guards;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
    QStringList m_preparedOrder;                       // oldest first, for the size bound
    std::vector<std::shared_ptr<QSqlQuery>> m_retired; // freed when no transaction is open
};

// Commits explicitly; rolls back when it goes out of scope uncommitted. Joins a
// transaction that is already active without owning it.
class Transaction
{
public:
    enum Mode { Partial, AllOrNothing };
    explicit Transaction(Session &session, Mode mode = Partial)
        : m_session(session), m_owner(session.startTransaction(mode == AllOrNothing)) {}
    ~Transaction();
    void commit();
private:
    Session &m_session;
    bool m_owner;
    bool m_done = false;
};
