#include "ProcCatalog.h"
#include "Registry.h"
#include "Session.h"
#include <QRegularExpression>
#include <cmath>

// Staff lesson reservations: the slots of a day with their capacities, and the
// places staff book in them. Several desks book the same slot at once, so every
// write first locks the slot's row and decides on what is committed by then:
// a booking recounts the places inside its transaction, a cancellation finds
// the reservation still there or fails, and a slot is removed only while
// nobody holds a place in it.

namespace {

const QString kNow = QStringLiteral("TO_CHAR(SYSDATE(), 'YYYYMMDDHH24MISS')");
const QString kSlotKey = QStringLiteral(" WHERE YAEYAK_DATE = :YAEYAK_DATE AND LECTURE_ITEM_GUBUN = :LECTURE_ITEM_GUBUN "
                                        "AND LECTURE_REC_GUBUN = :LECTURE_REC_GUBUN AND LECTURE_DETAIL_GUBUN = :LECTURE_DETAIL_GUBUN");
const QString kSlotCodes = QStringLiteral("YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN");

QString missingText(const QString &caption)
{
    return caption + QStringLiteral("을(를) 먼저 입력하십시오.");
}

QString wrongText(const QString &caption)
{
    return caption + QStringLiteral("을(를) 정확히 입력하십시오.");
}

QString status(const ProcContext &c, std::initializer_list<const char *> allowed)
{
    const QString s = c.in(QStringLiteral("AEDITSTATUS"));
    for (const char *a : allowed)
        if (s == QLatin1String(a))
            return s;
    ProcContext::fail(QStringLiteral("작업구분이 올바르지 않습니다. (%1)").arg(s));
}

// The date and the three codes of the slot, checked and trimmed.
QVariantHash slotOf(const ProcContext &c)
{
    const QString date = c.in(QStringLiteral("AYAEYAK_DATE")).trimmed();
    if (date.isEmpty())
        ProcContext::fail(missingText(QStringLiteral("*예약일자")));
    if (!ProcContext::isYmd(date))
        ProcContext::fail(wrongText(QStringLiteral("*예약일자")));
    QVariantHash v{{QStringLiteral("YAEYAK_DATE"), date}};
    const std::pair<const char *, const char16_t *> codes[] = {{"LECTURE_ITEM_GUBUN", u"*강습종목구분"},
                                                              {"LECTURE_REC_GUBUN", u"*강습접수구분"},
                                                              {"LECTURE_DETAIL_GUBUN", u"*강습세부구분"}};
    for (const auto &[column, caption] : codes) {
        const QString name = QString::fromLatin1(column);
        const QString code = c.in(QLatin1Char('A') + name).trimmed();
        if (code.isEmpty())
            ProcContext::fail(missingText(QString::fromUtf16(caption)));
        v.insert(name, code);
    }
    return v;
}

QVariantHash audit(const ProcContext &c, QVariantHash v)
{
    v.insert(QStringLiteral("U_EMP_NO"), c.in(QStringLiteral("AU_EMP_NO")));
    v.insert(QStringLiteral("U_IP"), c.in(QStringLiteral("AU_IP")));
    return v;
}

// A count as stored: a whole number, or false when the value cannot be read as one.
bool readCount(const QString &text, qlonglong *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9)
        return false;
    *value = qlonglong(d);
    return true;
}

// Locks the slot's row until the transaction ends (PostgreSQL row lock; SQLite
// holds the write lock already) and returns its capacity text; a null QString
// when the slot does not exist.
QString lockSlot(ProcContext &c, const QVariantHash &slot)
{
    const RowSet r = c.select(QStringLiteral("SELECT YAEYAK_ABILITY_CNT FROM EC040MS") + kSlotKey + c.session().dialect().forUpdate(),
                              slot);
    if (r.isEmpty())
        return QString();
    const QString text = r.text(0, 0);
    return text.isNull() ? QStringLiteral("") : text;
}

qlonglong bookedPlaces(ProcContext &c, const QVariantHash &slot)
{
    qlonglong booked = 0;
    if (!readCount(c.scalar(QStringLiteral("SELECT NVL(SUM(YAEYAK_CNT),0) AS YAEYAK_CNT FROM EC050MS") + kSlotKey, slot), &booked))
        ProcContext::fail(QStringLiteral("예약된 인원을 확인할 수 없어 처리하지 않았습니다."));
    return booked;
}

// Inserts a row of the slot's codes, the columns and the audit columns; a row
// another desk inserted first under the same key refuses this one with `duplicate`.
void insertOnce(ProcContext &c, const QString &table, const QStringList &columns, const QVariantHash &v, const QString &duplicate)
{
    QStringList binds;
    for (const QString &column : columns)
        binds << QLatin1Char(':') + column;
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3, U_EMP_NO, U_IP, U_DATE) VALUES (:YAEYAK_DATE, :LECTURE_ITEM_GUBUN, "
                                       ":LECTURE_REC_GUBUN, :LECTURE_DETAIL_GUBUN, %4, :U_EMP_NO, :U_IP, %5) ON CONFLICT DO NOTHING")
                            .arg(table, kSlotCodes, columns.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")), kNow);
    if (c.exec(sql, v) == 0)
        ProcContext::fail(duplicate);
}

