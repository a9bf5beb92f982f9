/*
 * Registers six save procedures for the ski school. Each one is described by a TableSave value
 * that a factory function builds, and the shared saveRow runs it. saveRow reads AEDITSTATUS to
 * choose the action: "3" deletes by key, "2" inserts and "1" updates the non-key columns. Inserts
 * and updates first run the table's own check, then ProcContext::checkInputs, then the
 * numeric-column rules. Tables with a server-numbered key column draw the next number through
 * Counter::next, within the key columns listed in counterScope. Each procedure's parameter list
 * comes from the same TableSave, so the order of keys and columns, or of paramOrder, is the order
 * the procedure declares.
 */
#include "Counter.h"
#include "ProcCatalog.h"
#include "Registry.h"
#include <QHash>
#include <QRegularExpression>

// Procedures of the ski school: club trainees, school trainees of a booking,
// instructor assignments, private lessons, lesson accidents and partner-group
// lessons. New lecture numbers, trainee rows and day sequences come from the
// counter (a second desk saving at the same moment waits on its row); rows keyed
// by what the user typed are guarded by the table's key.

namespace {

// SQL text spliced into the statements, so U_DATE is stamped by the database clock as fourteen
// digits, year to second, with no separators.
const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");
const QString kDuplicate = QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오.");

// Builds the message for a blank required field; the captions passed in carry a leading "*".
QString missingText(const QString &caption)
{
    return caption + QStringLiteral("을(를) 먼저 입력하십시오.");
}

QString wrongText(const QString &caption)
{
    return caption + QStringLiteral("을(를) 정확히 입력하십시오.");
}

// Looks at the trimmed parameter, so input made only of spaces also counts as missing.
void requireText(const ProcContext &c, const QString &param, const QString &caption)
{
    if (c.in(param).trimmed().isEmpty())
        ProcContext::fail(missingText(caption));
}

// Blank input gets the missing message; anything ProcContext::isYmd rejects gets the wrong-input
// message.
void requireDate(const ProcContext &c, const QString &param, const QString &caption)
{
    const QString v = c.in(param).trimmed();
    if (v.isEmpty())
        ProcContext::fail(missingText(caption));
    if (!ProcContext::isYmd(v))
        ProcContext::fail(wrongText(caption));
}

// Digits only, at most `digits` of them; SQLite would keep any text in a numeric column.
bool isWhole(const QString &text, int digits)
{
    // Built on each call because the digit count varies. With digits 3 the pattern is
    // ^[0-9]{1,3}$: "120" passes, while "1200", "-1", "1.5" and "" fail.
    return QRegularExpression(QStringLiteral("^[0-9]{1,%1}$").arg(digits)).match(text).hasMatch();
}

// A clock time hhmm: hours 00-23, minutes 00-59.
bool isClockTime(const QString &text)
{
    // Compiled once. "0930" and "2359" pass; "2400", "930" and "09:30" fail.
    static const QRegularExpression hhmm(QStringLiteral("^([01][0-9]|2[0-3])[0-5][0-9]$"));
    return hhmm.match(text).hasMatch();
}

// What one save procedure writes: its table, the key columns, the other columns
// in parameter order, and - for tables whose rows are numbered by the server -
// the numbered key column with the counter that numbers it.
struct TableSave
{
    QString table;
    // These columns form the WHERE of updates and deletes and open the INSERT column list; their
    // values arrive as parameters named 'A' plus the column.
    QStringList keys;
    // Only these columns are written by an UPDATE, so a key cannot be changed in place.
    QStringList columns;
    QString numbered;                  // a key column, or empty
    QString counterKind;               // counter of the numbered column
    QStringList counterScope;          // the key columns the numbering runs within
    // Numeric columns and their most digits: digits only; an empty value is
    // stored as 0 (counts, amounts) or as NULL (an age nobody gave).
    QHash<QString, int> zeroWhenEmpty;
    QHash<QString, int> nullWhenEmpty;
    QStringList paramOrder;            // when the parameters are not keys, then columns
    // Runs only for inserts and updates, before checkInputs; it receives the status so it can add
    // rules that apply only to inserts.
    std::function<void(ProcContext &, const QString &status)> check;

