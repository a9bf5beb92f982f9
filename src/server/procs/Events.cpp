/*
 * Registers three save procedures: one for ski competitions, one for badge-test applications and
 * one for their judging. Each procedure reads "A"-prefixed parameters from the ProcContext and
 * checks them. The edit status picks the action: 3 deletes, 2 inserts under a new key, and 1
 * updates the row named by the key. Shared helpers build INSERT and UPDATE statements from column
 * lists, and those statements always stamp U_EMP_NO, U_IP and U_DATE. New competition and receipt
 * numbers come from Counter::next, seeded with the highest stored number in the key's scope.
 */
#include "Counter.h"
#include "ProcCatalog.h"
#include "Registry.h"
#include <QRegularExpression>

// Procedures of the ski competitions, badge-test applications and their
// judging. New competition and receipt numbers come from the general counter;
// a judging row and the deletion of its application meet on the application
// row, which both update first.

namespace {

// SQL text rather than a bound value, so the database clock stamps U_DATE as a 14-character
// year-to-second string.
const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");
const QString kDuplicate = QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오.");

// Returns the edit status unchanged. Only "1", "2" and "3" are accepted, so an empty or other
// value fails with that value in the message.
QString editStatus(const ProcContext &ctx)
{
    const QString s = ctx.in(QStringLiteral("AEDITSTATUS"));
    if (s != QLatin1String("1") && s != QLatin1String("2") && s != QLatin1String("3"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(s));
    return s;
}

void requireText(const ProcContext &ctx, const QString &param, const QString &caption)
{
    // A value of only spaces counts as missing.
    if (ctx.in(param).trimmed().isEmpty())
        ProcContext::fail(caption + QStringLiteral("을(를) 먼저 입력하십시오."));
}

void requireDate(const ProcContext &ctx, const QString &param, const QString &caption)
{
    // An empty date and a malformed one give different messages, and the check for missing comes
    // first.
    const QString v = ctx.in(param);
    if (v.isEmpty())
        ProcContext::fail(caption + QStringLiteral("을(를) 먼저 입력하십시오."));
    if (!ProcContext::isYmd(v))
        ProcContext::fail(caption + QStringLiteral("을(를) 정확히 입력하십시오."));
}

// A whole number of at most `digits` digits as a number to bind, NULL when
// empty. SQLite would keep any text in a numeric column, so the engine cannot
// be left to refuse it.
QVariant wholeNumber(const ProcContext &ctx, const QString &param, const QString &caption, int digits)
{
    // The value is trimmed first, so " 12 " reads as 12. Empty is checked before the pattern,
    // which is why empty gives NULL rather than an error.
    const QString v = ctx.in(param).trimmed();
    if (v.isEmpty())
        return QVariant(QMetaType::fromType<qlonglong>());
    // Allows digits only, from 1 up to `digits` of them, with no sign or decimal point. With
    // digits 3, "007" becomes 7, while "1234" and "-1" are rejected.
    if (!QRegularExpression(QStringLiteral("^[0-9]{1,%1}$").arg(digits)).match(v).hasMatch())
        ProcContext::fail(caption + QStringLiteral("을(를) 정확히 입력하십시오."));
    return v.toLongLong();
}

// A key number as the screens show it ("000007"): digits only, never empty.
qlonglong keyNumber(const ProcContext &ctx, const QString &param, const QString &caption, int digits)
{
    // With digits 6, "000007" binds as 7, which is how a padded screen key matches the stored
    // number.
    const QVariant v = wholeNumber(ctx, param, caption, digits);
    if (v.isNull())
        ProcContext::fail(caption + QStringLiteral("을(를) 먼저 입력하십시오."));
    return v.toLongLong();
}

// The hash keys are the bare column names, matching the :NAME binds that insertSql and updateSql
// produce. The values come from the "A"-prefixed parameters.
QVariantHash texts(const ProcContext &ctx, const QStringList &columns)
{
    QVariantHash h;
    for (const QString &c : columns)
        h.insert(c, ctx.value(QLatin1Char('A') + c));
    h.insert(QStringLiteral("U_EMP_NO"), ctx.value(QStringLiteral("AU_EMP_NO")));
    h.insert(QStringLiteral("U_IP"), ctx.value(QStringLiteral("AU_IP")));
    return h;
}

// For example, table T with columns X and Y gives "INSERT INTO T (X, Y, U_EMP_NO, U_IP, U_DATE)
// VALUES (:X, :Y, :U_EMP_NO, :U_IP, " followed by kNow and ")".
QString insertSql(const QString &table, const QStringList &columns)
{
    QStringList binds;
    for (const QString &c : columns)
        binds << QLatin1Char(':') + c;
    return QStringLiteral("INSERT INTO %1 (%2, U_EMP_NO, U_IP, U_DATE) VALUES (%3, :U_EMP_NO, :U_IP, %4)")
        .arg(table, columns.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")), kNow);
}

// The statement has no WHERE clause, so every caller appends its key clause. Without one, every
// row of the table would be updated.
QString updateSql(const QString &table, const QStringList &columns)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE %1 SET %2, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = %3")
        .arg(table, sets.join(QStringLiteral(", ")), kNow);
}

// The next number of `column` within one key of `table` from the general
// counter; a number already stored (written without the counter) is skipped.
qlonglong nextNumber(ProcContext &ctx, const QString &kind, const QString &table, const QString &keyColumn, const QString &key,
                     const QString &column, qlonglong highest, const QString &what)
{
    // Table and column names come from constants in this file and are spliced into the SQL text.
    // Only the key value is bound.
    const QString scope = QStringLiteral(" FROM %1 WHERE %2 = :KEY").arg(table, keyColumn);
    return Counter::next(
        ctx, kind, key, QString(),
        [&] { return ctx.scalar(QStringLiteral("SELECT MAX(%1)").arg(column) + scope, {{QStringLiteral("KEY"), key}}).toLongLong(); },
        [&](qlonglong candidate) {
            // Running past the highest number the key allows fails with "what" in the message.
            // Examples are 999 for a competition's sequence or 999999 for a receipt number.
            if (candidate > highest)
                ProcContext::fail(QStringLiteral("더 이상 부여할 %1이(가) 없습니다.").arg(what));
            // Returns true when the candidate number is already stored under this key.
            return !ctx.select(QStringLiteral("SELECT %1").arg(column) + scope + QStringLiteral(" AND %1 = :NO").arg(column),
                               {{QStringLiteral("KEY"), key}, {QStringLiteral("NO"), candidate}})
                        .isEmpty();
        });
}

// ---- competitions ----------------------------------------------------------

const QStringList &gameColumns()
{
    // GAME_DATE and SEQ_NO are left out because they form the key. An update therefore never
    // changes them.
    static const QStringList c{QStringLiteral("GAME_NAME"),    QStringLiteral("SOCIETY_NAME"), QStringLiteral("SOCIETY_REP"),
                               QStringLiteral("TEL_NO"),       QStringLiteral("GAME_CONTENT"), QStringLiteral("GAME_SCALE"),
                               QStringLiteral("SLOPE"),        QStringLiteral("SLOPE_AMT"),    QStringLiteral("PROBLEM"),
                               QStringLiteral("REMARK")};
    return c;
}

void saveGame(ProcContext &ctx)
{
    // The date is checked before the branch, so a delete also needs a valid competition date.
    const QString status = editStatus(ctx);
    requireDate(ctx, QStringLiteral("AGAME_DATE"), QStringLiteral("*대회일자"));
    QVariantHash p = texts(ctx, gameColumns());
    p.insert(QStringLiteral("GAME_DATE"), ctx.in(QStringLiteral("AGAME_DATE")));
    const QString key = QStringLiteral(" WHERE GAME_DATE = :GAME_DATE AND SEQ_NO = :SEQ_NO");

    if (status == QLatin1String("3")) {
        p.insert(QStringLiteral("SEQ_NO"), keyNumber(ctx, QStringLiteral("ASEQ_NO"), QStringLiteral("순번"), 3));
        if (ctx.exec(QStringLiteral("DELETE FROM ED010MS") + key, p) == 0)
            ProcContext::fail(QStringLiteral("삭제할 대회가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (순번: %1)")
                                  .arg(ctx.in(QStringLiteral("ASEQ_NO"))));
        return;
    }
    requireText(ctx, QStringLiteral("AGAME_NAME"), QStringLiteral("*대회명"));
    const QVariant amount = wholeNumber(ctx, QStringLiteral("ASLOPE_AMT"), QStringLiteral("슬로프사용료"), 10);
    // This replaces the raw text that texts() stored under SLOPE_AMT. An empty fee is stored as 0,
    // not NULL.
    p.insert(QStringLiteral("SLOPE_AMT"), amount.isNull() ? QVariant(0LL) : amount);

    if (status == QLatin1String("2")) {
        // The sequence number runs within one competition date, from 1 up to 999.
        const qlonglong seq = nextNumber(ctx, QStringLiteral("GAME"), QStringLiteral("ED010MS"), QStringLiteral("GAME_DATE"),
                                         ctx.in(QStringLiteral("AGAME_DATE")), QStringLiteral("SEQ_NO"), 999, QStringLiteral("순번"));
        p.insert(QStringLiteral("SEQ_NO"), seq);
        ctx.exec(insertSql(QStringLiteral("ED010MS"), QStringList{QStringLiteral("GAME_DATE"), QStringLiteral("SEQ_NO")} + gameColumns()), p);
        return;
    }
    p.insert(QStringLiteral("SEQ_NO"), keyNumber(ctx, QStringLiteral("ASEQ_NO"), QStringLiteral("순번"), 3));
    // Zero rows updated means the key no longer matches any competition, so the call fails instead
    // of silently doing nothing.
    if (ctx.exec(updateSql(QStringLiteral("ED010MS"), gameColumns()) + key, p) == 0)
        ProcContext::fail(QStringLiteral("수정할 대회가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (순번: %1)")
                              .arg(ctx.in(QStringLiteral("ASEQ_NO"))));
}

// ---- badge-test applications ----------------------------------------------

const QStringList &entryColumns()
{
    // SEASON_GUBUN and RECV_NO are left out because they form the key and are bound separately.
    static const QStringList c{
        QStringLiteral("APPLY_DATE"),     QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("ID_NO"),
        QStringLiteral("ENTRY_NAME_CHI"), QStringLiteral("ENTRY_NAME_ENG"), QStringLiteral("SKI_SKILL"),
        QStringLiteral("HOME_TEL_NO"),    QStringLiteral("HOME_FAX_NO"),    QStringLiteral("HOME_ZIP_CODE"),
        QStringLiteral("HOME_ADDR1"),     QStringLiteral("HOME_ADDR2"),     QStringLiteral("OFFICE_TEL_NO"),
        QStringLiteral("OFFICE_FAX_NO"),  QStringLiteral("OFFICE_ZIP_CODE"), QStringLiteral("OFFICE_ADDR1"),
        QStringLiteral("OFFICE_ADDR2"),   QStringLiteral("MOBILE_NO"),      QStringLiteral("EMAIL"),
        QStringLiteral("APPLY_CLASS"),    QStringLiteral("APPLY_AMT")};
    return c;
}

QString requireSeason(const ProcContext &ctx)
{
    requireText(ctx, QStringLiteral("ASEASON_GUBUN"), QStringLiteral("*시즌"));
    return ctx.in(QStringLiteral("ASEASON_GUBUN")).trimmed();
}

void saveEntry(ProcContext &ctx)
{
    const QString status = editStatus(ctx);
    // The season is required for every status, including delete, because it is part of the key.
    const QString season = requireSeason(ctx);
    QVariantHash p = texts(ctx, entryColumns());
    p.insert(QStringLiteral("SEASON_GUBUN"), season);
    const QString key = QStringLiteral(" WHERE SEASON_GUBUN = :SEASON_GUBUN AND RECV_NO = :RECV_NO");

    if (status == QLatin1String("3")) {
        p.insert(QStringLiteral("RECV_NO"), keyNumber(ctx, QStringLiteral("ARECV_NO"), QStringLiteral("접수번호"), 6));
        // Deleting first takes the application row, so judging being saved for
        // it at this moment either went in before (and is seen here) or waits
        // and then finds no application.
        if (ctx.exec(QStringLiteral("DELETE FROM ED020MS") + key, p) == 0)
            ProcContext::fail(QStringLiteral("삭제할 참가자가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (접수번호: %1)")
                                  .arg(ctx.in(QStringLiteral("ARECV_NO"))));
        // The judging lookup ignores EXAMINE_DATE, so judging on any date blocks the deletion.
        if (!ctx.select(QStringLiteral("SELECT RECV_NO FROM ED020DT") + key, p).isEmpty())
            ProcContext::fail(QStringLiteral("심사자료가 등록된 참가자는 삭제할 수 없습니다. (접수번호: %1)")
                                  .arg(ctx.in(QStringLiteral("ARECV_NO"))));
        return;
    }
    requireDate(ctx, QStringLiteral("AAPPLY_DATE"), QStringLiteral("*신청일"));
    requireText(ctx, QStringLiteral("AENTRY_NAME_KOR"), QStringLiteral("참가자명"));
    requireText(ctx, QStringLiteral("AID_NO"), QStringLiteral("*주민등록번호"));
    requireText(ctx, QStringLiteral("AMOBILE_NO"), QStringLiteral("*핸드폰번호"));
    const QVariant amount = wholeNumber(ctx, QStringLiteral("AAPPLY_AMT"), QStringLiteral("*참가비"), 10);
    // Like the slope fee, an empty entry fee is stored as 0.
    p.insert(QStringLiteral("APPLY_AMT"), amount.isNull() ? QVariant(0LL) : amount);

    if (status == QLatin1String("2")) {
        // Receipt numbers run within one season, from 1 up to 999999.
        const qlonglong no = nextNumber(ctx, QStringLiteral("BADGE"), QStringLiteral("ED020MS"), QStringLiteral("SEASON_GUBUN"), season,
                                        QStringLiteral("RECV_NO"), 999999, QStringLiteral("접수번호"));
        p.insert(QStringLiteral("RECV_NO"), no);
        ctx.exec(insertSql(QStringLiteral("ED020MS"), QStringList{QStringLiteral("SEASON_GUBUN"), QStringLiteral("RECV_NO")} + entryColumns()), p);
        return;
    }
    p.insert(QStringLiteral("RECV_NO"), keyNumber(ctx, QStringLiteral("ARECV_NO"), QStringLiteral("접수번호"), 6));
    if (ctx.exec(updateSql(QStringLiteral("ED020MS"), entryColumns()) + key, p) == 0)
        ProcContext::fail(QStringLiteral("수정할 참가자가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (접수번호: %1)")
                              .arg(ctx.in(QStringLiteral("ARECV_NO"))));
}

// ---- judging ----------------------------------------------------------------

const QStringList &elements()
{
    // There are six judged elements. Each one is scored by each of the three examiners.
    static const QStringList e{QStringLiteral("PFLUG_BOGEN"), QStringLiteral("STEM_TURN"),   QStringLiteral("PARALLEL_TURN"),
                               QStringLiteral("WEDERN_TURN"), QStringLiteral("MIDDLE_TURN"), QStringLiteral("GEN_DESCENT")};
    return e;
}

// The judging's own columns: the examiners and their scores. The participant
// fields the screen shows travel with the call but belong to the application.
const QStringList &judgingColumns()
{
    // Builds 21 names in this order: EXAMINER_A, PFLUG_BOGEN_A through GEN_DESCENT_A, then the
    // same seven for B and for C.
    static const QStringList c = [] {
        QStringList out;
        for (const char *x : {"A", "B", "C"}) {
            out << QStringLiteral("EXAMINER_") + QLatin1String(x);
            for (const QString &e : elements())
                out << e + QLatin1Char('_') + QLatin1String(x);
        }
        return out;
    }();
    return c;
}

void saveJudging(ProcContext &ctx)
{
    const QString status = editStatus(ctx);
    const QString season = requireSeason(ctx);
    requireDate(ctx, QStringLiteral("AEXAMINE_DATE"), QStringLiteral("*심사일자"));
    // The receipt number is read before the branch, so a delete also needs a valid one.
    QVariantHash p{{QStringLiteral("SEASON_GUBUN"), season},
                   {QStringLiteral("EXAMINE_DATE"), ctx.in(QStringLiteral("AEXAMINE_DATE"))},
                   {QStringLiteral("RECV_NO"), keyNumber(ctx, QStringLiteral("ARECV_NO"), QStringLiteral("*접수번호"), 6)},
                   {QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO"))},
                   {QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP"))}};
    const QString key = QStringLiteral(" WHERE SEASON_GUBUN = :SEASON_GUBUN AND EXAMINE_DATE = :EXAMINE_DATE AND RECV_NO = :RECV_NO");
    if (status == QLatin1String("3")) {
        if (ctx.exec(QStringLiteral("DELETE FROM ED020DT") + key, p) == 0)
            ProcContext::fail(QStringLiteral("삭제할 심사자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (접수번호: %1)")
                                  .arg(ctx.in(QStringLiteral("ARECV_NO"))));
        return;
    }
    // Every examiner name is required, but scores may be left empty. An empty score binds as NULL,
    // unlike the fees, which become 0.
    for (const char *x : {"A", "B", "C"}) {
        const QString letter = QLatin1String(x);
        requireText(ctx, QStringLiteral("AEXAMINER_") + letter, QStringLiteral("심사자 ") + letter);
        p.insert(QStringLiteral("EXAMINER_") + letter, ctx.in(QStringLiteral("AEXAMINER_") + letter));
        for (const QString &e : elements())
            p.insert(e + QLatin1Char('_') + letter, wholeNumber(ctx, QLatin1Char('A') + e + QLatin1Char('_') + letter,
                                                                QStringLiteral("심사자 ") + letter, 3));
    }

    if (status == QLatin1String("2")) {
        // The application row guards its judging against a deletion at the same moment.
        if (ctx.exec(QStringLiteral("UPDATE ED020MS SET RECV_NO = RECV_NO WHERE SEASON_GUBUN = :SEASON_GUBUN AND RECV_NO = :RECV_NO"), p) == 0)
            ProcContext::fail(QStringLiteral("*접수번호을(를) 정확히 입력하십시오."));
        const QStringList columns = QStringList{QStringLiteral("SEASON_GUBUN"), QStringLiteral("EXAMINE_DATE"), QStringLiteral("RECV_NO")}
            + judgingColumns();
        // Another desk may have judged the same participant that day.
        if (ctx.exec(insertSql(QStringLiteral("ED020DT"), columns) + QStringLiteral(" ON CONFLICT DO NOTHING"), p) == 0)
            ProcContext::fail(kDuplicate);
        return;
    }
    // An update does not touch the application row. It only needs the judging row to still exist.
    if (ctx.exec(updateSql(QStringLiteral("ED020DT"), judgingColumns()) + key, p) == 0)
        ProcContext::fail(QStringLiteral("수정할 심사자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (접수번호: %1)")
                              .arg(ctx.in(QStringLiteral("ARECV_NO"))));
}

QStringList withAudit(QStringList params)
{
    // These are appended after each procedure's own parameters, so the audit fields and the edit
    // status come last in every list.
    params << QStringLiteral("AU_EMP_NO") << QStringLiteral("AU_IP") << QStringLiteral("AEDITSTATUS");
    return params;
}

QStringList prefixed(const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns)
        out << QLatin1Char('A') + c;
    return out;
}

} // namespace

// Each procedure's parameter list is built from the same column lists that its save function
// binds. Adding a column to one of these lists adds both the parameter and the column in the SQL.
void registerEventsProcedures(ProcCatalog &catalog)
{
    catalog.add(QStringLiteral("PR_EDI010_01"),
                withAudit(QStringList{QStringLiteral("AGAME_DATE"), QStringLiteral("ASEQ_NO")} + prefixed(gameColumns())), saveGame);
    catalog.add(QStringLiteral("PR_EDI020_01"),
                withAudit(QStringList{QStringLiteral("ASEASON_GUBUN"), QStringLiteral("ARECV_NO")} + prefixed(entryColumns())), saveEntry);
    // The participant fields listed here are never read by saveJudging. Only the key, the examiner
    // and score parameters, and the audit fields are used.
    catalog.add(QStringLiteral("PR_EDI030_01"),
                withAudit(QStringList{QStringLiteral("AEXAMINE_DATE"), QStringLiteral("ASEASON_GUBUN"), QStringLiteral("ARECV_NO"),
                                      QStringLiteral("AENTRY_NAME_KOR"), QStringLiteral("AAPPLY_DATE"), QStringLiteral("AID_NO"),
                                      QStringLiteral("AAPPLY_CLASS_GUBUN_NAME")}
                          + prefixed(judgingColumns())),
                saveJudging);
}
