/*
 * Builds the SQL text of the equipment rental and storage reports as plain strings and supplies
 * the code heads their name lookups bind to. Small helpers give the shared FROM and WHERE tails (a
 * rental day, a rental period, a storage period) and column expressions for dashed dates and pole
 * flags. Summary statements go through kindRollup, which wraps a tail in PortableSql::Rollup and
 * names the equipment kinds on the outer query. Statements that show code names build all their
 * columns with one CodeNames object and only then append that object's joins(); every :NAME in the
 * text has to be bound by the calling screen.
 */
#include "EBS000.h"
#include "CodeNames.h"
#include "PortableSql.h"

namespace EquipmentReports {

namespace {

// yyyymmdd shown as yyyy-mm-dd; an empty date stays empty.
QString dashed(const QString &column)
{
    // The alias is the part after the last dot, so "T2.SVRL_RENT_FROM_DATE" comes out as
    // SVRL_RENT_FROM_DATE and a bare column keeps its own name.
    const QString bare = column.section(QLatin1Char('.'), -1);
    // An eight-character value is cut 4-2-2 and joined with dashes; a NULL matches the first
    // DECODE branch and stays NULL.
    return QStringLiteral("DECODE(%1, NULL, NULL, SUBSTR(%1,1,4)||'-'||SUBSTR(%1,5,2)||'-'||SUBSTR(%1,7,2)) AS %2")
        .arg(column, bare);
}

// The two rollup levels over (first key, equipment kind), see the header.
// keyShown is the first key as the detail rows show it, written over
// LEVELS.FIRST_KEY; join may add a table to look it up.
QString kindRollup(const QString &keyExpr, const QString &keyShown, const QString &keyAlias, const QString &countName,
                   const QString &count, const QString &fromWhere, const QString &join = {})
{
    // Level 0 groups by first key and kind, level 1 (upTo) by first key alone, and the level lands
    // in EQUIP_GUBUN_INDEX. The kind name comes from a LEFT JOIN, so a kind code missing from
    // ZX010MS still keeps its row, with an empty name. A non-empty join gets a trailing space so
    // the orderBy text does not run into it.
    PortableSql::Rollup levels(fromWhere);
    // FIRST_KEY and EQUIP_GUBUN are the names the outer SELECT reads through LEVELS; the measure
    // goes out as countName, e.g. RENT_COUNT or KEEP_COUNT.
    levels.levelColumn(QStringLiteral("EQUIP_GUBUN_INDEX"))
        .key(keyExpr, QStringLiteral("FIRST_KEY"))
        .key(QStringLiteral("EQUIP_GUBUN"), QStringLiteral("EQUIP_GUBUN"))
        .measure(count, countName)
        .upTo(1);
    // CASE rather than DECODE for the shown key: SQLite evaluates a function's
    // arguments before the call, so a subtotal row would look up the region of
    // its zip-code prefix only to drop it.
    return QStringLiteral(
               "SELECT LEVELS.EQUIP_GUBUN_INDEX, CASE WHEN LEVELS.EQUIP_GUBUN_INDEX = 1 THEN NULL ELSE %1 END AS %2, "
               "DECODE(LEVELS.EQUIP_GUBUN_INDEX, 0, KIND.DETAIL_NAME, '소계') "
               "AS EQUIP_GUBUN_NAME, LEVELS.%3 FROM ( %4 ) LEVELS "
               "LEFT JOIN ZX010MS KIND ON KIND.HEAD = :GC_EQUIP_GUBUN_CODE AND KIND.DETAIL = LEVELS.EQUIP_GUBUN %5")
        .arg(keyShown, keyAlias, countName, levels.levels(), join.isEmpty() ? QString() : join + QLatin1Char(' '))
        + levels.orderBy(QStringLiteral("LEVELS"));
}

// A NULL bound becomes '00000000' or '99999999', so that side of the period is open; RENT_DATE is
// compared as yyyymmdd text and BETWEEN keeps both bounds.
QString rentalPeriod()
{
    return QStringLiteral("FROM EB040DT WHERE RENT_DATE BETWEEN NVL(:RENT_DATE_FROM,'00000000') AND NVL(:RENT_DATE_TO,'99999999') "
                          "AND AREA_GUBUN = :AREA_GUBUN");
}

// joins goes straight before WHERE, so a non-empty value has to end in a space; the rollups pass
// none and name the kinds on their outer query.
QString rentalDay(const QString &joins = {})
{
    return QStringLiteral("FROM EB040DT ") + joins + QStringLiteral("WHERE RENT_DATE = :RENT_DATE AND AREA_GUBUN = :AREA_GUBUN");
}

QString storedInPeriod()
{
    return QStringLiteral("FROM EB050MS WHERE SEASON_GUBUN = :SEASON_GUBUN AND AREA_GUBUN = :AREA_GUBUN "
                          "AND IPGO_DATE BETWEEN NVL(:IPGO_DATE_FROM,'00000000') AND NVL(:IPGO_DATE_TO,'99999999')");
}

QString storedWithZip()
{
    return storedInPeriod() + QStringLiteral(" AND ZIP_CODE IS NOT NULL");
}

// Y and N become 유 and 무; any other value, NULL included, passes through, and the alias keeps the
// column name so POELS_YN on grid and print shows the text.
QString poles(const QString &column)
{
    return QStringLiteral("DECODE(%1, 'Y', '유', 'N', '무', %1) AS %1").arg(column);
}

} // namespace

// A function-local static, built on the first call and shared by reference. EBS100's filter combos
// name E0015, E0016, E0009 and E0021 directly, so a head changed here has to change there too.
const QVariantHash &codeHeads()
{
    static const QVariantHash heads{
        {QStringLiteral("GC_RENT_STAT_CODE"), QStringLiteral("E0012")},
        {QStringLiteral("GC_EQUIP_GUBUN_CODE"), QStringLiteral("E0009")},
        {QStringLiteral("GC_EQUIP_SIZE_GUBUN_CODE"), QStringLiteral("E0010")},
        {QStringLiteral("GC_SHOES_SIZE_CODE"), QStringLiteral("E0011")},
        {QStringLiteral("GC_TICKET_KIND_CODE"), QStringLiteral("I0005")},
        {QStringLiteral("GC_KEEP_KIND_GUBUN_CODE"), QStringLiteral("E0013")},
        {QStringLiteral("GC_KEEP_STAT_CODE"), QStringLiteral("E0015")},
        {QStringLiteral("GC_KEEP_GUBUN_CODE"), QStringLiteral("E0016")},
        {QStringLiteral("GC_EQUIP_NAME_GUBUN_CODE"), QStringLiteral("E0021")},
    };
    return heads;
}

// The ten-digit mask pads RENT_NO with zeros, e.g. 42 becomes 0000000042. Each optional condition
// ends in a space so the next clause follows it cleanly; a flag that is set adds a :NAME that then
// needs its value.
QString dailyRentals(bool byState, bool byTicketKind)
{
    CodeNames names;
    const QString columns = QStringLiteral("SELECT TO_CHAR(RENT_NO, 'FM0000000000') AS RENT_NO, RENT_SEQ, ")
        + names.name(QStringLiteral("GC_RENT_STAT_CODE"), QStringLiteral("RENT_STAT")) + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_EQUIP_GUBUN_CODE"), QStringLiteral("EQUIP_GUBUN"))
        + QStringLiteral(", EQUIP_NO, RENT_NAME, TEL_NO, HEIGHT, WEIGHT, ")
        + names.name(QStringLiteral("GC_SHOES_SIZE_CODE"), QStringLiteral("SHOES_SIZE")) + QStringLiteral(", BINDING, ")
        + names.name(QStringLiteral("GC_TICKET_KIND_CODE"), QStringLiteral("TICKET_KIND")) + QStringLiteral(", ")
        + dashed(QStringLiteral("SVRL_RENT_FROM_DATE")) + QStringLiteral(", ") + dashed(QStringLiteral("SVRL_RENT_TO_DATE"));
    QString sql = columns + QLatin1Char(' ') + rentalDay(names.joins()) + QLatin1Char(' ');
    if (byState)
        sql += QStringLiteral("AND RENT_STAT = :RENT_STAT ");
    if (byTicketKind)
        sql += QStringLiteral("AND TICKET_KIND = :TICKET_KIND ");
    return sql + QStringLiteral("ORDER BY EB040DT.RENT_NO, EB040DT.RENT_SEQ");
}

QString multiDayRentals()
{
    // Only the multi-day row holds the piece: a day rental of the same piece on
    // the same date, returned before it went out again, is not listed with it.
    CodeNames names;
    const QString columns = QStringLiteral("SELECT ") + names.name(QStringLiteral("GC_EQUIP_GUBUN_CODE"), QStringLiteral("T1.EQUIP_GUBUN"))
        + QStringLiteral(", T1.EQUIP_NO, ")
        + names.name(QStringLiteral("GC_EQUIP_SIZE_GUBUN_CODE"), QStringLiteral("T1.EQUIP_SIZE_GUBUN"))
        + QStringLiteral(", TO_CHAR(T2.RENT_NO, 'FM0000000000') AS RENT_NO, T2.RENT_NAME, T2.TEL_NO, ")
        + names.name(QStringLiteral("GC_TICKET_KIND_CODE"), QStringLiteral("T2.TICKET_KIND")) + QStringLiteral(", ")
        + dashed(QStringLiteral("T2.SVRL_RENT_FROM_DATE")) + QStringLiteral(", ") + dashed(QStringLiteral("T2.SVRL_RENT_TO_DATE"))
        + QStringLiteral(", T3.DEAL_NAME, ") + names.name(QStringLiteral("GC_KEEP_KIND_GUBUN_CODE"), QStringLiteral("T3.KEEP_KIND_GUBUN"));
    // A flagged piece (SVRL_RENT_YN 'Y') is matched to the rental row of its SVRL_FROM_DATE with
    // the same area, kind and number, and that row must have RENT_STAT 'S'; T3 is that rental's
    // header by date, area and number. All joins are inner, so a piece without such rows is not
    // listed.
    return columns
        + QStringLiteral(", T3.KEEP_BOX_NO "
                         "FROM EB020MS T1 JOIN EB040DT T2 ON T1.SVRL_FROM_DATE = T2.RENT_DATE AND T1.AREA_GUBUN = T2.AREA_GUBUN "
                         "AND T1.EQUIP_GUBUN = T2.EQUIP_GUBUN AND T1.EQUIP_NO = T2.EQUIP_NO "
                         "JOIN EB040MS T3 ON T2.RENT_DATE = T3.RENT_DATE AND T2.AREA_GUBUN = T3.AREA_GUBUN AND T2.RENT_NO = T3.RENT_NO ")
        + names.joins()
        + QStringLiteral("WHERE T1.AREA_GUBUN = :AREA_GUBUN AND T1.SVRL_RENT_YN = 'Y' AND T2.RENT_STAT = 'S' "
                         "ORDER BY T1.EQUIP_GUBUN, T1.EQUIP_NO");
}

// The first key is the first two characters of RENT_TIME; an hour '09' shows as '09:00 - 09:59' on
// its detail rows.
QString hourlyRentals()
{
    return kindRollup(QStringLiteral("SUBSTR(RENT_TIME,1,2)"),
                      QStringLiteral("LEVELS.FIRST_KEY || ':00 - ' || LEVELS.FIRST_KEY || ':59'"),
                      QStringLiteral("RENT_TIME"), QStringLiteral("RENT_COUNT"), QStringLiteral("COUNT(RENT_NO)"), rentalDay());
}

// Same tail as the rollup, so the grand total covers the same day and area as the rows.
QString hourlyRentalsTotal()
{
    return QStringLiteral("SELECT COUNT(*) AS TOT_COUNT ") + rentalDay();
}

// Grouped on the raw yyyymmdd RENT_DATE, so the keys sort as text; only the shown key is dashed.
QString periodRentals()
{
    return kindRollup(QStringLiteral("RENT_DATE"),
                      QStringLiteral("SUBSTR(LEVELS.FIRST_KEY,1,4) ||'-'|| SUBSTR(LEVELS.FIRST_KEY,5,2) ||'-'|| SUBSTR(LEVELS.FIRST_KEY,7,2)"),
                      QStringLiteral("RENT_DATE"), QStringLiteral("RENT_COUNT"), QStringLiteral("COUNT(RENT_NO)"), rentalPeriod());
}

QString periodRentalsTotal()
{
    return QStringLiteral("SELECT COUNT(*) AS TOT_COUNT ") + rentalPeriod();
}

// ZIP_CODE is shown split 3-3 with a dash. Each set filter flag adds a condition naming a :NAME,
// so the caller must bind exactly the values of the flags it sets.
QString storedItems(const StorageFilter &filter)
{
    CodeNames names;
    const QString columns = QStringLiteral("SELECT TO_CHAR(KEEP_NO, 'FM0000000000') AS KEEP_NO, ")
        + names.name(QStringLiteral("GC_KEEP_STAT_CODE"), QStringLiteral("KEEP_STAT")) + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_KEEP_GUBUN_CODE"), QStringLiteral("KEEP_GUBUN")) + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_EQUIP_GUBUN_CODE"), QStringLiteral("EQUIP_GUBUN")) + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_EQUIP_NAME_GUBUN_CODE"), QStringLiteral("EQUIP_NAME_GUBUN"))
        + QStringLiteral(", MEMBER_NO, KEEP_NAME, KEEP_BOX_NO, GUEST_NO, GUEST_NAME, EQUIP_NAME_ETC, NATIVE_NO, ")
        + poles(QStringLiteral("POELS_YN")) + QStringLiteral(", POELS_NAME, ") + dashed(QStringLiteral("IPGO_DATE"))
        + QStringLiteral(", ") + dashed(QStringLiteral("CHULGO_DATE"))
        + QStringLiteral(", DECODE(ZIP_CODE, NULL, NULL, SUBSTR(ZIP_CODE,1,3)||'-'||SUBSTR(ZIP_CODE,4,3)) AS ZIP_CODE, "
                         "ADDR1, ADDR2, MOBILE_NO, TEL_NO, REMARK, CONF_QUESTION, CONF_ANSWER FROM EB050MS ");
    QString sql = columns + names.joins() + QStringLiteral("WHERE SEASON_GUBUN = :SEASON_GUBUN AND AREA_GUBUN = :AREA_GUBUN ");
    if (filter.state)
        sql += QStringLiteral("AND KEEP_STAT = :KEEP_STAT ");
    if (filter.storageKind)
        sql += QStringLiteral("AND KEEP_GUBUN = :KEEP_GUBUN ");
    if (filter.equipKind)
        sql += QStringLiteral("AND EQUIP_GUBUN = :EQUIP_GUBUN ");
    if (filter.equipName)
        sql += QStringLiteral("AND EQUIP_NAME_GUBUN = :EQUIP_NAME_GUBUN ");
    if (filter.ownerName)
        sql += QStringLiteral("AND KEEP_NAME LIKE :KEEP_NAME ");
    return sql + QStringLiteral("ORDER BY EB050MS.KEEP_NO");
}

