/*
 * Screens statements that come from outside the program and runs the accepted ones read-only.
 * bareText removes comments and blanks quoted parts, so refusal sees only SQL words and
 * punctuation. refusal accepts a single statement, with at most one trailing semicolon, that
 * begins with SELECT or WITH. select also refuses inside a transaction, binds only the parameters
 * the statement uses, gives unset ones empty text, and brackets the query with the dialect's
 * read-only begin and end statements.
 */
#include "ReadOnlySelect.h"
#include "DbError.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QRegularExpression>

namespace {
// The statement with comments removed and quoted texts and names blanked, so that
// only the SQL words and punctuation remain.
QString bareText(const QString &sql, bool *unterminated)
{
    QString out;
    out.reserve(sql.size());
    *unterminated = false;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c == u'-' && next == u'-') {
            while (i < n && sql.at(i) != u'\n')
                ++i;
            // The space keeps the tokens on either side of the comment apart. The newline itself
            // is consumed by the loop's increment.
            out += u' ';
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0) {
                *unterminated = true;
                // Returns what was built so far. refusal checks the flag before it uses the text.
                return out;
            }
            // Leaves i on the closing '/', which the loop's increment then steps past.
            i = end + 1;
            out += u' ';
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote inside stays part of the text.
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n) {
                    *unterminated = true;
                    return out;
                }
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j;
            // A quoted text or name becomes " x ", so a semicolon or keyword inside it is never
            // seen. In 'it''s' the doubled quote is skipped by j += 2.
            out += QStringLiteral(" x ");
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

QString ReadOnlySelect::refusal(const QString &sql)
{
    bool unterminated = false;
    QString bare = bareText(sql, &unterminated).trimmed();
    if (unterminated)
        return QStringLiteral("조회문의 따옴표나 주석이 닫히지 않았습니다.");
    // Only one trailing semicolon is dropped. Any semicolon still left then counts as a second
    // statement.
    if (bare.endsWith(u';'))
        bare = bare.chopped(1).trimmed();
    if (bare.isEmpty())
        return QStringLiteral("조회문이 비어 있습니다.");
    if (bare.contains(u';'))
        return QStringLiteral("조회문 하나에는 SELECT 문 하나만 쓸 수 있습니다.");
    // Splitting on whitespace and "(" finds the first word even in "(select 1)", which yields
    // SELECT.
    const QString first = bare.section(QRegularExpression(QStringLiteral("[\\s(]+")), 0, 0, QString::SectionSkipEmpty).toUpper();
    if (first != QLatin1String("SELECT") && first != QLatin1String("WITH"))
        return QStringLiteral("보고서 양식에는 SELECT 문만 쓸 수 있습니다.");
    return {};
}

RowSet ReadOnlySelect::select(Session &session, const QString &sql, const QVariantHash &values)
{
    const QString why = refusal(sql);
    if (!why.isEmpty())
        throw DbError(why);
    if (session.inTransaction())
        throw DbError(QStringLiteral("저장 중인 작업이 있어 보고서를 읽을 수 없습니다."));
    SqlQuery query(session, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (query.hasParam(it.key()))
            query.setParam(it.key(), it.value());
    // Every placeholder that the values left out is bound to an empty text, so none stays unbound.
    for (const QString &name : query.unsetParams())
        query.setParam(name, QString());

    session.execute(session.dialect().beginReadOnly());
    try {
        RowSet rows = query.open();
        session.execute(session.dialect().endReadOnly());
        return rows;
    } catch (...) {
        // Errors from the end statement are swallowed so that the query's own exception is the one
        // rethrown.
        try { session.execute(session.dialect().endReadOnly()); } catch (...) {}
        throw;
    }
}
