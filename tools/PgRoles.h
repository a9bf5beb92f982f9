#pragma once
#include <QString>

class Session;

// Login roles of a shared PostgreSQL database, so that desks never connect as the
// owner of the schema.
namespace PgRoles {

enum class Kind {
    Desk,   // reads and writes every table (the procedures run as the desk), owns nothing
    Report, // reads every table; its sessions are read-only
};

// Creates the role (or sets its password when it exists) and grants it what its
// kind needs on the database of the session, now and for tables made later by
// the session's user. The session must belong to the schema's owner. Role names
// and passwords are quoted by the server, never pasted. Throws DbError.
void grant(Session &owner, Kind kind, const QString &role, const QString &password);

} // namespace PgRoles