// ---- ECI040: the slots of a day ------------------------------------------------

void saveSlot(ProcContext &c)
{
    const QString s = status(c, {"1", "2", "3"});
    QVariantHash v = audit(c, slotOf(c));
    if (s == QLatin1String("3")) {
        if (lockSlot(c, v).isNull())
            return; // another desk removed it first
        const qlonglong booked = bookedPlaces(c, v);
        if (booked > 0)
            ProcContext::fail(QStringLiteral("예약된 인원이 있는 강습은 삭제할 수 없습니다. (예약인원: %1 명)").arg(booked));
        c.exec(QStringLiteral("DELETE FROM EC040MS") + kSlotKey, v);
        return;
    }
    c.checkInputs(QStringLiteral("EC040MS"), {{QStringLiteral("REMARK"), QStringLiteral("비고")}});
    const QString capacity = c.in(QStringLiteral("AYAEYAK_ABILITY_CNT")).trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!capacity.isEmpty() && !digits.match(capacity).hasMatch())
        ProcContext::fail(wrongText(QStringLiteral("*예약가능인원")));
    v.insert(QStringLiteral("YAEYAK_ABILITY_CNT"), capacity.isEmpty() ? 0 : capacity.toInt());
    v.insert(QStringLiteral("REMARK"), c.in(QStringLiteral("AREMARK")));

    if (s == QLatin1String("2")) {
        // Two desks adding the same slot at once: the key keeps the first.
        insertOnce(c, QStringLiteral("EC040MS"), {QStringLiteral("YAEYAK_ABILITY_CNT"), QStringLiteral("REMARK")}, v,
                   QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."));
        return;
    }
    // A changed capacity waits for bookings in progress, so they are counted against one figure.
    if (lockSlot(c, v).isNull())
        ProcContext::fail(QStringLiteral("수정할 자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오."));
    c.exec(QStringLiteral("UPDATE EC040MS SET YAEYAK_ABILITY_CNT = :YAEYAK_ABILITY_CNT, REMARK = :REMARK, U_EMP_NO = :U_EMP_NO, "
                          "U_IP = :U_IP, U_DATE = %1")
                   .arg(kNow)
               + kSlotKey,
           v);
}

// ---- ECI050: booking and cancelling ---------------------------------------------

const QStringList kReservationParams{
    QStringLiteral("AYAEYAK_DATE"), QStringLiteral("ALECTURE_ITEM_GUBUN"), QStringLiteral("ALECTURE_REC_GUBUN"),
    QStringLiteral("ALECTURE_DETAIL_GUBUN"), QStringLiteral("AEMP_NO"), QStringLiteral("AEMP_NAME"),
    QStringLiteral("AYAEYAK_CNT"), QStringLiteral("AREMARK"), QStringLiteral("ACANCEL_REMARK"),
    QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")};

QString employeeOf(const ProcContext &c)
{
    // Stored trimmed: "123 " and "123" are one employee, who books a slot once.
    const QString empNo = c.in(QStringLiteral("AEMP_NO")).trimmed();
    if (empNo.isEmpty())
        ProcContext::fail(missingText(QStringLiteral("사번")));
    return empNo;
}

// The inputs checked against a table's columns as they will be stored: the
// employee number trimmed.
void checkReservationInputs(ProcContext &c, const QString &table, const QHash<QString, QString> &captions)
{
    QHash<QString, QVariant> inputs;
    for (const QString &p : kReservationParams)
        inputs.insert(p, c.value(p));
    inputs.insert(QStringLiteral("AEMP_NO"), employeeOf(c));
    ProcContext(c.session(), inputs).checkInputs(table, captions);
}

void book(ProcContext &c, QVariantHash v)
{
    const QString count = c.in(QStringLiteral("AYAEYAK_CNT")).trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!count.isEmpty() && !digits.match(count).hasMatch())
        ProcContext::fail(wrongText(QStringLiteral("강습인원")));
    const qlonglong wanted = count.toLongLong();
    if (wanted <= 0)
        ProcContext::fail(missingText(QStringLiteral("강습인원")));
    // The server's day decides, not the desk's clock.
    if (v.value(QStringLiteral("YAEYAK_DATE")).toString() <= c.scalar(QStringLiteral("SELECT TO_CHAR(SYSDATE(), 'YYYYMMDD')")))
        ProcContext::fail(QStringLiteral("지난일자[오늘일자 포함]는 예약할 수 없습니다"));
    checkReservationInputs(c, QStringLiteral("EC050MS"),
                           {{QStringLiteral("EMP_NO"), QStringLiteral("사번")}, {QStringLiteral("EMP_NAME"), QStringLiteral("성명")},
                            {QStringLiteral("REMARK"), QStringLiteral("비고")}});

    const QString capacityText = lockSlot(c, v);
    if (capacityText.isNull())
        ProcContext::fail(QStringLiteral("선택하신 강습은 예약할 수 없습니다. 다른 곳에서 삭제되었는지 확인하십시오."));
    if (!c.select(QStringLiteral("SELECT EMP_NAME FROM EC050MS") + kSlotKey + QStringLiteral(" AND TRIM(EMP_NO) = :EMP_NO"), v).isEmpty())
        ProcContext::fail(QStringLiteral("선택한신 강습은 이미 예약이 되었습니다"));
    qlonglong capacity = 0;
    if (!readCount(capacityText, &capacity))
        ProcContext::fail(QStringLiteral("예약가능 인원을 확인할 수 없어 처리하지 않았습니다."));
    const qlonglong free = capacity - bookedPlaces(c, v);
    if (free - wanted < 0)
        ProcContext::fail(QStringLiteral("예약가능 인원을 초과했습니다. 현재 가능한 강습인원은 [%1 명]입니다").arg(free));

    v.insert(QStringLiteral("EMP_NAME"), c.in(QStringLiteral("AEMP_NAME")));
    v.insert(QStringLiteral("YAEYAK_CNT"), wanted);
    v.insert(QStringLiteral("REMARK"), c.in(QStringLiteral("AREMARK")));
    insertOnce(c, QStringLiteral("EC050MS"),
               {QStringLiteral("EMP_NO"), QStringLiteral("EMP_NAME"), QStringLiteral("YAEYAK_CNT"), QStringLiteral("REMARK")}, v,
               QStringLiteral("선택한신 강습은 이미 예약이 되었습니다"));
}

