#pragma once
#include <QString>

// Code names in report statements. Each code column joins the common code table
// on its key (LEFT JOIN, so a code the table lacks still gives its row) instead
// of a subquery in the select list: PostgreSQL runs such a subquery once per
// result row, while both engines turn the join into one key lookup or one hash
// of the head's few codes. Every report statement builds its names this way:
//
//     CodeNames names;
//     const QString columns = "SELECT " + names.name("GC_RENT_STAT_CODE", "EB040DT.RENT_STAT") + ", ...";
//     return columns + " FROM EB040DT " + names.joins() + "WHERE ...";
//
// joins() is read in a statement after the last name(): within one expression
// the operands of + are evaluated in no fixed order.
//
// The head is a statement parameter (":GC_..."), the column is qualified or
// unqualified as the statement needs. Over rows that are already grouped a few
// lookups cost nothing, but the join reads the same and keeps one pattern.
class CodeNames
{
public:
    // "CN<k>.DETAIL_NAME AS <column>_NAME" (or the alias given); its join is
    // added to joins().
    QString name(const QString &headParam, const QString &column, const QString &alias = {})
    {
        const QString bare = column.section(QLatin1Char('.'), -1);
        return expression(headParam, column) + QStringLiteral(" AS ")
            + (alias.isEmpty() ? bare + QStringLiteral("_NAME") : alias);
    }
    // The name alone, for use inside a larger expression.
    QString expression(const QString &headParam, const QString &column)
    {
        const QString table = QStringLiteral("CN%1").arg(++m_count);
        m_joins += QStringLiteral("LEFT JOIN ZX010MS %1 ON %1.HEAD = :%2 AND %1.DETAIL = %3 ").arg(table, headParam, column);
        return table + QStringLiteral(".DETAIL_NAME");
    }
    // The joins of every name so far, each followed by a space; they go right
    // after the statement's FROM tables.
    const QString &joins() const { return m_joins; }

private:
    QString m_joins;
    int m_count = 0;
};
