#pragma once
#include <QString>
#include <QStringList>

// Season locker rules that the screens and the procedures both state in SQL.
namespace LockerRules {

// True (a condition) when the block aliased `block` (an EH010MS row) has its
// lockers: one of its location, zone and type within its own number range.
// Another block of the same kind does not count. Locker numbers are digits only,
// so they compare as numbers.
inline QString blockBatched(const QString &block)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM EH020MS L WHERE L.SEASON_YEAR = %1.SEASON_YEAR AND L.LOCATION = %1.LOCATION "
                          "AND L.AREA_ZONE = %1.AREA_ZONE AND L.LOCKER_TYPE = %1.LOCKER_TYPE "
                          "AND TO_NUMBER(L.LOCKER_NO) BETWEEN TO_NUMBER(%1.BEGINNING_NO) "
                          "AND TO_NUMBER(%1.BEGINNING_NO) + %1.LOCKER_QTY - 1)")
        .arg(block);
}

// The sale filter of the locker lists on the EH020MS row aliased `locker`, with
// the parameter :SALE_YN: empty lists every locker, "Y" the sold ones, "N" the
// unsold ones, "C" the unsold ones whose sale this season was cancelled (they
// have a penalty row), so that lockers given back can be found.
inline QString saleFilter(const QString &locker)
{
    return QStringLiteral("(:SALE_YN IS NULL OR (:SALE_YN = 'Y' AND NULLIF(%1.SALE_DATE, '') IS NOT NULL) "
                          "OR (:SALE_YN IN ('N', 'C') AND NULLIF(%1.SALE_DATE, '') IS NULL AND (:SALE_YN = 'N' "
                          "OR EXISTS (SELECT 1 FROM EH030MS P WHERE P.SEASON_YEAR = %1.SEASON_YEAR "
                          "AND P.LOCKER_NO = %1.LOCKER_NO))))")
        .arg(locker);
}

// The state of the EH020MS row aliased `locker` as one text: the time of its
// last write and whatever a sale, a cancel, a move or a key edit changes. The
// sales list reads it with each locker and sends it back with a change; the
// procedures compare it with the stored row under the row lock and refuse a
// change made on a locker that changed since it was read. The time alone would
// miss a second change within the same second.
inline QString rowStamp(const QString &locker)
{
    QStringList parts;
    for (const char *column : {"U_DATE", "SALE_DATE", "M_ID", "M_NAME", "M_IDNO", "M_TOPHONE", "PAY_CODE", "SALE_AMT",
                               "IPGUM_AMT", "IPGUM_YN", "ASSURANCE_AMT", "KEY_RECEIPT_DATE", "KEY_RESTORE_DATE", "USE_YN"})
        parts << QStringLiteral("COALESCE(%1.%2 || '', '')").arg(locker, QLatin1String(column));
    return QLatin1Char('(') + parts.join(QStringLiteral(" || '|' || ")) + QLatin1Char(')');
}

} // namespace LockerRules
