/*
 * Builds SQL text fragments that run alike on SQLite and PostgreSQL: a double-precision
 * percentage, a not-blank test, a chain of two-argument CONCATs, and a replacement for GROUP BY
 * ROLLUP. Rollup gathers keys and measures through chained setters. levels() writes one SELECT per
 * level and joins them with UNION ALL. orderBy() sorts those rows so each group's detail rows come
 * before its subtotal, and statement() wraps levels() in a subquery named LEVELS ordered by
 * orderBy("LEVELS"). The expressions are pasted into the text exactly as given.
 */
#include "PortableSql.h"

namespace PortableSql {

QString percent(const QString &part, const QString &whole)
{
    // Multiplying first keeps the one rounding step in the division.
    return QStringLiteral("(CAST(%1 AS DOUBLE PRECISION) * 100 / NULLIF(%2, 0))").arg(part, whole);
}

QString notBlank(const QString &expr)
{
    return QStringLiteral("NULLIF(TRIM(%1), '') IS NOT NULL").arg(expr);
}

QString concat(const QStringList &parts)
{
    if (parts.isEmpty())
        return QStringLiteral("''");
    // Two arguments at a time: the two-argument CONCAT is the one both engines share.
    QString sql = parts.size() == 1 ? QStringLiteral("CONCAT(%1, '')").arg(parts.first()) : parts.first();
    for (int i = 1; i < parts.size(); ++i)
        sql = QStringLiteral("CONCAT(%1, %2)").arg(sql, parts.at(i));
    return sql;
}

Rollup::Rollup(QString fromWhere) : m_fromWhere(std::move(fromWhere)) {}

Rollup &Rollup::key(const QString &expr, const QString &alias)
{
    m_keys.append({expr, alias});
    return *this;
}

Rollup &Rollup::measure(const QString &aggregate, const QString &alias)
{
    m_measures.append({aggregate, alias});
    return *this;
}

Rollup &Rollup::levelColumn(const QString &alias)
{
    m_level = alias;
    return *this;
}

Rollup &Rollup::upTo(int level)
{
    m_upTo = level;
    return *this;
}

QString Rollup::levels() const
{
    const int keys = int(m_keys.size());
    // The default m_upTo of -1 means every level up to the grand total, and larger values are
    // capped at the key count. With two keys and upTo(1), only levels 0 and 1 are produced.
    const int top = m_upTo < 0 ? keys : qMin(m_upTo, keys);
    QStringList branches;
    for (int level = 0; level <= top; ++level) {
        // Level L groups by the first keys - L keys. With two keys, level 2 groups by nothing, has
        // no GROUP BY and yields the grand total row.
        const int grouped = keys - level;
        QStringList columns{QStringLiteral("%1 AS %2").arg(level).arg(m_level)};
        QStringList groupBy;
        for (int k = 0; k < keys; ++k) {
            if (k < grouped) {
                columns << QStringLiteral("%1 AS %2").arg(m_keys.at(k).first, m_keys.at(k).second);
                groupBy << m_keys.at(k).first;
            } else {
                columns << QStringLiteral("NULL AS %1").arg(m_keys.at(k).second);
            }
        }
        for (const auto &m : m_measures)
            columns << QStringLiteral("%1 AS %2").arg(m.first, m.second);
        QString branch = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QLatin1Char(' ') + m_fromWhere;
        if (!groupBy.isEmpty())
            branch += QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", "));
        branches << branch;
    }
    return branches.join(QStringLiteral(" UNION ALL "));
}

QString Rollup::orderBy(const QString &qualifier) const
{
    const QString q = qualifier.isEmpty() ? QString() : qualifier + QLatin1Char('.');
    const int keys = int(m_keys.size());
    // Before each key, a flag that puts the rows where that key is rolled up
    // after its detail rows; NULLS FIRST because SQLite and PostgreSQL disagree.
    QStringList terms;
    for (int k = 0; k < keys; ++k) {
        // With two keys, key 0's flag is LEVEL >= 2, which only the grand total meets, and key 1's
        // flag is LEVEL >= 1. Each HOUR's subtotal therefore sorts after its detail rows, and the
        // grand total sorts last. The final level term orders the rows that remain tied.
        terms << QStringLiteral("CASE WHEN %1%2 >= %3 THEN 1 ELSE 0 END").arg(q, m_level).arg(keys - k);
        terms << QStringLiteral("%1%2 NULLS FIRST").arg(q, m_keys.at(k).second);
    }
    terms << q + m_level;
    return QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
}

QString Rollup::statement() const
{
    // The qualifier passed to orderBy must equal the subquery alias written here.
    return QStringLiteral("SELECT * FROM (") + levels() + QStringLiteral(") LEVELS ") + orderBy(QStringLiteral("LEVELS"));
}

} // namespace PortableSql
