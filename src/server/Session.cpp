/*
 * Owns one named Qt database connection per Session, to SQLite or PostgreSQL. open() configures
 * the engine, and close() and the destructor tear it down. Transaction state is kept in flags
 * rather than asked of the engine: startTransaction sets them, and commit and rollback clear them
 * through endTransaction before sending COMMIT or ROLLBACK. Prepared statements are cached by text
 * up to kMaxPrepared and evicted oldest first, and the whole cache is dropped whenever a
 * schema-changing statement runs. Queries dropped inside a transaction wait in m_retired until it
 * ends. Transaction rolls back on destruction unless commit() was called.
 */
#include "Session.h"
#include "DbError.h"
#include "OracleFunctions.h"
#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringView>

namespace {
// Enough for every statement of the screens and procedures; a text built with
// literals in it would otherwise grow the table without end.
constexpr int kMaxPrepared = 256;

// Qt keys connections by name, so each Session takes a distinct "sports-N" name from this shared
// atomic counter.
QAtomicInt s_connectionCounter;

bool changesSchema(const QString &sql)
{
    // Compares only the leading 6, 5 or 4 characters without regard to case, so " drop table" and
    // "Create index" both match.
    const QStringView head = QStringView(sql).trimmed().left(6);
    return head.compare(u"CREATE", Qt::CaseInsensitive) == 0 || head.left(5).compare(u"ALTER", Qt::CaseInsensitive) == 0
        || head.left(4).compare(u"DROP", Qt::CaseInsensitive) == 0;
}
} // namespace

DbError dbErrorFrom(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return DbError(text, error.nativeErrorCode());
}

Session::Session(const ConnectionSettings &settings)
    : m_settings(settings), m_dialect(settings.engine),
      m_connectionName(QStringLiteral("sports-%1").arg(s_connectionCounter.fetchAndAddRelaxed(1)))
{
}

