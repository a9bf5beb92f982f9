/*
 * Builds the SQL text of the three event reports and the shared lists behind them. Each function
 * returns a fresh statement with named placeholders, and the caller binds the values; the code
 * heads supply the :GC_ placeholders of the code-table joins. elements() is the one list of judged
 * techniques that judging() and the judging grid both walk, so their column names stay in step.
 */
#include "EDS000.h"

namespace EventReports {

const QVariantHash &codeHeads()
{
    // Static, so every caller shares one hash; the keys are the placeholder names used in the
    // joins below.
    static const QVariantHash heads{{QStringLiteral("GC_SLOPE_CODE"), QStringLiteral("E0006")},
                                    {QStringLiteral("GC_APPLY_CLASS_CODE"), QStringLiteral("E0026")}};
    return heads;
}

const QList<Element> &elements()
{
    // One spelling of the technique titles in grid, entry and print.
    static const QList<Element> list{{QStringLiteral("PFLUG_BOGEN"), QStringLiteral("프로그보겐")},
                                     {QStringLiteral("STEM_TURN"), QStringLiteral("슈템턴")},
                                     {QStringLiteral("PARALLEL_TURN"), QStringLiteral("페러렐턴")},
                                     {QStringLiteral("WEDERN_TURN"), QStringLiteral("웨데른턴")},
                                     {QStringLiteral("MIDDLE_TURN"), QStringLiteral("미들턴")},
                                     {QStringLiteral("GEN_DESCENT"), QStringLiteral("종합활강")}};
    return list;
}

QString competitions()
{
    return QStringLiteral(
        "SELECT T1.SEQ_NO, T1.GAME_NAME, T1.SOCIETY_NAME, T1.SOCIETY_REP, T1.TEL_NO, T1.GAME_CONTENT, T1.GAME_SCALE, "
        "T2.DETAIL_NAME AS SLOPE, TO_CHAR(T1.SLOPE_AMT,'FM9,999,999,999') AS SLOPE_AMT, T1.PROBLEM, T1.REMARK "
        "FROM ED010MS T1 LEFT JOIN ZX010MS T2 ON T2.HEAD = :GC_SLOPE_CODE AND T2.DETAIL = T1.SLOPE "
        "WHERE T1.GAME_DATE = :GAME_DATE ORDER BY T1.SEQ_NO");
}

QString applicants(ApplicantFilter filter)
{
    // split inserts a dash after the first head characters and keeps tail characters from position
    // head + 1; NULL stays NULL. For a zip code with 3,3, '123456' becomes '123-456'; the ID
    // number with 6,7 gives six characters, a dash and the next seven.
    const auto split = [](const QString &column, int head, int tail) {
        return QStringLiteral("DECODE(T1.%1, NULL, NULL, SUBSTR(T1.%1,1,%2) || '-' || SUBSTR(T1.%1,%3,%4)) AS %1")
            .arg(column)
            .arg(head)
            .arg(head + 1)
            .arg(tail);
    };
    QString sql = QStringLiteral("SELECT T1.RECV_NO, DECODE(T1.APPLY_DATE, NULL, NULL, SUBSTR(T1.APPLY_DATE,1,4) || '-' || "
                                 "SUBSTR(T1.APPLY_DATE,5,2) || '-' || SUBSTR(T1.APPLY_DATE,7,2)) AS APPLY_DATE, "
                                 "T1.ENTRY_NAME_KOR, T1.ENTRY_NAME_CHI, T1.ENTRY_NAME_ENG, ")
        + split(QStringLiteral("ID_NO"), 6, 7) + QStringLiteral(", T1.SKI_SKILL, ") + split(QStringLiteral("HOME_ZIP_CODE"), 3, 3)
        + QStringLiteral(", T1.HOME_ADDR1, T1.HOME_ADDR2, T1.HOME_TEL_NO, T1.HOME_FAX_NO, ") + split(QStringLiteral("OFFICE_ZIP_CODE"), 3, 3)
        + QStringLiteral(", T1.OFFICE_ADDR1, T1.OFFICE_ADDR2, T1.OFFICE_TEL_NO, T1.OFFICE_FAX_NO, T1.MOBILE_NO, T1.EMAIL, "
                         "T2.DETAIL_NAME AS APPLY_CLASS, TO_CHAR(T1.APPLY_AMT,'FM9,999,999,999') AS APPLY_AMT "
                         "FROM ED020MS T1 LEFT JOIN ZX010MS T2 ON T2.HEAD = :GC_APPLY_CLASS_CODE AND T2.DETAIL = T1.APPLY_CLASS "
                         "WHERE T1.SEASON_GUBUN = :SEASON_GUBUN");
    switch (filter) {
    case ApplicantFilter::ReceiptNo:
        // An open bound comes in as NULL and NVL widens it to 0 or 999999, so one condition serves
        // a range that is open at either end.
        sql += QStringLiteral(" AND T1.RECV_NO BETWEEN NVL(:RECV_NO_FROM,0) AND NVL(:RECV_NO_TO,999999)");
        break;
    case ApplicantFilter::Name:
        // No wildcards are added here; the caller passes the pattern with them already in place.
        sql += QStringLiteral(" AND T1.ENTRY_NAME_KOR LIKE :ENTRY_NAME_KOR");
        break;
    case ApplicantFilter::ApplyDate:
        // Dates are yyyymmdd strings, so '00000000' and '99999999' bracket any date, and text
        // order equals date order.
        sql += QStringLiteral(" AND T1.APPLY_DATE BETWEEN NVL(:APPLY_DATE_FROM,'00000000') AND NVL(:APPLY_DATE_TO,'99999999')");
        break;
    case ApplicantFilter::All:
        break;
    }
    return sql + QStringLiteral(" ORDER BY T1.RECV_NO");
}

QString judging()
{
    QStringList columns{QStringLiteral("T1.RECV_NO"), QStringLiteral("T2.ENTRY_NAME_KOR AS APPLY_NAME")};
    QStringList all;
    // For each examiner the columns come as EXAMINER_x, then the six scores in elements() order,
    // then x_SCORE, the same order that the print layout and the grid use.
    for (const char *x : {"A", "B", "C"}) {
        const QString letter = QLatin1String(x);
        columns << QStringLiteral("T1.EXAMINER_") + letter;
        QStringList scores;
        for (const Element &e : elements()) {
            scores << QStringLiteral("T1.%1_%2").arg(e.field, letter);
            columns << scores.last();
        }
        columns << QStringLiteral("( %1 ) AS %2_SCORE").arg(scores.join(QStringLiteral(" + ")), letter);
        // all gathers the eighteen score columns of the three examiners, so TOT_SCORE adds each
        // score once.
        all += scores;
    }
    const QString total = all.join(QStringLiteral(" + "));
    columns << QStringLiteral("( %1 ) AS TOT_SCORE").arg(total);
    // In double precision: both engines would divide the integer total as an
    // integer. The outer cast keeps 30 from reading "30.0" on one engine only.
    columns << QStringLiteral("CAST(ROUND(CAST(( %1 ) AS DOUBLE PRECISION) / 3, 1) AS DOUBLE PRECISION) AS AVG_SCORE").arg(total);
    // The WHERE joins the judging rows to their applications by season and receipt number, so a
    // judging row without a matching application is left out.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM ED020DT T1, ED020MS T2 WHERE T1.SEASON_GUBUN = :SEASON_GUBUN AND T1.EXAMINE_DATE = :EXAMINE_DATE "
                         "AND T1.RECV_NO BETWEEN NVL(:RECV_NO_FROM,0) AND NVL(:RECV_NO_TO,999999) "
                         "AND T1.SEASON_GUBUN = T2.SEASON_GUBUN AND T1.RECV_NO = T2.RECV_NO ORDER BY T1.RECV_NO");
}

} // namespace EventReports
