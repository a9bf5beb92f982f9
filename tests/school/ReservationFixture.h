/*
 * Test data and parameter builders for the staff lesson reservation tests. script() appends the
 * reservation rows to the base school fixture, so both sets are loaded in one pass. reservation()
 * and slotRow() turn a six-character slot code into the three lesson code parameters that the save
 * procedures take. booked() reads back the places a slot holds after a call, so a test can check
 * the sum and not just whether the call succeeded.
 */
#pragma once
#include "SchoolFixture.h"

// Staff reservations on two days far ahead (the desk books only after the
// server's today): on the first, a free slot for 6, a slot for 10 with 7
// places taken, and a slot lowered to 5 below its 7 places; on the second, one
// slot where 김영희 holds a place and a free one. Staff are members of group 10.
namespace ReservationFixture {

// kDay holds three slots: 010101 with 6 places, 1 of them held by member 20040002; 010202 with 10
// places, 7 held; and 020101 with 5 places while 7 are held. kLaterDay holds 010101 with 4 places,
// 2 of them held by 20040002, and 020202 with 3 places and none held.
inline const QString kDay = QStringLiteral("20991230");
inline const QString kLaterDay = QStringLiteral("20991231");
// No EC040MS row uses this date, so no slot exists on it to book or cancel.
inline const QString kNoSlotsDay = QStringLiteral("20991229");

// Expected failure texts, compared word for word with what the procedures raise, so even their
// spacing and spelling must match.
inline const QString kAlready = QStringLiteral("선택한신 강습은 이미 예약이 되었습니다");
inline const QString kGone = QStringLiteral("취소할 예약이 없습니다. 다른 곳에서 취소되었는지 확인하십시오.");

// Builds the over-capacity text with the places still free. For example, the 010202 slot on kDay
// has 10 − 7 = 3 places left, which gives over(3).
inline QString over(int free)
{
    return QStringLiteral("예약가능 인원을 초과했습니다. 현재 가능한 강습인원은 [%1 명]입니다").arg(free);
}

// Members 20040002, 20030015 and 20050007 are in group '10'. Member 0000000777 is in group '00'.
// EC040MS rows are the slots with their capacities, and EC050MS rows are the places already held
// in them.
inline const char *const kScript = R"sql(
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE) VALUES ('20040002', '김영희', '10');
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE) VALUES ('20030015', '이순재', '10');
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE) VALUES ('20050007', '강민호', '10');
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE) VALUES ('0000000777', '손님', '00');
INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK)
  VALUES ('20991230', '01', '01', '01', 6, '오전 10시 초급 슬로프 집결');
INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK)
  VALUES ('20991230', '01', '02', '02', 10, '오후 2시 리프트 앞');
INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK)
  VALUES ('20991230', '02', '01', '01', 5, NULL);
INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK)
  VALUES ('20991231', '01', '01', '01', 4, NULL);
INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK)
  VALUES ('20991231', '02', '02', '02', 3, NULL);
INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT)
  VALUES ('20991230', '01', '02', '02', '20030015', '이순재', 7);
INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT)
  VALUES ('20991230', '02', '01', '01', '20050007', '강민호', 7);
INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT)
  VALUES ('20991230', '01', '01', '01', '20040002', '김영희', 1);
INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT)
  VALUES ('20991231', '01', '01', '01', '20040002', '김영희', 2);
)sql";

// The base script must run first. The reservation rows only add members with new numbers, so both
// scripts can share BB010MS without clashing.
inline QString script()
{
    return QString::fromUtf8(SchoolFixture::kScript) + QString::fromUtf8(kScript);
}

// The parameters of one reservation call ("1" book, "2" cancel).
inline QVariantHash reservation(const QString &status, const QString &date, const QString &slot, const QString &empNo,
                                const QString &count = {}, const QString &reason = {}, const QString &ip = QStringLiteral("10.0.0.1"))
{
    // The slot "010202" splits into item "01", rec "02" and detail "02". The employee name,
    // editing user and remark are fixed. count and reason default to empty strings, which is how a
    // cancel or a missing count is sent.
    return {{QStringLiteral("AYAEYAK_DATE"), date},
            {QStringLiteral("ALECTURE_ITEM_GUBUN"), slot.mid(0, 2)},
            {QStringLiteral("ALECTURE_REC_GUBUN"), slot.mid(2, 2)},
            {QStringLiteral("ALECTURE_DETAIL_GUBUN"), slot.mid(4, 2)},
            {QStringLiteral("AEMP_NO"), empNo},
            {QStringLiteral("AEMP_NAME"), QStringLiteral("직원")},
            {QStringLiteral("AYAEYAK_CNT"), count},
            {QStringLiteral("AREMARK"), QString()},
            {QStringLiteral("ACANCEL_REMARK"), reason},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001")},
            {QStringLiteral("AU_IP"), ip},
            {QStringLiteral("AEDITSTATUS"), status}};
}

// The parameters of one slot row of the base information.
inline QVariantHash slotRow(const QString &status, const QString &date, const QString &slot, const QString &capacity,
                            const QString &ip = QStringLiteral("10.0.0.1"))
{
    // Parameters for adding, changing or deleting a slot row, with its capacity passed as text.
    // The slot code is split the same way as in reservation().
    return {{QStringLiteral("AYAEYAK_DATE"), date},
            {QStringLiteral("ALECTURE_ITEM_GUBUN"), slot.mid(0, 2)},
            {QStringLiteral("ALECTURE_REC_GUBUN"), slot.mid(2, 2)},
            {QStringLiteral("ALECTURE_DETAIL_GUBUN"), slot.mid(4, 2)},
            {QStringLiteral("AYAEYAK_ABILITY_CNT"), capacity},
            {QStringLiteral("AREMARK"), QString()},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001")},
            {QStringLiteral("AU_IP"), ip},
            {QStringLiteral("AEDITSTATUS"), status}};
}

// Places booked in a slot, as the server sums them.
inline int booked(Session &s, const QString &date, const QString &slot)
{
    // NVL turns the empty sum of a slot with no bookings into 0. For example, slot 010202 on kDay
    // gives 7 and slot 020202 on kLaterDay gives 0.
    return SqlQuery::select(s, QStringLiteral("SELECT NVL(SUM(YAEYAK_CNT),0) FROM EC050MS WHERE YAEYAK_DATE = :D AND "
                                              "LECTURE_ITEM_GUBUN = :I AND LECTURE_REC_GUBUN = :R AND LECTURE_DETAIL_GUBUN = :T"),
                            {{QStringLiteral("D"), date}, {QStringLiteral("I"), slot.mid(0, 2)},
                             {QStringLiteral("R"), slot.mid(2, 2)}, {QStringLiteral("T"), slot.mid(4, 2)}})
        .scalarText()
        .toInt();
}

} // namespace ReservationFixture
