/*
 * Adds demo staff reservations by inserting rows directly. Two bookings for the same slot the day
 * after tomorrow go into EC050MS, and two withdrawn reservations go into the history table
 * EC050HT, one with a cancellation reason and one without. All dates are relative to today, so the
 * data always lies around the current week.
 */
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QDate>

// Staff reservations beyond the week of slots the shell demo lays out: a slot
// already full the day after tomorrow, and reservations withdrawn with and
// without a reason, so the desk and the history show both cases.
void generateReservationDemoData(Session &session)
{
    const QDate today = QDate::currentDate();
    // Turns a day offset from today into yyyyMMdd; ymd(-1) + "093000" gives a timestamp yesterday
    // at 09:30.
    const auto ymd = [&](int days) { return today.addDays(days).toString(QStringLiteral("yyyyMMdd")); };
    const QString booking = QStringLiteral(
        "INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT, "
        "REMARK, U_EMP_NO, U_IP, U_DATE) VALUES (:D, '02', '03', '01', :EMP, :NAME, :CNT, NULL, '20040001', '10.0.0.1', :AT)");
    // Both rows share the date and item codes, so together they put 2 + 2 reservations on one
    // slot.
    const struct { const char *emp; const char16_t *name; int count; } full[] = {
        {"20030015", u"이순재", 2}, {"20040002", u"김영희", 2}};
    for (const auto &b : full)
        SqlQuery::execute(session, booking,
                          {{QStringLiteral("D"), ymd(2)}, {QStringLiteral("EMP"), QString::fromLatin1(b.emp)},
                           {QStringLiteral("NAME"), QString::fromUtf16(b.name)}, {QStringLiteral("CNT"), b.count},
                           {QStringLiteral("AT"), ymd(-1) + QStringLiteral("093000")}});

    const QString withdrawn = QStringLiteral(
        "INSERT INTO EC050HT (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, CANCEL_SEQ, EMP_NAME, "
        "YAEYAK_CNT, REMARK, CANCEL_REMARK, BOOK_EMP_NO, BOOK_IP, BOOK_DATE, U_EMP_NO, U_IP, U_DATE) VALUES (:D, '01', '03', :DETAIL, "
        ":EMP, 1, :NAME, :CNT, NULL, :REASON, '20040001', '10.0.0.1', :BOOKED, '20040001', '10.0.0.2', :AT)");
    // The second entry has a nullptr reason, which is passed on as QString() in place of a
    // cancellation reason.
    const struct { int day; const char *detail; const char *emp; const char16_t *name; int count; const char16_t *reason; } cancelled[] = {
        {1, "01", "20050007", u"강민호", 2, u"근무 일정 변경"},
        {3, "02", "20040002", u"김영희", 1, nullptr},
    };
    // Each withdrawal is stamped as booked three days ago at 14:15 and withdrawn yesterday at
    // 11:00, so the booking always precedes the withdrawal.
    for (const auto &c : cancelled)
        SqlQuery::execute(session, withdrawn,
                          {{QStringLiteral("D"), ymd(c.day)}, {QStringLiteral("DETAIL"), QString::fromLatin1(c.detail)},
                           {QStringLiteral("EMP"), QString::fromLatin1(c.emp)}, {QStringLiteral("NAME"), QString::fromUtf16(c.name)},
                           {QStringLiteral("CNT"), c.count},
                           {QStringLiteral("REASON"), c.reason ? QString::fromUtf16(c.reason) : QString()},
                           {QStringLiteral("BOOKED"), ymd(-3) + QStringLiteral("141500")},
                           {QStringLiteral("AT"), ymd(-1) + QStringLiteral("110000")}});
}