    // For privateLessons this gives ALECTURE_DATE, ASEQ_NO, ALECTURER_NAME … AREMARK, then
    // AU_EMP_NO, AU_IP and AEDITSTATUS; the three trailing parameters are the same for every
    // table.
    QStringList params() const
    {
        QStringList p;
        for (const QString &n : paramOrder.isEmpty() ? keys + columns : paramOrder)
            p << QLatin1Char('A') + n;
        return p << QStringLiteral("AU_EMP_NO") << QStringLiteral("AU_IP") << QStringLiteral("AEDITSTATUS");
    }
};

// With keys SEASON_GUBUN and LECTURE_NO this gives " WHERE SEASON_GUBUN = :SEASON_GUBUN AND
// LECTURE_NO = :LECTURE_NO"; bind names equal column names, so the value hash binds directly.
QString whereKeys(const TableSave &t)
{
    QStringList parts;
    for (const QString &k : t.keys)
        parts << k + QStringLiteral(" = :") + k;
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// Hands Counter::next the counter kind, the first two scope values as text (the second is empty
// when only one scope column exists, as for clubTrainees), a seed that returns MAX of the numbered
// column within the scope, and a probe that reports whether a number is already used there.
qlonglong nextNumber(ProcContext &c, const TableSave &t, const QVariantHash &v)
{
    QVariantHash scope;
    QStringList where, scopeValues;
    for (const QString &k : t.counterScope) {
        // scope holds only the scope columns, so the seed query binds exactly what its WHERE
        // names.
        scope.insert(k, v.value(k));
        where << k + QStringLiteral(" = :") + k;
        scopeValues << RowSet::toText(v.value(k));
    }
    const QString from = QStringLiteral(" FROM ") + t.table + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return Counter::next(
        c, t.counterKind, scopeValues.value(0), scopeValues.value(1),
        [&] { return c.scalar(QStringLiteral("SELECT MAX(") + t.numbered + QLatin1Char(')') + from, scope).toLongLong(); },
        [&](qlonglong no) {
            QVariantHash k = scope;
            k.insert(t.numbered, no);
            // The probe repeats the scope WHERE and adds equality on the numbered column, so it
            // returns true when that number already exists in the scope.
            return !c.select(QStringLiteral("SELECT ") + t.numbered + from + QStringLiteral(" AND ") + t.numbered
                                 + QStringLiteral(" = :") + t.numbered,
                             k)
                        .isEmpty();
        });
}

void saveRow(ProcContext &c, const TableSave &t)
{
    const QString status = c.in(QStringLiteral("AEDITSTATUS"));
    // Any other value, including an empty one, fails before any statement runs.
    if (status != QLatin1String("1") && status != QLatin1String("2") && status != QLatin1String("3"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(status));

    QVariantHash v = c.columns(t.keys + t.columns);
    // The screens show numbers with leading zeros; the key is the number itself.
    if (!t.numbered.isEmpty() && status != QLatin1String("2")) {
        bool ok = false;
        // Applies to updates and deletes only. "000123" becomes 123; "", "abc", "0" and "-4" fail.
        // On insert the typed number is ignored and replaced at 154.
        const qlonglong no = c.in(QLatin1Char('A') + t.numbered).trimmed().toLongLong(&ok);
        if (!ok || no <= 0)
            ProcContext::fail(QStringLiteral("번호가 올바르지 않습니다. (%1)").arg(c.in(QLatin1Char('A') + t.numbered)));
        v.insert(t.numbered, no);
    }
    // A delete needs only the keys, so it skips the check, checkInputs and the numeric rules.
    if (status == QLatin1String("3")) {
        // A row another desk removed first is gone either way.
        c.exec(QStringLiteral("DELETE FROM ") + t.table + whereKeys(t), v);
        return;
    }
    // The table's check runs first, so its required-field messages come before any generic input
    // message.
    if (t.check)
        t.check(c, status);
    c.checkInputs(t.table);
    // The pointer comparison picks 0 or NULL for a blank value. With LECTURE_CNT limited to 3
    // digits: "" gives 0, "12" gives 12, and "1234" or "1 2" fails.
    for (const QHash<QString, int> *numbers : {&t.zeroWhenEmpty, &t.nullWhenEmpty}) {
        for (auto it = numbers->cbegin(); it != numbers->cend(); ++it) {
            // Reads the raw parameter and overwrites whatever c.columns put in v for that column.
            const QString text = c.in(QLatin1Char('A') + it.key()).trimmed();
            if (text.isEmpty())
                v.insert(it.key(), numbers == &t.zeroWhenEmpty ? QVariant(0) : QVariant());
            else if (!isWhole(text, it.value()))
                ProcContext::fail(QStringLiteral("숫자만 입력할 수 있습니다. (%1: %2)").arg(it.key(), text));
            else
                v.insert(it.key(), text.toLongLong());
        }
    }
    // The audit values are bound by both the INSERT and the UPDATE.
    v.insert(QStringLiteral("U_EMP_NO"), c.in(QStringLiteral("AU_EMP_NO")));
    v.insert(QStringLiteral("U_IP"), c.in(QStringLiteral("AU_IP")));

    if (status == QLatin1String("2")) {
        // The number is drawn only after every check has passed.
        if (!t.numbered.isEmpty())
            v.insert(t.numbered, nextNumber(c, t, v));
        const QStringList names = t.keys + t.columns;
        QStringList binds;
        for (const QString &n : names)
            binds << QLatin1Char(':') + n;
        // Another desk that saved the same key first wins; this one is told so.
        const int n = c.exec(QStringLiteral("INSERT INTO %1 (%2, U_EMP_NO, U_IP, U_DATE) VALUES (%3, :U_EMP_NO, :U_IP, %4) "
                                            "ON CONFLICT DO NOTHING")
                                 .arg(t.table, names.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")), kNow),
                             v);
        // Zero inserted rows means the key already existed, and the user gets the duplicate
        // message.
        if (n == 0)
            ProcContext::fail(kDuplicate);
        return;
    }
    // The SET list holds only non-key columns. If no row matches the keys, the update fails with
    // the nothing-to-modify message.
    QStringList sets;
    for (const QString &n : t.columns)
        sets << n + QStringLiteral(" = :") + n;
    if (c.exec(QStringLiteral("UPDATE %1 SET %2, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = %3")
                   .arg(t.table, sets.join(QStringLiteral(", ")), kNow)
                   + whereKeys(t),
               v)
        == 0)
        ProcContext::fail(QStringLiteral("수정할 자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오."));
}

// Turns Latin-1 literals into a QStringList so table definitions stay short.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

// LECTURE_NO is numbered per SEASON_GUBUN by counter LECTURE; AGE may hold up to 3 digits.
TableSave clubTrainees()
{
    TableSave t;
    t.table = QStringLiteral("EC010MS");
    t.keys = names({"SEASON_GUBUN", "LECTURE_NO"});
    t.columns = names({"MEMBER_NO", "TRAINER_NAME", "ENTER_DATE", "SEX", "AGE", "ID_NO", "ZIP_CODE", "ADDR1", "ADDR2", "JOB",
                       "TEL_NO", "MOBILE_NO", "EMAIL", "PLAYER_EXP", "LECTURE_ITEM_GUBUN", "LECTURE_REC_GUBUN",
                       "WANT_SKILL_GUBUN", "USE_SKI_PLACE", "TRAINER_ABILITY", "ENTER_MOTIVE", "LECTURER_EMP_NO",
                       "LECTURER_NAME", "SPE_REMARK", "REMARK"});
    t.numbered = QStringLiteral("LECTURE_NO");
    t.counterKind = QStringLiteral("LECTURE");
    t.counterScope = names({"SEASON_GUBUN"});
    t.nullWhenEmpty = {{QStringLiteral("AGE"), 3}};
    t.check = [](ProcContext &c, const QString &) {
        requireText(c, QStringLiteral("ASEASON_GUBUN"), QStringLiteral("*시즌"));
        requireDate(c, QStringLiteral("AENTER_DATE"), QStringLiteral("*등록일자"));
        requireText(c, QStringLiteral("ATRAINER_NAME"), QStringLiteral("*수강자명"));
        requireText(c, QStringLiteral("AAGE"), QStringLiteral("*나이"));
    };
    return t;
}

// RECEIPT_SEQ is numbered within season and receipt number, so each booking has its own sequence.
TableSave schoolTrainees()
{
    TableSave t;
    t.table = QStringLiteral("EC020DT");
    t.keys = names({"SEASON_GUBUN", "RECEIPT_NO", "RECEIPT_SEQ"});
    t.columns = names({"MEMBER_NO", "TRAINER_NAME", "SEX", "AGE", "ID_NO", "ZIP_CODE", "ADDR1", "ADDR2", "TEL_NO", "MOBILE_NO",
                       "LECTURE_ITEM_GUBUN", "LECTURE_REC_GUBUN", "LECTURE_DETAIL_GUBUN", "TRAIN_TEST", "LECTURER_VIEW",
                       "NEXT_TRAIN_CONTENT", "LECTURER_EMP_NO", "LECTURER_NAME", "SPE_REMARK", "REMARK"});
    t.numbered = QStringLiteral("RECEIPT_SEQ");
    t.counterKind = QStringLiteral("RECEIPTSEQ");
    t.counterScope = names({"SEASON_GUBUN", "RECEIPT_NO"});
    t.nullWhenEmpty = {{QStringLiteral("AGE"), 3}};
    // On insert the booking must already exist in EC020MS for the same season and receipt number;
    // updates skip this lookup.
    t.check = [](ProcContext &c, const QString &status) {
        requireText(c, QStringLiteral("ASEASON_GUBUN"), QStringLiteral("*시즌"));
        requireText(c, QStringLiteral("ARECEIPT_NO"), QStringLiteral("*접수번호"));
        requireText(c, QStringLiteral("ATRAINER_NAME"), QStringLiteral("*수강자명"));
        requireText(c, QStringLiteral("ALECTURE_ITEM_GUBUN"), QStringLiteral("*강습종목구분"));
        requireText(c, QStringLiteral("ALECTURE_REC_GUBUN"), QStringLiteral("*강습접수구분"));
        // A trainee row belongs to a booking that exists.
        if (status == QLatin1String("2")
            && c.select(QStringLiteral("SELECT RECEIPT_NO FROM EC020MS WHERE SEASON_GUBUN = :S AND RECEIPT_NO = :R"),
                           {{QStringLiteral("S"), c.in(QStringLiteral("ASEASON_GUBUN"))},
                            {QStringLiteral("R"), c.in(QStringLiteral("ARECEIPT_NO"))}})
                   .isEmpty())
            ProcContext::fail(wrongText(QStringLiteral("*접수번호")));
    };
    return t;
}

// There is no server-numbered column. All four keys are typed, so a second assignment with the
// same date, instructor, area and detail is refused as a duplicate.
TableSave instructorAssignments()
{
    TableSave t;
    t.table = QStringLiteral("EC030MS");
    t.keys = names({"LECTURE_DATE", "LECTURER_EMP_NO", "AREA_GUBUN", "LECTURE_DETAIL_GUBUN"});
    t.columns = names({"LECTURER_NAME", "TEAM", "LECTURER_GUBUN", "LECTURE_ITEM_GUBUN", "LECTURE_REC_GUBUN", "LECTURE_CNT", "REMARK"});
    t.zeroWhenEmpty = {{QStringLiteral("LECTURE_CNT"), 3}};
    // The parameters interleave LECTURER_NAME, TEAM and the other columns between the keys, so
    // this order differs from keys followed by columns.
    t.paramOrder = names({"LECTURE_DATE", "LECTURER_EMP_NO", "LECTURER_NAME", "AREA_GUBUN", "LECTURE_DETAIL_GUBUN", "TEAM",
                          "LECTURER_GUBUN", "LECTURE_ITEM_GUBUN", "LECTURE_REC_GUBUN", "LECTURE_CNT", "REMARK"});
    t.check = [](ProcContext &c, const QString &) {
        requireDate(c, QStringLiteral("ALECTURE_DATE"), QStringLiteral("*배정일자"));
        requireText(c, QStringLiteral("ALECTURER_EMP_NO"), QStringLiteral("*강사사번"));
        requireText(c, QStringLiteral("AAREA_GUBUN"), QStringLiteral("*강습지역구분"));
        requireText(c, QStringLiteral("ALECTURE_DETAIL_GUBUN"), QStringLiteral("*강습세부구분"));
    };
    return t;
}

// SEQ_NO is numbered per lesson date; a blank LECTURE_AMT is stored as 0 and may hold up to 12
// digits.
TableSave privateLessons()
{
    TableSave t;
    t.table = QStringLiteral("EC060MS");
    t.keys = names({"LECTURE_DATE", "SEQ_NO"});
    t.columns = names({"LECTURER_NAME", "TEL_NO", "ISSUE_NO", "LECTURE_ITEM_GUBUN", "LECTURE_REC_GUBUN", "LECTURE_DETAIL_GUBUN",
                       "LECTURE_AMT", "REMARK"});
    t.numbered = QStringLiteral("SEQ_NO");
    t.counterKind = QStringLiteral("PRIVLESSON");
    t.counterScope = names({"LECTURE_DATE"});
    t.zeroWhenEmpty = {{QStringLiteral("LECTURE_AMT"), 12}};
    t.check = [](ProcContext &c, const QString &) {
        requireDate(c, QStringLiteral("ALECTURE_DATE"), QStringLiteral("*강습일자"));
        requireText(c, QStringLiteral("ALECTURER_NAME"), QStringLiteral("*강사명"));
    };
    return t;
}

// SEQ_NO is numbered per accident date by counter LESSONACC.
TableSave lessonAccidents()
{
    TableSave t;
    t.table = QStringLiteral("EC070MS");
    t.keys = names({"TROB_DATE", "SEQ_NO"});
    t.columns = names({"TROB_NAME", "LECTURER_EMP_NO", "LECTURER_NAME", "TROB_TIME", "TROB_PLACE", "LOSS_NAME", "LOSS_JOB",
                       "LOSS_TEL_NO", "LOSS_ID_NO", "LOSS_ZIP_CODE", "LOSS_ADDR1", "LOSS_ADDR2", "OFFENSE_NAME", "OFFENSE_JOB",
                       "OFFENSE_TEL_NO", "OFFENSE_ID_NO", "OFFENSE_ZIP_CODE", "OFFENSE_ADDR1", "OFFENSE_ADDR2", "TROB_REMARK",
                       "TROB_INJURY", "TROB_AFTER", "TROB_WITNESSES"});
    t.numbered = QStringLiteral("SEQ_NO");
    t.counterKind = QStringLiteral("LESSONACC");
    t.counterScope = names({"TROB_DATE"});
    t.check = [](ProcContext &c, const QString &) {
        requireDate(c, QStringLiteral("ATROB_DATE"), QStringLiteral("*사고일자"));
        requireText(c, QStringLiteral("ATROB_NAME"), QStringLiteral("*사고명"));
        requireText(c, QStringLiteral("ATROB_TIME"), QStringLiteral("*사고시간"));
        // The blank case is caught by requireText just above, so this only rejects malformed times
        // such as "25:00" or "930".
        if (!isClockTime(c.in(QStringLiteral("ATROB_TIME")).trimmed()))
            ProcContext::fail(wrongText(QStringLiteral("*사고시간")));
        requireText(c, QStringLiteral("ATROB_PLACE"), QStringLiteral("*사고장소"));
        requireText(c, QStringLiteral("ALECTURER_EMP_NO"), QStringLiteral("*담당강사사번"));
    };
    return t;
}

// Produces 2 × 3 × 4 = 24 names, with who outermost, then discipline, then part:
// TRAINER_CNT_SKI_AM first and LECTURER_CNT_BABY_DN last. This order is also the parameter order.
QStringList partnerCounts()
{
    QStringList out;
    for (const char *who : {"TRAINER", "LECTURER"})
        for (const char *discipline : {"SKI", "BOARD", "BABY"})
            for (const char *part : {"AM", "PM", "NT", "DN"})
                out << QStringLiteral("%1_CNT_%2_%3").arg(QLatin1String(who), QLatin1String(discipline), QLatin1String(part));
    return out;
}

// Keyed by typed event number and date, so a repeat of the same pair is refused as a duplicate;
// each of the 24 counts takes up to 5 digits and becomes 0 when blank.
TableSave partnerLessons()
{
    TableSave t;
    t.table = QStringLiteral("EC080MS");
    t.keys = names({"EVENT_NO", "LECTURE_DATE"});
    t.columns = partnerCounts();
    for (const QString &n : t.columns)
        t.zeroWhenEmpty.insert(n, 5);
    // On insert the event number must match a BB010MS row with MEMBER_GROUP_CODE '44' and no
    // CANCEL_DATE; updates of existing days skip this lookup.
    t.check = [](ProcContext &c, const QString &status) {
        requireText(c, QStringLiteral("AEVENT_NO"), QStringLiteral("*제휴단체번호"));
        requireDate(c, QStringLiteral("ALECTURE_DATE"), QStringLiteral("*강습일자"));
        // New lesson days only for a current partner group.
        if (status == QLatin1String("2")
            && c.select(QStringLiteral("SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_GROUP_CODE = '44' AND MEMBER_NO = :NO "
                                          "AND CANCEL_DATE IS NULL"),
                           {{QStringLiteral("NO"), c.in(QStringLiteral("AEVENT_NO"))}})
                   .isEmpty())
            ProcContext::fail(wrongText(QStringLiteral("*제휴단체번호")));
    };
    return t;
}

void add(ProcCatalog &catalog, const QString &name, const TableSave &t)
{
    // The lambda captures the TableSave by value, so it stays valid after the factory's return;
    // the parameter list and the saver come from the same value.
    catalog.add(name, t.params(), [t](ProcContext &c) { saveRow(c, t); });
}

} // namespace

void registerSchoolProcedures(ProcCatalog &catalog)
{
    add(catalog, QStringLiteral("PR_ECI010_01"), clubTrainees());
    add(catalog, QStringLiteral("PR_ECI020_01"), schoolTrainees());
    add(catalog, QStringLiteral("PR_ECI030_01"), instructorAssignments());
    add(catalog, QStringLiteral("PR_ECI060_01"), privateLessons());
    add(catalog, QStringLiteral("PR_ECI070_01"), lessonAccidents());
    add(catalog, QStringLiteral("PR_ECI080_01"), partnerLessons());
}
