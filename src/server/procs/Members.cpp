/*
 * Registers one procedure that checks a member screen's inputs and then either changes the member
 * named by AMEMBER_NO or inserts a new member under a number taken from the counter. memberColumns
 * fixes one column order, and the parameter list, the UPDATE's SET list and the INSERT's column
 * and bind lists are all built from it. Every check runs before any write, and each refusal goes
 * through ProcContext::fail. The code after a failed check goes on as if the input were good, so
 * fail must not return.
 */
#include "Counter.h"
#include "ProcCatalog.h"
#include "Registry.h"
#include <QDate>
#include <QRegularExpression>

// The member registration procedure. Member numbers of this client begin with
// "20" and come from the general counter, so two desks registering at once get
// two numbers; the new number is handed back so the screen's next save changes
// the member instead of registering it again.

namespace {

// U_DATE comes from the database's clock as fourteen digits of text, and it is spliced into the
// SQL rather than bound.
const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");
const QString kPrefix = QStringLiteral("20");
// This is the width of the zero-padded counter part: with the two-character prefix, 123 becomes
// 2000000123.
constexpr int kDigits = 8; // after the prefix: MEMBER_NO is ten characters

// Each name here must be a BA040MS column with an A-prefixed input of the same name, because the
// update, the insert and the registered parameters are all built from this list.
const QStringList &memberColumns()
{
    static const QStringList c{
        QStringLiteral("MEMBER_NAME"),     QStringLiteral("MEMBER_NAME_ENG"),   QStringLiteral("ID_NO"),
        QStringLiteral("SEX_CODE"),        QStringLiteral("NATION_CODE"),       QStringLiteral("PASSWORD_NO"),
        QStringLiteral("BIRTH_DAY"),       QStringLiteral("CALENDAR_CODE"),     QStringLiteral("MEMORIAL_DAY"),
        QStringLiteral("MEMORIAL_DAY_CODE"), QStringLiteral("MAIN_MEMBER_NO"),  QStringLiteral("JOB_CODE"),
        QStringLiteral("COMPANY_NAME"),    QStringLiteral("POST_NAME"),         QStringLiteral("OFFICE_POSITION"),
        QStringLiteral("E_MAIL"),          QStringLiteral("HOME_TEL"),          QStringLiteral("HOME_FAX"),
        QStringLiteral("OFFICE_TEL"),      QStringLiteral("OFFICE_FAX"),        QStringLiteral("MOBILE_TEL"),
        QStringLiteral("HOME_POST"),       QStringLiteral("HOME_ADDRESS1"),     QStringLiteral("HOME_ADDRESS2"),
        QStringLiteral("OFFICE_POST"),     QStringLiteral("OFFICE_ADDRESS1"),   QStringLiteral("OFFICE_ADDRESS2"),
        QStringLiteral("USE_DATE_FROM"),   QStringLiteral("USE_DATE_TO"),       QStringLiteral("MEMBER_GROUP_CODE"),
        QStringLiteral("GUEST_TYPE"),      QStringLiteral("GOLF_CODE"),         QStringLiteral("USE_ROOM_TYPE"),
        QStringLiteral("MEMBER_REMARK")};
    return c;
}

// What a new member of this screen is unless told otherwise; an existing member
// keeps what it has.
const QHash<QString, QString> &newMemberDefaults()
{
    // These apply only on insert, and only to a key whose A-prefixed input is empty; they replace
    // the empty value already put in the bind hash.
    static const QHash<QString, QString> d{{QStringLiteral("MEMBER_GROUP_CODE"), QStringLiteral("20")},
                                           {QStringLiteral("GUEST_TYPE"), QStringLiteral("250")},
                                           {QStringLiteral("GOLF_CODE"), QStringLiteral("99")},
                                           {QStringLiteral("USE_ROOM_TYPE"), QStringLiteral("99")}};
    return d;
}

const QHash<QString, QString> &captions()
{
    static const QHash<QString, QString> c{
        {QStringLiteral("MEMBER_NAME"), QStringLiteral("회원명")},       {QStringLiteral("MEMBER_NAME_ENG"), QStringLiteral("영문명")},
        {QStringLiteral("ID_NO"), QStringLiteral("주민번호")},           {QStringLiteral("E_MAIL"), QStringLiteral("E-Mail")},
        {QStringLiteral("HOME_TEL"), QStringLiteral("자택전화")},        {QStringLiteral("MOBILE_TEL"), QStringLiteral("휴대폰")},
        {QStringLiteral("HOME_POST"), QStringLiteral("우편번호")},       {QStringLiteral("HOME_ADDRESS1"), QStringLiteral("주소1")},
        {QStringLiteral("HOME_ADDRESS2"), QStringLiteral("주소2")},      {QStringLiteral("USE_DATE_FROM"), QStringLiteral("사용시작일자")},
        {QStringLiteral("USE_DATE_TO"), QStringLiteral("사용종료일자")},
    };
    return c;
}

QString wrong(const QString &caption)
{
    return caption + QStringLiteral("을(를) 정확히 입력하십시오.");
}

void saveMember(ProcContext &ctx)
{
    // "1" changes an existing member and "2" registers a new one; anything else, empty included,
    // is refused.
    const QString status = ctx.in(QStringLiteral("AEDITSTATUS"));
    if (status != QLatin1String("1") && status != QLatin1String("2"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(status));
    if (ctx.in(QStringLiteral("AMEMBER_NAME")).trimmed().isEmpty())
        ProcContext::fail(QStringLiteral("회원명을(를) 먼저 입력하십시오."));
    // An ID number, when one is given, must be exactly thirteen digits; an empty one passes and is
    // stored empty.
    static const QRegularExpression idNo(QStringLiteral("^[0-9]{13}$"));
    const QString id = ctx.in(QStringLiteral("AID_NO"));
    if (!id.isEmpty() && !idNo.match(id).hasMatch())
        ProcContext::fail(wrong(QStringLiteral("주민번호")));
    // The sex code may be empty, 1, 2 or Z; any other text fails.
    static const QRegularExpression sex(QStringLiteral("^[12Z]?$"));
    if (!sex.match(ctx.in(QStringLiteral("ASEX_CODE"))).hasMatch())
        ProcContext::fail(wrong(QStringLiteral("성별")));
    ctx.checkInputs(QStringLiteral("BA040MS"), captions());
    const QString from = ctx.in(QStringLiteral("AUSE_DATE_FROM"));
    const QString to = ctx.in(QStringLiteral("AUSE_DATE_TO"));
    // The dates are compared as text, which follows the calendar only when both have the same
    // fixed-width year-first form; if either end is empty, the check is skipped.
    if (!from.isEmpty() && !to.isEmpty() && from > to)
        ProcContext::fail(QStringLiteral("사용종료일자가 사용시작일자보다 앞섭니다."));

    QVariantHash p;
    // Every column is bound, empty ones too, so an update overwrites each column with whatever the
    // screen sent.
    for (const QString &c : memberColumns())
        p.insert(c, ctx.value(QLatin1Char('A') + c));
    p.insert(QStringLiteral("U_EMP_NO"), ctx.in(QStringLiteral("AU_EMP_NO")));
    p.insert(QStringLiteral("U_IP"), ctx.in(QStringLiteral("AU_IP")));

    if (status == QLatin1String("1")) {
        const QString no = ctx.in(QStringLiteral("AMEMBER_NO"));
        if (no.isEmpty())
            ProcContext::fail(QStringLiteral("회원번호을(를) 먼저 입력하십시오."));
        p.insert(QStringLiteral("MEMBER_NO"), no);
        QStringList sets;
        for (const QString &c : memberColumns())
            sets << c + QStringLiteral(" = :") + c;
        // If no row matches, because another desk removed the member, the update fails instead of
        // passing as a save that did nothing.
        if (ctx.exec(QStringLiteral("UPDATE BA040MS SET %1, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = %2 "
                                    "WHERE MEMBER_NO = :MEMBER_NO")
                         .arg(sets.join(QStringLiteral(", ")), kNow),
                     p)
            == 0)
            ProcContext::fail(QStringLiteral("수정할 회원이 없습니다. 다른 곳에서 삭제되었는지 확인하십시오. (회원번호: %1)").arg(no));
        // The unchanged number is echoed so that both kinds of save give the screen the same
        // output.
        ctx.setOut(QStringLiteral("ANEW_MEMBER_NO"), no);
        return;
    }

    for (auto it = newMemberDefaults().cbegin(); it != newMemberDefaults().cend(); ++it)
        if (ctx.in(QLatin1Char('A') + it.key()).isEmpty())
            p.insert(it.key(), it.value());
    const qlonglong highest = 99999999;
    // The maximum counts only ten-character numbers that begin with 20, so numbers of another
    // shape do not move the counter forward.
    const QString scope = QStringLiteral(" FROM BA040MS WHERE MEMBER_NO LIKE '20%' AND LENGTH(MEMBER_NO) = 10");
    // Counter::next receives the key MEMBER, the prefix, a callback that gives the highest
    // eight-digit tail already used (characters 3 to 10), and a callback that reports whether a
    // candidate's full number is already in BA040MS.
    const qlonglong n = Counter::next(
        ctx, QStringLiteral("MEMBER"), kPrefix, QString(),
        [&] { return ctx.scalar(QStringLiteral("SELECT MAX(SUBSTR(MEMBER_NO, 3, 8))") + scope).toLongLong(); },
        [&](qlonglong candidate) {
            // This is checked inside the callback, so a candidate past 99999999 fails before any
            // eleven-character number could be probed or stored.
            if (candidate > highest)
                ProcContext::fail(QStringLiteral("더 이상 부여할 회원번호가 없습니다."));
            return !ctx.select(QStringLiteral("SELECT MEMBER_NO FROM BA040MS WHERE MEMBER_NO = :NO"),
                               {{QStringLiteral("NO"), kPrefix + QStringLiteral("%1").arg(candidate, kDigits, 10, QLatin1Char('0'))}})
                        .isEmpty();
        });
    // The padding is the same as the probe's, so the number inserted is the one the callback
    // checked.
    const QString no = kPrefix + QStringLiteral("%1").arg(n, kDigits, 10, QLatin1Char('0'));
    p.insert(QStringLiteral("MEMBER_NO"), no);
    QStringList binds;
    for (const QString &c : memberColumns())
        binds << QLatin1Char(':') + c;
    ctx.exec(QStringLiteral("INSERT INTO BA040MS (MEMBER_NO, %1, U_EMP_NO, U_IP, U_DATE) VALUES (:MEMBER_NO, %2, :U_EMP_NO, :U_IP, %3)")
                 .arg(memberColumns().join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")), kNow),
             p);
    ctx.setOut(QStringLiteral("ANEW_MEMBER_NO"), no);
}

} // namespace

// The parameters run in this order: status, number, one input per member column, the audit pair,
// and the output that saveMember fills through setOut.
void registerMemberProcedures(ProcCatalog &catalog)
{
    QStringList params{QStringLiteral("AEDITSTATUS"), QStringLiteral("AMEMBER_NO")};
    for (const QString &c : memberColumns())
        params << QLatin1Char('A') + c;
    params << QStringLiteral("AU_EMP_NO") << QStringLiteral("AU_IP") << QStringLiteral("=ANEW_MEMBER_NO");
    catalog.add(QStringLiteral("PR_EGI020_01"), params, saveMember);
}
