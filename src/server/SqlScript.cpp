/*
 * Splits a script into statements and runs them in order through SqlQuery, adding the failing
 * statement's text to any error. split tracks whether it is in plain text, a quoted text, a quoted
 * name or a block comment, so that ';' ends a statement only in plain text.
 */
#include "SqlScript.h"
#include "DbError.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QFile>

QStringList SqlScript::split(const QString &script)
{
    QStringList out;
    QString current;
    // ';' ends a statement only outside texts, quoted names and comments.
    enum { Plain, Text, Name, Comment } state = Plain;
    const int n = int(script.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        switch (state) {
        case Plain:
            // A "--" comment is dropped up to its newline and replaced by one newline, so the
            // lines around it do not run together. Inside quotes, "--" is plain text.
            if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
                while (i < n && script.at(i) != QLatin1Char('\n'))
                    ++i;
                current += QLatin1Char('\n');
                continue;
            }
            if (c == QLatin1Char(';')) {
                // Empty pieces, such as the gap in ";;" or a stretch of "--" comments only, are
                // dropped.
                if (!current.trimmed().isEmpty())
                    out << current.trimmed();
                current.clear();
                continue;
            }
            if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                current += QLatin1String("/*");
                ++i;
                state = Comment;
                continue;
            }
            if (c == QLatin1Char('\''))
                state = Text;
            else if (c == QLatin1Char('"'))
                state = Name;
            break;
        case Text: // a doubled quote leaves and re-enters: same result
            if (c == QLatin1Char('\''))
                state = Plain;
            break;
        case Name:
            if (c == QLatin1Char('"'))
                state = Plain;
            break;
        case Comment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                current += c;
                current += next;
                ++i;
                state = Plain;
                continue;
            }
            break;
        }
        current += c;
    }
    // The last statement needs no closing ';'.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void SqlScript::run(Session &session, const QString &script)
{
    for (const QString &statement : split(script)) {
        try {
            // Each statement goes through SqlQuery. A ':' followed by a letter, or a '?', outside
            // quotes is therefore a placeholder and stops the script with a missing-value error.
            // No transaction is opened here.
            SqlQuery q(session, statement);
            q.exec();
        } catch (const DbError &e) {
            // Only the first 400 characters of the statement are added; the engine's SQL state is
            // passed on.
            throw DbError(e.message() + QStringLiteral("\n-- in statement:\n") + statement.left(400), e.sqlState());
        }
    }
}

void SqlScript::runResource(Session &session, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("script %1 is missing").arg(path));
    run(session, QString::fromUtf8(f.readAll()));
}