// CHULGO_DATE is compared as text, and a NULL release date never passes the < test, so such items
// are not listed; rows come oldest release first, then by storage number.
QString overdueItems()
{
    CodeNames names;
    const QString columns = QStringLiteral("SELECT TO_CHAR(KEEP_NO, 'FM0000000000') AS KEEP_NO, MEMBER_NO, KEEP_NAME, KEEP_BOX_NO, ")
        + names.name(QStringLiteral("GC_KEEP_GUBUN_CODE"), QStringLiteral("KEEP_GUBUN")) + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_EQUIP_GUBUN_CODE"), QStringLiteral("EQUIP_GUBUN")) + QStringLiteral(", ")
        + names.name(QStringLiteral("GC_EQUIP_NAME_GUBUN_CODE"), QStringLiteral("EQUIP_NAME_GUBUN"))
        + QStringLiteral(", EQUIP_NAME_ETC, NATIVE_NO, ") + poles(QStringLiteral("POELS_YN"))
        + QStringLiteral(", POELS_NAME, ") + dashed(QStringLiteral("IPGO_DATE")) + QStringLiteral(", ")
        + dashed(QStringLiteral("CHULGO_DATE"))
        + QStringLiteral(", MOBILE_NO FROM EB050MS ");
    return columns + names.joins()
        + QStringLiteral("WHERE AREA_GUBUN = :AREA_GUBUN AND CHULGO_DATE < :CHULGO_DATE "
                         "AND KEEP_STAT = :KEEP_STAT ORDER BY EB050MS.CHULGO_DATE, EB050MS.KEEP_NO");
}

