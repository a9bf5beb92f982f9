/*
 * Registers one procedure that deletes, inserts or updates a patrol accident record in EE010MS,
 * keyed by its date and a number within that date. The field list from patrolAccidentFields sets
 * the parameter order and the INSERT's columns, and without its first entry, TROB_NO, it also
 * gives the UPDATE's SET list. checkRecord runs only for inserts and updates. It requires the
 * injured person's name and a valid time. It also replaces the numeric inputs and the temperature
 * in the bind hash with numbers or nulls before checkInputs runs and the write happens.
 */
#include "Counter.h"
#include "PatrolFields.h"
#include "ProcCatalog.h"
#include "Registry.h"
#include <QRegularExpression>

// The patrol's accident record. New records are numbered within their date by
// the counter, so two desks saving accidents of one day at the same moment get
// consecutive numbers. Numbers, times and the temperature are refused unless
// they are what their columns mean; text widths are the table's.

namespace {

const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");

QString missingText(const QString &caption)
{
    return caption + QStringLiteral("을(를) 먼저 입력하십시오.");
}

QString wrongText(const QString &caption)
{
    return caption + QStringLiteral("을(를) 정확히 입력하십시오.");
}

// The pattern is wrapped in a non-capturing group between anchors so that an alternation such as
// kClock must cover the whole text; "24001" fails. A new expression is built on each call.
bool matches(const QString &pattern, const QString &text)
{
    return QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$")).match(text).hasMatch();
}

// hhmm of a clock; 2400 closes the day (the last accident-time class ends there).
const QString kClock = QStringLiteral("([01][0-9]|2[0-3])[0-5][0-9]|2400");

// Whole numbers of the record with their most digits and captions.
struct Whole
{
    const char *column;
    // This is the most digits accepted, so 3 allows 0 to 999, leading zeros included. No sign is
    // allowed, so negative values are refused.
    int digits;
    const char16_t *caption;
};
// Every column here must also be in patrolAccidentFields, because checkRecord writes these keys
// into the hash that the insert or update binds.
const Whole kWholes[] = {
    {"IN_AGE", 3, u"나이"},
    {"IN_HEIGHT", 3, u"신장"},
    {"IN_WEIGHT", 3, u"체중"},
    {"IN_BINDING_LEFT_F", 3, u"바인딩강도(좌앞)"},
    {"IN_BINDING_LEFT_B", 3, u"바인딩강도(좌뒤)"},
    {"IN_BINDING_RIGHT_F", 3, u"바인딩강도(우앞)"},
    {"IN_BINDING_RIGHT_B", 3, u"바인딩강도(우뒤)"},
    {"TROB_POINT_X", 4, u"사고발생지점X좌표"},
    {"TROB_POINT_Y", 4, u"사고발생지점Y좌표"},
    {"REGION_F_X", 4, u"부상부위(앞)X좌표"},
    {"REGION_F_Y", 4, u"부상부위(앞)Y좌표"},
    {"REGION_B_X", 4, u"부상부위(뒤)X좌표"},
    {"REGION_B_Y", 4, u"부상부위(뒤)Y좌표"},
};

// ATROB_NO comes through the field list, whose first entry is TROB_NO.
QStringList params()
{
    QStringList p{QStringLiteral("ATROB_DATE")};
    for (const QString &f : patrolAccidentFields())
        p << QLatin1Char('A') + f;
    return p << QStringLiteral("ATEST") << QStringLiteral("AU_EMP_NO") << QStringLiteral("AU_IP")
             << QStringLiteral("AEDITSTATUS");
}

// Used only for update and delete: the input is trimmed and must be a positive whole number, so "
// 7 " gives 7, while "0" or "7a" fail with the raw input in the message.
qlonglong existingNumber(const ProcContext &c)
{
    bool ok = false;
    const qlonglong no = c.in(QStringLiteral("ATROB_NO")).trimmed().toLongLong(&ok);
    if (!ok || no <= 0)
        ProcContext::fail(QStringLiteral("사고번호가 올바르지 않습니다. (%1)").arg(c.in(QStringLiteral("ATROB_NO"))));
    return no;
}

void checkRecord(const ProcContext &c, QVariantHash &v)
{
    const auto text = [&](const char *column) { return c.in(QLatin1Char('A') + QLatin1String(column)).trimmed(); };
    if (text("IN_NAME").isEmpty())
        ProcContext::fail(missingText(QStringLiteral("부상자명")));
    const QString time = text("TROB_TIME");
    if (time.isEmpty())
        ProcContext::fail(missingText(QStringLiteral("사고시간")));
    // "0930" and "2400" pass; "930" and "2360" fail.
    if (!matches(kClock, time))
        ProcContext::fail(wrongText(QStringLiteral("사고시간")));
    // These two times are optional, but when given they must be clock times like the accident
    // time.
    for (const auto &[column, caption] : {std::pair{"ME_SPOT_TIME", u"현장도착시간"}, std::pair{"ME_MEDICAL_TIME", u"도착시간"}})
        if (!text(column).isEmpty() && !matches(kClock, text(column)))
            ProcContext::fail(wrongText(QString::fromUtf16(caption)));
    for (const Whole &w : kWholes) {
        const QString value = text(w.column);
        const QString column = QLatin1String(w.column);
        // An empty numeric input is bound as null rather than zero.
        if (value.isEmpty())
            v.insert(column, QVariant());
        else if (!matches(QStringLiteral("[0-9]{1,%1}").arg(w.digits), value))
            ProcContext::fail(wrongText(QString::fromUtf16(w.caption)));
        else
            v.insert(column, value.toLongLong());
    }
    // One decimal, below zero on a cold day.
    const QString temperature = text("TEMPERATURE");
    // "-3.5" is stored as -3.5, while "3.55" and "+3" are refused.
    if (temperature.isEmpty())
        v.insert(QStringLiteral("TEMPERATURE"), QVariant());
    else if (!matches(QStringLiteral("-?[0-9]{1,3}(\\.[0-9])?"), temperature) || qAbs(temperature.toDouble()) >= 1000)
        ProcContext::fail(wrongText(QStringLiteral("기온")));
    else
        v.insert(QStringLiteral("TEMPERATURE"), temperature.toDouble());
}

void saveAccident(ProcContext &c)
{
    const QString status = c.in(QStringLiteral("AEDITSTATUS"));
    // "1" updates an existing record, "2" inserts one under a new number, and "3" deletes one.
    if (status != QLatin1String("1") && status != QLatin1String("2") && status != QLatin1String("3"))
        ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(status));
    const QString date = c.in(QStringLiteral("ATROB_DATE")).trimmed();
    if (date.isEmpty())
        ProcContext::fail(missingText(QStringLiteral("사고일자")));
    if (!ProcContext::isYmd(date))
        ProcContext::fail(wrongText(QStringLiteral("사고일자")));

