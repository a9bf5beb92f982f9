/*
 * Writes the fixed demo rows of the shared lesson tables: three bookings with seven trainees,
 * three club trainees, a week of staff lesson slots and four staff bookings in them. Every value
 * is a literal. Only the dates move, each being an offset from the day the demo is loaded, and the
 * season comes from that day. Receipts and club numbers 1-3 are the ones DemoSchool.cpp continues
 * from 4, so the two must keep using the same season rule and number form.
 */
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QDate>
#include <QStringList>

// Generated demo rows of the shared tables: the lesson rows whose dates follow
// the day the demo is loaded, so that the screens opened on "today" show
// something.
namespace {

// Eight-digit year-month-day text, the form of every date column here.
QString ymd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The season a day belongs to: a winter season is named by the year it starts in.
QString seasonOf(const QDate &d)
{
    // A year ending in 05 seen in February gives "04". From July on, the same year gives "05".
    const int year = d.month() >= 7 ? d.year() : d.year() - 1;
    return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

// Runs one named-bind statement through SqlQuery::execute. No result is read.
void run(Session &session, const QString &sql, const QVariantHash &params)
{
    SqlQuery::execute(session, sql, params);
}

// The receipt headers are written first, and the trainee rows then reuse their season and receipt
// numbers.
void generateLessons(Session &session, const QDate &today, const QString &season)
{
    const QString receipt = QStringLiteral(
        "INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME, TEL_NO) VALUES (:S, :NO, :D, :NAME, :TEL)");
    // daysAgo is subtracted from today, so the three receipts fall 12, 5 and 1 days back.
    struct Receipt { const char *no; int daysAgo; const char16_t *name; const char *tel; };
    const Receipt receipts[] = {
        {"0000000001", 12, u"김철수", "010-2345-6789"},
        {"0000000002", 5, u"한빛스키동호회", "02-2266-3300"},
        {"0000000003", 1, u"정미경", "010-7788-1122"},
    };
    for (const Receipt &r : receipts)
        run(session, receipt, {{QStringLiteral("S"), season}, {QStringLiteral("NO"), QString::fromLatin1(r.no)},
                               {QStringLiteral("D"), ymd(today.addDays(-r.daysAgo))},
                               {QStringLiteral("NAME"), QString::fromUtf16(r.name)}, {QStringLiteral("TEL"), QString::fromLatin1(r.tel)}});

    const QString trainee = QStringLiteral(
        "INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, MEMBER_NO, TRAINER_NAME, SEX, AGE, ID_NO, ZIP_CODE, ADDR1, ADDR2,"
        " TEL_NO, MOBILE_NO, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, LECTURER_EMP_NO, LECTURER_NAME)"
        " VALUES (:S, :NO, :SEQ, :MEMBER, :NAME, :SEX, :AGE, :ID, :ZIP, :ADDR1, :ADDR2, :TEL, :MOBILE, :ITEM, :REC, :DETAIL, :LEMP, :LNAME)");
    // member is an empty string for trainees who are not members. lecturer and lecturerName are
    // written as given.
    struct Trainee { const char *no; int seq; const char *member; const char16_t *name; const char *sex; int age; const char *id;
                     const char *item; const char *rec; const char *detail; const char *lecturer; const char16_t *lecturerName; };
    // Receipt 1 has two trainees, receipt 2 three and receipt 3 two, and seq restarts at 1 for
    // each. The lecturer numbers and names are also entries of kInstructors in DemoSchool.cpp.
    const Trainee trainees[] = {
        {"0000000001", 1, "0000000101", u"김철수", "1", 61, "6503121234567", "01", "01", "02", "19990012", u"최민호"},
        {"0000000001", 2, "0000000102", u"이영희", "2", 58, "6808222345678", "01", "01", "01", "19990012", u"최민호"},
        {"0000000002", 1, "", u"오지훈", "1", 24, "0201013234561", "02", "02", "01", "20030009", u"권태윤"},
        {"0000000002", 2, "", u"유나래", "2", 23, "0305054234562", "02", "02", "01", "20030009", u"권태윤"},
        {"0000000002", 3, "", u"차은우", "1", 25, "0107073234563", "02", "02", "02", "C2611002", u"송바다"},
        {"0000000003", 1, "", u"정미경", "2", 37, "8904042234564", "01", "01", "01", "20010034", u"배수진"},
        {"0000000003", 2, "", u"정우진", "1", 9, "1706063234565", "01", "01", "01", "20010034", u"배수진"},
    };
    for (const Trainee &t : trainees)
        run(session, trainee,
            {{QStringLiteral("S"), season}, {QStringLiteral("NO"), QString::fromLatin1(t.no)}, {QStringLiteral("SEQ"), t.seq},
             {QStringLiteral("MEMBER"), QString::fromLatin1(t.member)}, {QStringLiteral("NAME"), QString::fromUtf16(t.name)},
             {QStringLiteral("SEX"), QString::fromLatin1(t.sex)}, {QStringLiteral("AGE"), t.age},
             {QStringLiteral("ID"), QString::fromLatin1(t.id)}, {QStringLiteral("ZIP"), QStringLiteral("232950")},
             {QStringLiteral("ADDR1"), QStringLiteral("강원도 평창군 대관령면 횡계리")}, {QStringLiteral("ADDR2"), QString()},
             {QStringLiteral("TEL"), QString()}, {QStringLiteral("MOBILE"), QStringLiteral("010-7788-1122")},
             {QStringLiteral("ITEM"), QString::fromLatin1(t.item)}, {QStringLiteral("REC"), QString::fromLatin1(t.rec)},
             {QStringLiteral("DETAIL"), QString::fromLatin1(t.detail)}, {QStringLiteral("LEMP"), QString::fromLatin1(t.lecturer)},
             {QStringLiteral("LNAME"), QString::fromUtf16(t.lecturerName)}});

    // Item, REC and lecturer are fixed in the SQL text, so only the listed fields vary per row.
    const QString club = QStringLiteral(
        "INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, MEMBER_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, ID_NO, TEL_NO,"
        " LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, WANT_SKILL_GUBUN, LECTURER_EMP_NO, LECTURER_NAME)"
        " VALUES (:S, :NO, :MEMBER, :NAME, :D, :SEX, :AGE, :ID, :TEL, '01', '01', :SKILL, '19990012', '최민호')");
    struct Club { int no; const char *member; const char16_t *name; const char *sex; int age; const char *id; const char *tel; const char *skill; };
    const Club clubs[] = {
        {1, "0000000215", u"박민수", "1", 54, "7201051234561", "031-712-4455", "03"},
        {2, "0000000537", u"김수진", "2", 45, "8109092345674", "02-594-2020", "02"},
        {3, "", u"이도윤", "1", 16, "1003033234566", "033-335-9090", "05"},
    };
    // ENTER_DATE is today - 20 + no, which gives 19, 18 and 17 days back for numbers 1-3.
    for (const Club &c : clubs)
        run(session, club,
            {{QStringLiteral("S"), season}, {QStringLiteral("NO"), c.no}, {QStringLiteral("MEMBER"), QString::fromLatin1(c.member)},
             {QStringLiteral("NAME"), QString::fromUtf16(c.name)}, {QStringLiteral("D"), ymd(today.addDays(-20 + c.no))},
             {QStringLiteral("SEX"), QString::fromLatin1(c.sex)}, {QStringLiteral("AGE"), c.age},
             {QStringLiteral("ID"), QString::fromLatin1(c.id)}, {QStringLiteral("TEL"), QString::fromLatin1(c.tel)},
             {QStringLiteral("SKILL"), QString::fromLatin1(c.skill)}});

    // Staff lesson slots for the coming week, and a few bookings in them.
    const QString slot = QStringLiteral(
        "INSERT INTO EC040MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, YAEYAK_ABILITY_CNT, REMARK)"
        " VALUES (:D, :ITEM, '03', :DETAIL, :CNT, :REMARK)");
    // Covers today through six days ahead, with three slots a day (capacities 10, 6 and 4), 21
    // rows in all.
    for (int day = 0; day < 7; ++day) {
        const QString d = ymd(today.addDays(day));
        run(session, slot, {{QStringLiteral("D"), d}, {QStringLiteral("ITEM"), QStringLiteral("01")}, {QStringLiteral("DETAIL"), QStringLiteral("01")},
                            {QStringLiteral("CNT"), 10}, {QStringLiteral("REMARK"), QStringLiteral("오전 10시 솔빛 초급 슬로프 집결")}});
        run(session, slot, {{QStringLiteral("D"), d}, {QStringLiteral("ITEM"), QStringLiteral("01")}, {QStringLiteral("DETAIL"), QStringLiteral("02")},
                            {QStringLiteral("CNT"), 6}, {QStringLiteral("REMARK"), QStringLiteral("오후 2시 가람 리프트 앞")}});
        run(session, slot, {{QStringLiteral("D"), d}, {QStringLiteral("ITEM"), QStringLiteral("02")}, {QStringLiteral("DETAIL"), QStringLiteral("01")},
                            {QStringLiteral("CNT"), 4}, {QStringLiteral("REMARK"), QString()}});
    }
    const QString booking = QStringLiteral(
        "INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT, REMARK)"
        " VALUES (:D, :ITEM, '03', :DETAIL, :EMP, :NAME, :CNT, :REMARK)");
    struct Booking { int day; const char *item; const char *detail; const char *emp; const char16_t *name; int count; const char16_t *remark; };
    // The days fall within the slots above. On day 1, item "01" and detail "01" hold 2 + 3 = 5
    // bookings against a capacity of 10.
    const Booking bookings[] = {
        {1, "01", "01", "20040002", u"김영희", 2, u"자녀 동반"},
        {1, "01", "01", "20030015", u"이순재", 3, u""},
        {1, "02", "01", "20050007", u"강민호", 1, u""},
        {2, "01", "02", "20040001", u"홍길동", 1, u"중급 첫 강습"},
    };
    for (const Booking &b : bookings)
        run(session, booking,
            {{QStringLiteral("D"), ymd(today.addDays(b.day))}, {QStringLiteral("ITEM"), QString::fromLatin1(b.item)},
             {QStringLiteral("DETAIL"), QString::fromLatin1(b.detail)}, {QStringLiteral("EMP"), QString::fromLatin1(b.emp)},
             {QStringLiteral("NAME"), QString::fromUtf16(b.name)}, {QStringLiteral("CNT"), b.count},
             {QStringLiteral("REMARK"), QString::fromUtf16(b.remark)}});
}

} // namespace

// Entry point for the shared lesson rows. Today is read once, so the season and all dates come
// from the same day.
void generateShellDemoData(Session &session)
{
    const QDate today = QDate::currentDate();
    const QString season = seasonOf(today);
    generateLessons(session, today, season);
}
