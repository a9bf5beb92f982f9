#pragma once
#include <QString>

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

} // namespace LockerRules
