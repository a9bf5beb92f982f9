/*
 * Fills the competition table ED010MS, the application table ED020MS and the judging table ED020DT
 * with generated rows, one INSERT per row through SqlQuery::execute. Every value comes from one
 * generator with a fixed seed, passed in turn to competitions, applications and judging. The same
 * draws therefore repeat on each load, while the dates move with the current day. The calls must
 * keep their order, since each one takes the next draws from the shared generator. No transaction
 * is opened here.
 */
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

// Demo rows of competitions and badge tests: competitions on a dozen days
// around the day the demo is loaded (two of them today), the applications of
// this season and the last, and the judging of most applicants by three
// examiners with every score given. Random but repeatable.

namespace {

// Dates are stored as 8-character yyyyMMdd text.
QString ymd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString seasonOf(const QDate &d)
{
    // A season starts in month 7. A day in month 9 of year 2010 gives "10"; one in month 3 of that
    // year gives "09".
    const int year = d.month() >= 7 ? d.year() : d.year() - 1;
    return QStringLiteral("%1").arg((year + 100) % 100, 2, 10, QLatin1Char('0'));
}

void run(Session &session, const QString &sql, const QVariantHash &params)
{
    // The count of rows touched is discarded.
    SqlQuery::execute(session, sql, params);
}

struct Game
{
    const char16_t *name;
    const char16_t *society;
    const char16_t *rep;
    const char *tel;
    const char16_t *content;
    const char16_t *scale;
};
// Competitions take entries from this table in turn, cycling through all seven.
const Game kGames[] = {
    {u"탈보배 알파인 스키대회", u"강원도스키협회", u"서정호", "033-254-3300", u"대회전 및 회전 경기", u"선수 120명, 임원 30명"},
    {u"전국 대학 스노보드 선수권", u"대한스노보드협회", u"김태현", "02-420-4251", u"하프파이프, 평행대회전", u"선수 80명"},
    {u"어린이 스키 축제", u"평창군체육회", u"이은주", "033-330-2114", u"초등부 회전, 눈썰매 릴레이", u"참가 어린이 150명"},
    {u"직장인 스키 동호회 대회", u"한국스키동호인연합", u"박성민", "02-3431-0707", u"동호회 단체 대회전", u"12개 동호회 200명"},
    {u"모굴 오픈", u"대한스키지도자연맹", u"정우성", "02-2203-1515", u"모굴 예선, 결선", u"선수 45명"},
    {u"마스터즈 회전 대회", u"강원도스키협회", u"서정호", "033-254-3300", u"40세 이상 회전", u"선수 60명"},
    {u"야간 슬로프스타일 챌린지", u"대한스노보드협회", u"김태현", "02-420-4251", u"야간 슬로프스타일", u"선수 35명, 관중 500명"},
};
const char *const kSlopes[] = {"C01", "C02", "C03", "C04", "C05"};
// Empty entries here and in kRemarks bind as NULL, since SqlQuery stores an empty text as NULL.
const char16_t *const kProblems[] = {u"", u"", u"출발 대기 공간 협소", u"안개로 1시간 지연", u"계측 장비 일시 오류", u""};
const char16_t *const kRemarks[] = {u"", u"리프트 우선 탑승 협조", u"", u"시상식 콘도 로비", u""};

void competitions(Session &session, QRandomGenerator &rnd, const QDate &today)
{
    const QString insert = QStringLiteral(
        "INSERT INTO ED010MS (GAME_DATE, SEQ_NO, GAME_NAME, SOCIETY_NAME, SOCIETY_REP, TEL_NO, GAME_CONTENT, GAME_SCALE, SLOPE,"
        " SLOPE_AMT, PROBLEM, REMARK) VALUES (:D, :SEQ, :NAME, :SOCIETY, :REP, :TEL, :CONTENT, :SCALE, :SLOPE, :AMT, :PROBLEM, :REMARK)");
    // Thirteen offsets in days from today, from seven weeks back to three weeks ahead.
    const int days[] = {-49, -42, -35, -28, -21, -14, -10, -7, -3, 0, 7, 14, 21};
    int next = 0;
    for (int day : days) {
        // bounded(1, 4) draws 1 to 3; today always gets two.
        const int count = day == 0 ? 2 : rnd.bounded(1, 4);
        // SEQ_NO restarts at 1 on each day, numbering that day's competitions.
        for (int seq = 1; seq <= count; ++seq) {
            // next runs across all days, so the games rotate through the whole list instead of
            // restarting each day.
            const Game &g = kGames[next++ % int(std::size(kGames))];
            // The braced list is evaluated left to right, so the draws for slope, amount, problem
            // and remark come in that order. The amount runs from 300000 to 2000000 in steps of
            // 100000. The problem draw is skipped for future days, which leaves one draw fewer for
            // everything after it.
            run(session, insert,
                {{QStringLiteral("D"), ymd(today.addDays(day))}, {QStringLiteral("SEQ"), seq},
                 {QStringLiteral("NAME"), QString::fromUtf16(g.name)}, {QStringLiteral("SOCIETY"), QString::fromUtf16(g.society)},
                 {QStringLiteral("REP"), QString::fromUtf16(g.rep)}, {QStringLiteral("TEL"), QString::fromLatin1(g.tel)},
                 {QStringLiteral("CONTENT"), QString::fromUtf16(g.content)}, {QStringLiteral("SCALE"), QString::fromUtf16(g.scale)},
                 {QStringLiteral("SLOPE"), QString::fromLatin1(kSlopes[rnd.bounded(int(std::size(kSlopes)))])},
                 {QStringLiteral("AMT"), 300000 + 100000 * rnd.bounded(18)},
                 {QStringLiteral("PROBLEM"), day > 0 ? QString() : QString::fromUtf16(kProblems[rnd.bounded(int(std::size(kProblems)))])},
                 {QStringLiteral("REMARK"), QString::fromUtf16(kRemarks[rnd.bounded(int(std::size(kRemarks)))])}});
        }
    }
}

const char16_t *const kFamily[] = {u"김", u"이", u"박", u"최", u"정", u"강", u"조", u"윤", u"장", u"임", u"김", u"한"};
const char *const kFamilyLatin[] = {"KIM", "LEE", "PARK", "CHOI", "JUNG", "KANG", "CHO", "YOON", "JANG", "LIM", "KIM", "HAN"};
const char16_t *const kFamilyChinese[] = {u"金", u"李", u"朴", u"崔", u"鄭", u"姜", u"趙", u"尹", u"張", u"林", u"金", u"韓"};
const char16_t *const kGiven[] = {u"서준", u"수진", u"지훈", u"하늘", u"민서", u"도현", u"예은", u"준호", u"유나", u"시윤"};
const char *const kGivenLatin[] = {"SEOJUN", "SUJIN", "JIHOON", "HANEUL", "MINSEO", "DOHYUN", "YEEUN", "JUNHO", "YUNA", "SIYUN"};

struct Address
{
    const char *zip;
    const char16_t *addr1;
};
const Address kHomes[] = {{"121210", u"서울특별시 마포구 서교동"}, {"137070", u"서울특별시 서초구 서초동"},
                          {"232950", u"강원도 평창군 대관령면 횡계리"}, {"463825", u"경기도 성남시 분당구 서현동"},
                          {"200010", u"강원도 춘천시 조양동"}};
const char16_t *const kSkills[] = {u"스키 3년", u"스키 5년", u"스키 8년", u"스키 10년, 동호회 강사", u"스키 15년, 준지도자 준비"};
// Fee by grade applied for (E0026 01..05).
const int kFees[] = {40000, 50000, 60000, 80000, 100000};

struct Applicant
{
    int recv;
    int level; // the grade's index, which also sets how well the applicant skis
};

// Inserts applications numbered 1 to count for one season and returns each number with its grade
// index, for judging.
QList<Applicant> applications(Session &session, QRandomGenerator &rnd, const QString &season, const QDate &firstDay, int count)
{
    const QString insert = QStringLiteral(
        "INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, ENTRY_NAME_CHI, ENTRY_NAME_ENG, SKI_SKILL,"
        " HOME_TEL_NO, HOME_FAX_NO, HOME_ZIP_CODE, HOME_ADDR1, HOME_ADDR2, OFFICE_TEL_NO, OFFICE_FAX_NO, OFFICE_ZIP_CODE, OFFICE_ADDR1,"
        " OFFICE_ADDR2, MOBILE_NO, EMAIL, APPLY_CLASS, APPLY_AMT)"
        " VALUES (:S, :NO, :D, :NAME, :ID, :CHI, :ENG, :SKILL, :HTEL, :HFAX, :HZIP, :HADDR1, :HADDR2, :OTEL, :OFAX, :OZIP, :OADDR1,"
        " :OADDR2, :MOBILE, :EMAIL, :CLASS, :AMT)");
    QList<Applicant> out;
    for (int no = 1; no <= count; ++no) {
        const int f = rnd.bounded(int(std::size(kFamily)));
        const int g = rnd.bounded(int(std::size(kGiven)));
        const int level = rnd.bounded(int(std::size(kFees)));
        const bool male = rnd.bounded(2) == 0;
        // Birth years run from 1965 to 2004.
        const int birthYear = 1965 + rnd.bounded(40);
        // The ID is the birth year's last two digits, a month and a day, then one digit for
        // century and sex (1 or 2 before 2000, 3 or 4 from 2000, the lower one for male), then six
        // random digits. Days stop at 28, so every month gives a real date.
        const QString id = QStringLiteral("%1%2%3%4%5")
                               .arg(birthYear % 100, 2, 10, QLatin1Char('0'))
                               .arg(rnd.bounded(1, 13), 2, 10, QLatin1Char('0'))
                               .arg(rnd.bounded(1, 29), 2, 10, QLatin1Char('0'))
                               .arg((birthYear >= 2000 ? 3 : 1) + (male ? 0 : 1))
                               .arg(rnd.bounded(1000000), 6, 10, QLatin1Char('0'));
        const Address &home = kHomes[rnd.bounded(int(std::size(kHomes)))];
        // Every third applicant has no office, and the office columns then bind as NULL.
        const bool office = no % 3 != 0;
        const QString latin = QStringLiteral("%1 %2").arg(QLatin1String(kFamilyLatin[f]), QLatin1String(kGivenLatin[g]));
        // APPLY_DATE is firstDay plus no / 2, so applicants 2 and 3 share a day, as do 4 and 5.
        // Optional fields follow patterns on no: the Chinese name for all but every fourth, the
        // home phone for odd numbers, the home fax for every fifth, and an e-mail for no % 3 == 1.
        // The e-mail is the lower-cased Latin name with '.' for the space. CLASS is "01" to "05"
        // from the grade index, which also picks the fee and the skill text.
        run(session, insert,
            {{QStringLiteral("S"), season}, {QStringLiteral("NO"), no}, {QStringLiteral("D"), ymd(firstDay.addDays(no / 2))},
             {QStringLiteral("NAME"), QString::fromUtf16(kFamily[f]) + QString::fromUtf16(kGiven[g])}, {QStringLiteral("ID"), id},
             {QStringLiteral("CHI"), no % 4 == 0 ? QString() : QString::fromUtf16(kFamilyChinese[f])},
             {QStringLiteral("ENG"), latin}, {QStringLiteral("SKILL"), QString::fromUtf16(kSkills[level])},
             {QStringLiteral("HTEL"), no % 2 ? QStringLiteral("02-%1-%2").arg(300 + no * 7).arg(1000 + no * 31) : QString()},
             {QStringLiteral("HFAX"), no % 5 == 0 ? QStringLiteral("02-%1-%2").arg(300 + no * 7).arg(2000 + no * 31) : QString()},
             {QStringLiteral("HZIP"), QString::fromLatin1(home.zip)}, {QStringLiteral("HADDR1"), QString::fromUtf16(home.addr1)},
             {QStringLiteral("HADDR2"), QStringLiteral("%1-%2").arg(10 + no).arg(no % 9 + 1)},
             {QStringLiteral("OTEL"), office ? QStringLiteral("02-%1-%2").arg(500 + no).arg(4000 + no * 17) : QString()},
             {QStringLiteral("OFAX"), QString()},
             {QStringLiteral("OZIP"), office ? QStringLiteral("135080") : QString()},
             {QStringLiteral("OADDR1"), office ? QStringLiteral("서울특별시 강남구 역삼동") : QString()},
             {QStringLiteral("OADDR2"), office ? QStringLiteral("%1층").arg(no % 12 + 2) : QString()},
             {QStringLiteral("MOBILE"), QStringLiteral("010-%1-%2").arg(2000 + no * 53).arg(1000 + no * 97)},
             {QStringLiteral("EMAIL"), no % 3 == 1 ? latin.toLower().replace(QLatin1Char(' '), QLatin1Char('.')) + QStringLiteral("@mail.kr")
                                                   : QString()},
             {QStringLiteral("CLASS"), QStringLiteral("0%1").arg(level + 1)}, {QStringLiteral("AMT"), kFees[level]}});
        out << Applicant{no, level};
    }
    return out;
}

const char16_t *const kExaminers[] = {u"최민호", u"배수진", u"오상훈", u"문채원", u"권태윤", u"정우성"};
const char *const kElements[] = {"PFLUG_BOGEN", "STEM_TURN", "PARALLEL_TURN", "WEDERN_TURN", "MIDDLE_TURN", "GEN_DESCENT"};

// Every applicant in `who` judged on `day` by three examiners, each giving all
// six scores.
void judging(Session &session, QRandomGenerator &rnd, const QString &season, const QDate &day, const QList<Applicant> &who, int panel)
{
    // Three key columns come first. Each examiner A, B, C then adds one name column and six score
    // columns, 24 columns in all. Each column is bound by a parameter of the same name, such as
    // :PFLUG_BOGEN_A.
    QStringList columns{QStringLiteral("SEASON_GUBUN"), QStringLiteral("EXAMINE_DATE"), QStringLiteral("RECV_NO")};
    QStringList binds{QStringLiteral(":S"), QStringLiteral(":D"), QStringLiteral(":NO")};
    for (const char *x : {"A", "B", "C"}) {
        columns << QStringLiteral("EXAMINER_") + QLatin1String(x);
        binds << QStringLiteral(":EXAMINER_") + QLatin1String(x);
        for (const char *e : kElements) {
            columns << QStringLiteral("%1_%2").arg(QLatin1String(e), QLatin1String(x));
            binds << QStringLiteral(":%1_%2").arg(QLatin1String(e), QLatin1String(x));
        }
    }
    const QString insert = QStringLiteral("INSERT INTO ED020DT (%1) VALUES (%2)")
                               .arg(columns.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")));
    for (const Applicant &a : who) {
        QVariantHash p{{QStringLiteral("S"), season}, {QStringLiteral("D"), ymd(day)}, {QStringLiteral("NO"), a.recv}};
        // The base rises with the grade: index 0 gives 62 to 69, index 4 gives 78 to 85. Each
        // score is the base plus -5 to 5, clamped to 0..100.
        const int base = 62 + a.level * 4 + rnd.bounded(8);
        int k = 0;
        for (const char *x : {"A", "B", "C"}) {
            p.insert(QStringLiteral("EXAMINER_") + QLatin1String(x),
                     QString::fromUtf16(kExaminers[(panel + k++) % int(std::size(kExaminers))]));
            for (const char *e : kElements)
                p.insert(QStringLiteral("%1_%2").arg(QLatin1String(e), QLatin1String(x)), qBound(0, base + rnd.bounded(-5, 6), 100));
        }
        run(session, insert, p);
    }
}

} // namespace

void generateEventsDemoData(Session &session)
{
    QRandomGenerator rnd(20040110);
    const QDate today = QDate::currentDate();
    competitions(session, rnd, today);

    // This season: applicants 1-10 judged two weeks ago, 11-20 a week ago,
    // 21-30 today; the last few are still waiting for their test.
    const QString season = seasonOf(today);
    // Thirty-six applications, dated from 35 days ago in steps of half a day per number; number 36
    // falls 18 days later. Numbers 31 to 36 are left unjudged.
    const QList<Applicant> current = applications(session, rnd, season, today.addDays(-35), 36);
    judging(session, rnd, season, today.addDays(-14), current.mid(0, 10), 0);
    judging(session, rnd, season, today.addDays(-7), current.mid(10, 10), 1);
    judging(session, rnd, season, today, current.mid(20, 10), 2);

    // Last season, all judged on one day.
    const QDate lastYear = today.addYears(-1);
    const QString lastSeason = seasonOf(lastYear);
    // Twelve applications for last season, starting 30 days before the day a year back. All are
    // judged on that day by panel 3.
    const QList<Applicant> last = applications(session, rnd, lastSeason, lastYear.addDays(-30), 12);
    judging(session, rnd, lastSeason, lastYear, last, 3);
}