Session::~Session()
{
    close();
    // Releases this handle before removeDatabase, which Qt expects once no QSqlDatabase copies
    // remain in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Session::open()
{
    if (isOpen())
        return;
    if (!m_db.isValid()) {
        m_db = QSqlDatabase::addDatabase(m_dialect.isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                         m_connectionName);
    }
    if (m_dialect.isPostgres()) {
        m_db.setHostName(m_settings.host);
        m_db.setPort(m_settings.port);
        m_db.setDatabaseName(m_settings.database);
        m_db.setUserName(m_settings.user);
        m_db.setPassword(m_settings.password);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=sports"));
    } else {
        if (m_settings.file.isEmpty())
            throw DbError(QStringLiteral("SQLite database file is not configured"));
        m_db.setDatabaseName(m_settings.file);
        // Several desks on one machine wait for each other's write lock.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    }
    if (!m_db.open())
        throw dbErrorFrom(m_db.lastError());
    // A freshly opened connection has no transaction, whatever the flags said before.
    m_inTransaction = false;
    if (m_dialect.isPostgres()) {
        execute(QStringLiteral("SET client_encoding TO 'UTF8'"));
    } else {
        execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        execute(QStringLiteral("PRAGMA foreign_keys=ON"));
        OracleFunctions::registerOnSqlite(m_db);
    }
}

void Session::close()
{
    if (m_db.isValid() && m_db.isOpen()) {
        if (m_inTransaction)
            rollback();
        // Finishes and drops the cached queries while the connection is still open.
        forgetAll();
        m_retired.clear();
        m_db.close();
    }
    m_inTransaction = false;
}

bool Session::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

bool Session::startTransaction(bool allOrNothing)
{
    // A start while one is already open changes nothing and reports false.
    if (m_inTransaction)
        return false;
    execute(m_dialect.beginTransaction());
    m_inTransaction = true;
    m_allOrNothing = allOrNothing;
    m_failed = false;
    m_guards.clear();
    return true;
}

void Session::endTransaction()
{
    m_guards.clear();
    m_inTransaction = false;
    m_allOrNothing = false;
    m_failed = false;
}

void Session::commit()
{
    if (!m_inTransaction)
        return;
    if (m_failed) {
        // Part of a failed call is still in the transaction: committing would keep it.
        endTransaction();
        try { execute(QStringLiteral("ROLLBACK")); } catch (...) {}
        m_retired.clear();
        throw DbError(QStringLiteral("a procedure call failed; the transaction was rolled back"));
    }
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // A failed commit leaves no usable transaction behind on either engine.
        endTransaction();
        try { execute(QStringLiteral("ROLLBACK")); } catch (...) {}
        m_retired.clear();
        throw;
    }
    endTransaction();
    m_retired.clear();
}

void Session::rollback()
{
    if (!m_inTransaction)
        return;
    endTransaction();
    try {
        execute(QStringLiteral("ROLLBACK"));
    } catch (...) {
        m_retired.clear();
        throw;
    }
    m_retired.clear();
}

void Session::savepoint()
{
    execute(QStringLiteral("SAVEPOINT sports_proc"));
}

void Session::releaseSavepoint()
{
    execute(QStringLiteral("RELEASE SAVEPOINT sports_proc"));
}

void Session::rollbackToSavepoint()
{
    m_guards.clear();
    execute(QStringLiteral("ROLLBACK TO SAVEPOINT sports_proc"));
}

void Session::execute(const QString &sql)
{
    if (!isOpen())
        throw DbError(QStringLiteral("not connected to the database"));
    // Clears the cache before the schema changes, so no cached statement outlives the schema it
    // was prepared against.
    if (changesSchema(sql))
        forgetAll();
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw dbErrorFrom(q.lastError());
}

QSqlQuery &Session::prepared(const QString &positionalSql)
{
    if (!isOpen())
        throw DbError(QStringLiteral("not connected to the database"));
    auto it = m_prepared.constFind(positionalSql);
    if (it != m_prepared.cend())
        return **it;
    auto q = std::make_shared<QSqlQuery>(m_db);
    q->setForwardOnly(true);
    // Numeric columns come back as double instead of as text of arbitrary precision.
    q->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q->prepare(positionalSql))
        throw dbErrorFrom(q->lastError());
    // Eviction happens only after a successful prepare. With 256 cached statements, the 257th
    // distinct text evicts the first one prepared.
    if (m_prepared.size() >= kMaxPrepared)
        forget(m_preparedOrder.first());
    m_prepared.insert(positionalSql, q);
    m_preparedOrder.append(positionalSql);
    return *q;
}

void Session::forget(const QString &positionalSql)
{
    auto q = m_prepared.take(positionalSql);
    if (!q)
        return;
    m_preparedOrder.removeOne(positionalSql);
    // Outside a transaction, the cache's reference is released when q goes out of scope here.
    q->finish();
    // On PostgreSQL freeing sends DEALLOCATE, which an aborted transaction refuses.
    if (m_inTransaction)
        m_retired.push_back(std::move(q));
}

void Session::forgetAll()
{
    const QStringList all = m_preparedOrder;
    for (const QString &sql : all)
        forget(sql);
}

bool Session::isStalePlan(const QSqlError &error)
{
    // SQLSTATE 0A000 with "cached plan" in the text is how PostgreSQL reports a prepared plan
    // invalidated by a schema change.
    return error.nativeErrorCode() == QLatin1String("0A000")
        && error.databaseText().contains(QLatin1String("cached plan"), Qt::CaseInsensitive);
}

Transaction::~Transaction()
{
    // Rolls back only a transaction this guard owns and has not committed. Errors are swallowed
    // because a destructor must not throw.
    if (m_owner && !m_done) {
        try { m_session.rollback(); } catch (...) {}
    }
}

void Transaction::commit()
{
    // Set before committing, so a commit that throws, having already rolled back in
    // Session::commit, is not rolled back a second time by the destructor.
    m_done = true;
    if (m_owner)
        m_session.commit();
}
