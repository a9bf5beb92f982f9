#pragma once
#include <QString>

// Copies of a live embedded database. Both run SQLite's online backup, so desks
// keep working while a copy is taken: the copy is the database as it stood at one
// moment (with WAL, writers are never blocked; the copy holds every transaction
// committed before the copy began).
namespace SqliteBackup {

// Writes a consistent copy of source to destination (replaced only once the copy
// is complete and passes the integrity check). Returns an empty string on
// success, else the reason in Korean with the engine's message.
QString backup(const QString &source, const QString &destination);

// Checks a copy: it opens, passes PRAGMA integrity_check and holds the client's
// tables. Empty on success, else the reason.
QString verify(const QString &copy);

// Puts a verified copy back into target. The target's current contents are kept
// first as keptAs (when not empty), so a wrong restore can be undone.
QString restore(const QString &copy, const QString &target, const QString &keptAs);

} // namespace SqliteBackup
