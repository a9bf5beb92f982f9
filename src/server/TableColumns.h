#pragma once
#include <QHash>
#include <QString>

// What the schema scripts say a text column holds: its width, which this
// system counts in CP949 bytes (SQLite ignores VARCHAR(n) and PostgreSQL counts
// characters, so neither engine keeps it), and whether it is a yyyymmdd date
// (a VARCHAR(8) whose name contains DATE).
struct TextColumn
{
    int bytes = 0;
    bool date = false;
};

namespace TableColumns {
// Text columns of a table by upper-case name; empty for a table the schema lacks.
// Read from the schema once, on first use, from any thread.
const QHash<QString, TextColumn> &of(const QString &table);
} // namespace TableColumns
