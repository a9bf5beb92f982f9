/*
 * Sets up a PostgreSQL login role with only the rights its kind needs. grant asks pg_roles whether
 * the role exists to choose ALTER or CREATE, has the server quote the role name, database name and
 * password, then runs a fixed order of revokes and grants on the database and the public schema.
 * Desk roles get read and write on tables and sequences, Report roles read only, both now and
 * through default privileges.
 */
#include "PgRoles.h"
#include "Session.h"
#include "SqlQuery.h"

namespace {

// Runs the named quoting function on a bound parameter and returns its one result; only the
// function name is pasted, and callers pass fixed ones.
QString quoted(Session &s, const char *function, const QString &value)
{
    return SqlQuery::select(s, QStringLiteral("SELECT %1(:V)").arg(QLatin1String(function)), {{QStringLiteral("V"), value}})
        .text(0, 0);
}

} // namespace

namespace PgRoles {

void grant(Session &s, Kind kind, const QString &role, const QString &password)
{
    const QString who = quoted(s, "quote_ident", role);
    const QString database = SqlQuery::select(s, QStringLiteral("SELECT quote_ident(current_database())")).text(0, 0);
    const bool exists = !SqlQuery::select(s, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = :R"),
                                          {{QStringLiteral("R"), role}})
                             .isEmpty();
    // quote_ident returns a lowercase name like desk1 unchanged but Desk as "Desk"; NOINHERIT
    // keeps the role from using rights of roles it belongs to.
    QString create = QStringLiteral("%1 ROLE %2 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOINHERIT")
                         .arg(exists ? QStringLiteral("ALTER") : QStringLiteral("CREATE"), who);
    // An empty password leaves an existing role's password unchanged.
    if (!password.isEmpty())
        create += QStringLiteral(" PASSWORD ") + quoted(s, "quote_literal", password);
    s.execute(create);

    // Databases made from an old template still let everyone create in public.
    s.execute(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
    s.execute(QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO %2").arg(database, who));
    s.execute(QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(who));
    if (kind == Kind::Desk) {
        s.execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1").arg(who));
        s.execute(QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO %1").arg(who));
        s.execute(QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO %1").arg(who));
        s.execute(QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO %1").arg(who));
        // Clears the read-only default left on a role that was earlier granted as Report.
        s.execute(QStringLiteral("ALTER ROLE %1 RESET default_transaction_read_only").arg(who));
    } else {
        // Writes are revoked first so a role moved from Desk to Report loses them.
        s.execute(QStringLiteral("REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON ALL TABLES IN SCHEMA public FROM %1").arg(who));
        s.execute(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(who));
        s.execute(QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO %1").arg(who));
        // Sessions of the role start read-only; ALTER ROLE SET applies to new connections.
        s.execute(QStringLiteral("ALTER ROLE %1 SET default_transaction_read_only = on").arg(who));
    }
}

} // namespace PgRoles
