/*
 * Builds the SQL text of the school reports and a few shared parts of their search screens. Each
 * report function assembles a SELECT from helper fragments that reformat dates, resident numbers
 * and zip codes on the server. Each uses a fresh CodeNames to turn code columns into names, and
 * takes its filters as named parameters. codeHeads maps each code parameter to its code group, and
 * every TfrmECS000 screen installs it on construction. The partner count field list is shared with
 * the partner-lesson print layout, which depends on its order.
 */
#include "ECS000.h"
#include "CodeNames.h"
#include "ZZC000.h"
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace SchoolReports {

namespace {

// Parameter names of the code groups; they are passed to names.name to pick the group for a column
// and are keys in codeHeads.
const QString kSex = QStringLiteral("GC_SEX_CODE");
const QString kItem = QStringLiteral("GC_LECTURE_ITEM_CODE");
const QString kRec = QStringLiteral("GC_LECTURE_REC_CODE");
const QString kDetail = QStringLiteral("GC_LECTURE_DETAIL_CODE");
const QString kArea = QStringLiteral("GC_AREA_GUBUN_CODE");

// yyyymmdd as yyyy-mm-dd.
QString dashedDate(const QString &column, const QString &alias)
{
    // Splits digits 1-4, 5-6 and 7-8, e.g. 12345678 becomes 1234-56-78. Oracle's DECODE matches
    // NULL to NULL, so a null date stays null instead of becoming "--".
    return QStringLiteral("DECODE(%1, NULL, NULL, SUBSTR(%1,1,4) ||'-'|| SUBSTR(%1,5,2) ||'-'|| SUBSTR(%1,7,2)) AS %2")
        .arg(column, alias);
}

// A resident number as the personal-field function gives it, split 6-7.
QString idNumber(const QString &column, const QString &alias)
{
    const QString personal = QStringLiteral("FN_ZA010MS_04(%1)").arg(column);
    // Characters 1-6 and 7-13 of the function's result, e.g. 1234567890123 becomes 123456-7890123;
    // a null result stays null.
    return QStringLiteral("DECODE(%1, NULL, NULL, SUBSTR(%1,1,6) ||'-'|| SUBSTR(%1,7,7)) AS %2").arg(personal, alias);
}

QString zipCode(const QString &column, const QString &alias)
{
    // Six digits split 3-3, e.g. 123456 becomes 123-456; a null code stays null.
    return QStringLiteral("DECODE(%1, NULL, NULL, SUBSTR(%1,1,3) ||'-'|| SUBSTR(%1,4,3)) AS %2").arg(column, alias);
}

// Team and grade names from the personnel code table, joined like the common codes.
QString personnelJoins(const QString &table)
{
    // The group numbers come from the :GC_TEAM_CODE and :GC_LECTURER_GUBUN parameters, two keys
    // that codeHeads lists. LEFT JOIN keeps a row whose team or grade has no code entry, with a
    // null name.
    return QStringLiteral("LEFT JOIN ZX900DT PT ON PT.GRP_NO = :GC_TEAM_CODE AND PT.CODE_NO = %1.TEAM "
                          "LEFT JOIN ZX900DT PG ON PG.GRP_NO = :GC_LECTURER_GUBUN AND PG.CODE_NO = %1.LECTURER_GUBUN ")
        .arg(table);
}

QString period()
{
    // A null bound falls back to '00000000' or '99999999', so either end of the period can be left
    // open. The column is unqualified so callers can prefix it.
    return QStringLiteral("LECTURE_DATE BETWEEN NVL(:LECTURE_DATE_FROM,'00000000') AND NVL(:LECTURE_DATE_TO,'99999999')");
}

} // namespace

const QVariantHash &codeHeads()
{
    // Built once on first use and shared by every call.
    static const QVariantHash heads{
        {kSex, QStringLiteral("Z0008")},          {kItem, QStringLiteral("E0022")},
        {kRec, QStringLiteral("E0023")},          {kDetail, QStringLiteral("E0024")},
        {kArea, QStringLiteral("E0017")},         {QStringLiteral("GC_TEAM_CODE"), QStringLiteral("Q043")},
        {QStringLiteral("GC_LECTURER_GUBUN"), QStringLiteral("Q044")},
    };
    return heads;
}

QString clubTrainees()
{
    // Each query builds its own CodeNames, and all of its name() calls come before joins() on that
    // object.
    CodeNames names;
    const QString columns =
        QStringLiteral("SELECT TO_CHAR(T.LECTURE_NO, 'FM00000000') AS LECTURE_NO, T.MEMBER_NO, T.TRAINER_NAME, ")
        + dashedDate(QStringLiteral("T.ENTER_DATE"), QStringLiteral("ENTER_DATE")) + QStringLiteral(", ")
        + names.name(kSex, QStringLiteral("T.SEX"), QStringLiteral("SEX")) + QStringLiteral(", T.AGE, ")
        + idNumber(QStringLiteral("T.ID_NO"), QStringLiteral("ID_NO")) + QStringLiteral(", T.TEL_NO, T.MOBILE_NO, T.EMAIL, ")
        + names.name(kItem, QStringLiteral("T.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_GUBUN")) + QStringLiteral(", ")
        + names.name(kRec, QStringLiteral("T.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN"))
        + QStringLiteral(", T.LECTURER_EMP_NO, T.LECTURER_NAME");
    return columns + QStringLiteral(" FROM EC010MS T ") + names.joins()
        + QStringLiteral("WHERE T.SEASON_GUBUN = :SEASON_GUBUN "
                         "AND T.LECTURE_NO BETWEEN NVL(:LECTURE_NO_FROM,0) AND NVL(:LECTURE_NO_TO,99999999) "
                         "ORDER BY T.LECTURE_NO");
}

// The same base query for every filter; the filter only adds one condition on the receipt master,
// EC020MS.
QString schoolTrainees(TraineeFilter filter)
{
    CodeNames names;
    const QString columns =
        QStringLiteral("SELECT LPAD(T1.RECEIPT_NO, 10, '0') AS RECEIPT_NO, ")
        + dashedDate(QStringLiteral("T1.ENTER_DATE"), QStringLiteral("ENTER_DATE"))
        + QStringLiteral(", T1.RECEIPT_NAME, T2.RECEIPT_SEQ, T2.MEMBER_NO, T2.TRAINER_NAME, ")
        + names.name(kSex, QStringLiteral("T2.SEX"), QStringLiteral("SEX")) + QStringLiteral(", T2.AGE, ")
        + idNumber(QStringLiteral("T2.ID_NO"), QStringLiteral("ID_NO")) + QStringLiteral(", T2.TEL_NO, T2.MOBILE_NO, ")
        + names.name(kItem, QStringLiteral("T2.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_GUBUN")) + QStringLiteral(", ")
        + names.name(kRec, QStringLiteral("T2.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN")) + QStringLiteral(", ")
        + names.name(kDetail, QStringLiteral("T2.LECTURE_DETAIL_GUBUN"), QStringLiteral("LECTURE_DETAIL_GUBUN"))
        + QStringLiteral(", T2.LECTURER_EMP_NO, T2.LECTURER_NAME");
    QString sql = columns
        + QStringLiteral(" FROM EC020MS T1 JOIN EC020DT T2 ON T1.SEASON_GUBUN = T2.SEASON_GUBUN AND T1.RECEIPT_NO = T2.RECEIPT_NO ")
        + names.joins() + QStringLiteral("WHERE T1.SEASON_GUBUN = :SEASON_GUBUN");
    switch (filter) {
    case TraineeFilter::EnterDate:
        sql += QStringLiteral(" AND T1.ENTER_DATE BETWEEN NVL(:ENTER_DATE_FROM,'00000000') AND NVL(:ENTER_DATE_TO,'99999999')");
        break;
    case TraineeFilter::ReceiptNo:
        // Both sides are padded to 10 digits so string order follows numeric order, e.g. 99
        // becomes 0000000099, which sorts before 0000000100. A null bound falls back to 0 or ten
        // 9s.
        sql += QStringLiteral(" AND LPAD(T1.RECEIPT_NO, 10, '0') BETWEEN LPAD(NVL(:RECEIPT_NO_FROM,'0'), 10, '0') "
                              "AND LPAD(NVL(:RECEIPT_NO_TO,'9999999999'), 10, '0')");
        break;
    // All keeps only the season condition.
    case TraineeFilter::All:
        break;
    }
    // Rows come by receipt, then by the trainee's sequence within the receipt.
    return sql + QStringLiteral(" ORDER BY T1.RECEIPT_NO, T2.RECEIPT_SEQ");
}

QString assignments()
{
    CodeNames names;
    const QString columns =
        QStringLiteral("SELECT T.LECTURER_EMP_NO, T.LECTURER_NAME, PT.CODE_NAME AS TEAM_NAME, PG.CODE_NAME AS LECTURER_GUBUN_NAME, ")
        + names.name(kArea, QStringLiteral("T.AREA_GUBUN"), QStringLiteral("AREA_GUBUN")) + QStringLiteral(", ")
        + names.name(kDetail, QStringLiteral("T.LECTURE_DETAIL_GUBUN"), QStringLiteral("LECTURE_DETAIL_GUBUN")) + QStringLiteral(", ")
        + names.name(kItem, QStringLiteral("T.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_GUBUN")) + QStringLiteral(", ")
        + names.name(kRec, QStringLiteral("T.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN"))
        + QStringLiteral(", T.LECTURE_CNT, T.REMARK");
    // One day's assignments, ordered by instructor, then area, then lesson detail.
    return columns + QStringLiteral(" FROM EC030MS T ") + personnelJoins(QStringLiteral("T")) + names.joins()
        + QStringLiteral("WHERE T.LECTURE_DATE = :LECTURE_DATE ORDER BY T.LECTURER_EMP_NO, T.AREA_GUBUN, T.LECTURE_DETAIL_GUBUN");
}

QString attendance()
{
    CodeNames names;
    // Level 0 marks a detail row; each subtotal row below is level 1, so ordering by LEVEL_NO puts
    // every instructor's subtotal after that instructor's days.
    const QString detail =
        QStringLiteral("SELECT 0 AS LEVEL_NO, T.LECTURER_EMP_NO, T.LECTURE_DATE, T.AREA_GUBUN, T.LECTURE_DETAIL_GUBUN, "
                       "T.LECTURER_NAME, PT.CODE_NAME AS TEAM_NAME, PG.CODE_NAME AS LECTURER_GUBUN_NAME, ")
        + names.name(kArea, QStringLiteral("T.AREA_GUBUN"), QStringLiteral("AREA_GUBUN_NAME")) + QStringLiteral(", ")
        + names.name(kDetail, QStringLiteral("T.LECTURE_DETAIL_GUBUN"), QStringLiteral("LECTURE_DETAIL_GUBUN_NAME")) + QStringLiteral(", ")
        + names.name(kItem, QStringLiteral("T.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_GUBUN_NAME")) + QStringLiteral(", ")
        + names.name(kRec, QStringLiteral("T.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN_NAME"));
    // The T. prefix qualifies the LECTURE_DATE that period() starts with.
    const QString details = detail + QStringLiteral(" FROM EC030MS T ") + personnelJoins(QStringLiteral("T")) + names.joins()
        + QStringLiteral("WHERE T.") + period();
    // Matches the twelve detail columns by position: level 1, the instructor, eight NULLs, 소계 in
    // the lesson item name and the day count in the lesson receipt name. The count covers that
    // instructor's EC030MS rows in the same period.
    const QString subtotals =
        QStringLiteral("SELECT 1, LECTURER_EMP_NO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '소계', "
                       "TO_CHAR(COUNT(LECTURER_EMP_NO)) FROM EC030MS WHERE ")
        + period() + QStringLiteral(" GROUP BY LECTURER_EMP_NO");
    // Within an instructor the days come in order, the subtotal after them.
    return QStringLiteral("SELECT A.LEVEL_NO, A.LECTURER_EMP_NO, DECODE(A.LEVEL_NO, 1, ' ', A.LECTURER_EMP_NO) AS DIS_LECTURER_EMP_NO, "
                          "A.LECTURER_NAME, A.TEAM_NAME, A.LECTURER_GUBUN_NAME, A.AREA_GUBUN_NAME, A.LECTURE_DETAIL_GUBUN_NAME, "
                          "A.LECTURE_ITEM_GUBUN_NAME, A.LECTURE_REC_GUBUN_NAME FROM ( ")
        + details + QStringLiteral(" UNION ALL ") + subtotals
        + QStringLiteral(" ) A ORDER BY A.LECTURER_EMP_NO, A.LEVEL_NO, A.LECTURE_DATE, A.AREA_GUBUN, A.LECTURE_DETAIL_GUBUN");
}

// Single row, TOT_COUNT, counting every attendance row in the period, with the same bounds as the
// detail.
QString attendanceTotal()
{
    return QStringLiteral("SELECT COUNT(LECTURER_EMP_NO) AS TOT_COUNT FROM EC030MS WHERE ") + period();
}

QString reservations()
{
    CodeNames names;
    const QString columns = QStringLiteral("SELECT T.EMP_NO, T.EMP_NAME, ")
        + names.name(kItem, QStringLiteral("T.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_NAME")) + QStringLiteral(", ")
        + names.name(kRec, QStringLiteral("T.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_NAME")) + QStringLiteral(", ")
        + names.name(kDetail, QStringLiteral("T.LECTURE_DETAIL_GUBUN"), QStringLiteral("LECTURE_DETAIL_NAME"))
        + QStringLiteral(", T.YAEYAK_CNT, T.REMARK");
    // One day's reservations, ordered by the three lesson codes, then by employee.
    return columns + QStringLiteral(" FROM EC050MS T ") + names.joins()
        + QStringLiteral("WHERE T.YAEYAK_DATE = :YAEYAK_DATE "
                         "ORDER BY T.LECTURE_ITEM_GUBUN, T.LECTURE_REC_GUBUN, T.LECTURE_DETAIL_GUBUN, T.EMP_NO");
}

QString privateLessons()
{
    CodeNames names;
    // FM drops the leading blanks, e.g. 1234567 prints as 1,234,567.
    const QString columns = QStringLiteral("SELECT T.SEQ_NO, ")
        + names.name(kItem, QStringLiteral("T.LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_ITEM_GUBUN"))
        + QStringLiteral(", T.LECTURER_NAME, T.TEL_NO, T.ISSUE_NO, ")
        + names.name(kRec, QStringLiteral("T.LECTURE_REC_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN")) + QStringLiteral(", ")
        + names.name(kDetail, QStringLiteral("T.LECTURE_DETAIL_GUBUN"), QStringLiteral("LECTURE_DETAIL_GUBUN"))
        + QStringLiteral(", TO_CHAR(T.LECTURE_AMT,'FM9,999,999,999') AS LECTURE_AMT, T.REMARK");
    return columns + QStringLiteral(" FROM EC060MS T ") + names.joins()
        + QStringLiteral("WHERE T.LECTURE_DATE = :LECTURE_DATE ORDER BY T.SEQ_NO");
}

QString accidents()
{
    // Four-digit times print as hh:mm, e.g. 1430 becomes 14:30; a null time stays null.
    QStringList columns{QStringLiteral("SEQ_NO"), QStringLiteral("TROB_NAME"),
                        QStringLiteral("DECODE(TROB_TIME, NULL, NULL, SUBSTR(TROB_TIME,1,2)||':'||SUBSTR(TROB_TIME,3,2)) AS TROB_TIME"),
                        QStringLiteral("TROB_PLACE"), QStringLiteral("LECTURER_EMP_NO"), QStringLiteral("LECTURER_NAME")};
    // The victim (LOSS) and the offender (OFFENSE) get the same seven columns; the formatted ones
    // keep their column name as alias, so each side's field names stay uniform.
    for (const char *side : {"LOSS", "OFFENSE"}) {
        const QString s = QLatin1String(side);
        columns << s + QStringLiteral("_NAME") << s + QStringLiteral("_JOB") << s + QStringLiteral("_TEL_NO")
                << idNumber(s + QStringLiteral("_ID_NO"), s + QStringLiteral("_ID_NO"))
                << zipCode(s + QStringLiteral("_ZIP_CODE"), s + QStringLiteral("_ZIP_CODE")) << s + QStringLiteral("_ADDR1")
                << s + QStringLiteral("_ADDR2");
    }
    columns << QStringLiteral("TROB_REMARK") << QStringLiteral("TROB_INJURY") << QStringLiteral("TROB_AFTER")
            << QStringLiteral("TROB_WITNESSES");
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM EC070MS WHERE TROB_DATE = :TROB_DATE ORDER BY SEQ_NO");
}

QStringList partnerCountFields()
{
    // Built once; 24 names ordered who, discipline, part, so the first 12 are trainee counts and
    // the last 12 instructor counts. partnerLessons and the print layout both rely on this split.
    static const QStringList fields = [] {
        QStringList out;
        for (const char *who : {"TRAINER", "LECTURER"})
            for (const char *discipline : {"SKI", "BOARD", "BABY"})
                for (const char *part : {"AM", "PM", "NT", "DN"})
                    out << QStringLiteral("%1_CNT_%2_%3").arg(QLatin1String(who), QLatin1String(discipline), QLatin1String(part));
        return out;
    }();
    return fields;
}

QString partnerLessons()
{
    const QStringList counts = partnerCountFields();
    // Each term is wrapped in NVL(...,0) so a null count adds zero instead of making the whole sum
    // null.
    const auto sum = [](const QStringList &fields) {
        QStringList terms;
        for (const QString &f : fields)
            terms << QStringLiteral("NVL(%1,0)").arg(f);
        return terms.join(QStringLiteral(" + "));
    };
    // Select list: the date, the 12 trainee counts, TRAINER_SUM, the 12 instructor counts,
    // LECTURER_SUM, and TOT_SUM over all 24 counts. This matches the column order of the printed
    // matrix.
    return QStringLiteral("SELECT ") + dashedDate(QStringLiteral("LECTURE_DATE"), QStringLiteral("LECTURE_DATE")) + QStringLiteral(", ")
        + counts.mid(0, 12).join(QStringLiteral(", ")) + QStringLiteral(", ") + sum(counts.mid(0, 12))
        + QStringLiteral(" AS TRAINER_SUM, ") + counts.mid(12).join(QStringLiteral(", ")) + QStringLiteral(", ")
        + sum(counts.mid(12)) + QStringLiteral(" AS LECTURER_SUM, ") + sum(counts) + QStringLiteral(" AS TOT_SUM ")
        + QStringLiteral("FROM EC080MS WHERE EVENT_NO = :EVENT_NO ORDER BY LECTURE_DATE");
}

} // namespace SchoolReports

TfrmECS000::TfrmECS000(QWidget *parent) : TfrmEZS010(parent)
{
    // Every school report screen gets the same code group map before any query runs.
    setCodeHeads(SchoolReports::codeHeads());
}

void TfrmECS000::addSchoolSeason(int row, QWidget *next)
{
    addSeason(row);
    // The season controls are renamed after addSeason creates them; the widget after the season is
    // kept in m_seasonNext.
    m_sbtSeason->setObjectName(QStringLiteral("bbtSeason"));
    m_wlbSeasonName->setObjectName(QStringLiteral("wlbSeason"));
    m_seasonNext = next;
}

QLineEdit *TfrmECS000::numberEdit(const QString &name, int digits)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMaxLength(digits);
    // The width grows 9 px per digit on a 12 px base, e.g. 8 digits gives 84 px.
    e->setFixedWidth(12 + 9 * digits);
    return e;
}