    const QStringList fields = patrolAccidentFields();
    // TROB_NO is part of the key, so it is left out of the columns an update sets.
    const QStringList columns = fields.mid(1);
    const QString where = QStringLiteral(" WHERE TROB_DATE = :TROB_DATE AND TROB_NO = :TROB_NO");
    QVariantHash v = c.columns(columns);
    v.insert(QStringLiteral("TROB_DATE"), date);
    // A delete skips checkRecord and checkInputs and does not look at how many rows went.
    if (status == QLatin1String("3")) {
        v.insert(QStringLiteral("TROB_NO"), existingNumber(c));
        // A record another desk removed first is gone either way.
        c.exec(QStringLiteral("DELETE FROM EE010MS") + where, v);
        return;
    }
    checkRecord(c, v);
    c.checkInputs(QStringLiteral("EE010MS"));
    v.insert(QStringLiteral("U_EMP_NO"), c.in(QStringLiteral("AU_EMP_NO")));
    v.insert(QStringLiteral("U_IP"), c.in(QStringLiteral("AU_IP")));

    if (status == QLatin1String("2")) {
        const QVariantHash day{{QStringLiteral("TROB_DATE"), date}};
        // The counter is keyed by PATROLACC with the date as prefix. The first callback gives the
        // highest number used on that date, and the second reports whether a candidate number
        // already exists on that date.
        const qlonglong no = Counter::next(
            c, QStringLiteral("PATROLACC"), date, QString(),
            [&] { return c.scalar(QStringLiteral("SELECT MAX(TROB_NO) FROM EE010MS WHERE TROB_DATE = :TROB_DATE"), day).toLongLong(); },
            [&](qlonglong n) {
                return !c.select(QStringLiteral("SELECT TROB_NO FROM EE010MS WHERE TROB_DATE = :TROB_DATE AND TROB_NO = :TROB_NO"),
                                 {{QStringLiteral("TROB_DATE"), date}, {QStringLiteral("TROB_NO"), n}})
                            .isEmpty();
            });
        // The limit is checked after the counter call, so the number must fit in four digits.
        if (no > 9999)
            ProcContext::fail(QStringLiteral("하루에 등록할 수 있는 사고 건수(9999건)를 넘었습니다."));
        v.insert(QStringLiteral("TROB_NO"), no);
        QStringList binds;
        for (const QString &f : fields)
            binds << QLatin1Char(':') + f;
        // TROB_NO leads the field list, so :TROB_NO is bound from the number just inserted into v.
        c.exec(QStringLiteral("INSERT INTO EE010MS (TROB_DATE, %1, U_EMP_NO, U_IP, U_DATE) VALUES (:TROB_DATE, %2, :U_EMP_NO, :U_IP, %3)")
                   .arg(fields.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")), kNow),
               v);
        return;
    }
    v.insert(QStringLiteral("TROB_NO"), existingNumber(c));
    QStringList sets;
    for (const QString &f : columns)
        sets << f + QStringLiteral(" = :") + f;
    // An update that matches no row fails, because another desk removed the record.
    if (c.exec(QStringLiteral("UPDATE EE010MS SET %1, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_DATE = %2")
                   .arg(sets.join(QStringLiteral(", ")), kNow)
                   + where,
               v)
        == 0)
        ProcContext::fail(QStringLiteral("수정할 자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오."));
}

} // namespace

void registerPatrolProcedures(ProcCatalog &catalog)
{
    catalog.add(QStringLiteral("PR_EEI010_01"), params(), saveAccident);
}
