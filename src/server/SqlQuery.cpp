/*
 * Runs SQL text with named (":NAME") and unnamed ("?") placeholders on either engine. setSql turns
 * the text into positional form once per distinct text and thread and records, for each "?", the
 * name or unnamed value that feeds it. run then binds those values in that order to a statement
 * the Session keeps prepared, retries once on a stale plan outside a transaction, and copies any
 * result rows into a RowSet with upper-case column names. Named values live in a hash that
 * survives setSql; unnamed values and the last result are reset by it.
 */
#include "SqlQuery.h"
#include "DbError.h"
#include "Session.h"
#include "UpperName.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <cmath>
#include <optional>

SqlQuery::SqlQuery(Session &session, const QString &sql) : m_session(session)
{
    if (!sql.isEmpty())
        setSql(sql);
}

// Copies the text character by character. Quoted texts, quoted names and both kinds of comment
// pass through untouched, so a ':' or '?' inside them is not a placeholder. Example: "A = :A AND
// (:B IS NULL OR B = :B)" becomes "A = ? AND (CAST(? AS VARCHAR) IS NULL OR B = ?)" with order A,
// B, B.
QString SqlQuery::positional(const QString &sql, QStringList *order)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    // "? IS NULL" alone gives PostgreSQL no type for the parameter.
    const auto placeholder = [&](int after) {
        // The pattern is tried on the text right after the placeholder and needs whitespace first.
        // So ":B IS NULL" and ":B IS NOT NULL" get the cast, while ":B=1" keeps a bare "?".
        static const QRegularExpression isTest(QStringLiteral("^\\s+IS\\s+(NOT\\s+)?NULL\\b"), QRegularExpression::CaseInsensitiveOption);
        out += isTest.match(QStringView(sql).mid(after)).hasMatch() ? QStringLiteral("CAST(? AS VARCHAR)") : QStringLiteral("?");
    };
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Literal or quoted identifier, with doubled quotes inside.
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    // A doubled quote stays inside the literal. An unclosed one runs to the end of
                    // the text; i then passes n and the loop ends.
                    if (j + 1 < n && sql.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // The newline itself is left for the next pass, which copies it as plain text.
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n
                   && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))
                   && (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
            // A name must start with a letter or '_' and follow a ':' that is not itself after a
            // ':'. So a cast such as "x::INT" and a ":1" stay plain text.
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            if (order)
                order->append(sql.mid(i + 1, j - i - 1).toUpper());
            placeholder(j);
            i = j;
        } else if (c == QLatin1Char('?')) {
            if (order)
                order->append(QString());
            placeholder(i + 1);
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

namespace {
struct Translated
{
    QString positional;
    QStringList order, distinct;
    qsizetype unnamed = 0;
};
} // namespace

void SqlQuery::setSql(const QString &sql)
{
    // A procedure in a save loop states the same few texts for every row; the
    // scan for placeholders is done once per text and thread (each desk's
    // connection lives in a thread of its own). A text built with literals
    // in it would grow the table without end, hence the bound.
    thread_local QHash<QString, Translated> cache;
    auto it = cache.constFind(sql);
    if (it == cache.cend()) {
        // A full table is emptied at once, not trimmed, and then refills from the texts in use.
        if (cache.size() >= 1024)
            cache.clear();
        Translated t;
        t.positional = positional(sql, &t.order);
        // Unnamed placeholders are only counted. Named ones enter distinct at their first
        // appearance, so order A, B, B gives distinct A, B.
        for (const QString &name : std::as_const(t.order))
            if (name.isEmpty())
                ++t.unnamed;
            else if (!t.distinct.contains(name))
                t.distinct << name;
        it = cache.insert(sql, t);
    }
    m_sql = sql;
    m_positional = it->positional;
    m_order = it->order;
    m_distinct = it->distinct;
    m_unnamedCount = it->unnamed;
    // Named values are kept, so values set earlier still apply to the new text. The unnamed values
    // are dropped, which means setValues must come after setSql.
    m_unnamed.clear();
    m_result = RowSet();
}

bool SqlQuery::hasParam(const QString &name) const
{
    // Only names in the current text count. setParam accepts any name, and a value for a name the
    // text lacks is kept but never bound.
    return m_distinct.contains(upperName(name));
}

void SqlQuery::setParam(const QString &name, const QVariant &value)
{
    m_values.insert(upperName(name), value);
}

QVariant SqlQuery::param(const QString &name) const
{
    return m_values.value(upperName(name));
}

bool SqlQuery::isParamSet(const QString &name) const
{
    return m_values.contains(upperName(name));
}

QStringList SqlQuery::unsetParams() const
{
    QStringList missing;
    for (const QString &name : m_distinct)
        if (!m_values.contains(name))
            missing << name;
    return missing;
}

void SqlQuery::clearParams()
{
    m_values.clear();
}

const RowSet &SqlQuery::open()
{
    run(true);
    return m_result;
}

int SqlQuery::exec()
{
    run(false);
    return m_affected;
}

namespace {
QVariant bindValue(const QVariant &v)
{
    // Both an unset value and an empty text bind as a NULL of string type, which gives the engine
    // a type for the NULL.
    if (!v.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return QVariant(QMetaType(QMetaType::QString)); // Oracle: '' is NULL
    return v;
}

QVariant normalise(const QVariant &v)
{
    if (v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::ULongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return static_cast<qlonglong>(d);
        return d;
    }
    default:
        return v;
    }
}
} // namespace

void SqlQuery::run(bool select)
{
    // All checks run before the engine is touched. Every distinct name needs a key in the value
    // hash, where a NULL value counts as set. The number of setValues entries must equal the
    // number of "?" exactly.
    const QStringList missing = unsetParams();
    if (!missing.isEmpty())
        throw DbError(QStringLiteral("No value for parameter '%1'").arg(missing.first()));
    if (m_unnamedCount != m_unnamed.size())
        throw DbError(QStringLiteral("%1 values for %2 unnamed placeholders").arg(m_unnamed.size()).arg(m_unnamedCount));
    if (!m_session.isOpen())
        throw DbError(QStringLiteral("not connected to the database"));
    // PostgreSQL cannot prepare every statement (DDL); without parameters there is
    // nothing to bind, and the text goes to the engine as it is.
    std::optional<QSqlQuery> once;
    QSqlQuery *q = nullptr;
    // An empty order means the text has no placeholders at all, named or unnamed.
    if (m_order.isEmpty()) {
        once.emplace(m_session.database());
        once->setForwardOnly(true);
        once->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        if (!once->exec(m_positional))
            throw dbErrorFrom(once->lastError());
        q = &*once;
    } else {
        for (int attempt = 0;; ++attempt) {
            // The session hands back the same kept statement for the same positional text, so
            // every SqlQuery with that text shares it; it is finished after each run.
            q = &m_session.prepared(m_positional);
            qsizetype next = 0;
            for (int i = 0; i < m_order.size(); ++i) {
                const QString &name = m_order.at(i);
                // next walks m_unnamed in step with the "?" marks; their count was checked above.
                q->bindValue(i, bindValue(name.isEmpty() ? m_unnamed.at(next++) : m_values.value(name)));
            }
            if (q->exec())
                break;
            const QSqlError error = q->lastError();
            q->finish();
            if (!Session::isStalePlan(error))
                throw dbErrorFrom(error);
            // The kept statement is dropped so that the next attempt prepares it afresh. There is
            // only one retry, and only outside a transaction; inside one, the error goes to the
            // caller.
            m_session.forget(m_positional);
            // Outside a transaction the refused run did nothing and can simply be repeated.
            if (attempt > 0 || m_session.inTransaction())
                throw dbErrorFrom(error);
        }
    }
    m_affected = 0;
    // A data-changing run, or open() on a statement that returns no rows, leaves an empty RowSet.
    if (!select || !q->isSelect()) {
        m_affected = q->numRowsAffected();
        m_result = RowSet();
        q->finish();
        return;
    }
    const QSqlRecord rec = q->record();
    QStringList fields;
    fields.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i).toUpper();
    // Rows go into one flat list, row after row: row r, column c sits at r * cols + c.
    QVector<QVariant> values;
    const int cols = int(fields.size());
    while (q->next())
        for (int c = 0; c < cols; ++c)
            values.append(normalise(q->value(c)));
    q->finish();
    m_result = RowSet(std::move(fields), std::move(values));
}

RowSet SqlQuery::select(Session &session, const QString &sql, const QVariantHash &params, const QVariantList &values)
{
    SqlQuery q(session, sql);
    // setValues must follow the constructor, because setSql, which the constructor calls, clears
    // the unnamed values.
    q.setValues(values);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    return q.open();
}

int SqlQuery::execute(Session &session, const QString &sql, const QVariantHash &params, const QVariantList &values)
{
    SqlQuery q(session, sql);
    q.setValues(values);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    return q.exec();
}
