/*
 * Builds, once per process, a map from table name to its text columns. It reads the CREATE TABLE
 * statements of every .sql script under the schema resource directory, in file name order, with
 * two regular expressions.
 */
#include "TableColumns.h"
#include "UpperName.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using Tables = QHash<QString, QHash<QString, TextColumn>>;

Tables readSchema()
{
    // A table's body runs lazily to the first line that starts with ")" followed by ";", so the
    // closing parenthesis must begin a line.
    static const QRegularExpression table(QStringLiteral("CREATE\\s+TABLE\\s+(\\w+)\\s*\\((.*?)\\n\\s*\\)\\s*;"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    // Only lines that begin with a name followed by VARCHAR or CHAR and a width count. "APPLY_DATE
    // VARCHAR(8)" gives {8, true}, "GAME_NAME VARCHAR(100)" gives {100, false}; other types are
    // left out.
    static const QRegularExpression column(QStringLiteral("^\\s*(\\w+)\\s+(?:VARCHAR|CHAR)\\s*\\(\\s*(\\d+)\\s*\\)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    Tables tables;
    const QDir dir(QStringLiteral(":/server/schema"));
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString script = QString::fromUtf8(f.readAll());
        for (auto t = table.globalMatch(script); t.hasNext();) {
            const QRegularExpressionMatch tm = t.next();
            // A table with no text columns still gets an empty entry. A table created in two
            // scripts merges, and the later script wins per column.
            QHash<QString, TextColumn> &columns = tables[tm.captured(1).toUpper()];
            for (auto c = column.globalMatch(tm.captured(2)); c.hasNext();) {
                const QRegularExpressionMatch cm = c.next();
                const QString col = cm.captured(1).toUpper();
                const int bytes = cm.captured(2).toInt();
                columns.insert(col, {bytes, bytes == 8 && col.contains(QLatin1String("DATE"))});
            }
        }
    }
    return tables;
}

} // namespace

const QHash<QString, TextColumn> &TableColumns::of(const QString &table)
{
    static const Tables tables = readSchema();
    static const QHash<QString, TextColumn> none;
    const auto it = tables.constFind(upperName(table));
    // An unknown table gets a reference to one shared empty hash.
    return it == tables.cend() ? none : it.value();
}