// The storage-kind name is looked up on LEVELS.FIRST_KEY after grouping, so the CodeNames joins go
// to kindRollup's outer query, trimmed because kindRollup adds its own space. On subtotal rows
// kindRollup's CASE leaves KEEP_GUBUN_NAME NULL.
QString byStorageKind()
{
    CodeNames names;
    const QString keyName = names.expression(QStringLiteral("GC_KEEP_GUBUN_CODE"), QStringLiteral("LEVELS.FIRST_KEY"));
    return kindRollup(QStringLiteral("KEEP_GUBUN"), keyName, QStringLiteral("KEEP_GUBUN_NAME"), QStringLiteral("KEEP_COUNT"),
                      QStringLiteral("COUNT(KEEP_NO)"), storedInPeriod(), names.joins().trimmed());
}

QString byStorageKindTotal()
{
    return QStringLiteral("SELECT COUNT(*) AS TOT_COUNT ") + storedInPeriod();
}

QString byRegion()
{
    // One region per zip-code prefix (the first address pair in code order), so
    // that a prefix spread over several districts is counted once. A prefix the
    // zip-code table does not know is shown as it is rather than dropped, which
    // keeps the rows in step with the total.
    // The address is looked up for the few prefixes of the result only, through
    // the prefix index, rather than grouping the whole zip-code table per run.
    return kindRollup(QStringLiteral("SUBSTR(ZIP_CODE,1,3)"),
                      QStringLiteral("NVL((SELECT MIN(TRIM(COALESCE(ADDRESS1,'') || ' ' || COALESCE(ADDRESS2,''))) FROM ZX030MS "
                                     "WHERE SUBSTR(ZX030MS.ZIP_CODE,1,3) = LEVELS.FIRST_KEY), LEVELS.FIRST_KEY)"),
                      QStringLiteral("ADDRESS"), QStringLiteral("KEEP_COUNT"), QStringLiteral("COUNT(KEEP_NO)"), storedWithZip());
}

QString byRegionTotal()
{
    return QStringLiteral("SELECT COUNT(*) AS TOT_COUNT ") + storedWithZip();
}

} // namespace EquipmentReports

TfrmEBS000::TfrmEBS000(QWidget *parent) : TfrmEZS010(parent)
{
    setCodeHeads(EquipmentReports::codeHeads());
}

// EQUIP_GUBUN_INDEX is the column kindRollup selects first: 0 on detail rows, 1 on subtotals.
void TfrmEBS000::setSummaryColumns(const QVector<DataGridColumn> &columns, const QString &footerCaption)
{
    TfrmEZS010::setSummaryColumns(columns, footerCaption, QStringLiteral("EQUIP_GUBUN_INDEX"));
}
