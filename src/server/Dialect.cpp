/*
 * Builds each engine-specific SQL piece by testing isPostgres(), so callers ask the dialect for a
 * piece and never compare engines themselves.
 */
#include "Dialect.h"

QString Dialect::beginTransaction() const
{
    return isPostgres() ? QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED")
                        : QStringLiteral("BEGIN IMMEDIATE");
}

QString Dialect::beginReadOnly() const
{
    return isPostgres() ? QStringLiteral("BEGIN TRANSACTION READ ONLY") : QStringLiteral("PRAGMA query_only = ON");
}

QString Dialect::endReadOnly() const
{
    // Leaving read-only mode on PostgreSQL rolls back the read-only transaction, which could hold
    // no writes; on SQLite it only lifts query_only.
    return isPostgres() ? QStringLiteral("ROLLBACK") : QStringLiteral("PRAGMA query_only = OFF");
}

QString Dialect::forUpdate() const
{
    return isPostgres() ? QStringLiteral(" FOR UPDATE") : QString();
}

QString Dialect::binaryCollation() const
{
    return isPostgres() ? QStringLiteral(" COLLATE \"C\"") : QString();
}

bool Dialect::isTooManyConnections(const QString &message, const QString &sqlState)
{
    // Matches either the PostgreSQL SQLSTATE or any listed message fragment, so a driver that
    // passes no state still matches; the English fragments ignore case.
    return sqlState == QLatin1String("53300") || message.contains(QLatin1String("ORA-00018"))
        || message.contains(QLatin1String("ORA-00019"))
        || message.contains(QLatin1String("too many clients"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("too many connections"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("remaining connection slots"), Qt::CaseInsensitive);
}
