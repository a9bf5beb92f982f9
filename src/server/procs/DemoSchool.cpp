/*
 * Fills the ski school's lesson tables with demo rows dated from the current day: club trainees
 * (EC010MS), bookings with their trainees (EC020MS/EC020DT), instructor assignments (EC030MS),
 * private lessons (EC060MS), accidents (EC070MS) and partner-group lesson counts (EC080MS).
 * generateSchoolDemoData seeds one QRandomGenerator with a fixed value and hands it to the helpers
 * in a fixed order. Every draw moves that shared generator, so the rows stay the same for a given
 * load day only while the call order and the number of draws in each helper stay unchanged. Each
 * helper builds one named-bind INSERT and runs it once per row through run. Instructor columns
 * come from the shared kInstructors table, and partnerLessons first reads its groups from BB010MS.
 */
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

// Demo rows of the ski school for the season under way: club trainees with
// their records, bookings of the school with evaluated trainees, instructor
// assignments over the last four weeks and the coming one, private lessons,
// partner-group lesson days and a few lesson accidents. Random but repeatable;
// dates follow the day the demo is loaded. The few rows the shared demo writes
// (club numbers 1-3, bookings 1-3) are continued, not replaced.

namespace {

// Gives the eight-digit year-month-day text without separators that every date column in this file
// is bound with.
QString ymd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// July through December belong to the season that starts that year, January through June to the
// one started the year before. The two-digit result is zero-padded, so a year ending in 05 seen in
// February gives "04".
QString seasonOf(const QDate &d)
{
    const int year = d.month() >= 7 ? d.year() : d.year() - 1;
    return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

// One staff instructor. assignments() reads team "04" as board teaching (item "02"), and grade
// "01" as those who also get the Saturday class row.
struct Instructor
{
    const char *empNo;
    const char16_t *name;
    const char *team;   // Q043
    const char *grade;  // Q044
};
// The order matters. clubTrainees uses only the first five entries (no % 5), and accidents refers
// to entries by position, so inserting or reordering entries changes those rows.
const Instructor kInstructors[] = {
    {"19990012", u"최민호", "01", "01"}, {"20010034", u"배수진", "02", "01"}, {"20020051", u"오상훈", "01", "02"},
    {"20030008", u"문채원", "03", "02"}, {"20030009", u"권태윤", "04", "01"}, {"C2611001", u"임하늘", "02", "03"},
    {"C2611002", u"송바다", "04", "03"},
};

// The family and given parts are drawn separately by personName, which gives 12 × 10 possible
// names.
const char16_t *const kFamily[] = {u"김", u"이", u"박", u"최", u"정", u"강", u"조", u"윤", u"장", u"임", u"한", u"오"};
const char16_t *const kGiven[] = {u"서연", u"민준", u"지우", u"하은", u"도윤", u"예린", u"시우", u"수아", u"주원", u"지호"};

// Each call draws twice from the shared generator, family part first. Adding or removing a call
// therefore shifts every later random value.
QString personName(QRandomGenerator &rnd)
{
    return QString::fromUtf16(kFamily[rnd.bounded(int(std::size(kFamily)))])
           + QString::fromUtf16(kGiven[rnd.bounded(int(std::size(kGiven)))]);
}

// A resident number that matches the age and sex (not a real one).
QString idNumber(QRandomGenerator &rnd, const QDate &today, int age, bool male)
{
    // The birth year is the current year minus the age. The month and day are random, so the
    // six-digit prefix follows from the age alone.
    const int year = today.year() - age;
    // The month is drawn from 1-12 and the day from 1-28, both with exclusive upper bounds, so
    // every month gets a day that exists.
    const QString birth = QStringLiteral("%1%2%3")
                              .arg(year % 100, 2, 10, QLatin1Char('0'))
                              .arg(rnd.bounded(1, 13), 2, 10, QLatin1Char('0'))
                              .arg(rnd.bounded(1, 29), 2, 10, QLatin1Char('0'));
    // The seventh digit is 1 or 2 for births before 2000 and 3 or 4 from 2000 on, with the odd
    // digit for male. A female aged 20 seen in a year after 2020 gets 4.
    const int first = (year >= 2000 ? 3 : 1) + (male ? 0 : 1);
    // Six zero-padded random digits (0-999999) complete a thirteen-character number.
    return birth + QString::number(first) + QStringLiteral("%1").arg(rnd.bounded(1000000), 6, 10, QLatin1Char('0'));
}

// Runs one statement with named binds through SqlQuery::execute. Nothing is read back from the
// call.
void run(Session &session, const QString &sql, const QVariantHash &params)
{
    SqlQuery::execute(session, sql, params);
}

// Writes lecture numbers 4 through 30 of the current season, 27 rows in all. Each row draws sex,
// age, a name and the number digits, in that order. MEMBER_NO is always NULL, and the zip code and
// address are the same literal for every row.
void clubTrainees(Session &session, QRandomGenerator &rnd, const QDate &today, const QString &season)
{
    // Picked by no % 5, or (no * 3) % 5 for motives, rather than drawn, so these texts repeat
    // every five lecture numbers.
    static const char16_t *const abilities[] = {u"초급 활강 가능", u"패러렐턴 연습 중", u"숏턴 안정적", u"모글 입문",
                                                u"기문 경험 2년"};
    static const char16_t *const motives[] = {u"자녀와 함께 배우려고", u"동호회 추천", u"자격증 준비", u"기술 향상",
                                              u"지난 시즌에 이어서"};
    // The first two entries are empty, so numbers with no % 5 of 0 or 1 get an empty remark.
    static const char16_t *const records[] = {u"", u"", u"시즌권 소지", u"장비 개인 지참", u"허리 부상 이력 있음"};
    const QString insert = QStringLiteral(
        "INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, MEMBER_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, ID_NO, ZIP_CODE, ADDR1,"
        " JOB, TEL_NO, MOBILE_NO, PLAYER_EXP, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, WANT_SKILL_GUBUN, USE_SKI_PLACE,"
        " TRAINER_ABILITY, ENTER_MOTIVE, LECTURER_EMP_NO, LECTURER_NAME, SPE_REMARK)"
        " VALUES (:S, :NO, NULL, :NAME, :D, :SEX, :AGE, :ID, '232950', '강원도 평창군 대관령면 횡계리', :JOB, :TEL, :MOBILE,"
        " :EXP, :ITEM, :REC, :SKILL, :PLACE, :ABILITY, :MOTIVE, :LEMP, :LNAME, :SPE)");
    static const char16_t *const jobs[] = {u"회사원", u"학생", u"자영업", u"교사", u"공무원"};
    // Starts at 4 so numbers 1-3 from DemoShell.cpp stay unique within the season.
    for (int no = 4; no <= 30; ++no) {
        const bool male = rnd.bounded(2) == 0;
        // The upper bound is exclusive, so ages run from 9 to 54.
        const int age = rnd.bounded(9, 55);
        // Only entries 0-4 are used. For example, no = 7 takes entry 2.
        const Instructor &lecturer = kInstructors[no % 5];
        // The columns are derived from no. For no = 12: the entry date is 28 days before today
        // (the range is 36 days for no = 4 down to 10 days for no = 30), TEL is "033-332-1444",
        // MOBILE is "010-2156-3852", SKILL is "03", ITEM is "01" and REC is "02". EXP is filled
        // only when no is a multiple of 6.
        run(session, insert,
            {{QStringLiteral("S"), season}, {QStringLiteral("NO"), no}, {QStringLiteral("NAME"), personName(rnd)},
             {QStringLiteral("D"), ymd(today.addDays(-40 + no))}, {QStringLiteral("SEX"), male ? QStringLiteral("1") : QStringLiteral("2")},
             {QStringLiteral("AGE"), age}, {QStringLiteral("ID"), idNumber(rnd, today, age, male)},
             {QStringLiteral("JOB"), QString::fromUtf16(jobs[no % 5])},
             {QStringLiteral("TEL"), QStringLiteral("033-33%1-%2").arg(no % 10).arg(1000 + no * 37)},
             {QStringLiteral("MOBILE"), QStringLiteral("010-%1-%2").arg(2000 + no * 13).arg(3000 + no * 71)},
             {QStringLiteral("EXP"), no % 6 == 0 ? QStringLiteral("도 대회 회전 출전") : QString()},
             {QStringLiteral("ITEM"), no % 4 == 0 ? QStringLiteral("02") : QStringLiteral("01")},
             {QStringLiteral("REC"), no % 3 == 0 ? QStringLiteral("02") : QStringLiteral("01")},
             {QStringLiteral("SKILL"), QStringLiteral("0%1").arg(no % 5 + 1)},
             {QStringLiteral("PLACE"), no % 2 ? QStringLiteral("솔빛") : QStringLiteral("가람")},
             {QStringLiteral("ABILITY"), QString::fromUtf16(abilities[no % 5])},
             {QStringLiteral("MOTIVE"), QString::fromUtf16(motives[(no * 3) % 5])},
             {QStringLiteral("LEMP"), QString::fromLatin1(lecturer.empNo)}, {QStringLiteral("LNAME"), QString::fromUtf16(lecturer.name)},
             {QStringLiteral("SPE"), QString::fromUtf16(records[no % 5])}});
    }
}

// Writes receipts 4 through 20 of the season, dated from 17 days before today (no = 4) to
// yesterday (no = 20). Each receipt gets one to four trainee rows, and the first trainee carries
// the booker's name.
void schoolBookings(Session &session, QRandomGenerator &rnd, const QDate &today, const QString &season)
{
    // Header row. The trainee rows below carry the same season and receipt number.
    const QString receipt = QStringLiteral(
        "INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME, TEL_NO) VALUES (:S, :NO, :D, :NAME, :TEL)");
    const QString trainee = QStringLiteral(
        "INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, TRAINER_NAME, SEX, AGE, ID_NO, MOBILE_NO, LECTURE_ITEM_GUBUN,"
        " LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, TRAIN_TEST, LECTURER_VIEW, NEXT_TRAIN_CONTENT, LECTURER_EMP_NO, LECTURER_NAME)"
        " VALUES (:S, :NO, :SEQ, :NAME, :SEX, :AGE, :ID, :MOBILE, :ITEM, :REC, :DETAIL, :TEST, :VIEW, :NEXT, :LEMP, :LNAME)");
    // These arrays are indexed by formulas in no and seq, modulo 4, rather than drawn.
    static const char16_t *const tests[] = {u"보겐 자세 불안정", u"정지 가능, 방향 전환 미숙", u"패러렐 기본 가능",
                                            u"리프트 탑승 처음"};
    static const char16_t *const views[] = {u"하체 중심 이동이 좋아짐", u"초급 슬로프 단독 활강 가능", u"엣지 전환 빨라짐",
                                            u"자세 교정 더 필요"};
    static const char16_t *const nexts[] = {u"턴 연결 연습", u"중급 슬로프 도전", u"숏턴 기초", u"폴 사용법"};
    for (int no = 4; no <= 20; ++no) {
        // The receipt number is zero-padded to ten digits (4 becomes "0000000004"), the same form
        // DemoShell.cpp uses for receipts 1-3.
        const QString receiptNo = QStringLiteral("%1").arg(no, 10, 10, QLatin1Char('0'));
        const QString booker = personName(rnd);
        run(session, receipt,
            {{QStringLiteral("S"), season}, {QStringLiteral("NO"), receiptNo}, {QStringLiteral("D"), ymd(today.addDays(-(21 - no)))},
             {QStringLiteral("NAME"), booker}, {QStringLiteral("TEL"), QStringLiteral("010-%1-%2").arg(4000 + no).arg(5000 + no * 3)}});
        // The newest booking has no trainees yet: the screen offers its blank row.
        const int trainees = no == 20 ? 0 : rnd.bounded(1, 5);
        // Receipts 4-15 get the instructor's view and next-lesson plan. Receipts 16-19 are left
        // unevaluated with those two fields NULL.
        const bool evaluated = no < 16;
        // For receipt 20 the ternary above skips the draw, so the loop body never runs and no
        // random values are used.
        for (int seq = 1; seq <= trainees; ++seq) {
            const bool male = rnd.bounded(2) == 0;
            // Trainee ages run from 6 to 59.
            const int age = rnd.bounded(6, 60);
            // Unlike the club rows, all seven instructors are used. For no = 5 and seq = 3, (5 +
            // 3) % 7 gives entry 1.
            const Instructor &lecturer = kInstructors[(no + seq) % int(std::size(kInstructors))];
            // REC is "02" only when the receipt has more than two trainees. DETAIL cycles with
            // seq: 1 gives "02", 2 gives "03", 3 gives "01" and 4 gives "02". ITEM alternates
            // "01"/"02" with the parity of no + seq.
            run(session, trainee,
                {{QStringLiteral("S"), season}, {QStringLiteral("NO"), receiptNo}, {QStringLiteral("SEQ"), seq},
                 {QStringLiteral("NAME"), seq == 1 ? booker : personName(rnd)},
                 {QStringLiteral("SEX"), male ? QStringLiteral("1") : QStringLiteral("2")}, {QStringLiteral("AGE"), age},
                 {QStringLiteral("ID"), idNumber(rnd, today, age, male)},
                 {QStringLiteral("MOBILE"), QStringLiteral("010-%1-%2").arg(6000 + no).arg(7000 + seq)},
                 {QStringLiteral("ITEM"), QStringLiteral("0%1").arg(1 + (no + seq) % 2)},
                 {QStringLiteral("REC"), trainees > 2 ? QStringLiteral("02") : QStringLiteral("01")},
                 {QStringLiteral("DETAIL"), QStringLiteral("0%1").arg(1 + seq % 3)},
                 {QStringLiteral("TEST"), QString::fromUtf16(tests[(no + seq) % 4])},
                 {QStringLiteral("VIEW"), evaluated ? QString::fromUtf16(views[(no * seq) % 4]) : QString()},
                 {QStringLiteral("NEXT"), evaluated ? QString::fromUtf16(nexts[(no + 2 * seq) % 4]) : QString()},
                 {QStringLiteral("LEMP"), QString::fromLatin1(lecturer.empNo)},
                 {QStringLiteral("LNAME"), QString::fromUtf16(lecturer.name)}});
        }
    }
}

// Writes instructor assignments for each day from four weeks back to a week ahead, 36 days
// including today. On a weekday an instructor has a one-in-four chance of a day off, while
// weekends staff everyone with larger lesson counts. Each grade "01" instructor gets a second row
// on Saturdays.
void assignments(Session &session, QRandomGenerator &rnd, const QDate &today)
{
    const QString insert = QStringLiteral(
        "INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, LECTURER_NAME, AREA_GUBUN, LECTURE_DETAIL_GUBUN, TEAM, LECTURER_GUBUN,"
        " LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_CNT, REMARK) VALUES (:D, :EMP, :NAME, :AREA, :DETAIL, :TEAM, :GRADE, :ITEM,"
        " :REC, :CNT, :REMARK)");
    static const char *const areas[] = {"M", "S"};
    // Day offsets run from -28 to +7 inclusive, relative to the load day.
    for (int day = -28; day <= 7; ++day) {
        const QDate date = today.addDays(day);
        // Qt numbers Monday 1 through Sunday 7, so 6 and 7 are Saturday and Sunday.
        const bool weekend = date.dayOfWeek() >= 6;
        for (int i = 0; i < int(std::size(kInstructors)); ++i) {
            // The && short-circuits, so the day-off draw is made only on weekdays and weekends use
            // no draw here.
            if (!weekend && rnd.bounded(4) == 0)
                continue; // a day off
            const Instructor &t = kInstructors[i];
            const bool board = QLatin1String(t.team) == QLatin1String("04");
            // AREA alternates by the parity of i + day. The & also gives 0 or 1 for negative days.
            // DETAIL uses day & 3, which is 0-3 even for negative offsets: day = -1 and i = 0 give
            // (0 + 3) % 3 = 0, which is "01". CNT is 4-11 on weekends and 1-6 on weekdays, and
            // only entry 0 gets the weekend remark.
            run(session, insert,
                {{QStringLiteral("D"), ymd(date)}, {QStringLiteral("EMP"), QString::fromLatin1(t.empNo)},
                 {QStringLiteral("NAME"), QString::fromUtf16(t.name)}, {QStringLiteral("AREA"), QString::fromLatin1(areas[(i + day) & 1])},
                 {QStringLiteral("DETAIL"), QStringLiteral("0%1").arg(1 + (i + (day & 3)) % 3)},
                 {QStringLiteral("TEAM"), QString::fromLatin1(t.team)}, {QStringLiteral("GRADE"), QString::fromLatin1(t.grade)},
                 {QStringLiteral("ITEM"), board ? QStringLiteral("02") : QStringLiteral("01")},
                 {QStringLiteral("REC"), i % 3 == 0 ? QStringLiteral("02") : QStringLiteral("01")},
                 {QStringLiteral("CNT"), rnd.bounded(weekend ? 4 : 1, weekend ? 12 : 7)},
                 {QStringLiteral("REMARK"), weekend && i == 0 ? QStringLiteral("주말 단체반 담당") : QString()}});
            // Team leaders also take an instructor-training class on Saturdays.
            if (date.dayOfWeek() == 6 && QLatin1String(t.grade) == QLatin1String("01"))
                run(session, insert,
                    {{QStringLiteral("D"), ymd(date)}, {QStringLiteral("EMP"), QString::fromLatin1(t.empNo)},
                     {QStringLiteral("NAME"), QString::fromUtf16(t.name)}, {QStringLiteral("AREA"), QStringLiteral("M")},
                     {QStringLiteral("DETAIL"), QStringLiteral("04")}, {QStringLiteral("TEAM"), QString::fromLatin1(t.team)},
                     {QStringLiteral("GRADE"), QString::fromLatin1(t.grade)}, {QStringLiteral("ITEM"), board ? QStringLiteral("02") : QStringLiteral("01")},
                     {QStringLiteral("REC"), QStringLiteral("03")}, {QStringLiteral("CNT"), 4},
                     {QStringLiteral("REMARK"), QStringLiteral("강사양성반")}});
        }
    }
}

// Writes zero to three private lessons for each of the last 21 days and exactly two for today.
// Each lesson goes to one of four outside instructors, and SEQ_NO restarts at 1 each day.
void privateLessons(Session &session, QRandomGenerator &rnd, const QDate &today)
{
    const QString insert = QStringLiteral(
        "INSERT INTO EC060MS (LECTURE_DATE, SEQ_NO, LECTURER_NAME, TEL_NO, ISSUE_NO, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN,"
        " LECTURE_DETAIL_GUBUN, LECTURE_AMT, REMARK) VALUES (:D, :SEQ, :NAME, :TEL, :ISSUE, :ITEM, :REC, :DETAIL, :AMT, :REMARK)");
    struct Outsider { const char16_t *name; const char *tel; const char *issue; };
    // Only the last entry has an empty issue number, which gives its lessons the check-needed
    // remark. An issue number starting with "KSBA" marks board lessons.
    static const Outsider outsiders[] = {{u"장태민", "010-8181-2020", "KSIA-L2-0415"}, {u"서지원", "010-7272-3131", "KSIA-L1-1102"},
                                         {u"노현철", "011-363-4242", "KSBA-L2-0087"}, {u"유선영", "010-5454-6464", ""}};
    for (int day = -21; day <= 0; ++day) {
        // Today takes the fixed branch without a draw. Other days get 0-3 lessons because the
        // upper bound is exclusive.
        const int count = day == 0 ? 2 : rnd.bounded(0, 4); // today always has some
        for (int seq = 1; seq <= count; ++seq) {
            const Outsider &o = outsiders[rnd.bounded(int(std::size(outsiders)))];
            const bool board = QString::fromLatin1(o.issue).startsWith(QLatin1String("KSBA"));
            // AMT is 50000 plus 0-5 steps of 10000, so 50000 to 100000. DETAIL is "02" for seq 1
            // and "03" for seq 2.
            run(session, insert,
                {{QStringLiteral("D"), ymd(today.addDays(day))}, {QStringLiteral("SEQ"), seq},
                 {QStringLiteral("NAME"), QString::fromUtf16(o.name)}, {QStringLiteral("TEL"), QString::fromLatin1(o.tel)},
                 {QStringLiteral("ISSUE"), QString::fromLatin1(o.issue)},
                 {QStringLiteral("ITEM"), board ? QStringLiteral("02") : QStringLiteral("01")},
                 {QStringLiteral("REC"), QStringLiteral("01")}, {QStringLiteral("DETAIL"), QStringLiteral("0%1").arg(1 + seq % 3)},
                 {QStringLiteral("AMT"), 50000 + 10000 * rnd.bounded(0, 6)},
                 {QStringLiteral("REMARK"), QString::fromLatin1(o.issue).isEmpty() ? QStringLiteral("자격증 확인 필요") : QString()}});
        }
    }
}

// Writes five fixed accident rows with dates relative to today. This is the only helper that takes
// no generator, so its position in the call order leaves the random sequence unchanged.
void accidents(Session &session, const QDate &today)
{
    const QString insert = QStringLiteral(
        "INSERT INTO EC070MS (TROB_DATE, SEQ_NO, TROB_NAME, LECTURER_EMP_NO, LECTURER_NAME, TROB_TIME, TROB_PLACE, LOSS_NAME, LOSS_JOB,"
        " LOSS_TEL_NO, LOSS_ID_NO, LOSS_ZIP_CODE, LOSS_ADDR1, LOSS_ADDR2, OFFENSE_NAME, OFFENSE_JOB, OFFENSE_TEL_NO, TROB_REMARK,"
        " TROB_INJURY, TROB_AFTER, TROB_WITNESSES) VALUES (:D, :SEQ, :NAME, :EMP, :LNAME, :TIME, :PLACE, :LOSS, :LJOB, :LTEL, :LID,"
        " :LZIP, :LADDR1, :LADDR2, :OFF, :OJOB, :OTEL, :REMARK, :INJURY, :AFTER, :WIT)");
    // lecturer is an index into kInstructors and must stay below seven. time is passed to
    // TROB_TIME as text.
    struct Accident {
        int day; int seq; const char16_t *name; int lecturer; const char *time; const char16_t *place; const char16_t *loss;
        const char *lossId; const char16_t *offense; const char16_t *remark; const char16_t *injury; const char16_t *after;
        const char16_t *witness;
    };
    // Two rows share day -12 and are told apart by seq 1 and 2.
    static const Accident list[] = {
        {-19, 1, u"초급반 강습생 충돌", 0, "1040", u"펭귄 슬로프 중단", u"김하린", "1508124234561", u"이준서",
         u"강습 중 정지 연습하던 수강생을 일반 고객이 뒤에서 충돌", u"왼쪽 무릎", u"패트롤 이송, 의무실 응급처치", u"강습생 2명"},
        {-12, 1, u"리프트 하차 중 넘어짐", 3, "1415", u"실버 리프트 하차장", u"박도현", "1212033234562", u"",
         u"하차 시 균형을 잃고 넘어짐", u"오른쪽 손목", u"냉찜질 후 귀가", u"리프트 안전요원"},
        {-12, 2, u"보드반 엣지 걸림", 4, "1550", u"가람 초급 슬로프", u"윤서아", "0507074234563", u"",
         u"턴 연습 중 뒷엣지가 걸려 뒤로 넘어짐", u"꼬리뼈", u"의무실 진료, 병원 안내", u""},
        {-5, 1, u"강습생 간 접촉", 2, "1120", u"펭귄 슬로프 하단", u"정예준", "1811113234564", u"최지안",
         u"대기 중 다른 강습생과 스키가 엉켜 넘어짐", u"없음(타박)", u"휴식 후 강습 계속", u"담당 강사"},
        {0, 1, u"야간 강습 중 펜스 충돌", 6, "2010", u"가람 중급 슬로프 가장자리", u"한도윤", "9402151234565", u"",
         u"속도 조절 실패로 안전 펜스에 부딪힘", u"어깨", u"패트롤 이송, 병원 후송", u"강습생 3명, 패트롤"},
    };
    for (const Accident &a : list) {
        const Instructor &t = kInstructors[a.lecturer];
        // The victim's phone ends in 1000 - 7 × day: day -19 gives "010-9090-1133" and day 0 gives
        // "1000". When the other party's name is empty, its job and phone are bound as null
        // strings.
        run(session, insert,
            {{QStringLiteral("D"), ymd(today.addDays(a.day))}, {QStringLiteral("SEQ"), a.seq},
             {QStringLiteral("NAME"), QString::fromUtf16(a.name)}, {QStringLiteral("EMP"), QString::fromLatin1(t.empNo)},
             {QStringLiteral("LNAME"), QString::fromUtf16(t.name)}, {QStringLiteral("TIME"), QString::fromLatin1(a.time)},
             {QStringLiteral("PLACE"), QString::fromUtf16(a.place)}, {QStringLiteral("LOSS"), QString::fromUtf16(a.loss)},
             {QStringLiteral("LJOB"), QStringLiteral("학생")}, {QStringLiteral("LTEL"), QStringLiteral("010-9090-%1").arg(1000 + a.day * -7)},
             {QStringLiteral("LID"), QString::fromLatin1(a.lossId)}, {QStringLiteral("LZIP"), QStringLiteral("232950")},
             {QStringLiteral("LADDR1"), QStringLiteral("강원도 평창군 대관령면 횡계리")}, {QStringLiteral("LADDR2"), QStringLiteral("콘도 B동")},
             {QStringLiteral("OFF"), QString::fromUtf16(a.offense)},
             {QStringLiteral("OJOB"), QString::fromUtf16(a.offense).isEmpty() ? QString() : QStringLiteral("회사원")},
             {QStringLiteral("OTEL"), QString::fromUtf16(a.offense).isEmpty() ? QString() : QStringLiteral("010-4141-5252")},
             {QStringLiteral("REMARK"), QString::fromUtf16(a.remark)}, {QStringLiteral("INJURY"), QString::fromUtf16(a.injury)},
             {QStringLiteral("AFTER"), QString::fromUtf16(a.after)}, {QStringLiteral("WIT"), QString::fromUtf16(a.witness)}});
    }
}

// Writes one EC080MS row per lesson day for each active partner group. Each row has 24 count
// columns: trainer and lecturer counts × ski, board and baby × four parts of the day.
void partnerLessons(Session &session, QRandomGenerator &rnd, const QDate &today)
{
    // Builds names such as TRAINER_CNT_SKI_AM. The column list and the bind list come from this
    // same list, so they always match in count and order.
    QStringList counts;
    for (const char *who : {"TRAINER", "LECTURER"})
        for (const char *discipline : {"SKI", "BOARD", "BABY"})
            for (const char *part : {"AM", "PM", "NT", "DN"})
                counts << QStringLiteral("%1_CNT_%2_%3").arg(QLatin1String(who), QLatin1String(discipline), QLatin1String(part));
    QStringList binds;
    for (const QString &c : counts)
        binds << QLatin1Char(':') + c;
    // The two-argument arg fills %1 and %2 in a single pass.
    const QString insert = QStringLiteral("INSERT INTO EC080MS (EVENT_NO, LECTURE_DATE, %1) VALUES (:EVENT, :D, %2)")
                               .arg(counts.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")));
    // The current partner groups (group 44, not cancelled), a lesson day every few days.
    const RowSet groups = SqlQuery::select(session, QStringLiteral("SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_GROUP_CODE = '44' "
                                                                   "AND CANCEL_DATE IS NULL ORDER BY MEMBER_NO"));
    for (int g = 0; g < groups.rowCount(); ++g) {
        // With only one group, that group is the board club.
        const bool boardClub = g == groups.rowCount() - 1;
        // Group g starts at day -24 + 2g and steps by 4 + g up to today. Group 0 gets -24, -20, …
        // 0 (seven days), group 1 gets -22, -17, -12, -7, -2 (five days), and from g = 13 on the
        // start is past today, so no days are written.
        for (int day = -24 + g * 2; day <= 0; day += 4 + g) {
            // EVENT_NO takes the group's member number.
            QVariantHash p{{QStringLiteral("EVENT"), groups.text(g, 0)}, {QStringLiteral("D"), ymd(today.addDays(day))}};
            for (const QString &c : counts) {
                const bool trainer = c.startsWith(QLatin1String("TRAINER"));
                const bool fits = boardClub ? c.contains(QLatin1String("BOARD")) : !c.contains(QLatin1String("BOARD"));
                const bool daytime = c.endsWith(QLatin1String("_AM")) || c.endsWith(QLatin1String("_PM"));
                int n = 0;
                // A column draws a count only if it fits the club. Day parts AM and PM always
                // count, while the other two parts count one time in three. Trainer counts are
                // 4-24 and lecturer counts 1-3.
                if (fits && (daytime || rnd.bounded(3) == 0))
                    n = trainer ? rnd.bounded(4, 25) : rnd.bounded(1, 4);
                // This draw is made for every BABY column, even one the board club does not fit,
                // so it always uses generator values.
                if (c.contains(QLatin1String("BABY")) && rnd.bounded(2) == 0)
                    n = 0;
                // Every column is bound, with 0 when nothing was drawn, so none of the 24 binds is
                // left unset.
                p.insert(c, n);
            }
            run(session, insert, p);
        }
    }
}

} // namespace

// Entry point for the school demo rows.
void generateSchoolDemoData(Session &session)
{
    // A fixed seed makes each load draw the same sequence. Changing the order of the calls below
    // changes every row after the first one moved.
    QRandomGenerator rnd(20041220);
    // Read once, so all helpers date from the same day even if the load runs past midnight.
    const QDate today = QDate::currentDate();
    const QString season = seasonOf(today);
    clubTrainees(session, rnd, today, season);
    schoolBookings(session, rnd, today, season);
    assignments(session, rnd, today);
    privateLessons(session, rnd, today);
    accidents(session, today);
    partnerLessons(session, rnd, today);
}
