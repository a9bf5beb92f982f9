#pragma once
#include "RowSet.h"
#include <QString>
#include <QVariantHash>

class Session;

// Statements that come from outside the program (report designs fetched from a
// report server) run through here: the text must be one SELECT, its values are
// always bound, and the connection cannot write while it runs.
namespace ReadOnlySelect {
// Empty when the text is one SELECT (or WITH ... SELECT) statement, otherwise the
// Korean reason it is refused. Comments and quoted texts are skipped, so a
// semicolon inside them does not count as a second statement.
QString refusal(const QString &sql);
// Runs the statement read-only with the named values (names the statement does
// not use are left out). Throws DbError when it is refused or the engine fails;
// the connection is writable again afterwards either way. Refused inside an
// open transaction, whose writes a read-only state could not cover.
RowSet select(Session &session, const QString &sql, const QVariantHash &values);
} // namespace ReadOnlySelect
