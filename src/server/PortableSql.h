#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Writing portable statements
// ---------------------------
// Every statement runs unchanged on SQLite and PostgreSQL and gives what the
// Oracle text it comes from gave. Keep a quoted statement word for word where
// both engines accept it; otherwise rewrite only what differs:
//
// - Optional filter "(X = :X OR :X IS NULL)": write it as it is. SqlQuery
//   types a parameter tested with IS [NOT] NULL itself, which PostgreSQL
//   cannot infer ("could not determine data type of parameter").
// - "A.X = B.X(+)": LEFT JOIN B ON A.X = B.X; a condition on B moves into ON.
// - GROUP BY ROLLUP(...) with GROUPING(...): Rollup below, one UNION ALL
//   branch per level and a level column instead of the grouping flags.
// - "a / b * 100": percent(a, b). Both engines divide integers as integers
//   (COUNT(*) / COUNT(*) is 0); the helper divides in double precision, gives
//   NULL for a zero whole, and ROUND(..., n) of it rounds alike on both.
// - "TRIM(x) IS NOT NULL": notBlank(x). Oracle turns a blank text into NULL,
//   the other engines keep ''.
// - A text column compared with a number ("DETAIL = 2", "CODE = :N" bound
//   as a number): compare texts in the stored form, "DETAIL = '02'" or
//   "DETAIL = TO_CHAR(:N, 'FM00')". PostgreSQL refuses text = numeric and
//   SQLite compares '02' with 2 as different.
// - "a || ':' || b" where a piece may be NULL: concat({...}) gives what Oracle
//   shows (":"), since || yields NULL on both engines. Where an empty value
//   should show nothing, say so: DECODE(a, NULL, NULL, a || ':' || b).
// - Every list statement ends in ORDER BY on its key, so rows come in the same
//   order everywhere; a nullable sort key says NULLS LAST (Oracle's order),
//   since SQLite puts NULLs first.
// - MINUS is EXCEPT; SYSDATE is SYSDATE(); dates are yyyymmdd texts, date
//   arithmetic is ADD_DAYS / DAYS_BETWEEN (OracleFunctions.h).
namespace PortableSql {

// part / whole * 100 in double precision; NULL when whole is 0 or NULL.
QString percent(const QString &part, const QString &whole);
// Oracle's "TRIM(x) IS NOT NULL": x holds more than blanks.
QString notBlank(const QString &expr);
// Joins texts as Oracle's || does: a NULL piece counts as empty.
QString concat(const QStringList &parts);

// GROUP BY ROLLUP as a UNION ALL of levels. Level 0 groups by every key, level
// 1 drops the last key (its subtotals), and so on up to the grand total (level
// = number of keys). A dropped key reads NULL. statement() orders the rows as
// a rollup reads: within each key its detail rows, then its subtotal.
//
//     Rollup r(QStringLiteral("FROM EB040DT WHERE RENT_DATE = :RENT_DATE"));
//     r.key(QStringLiteral("SUBSTR(RENT_TIME,1,2)"), QStringLiteral("HOUR"))
//      .key(QStringLiteral("EQUIP_GUBUN"), QStringLiteral("EQUIP_GUBUN"))
//      .measure(QStringLiteral("COUNT(*)"), QStringLiteral("RENT_COUNT"))
//      .upTo(1);                      // no grand total
//     r.statement();                  // LEVEL_NO, HOUR, EQUIP_GUBUN, RENT_COUNT
class Rollup
{
public:
    // "FROM ... WHERE ..." shared by every level.
    explicit Rollup(QString fromWhere);

    Rollup &key(const QString &expr, const QString &alias);
    Rollup &measure(const QString &aggregate, const QString &alias);
    // Name of the level column, LEVEL_NO by default.
    Rollup &levelColumn(const QString &alias);
    // Highest level produced; by default every level up to the grand total.
    Rollup &upTo(int level);

    // The UNION ALL of the levels: level column, keys, measures. No order.
    QString levels() const;
    // ORDER BY clause over the columns of levels(), qualified when the levels
    // are read as a named subquery ("LEVELS").
    QString orderBy(const QString &qualifier = {}) const;
    // levels() in rollup order.
    QString statement() const;

private:
    QString m_fromWhere;
    QList<QPair<QString, QString>> m_keys;
    QList<QPair<QString, QString>> m_measures;
    QString m_level = QStringLiteral("LEVEL_NO");
    int m_upTo = -1;
};

} // namespace PortableSql