void cancel(ProcContext &c, QVariantHash v)
{
    checkReservationInputs(c, QStringLiteral("EC050HT"),
                           {{QStringLiteral("EMP_NO"), QStringLiteral("사번")}, {QStringLiteral("CANCEL_REMARK"), QStringLiteral("취소사유")}});
    // Under the slot's lock a second desk cancelling the same place sees it gone.
    lockSlot(c, v);
    const QString where = kSlotKey + QStringLiteral(" AND TRIM(EMP_NO) = :EMP_NO");
    if (c.select(QStringLiteral("SELECT EMP_NO FROM EC050MS") + where, v).isEmpty())
        ProcContext::fail(QStringLiteral("취소할 예약이 없습니다. 다른 곳에서 취소되었는지 확인하십시오."));
    // The withdrawn reservation is kept with its reason.
    v.insert(QStringLiteral("CANCEL_REMARK"), c.in(QStringLiteral("ACANCEL_REMARK")));
    c.exec(QStringLiteral("INSERT INTO EC050HT (%1, EMP_NO, CANCEL_SEQ, EMP_NAME, YAEYAK_CNT, REMARK, CANCEL_REMARK, BOOK_EMP_NO, "
                          "BOOK_IP, BOOK_DATE, U_EMP_NO, U_IP, U_DATE) SELECT %1, TRIM(EMP_NO), (SELECT NVL(MAX(H.CANCEL_SEQ),0) + 1 "
                          "FROM EC050HT H WHERE H.YAEYAK_DATE = :YAEYAK_DATE AND H.LECTURE_ITEM_GUBUN = :LECTURE_ITEM_GUBUN "
                          "AND H.LECTURE_REC_GUBUN = :LECTURE_REC_GUBUN AND H.LECTURE_DETAIL_GUBUN = :LECTURE_DETAIL_GUBUN "
                          "AND H.EMP_NO = :EMP_NO), EMP_NAME, YAEYAK_CNT, REMARK, :CANCEL_REMARK, U_EMP_NO, U_IP, U_DATE, "
                          ":U_EMP_NO, :U_IP, %2 FROM EC050MS")
                   .arg(kSlotCodes, kNow)
               + where,
           v);
    c.exec(QStringLiteral("DELETE FROM EC050MS") + where, v);
}

void saveReservation(ProcContext &c)
{
    const QString s = status(c, {"1", "2"});
    QVariantHash v = audit(c, slotOf(c));
    v.insert(QStringLiteral("EMP_NO"), employeeOf(c));
    if (s == QLatin1String("1"))
        book(c, v);
    else
        cancel(c, v);
}

} // namespace

void registerReservationProcedures(ProcCatalog &catalog)
{
    catalog.add(QStringLiteral("PR_ECI040_01"),
                {QStringLiteral("AYAEYAK_DATE"), QStringLiteral("ALECTURE_ITEM_GUBUN"), QStringLiteral("ALECTURE_REC_GUBUN"),
                 QStringLiteral("ALECTURE_DETAIL_GUBUN"), QStringLiteral("AYAEYAK_ABILITY_CNT"), QStringLiteral("AREMARK"),
                 QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")},
                saveSlot);
    catalog.add(QStringLiteral("PR_ECI050_01"), kReservationParams, saveReservation);
}
