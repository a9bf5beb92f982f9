/*
 * Loads repeatable demo ski patrol accidents straight into EE010MS for two winters.
 * generatePatrolDemoData builds one INSERT whose columns and binds come from
 * patrolAccidentFields(), seeds two generators, and hands both date ranges to season(). season()
 * walks every day, draws a count of accidents, and fills one hash per accident through the small
 * drawing helpers. Every value comes from the generators in a fixed order, so adding, removing or
 * reordering a draw changes every record after it. Homes use their own generator to stay out of
 * that sequence.
 */
#include "DemoPick.h"
#include "PatrolFields.h"
#include "Registry.h"
#include "Session.h"
#include "SqlQuery.h"
#include <QDate>
#include <QRandomGenerator>

// Demo accidents of the ski patrol: the last full season and the current one up
// to the day the demo is loaded, more on weekends than on weekdays, most in the
// day-time hours, over every course, both sexes and all ages, each with its
// three markers. Random but repeatable.

namespace {

const char16_t *const kFamily[] = {u"김", u"이", u"박", u"최", u"정", u"강", u"조", u"윤", u"장", u"임", u"한", u"오", u"서", u"신"};
const char16_t *const kGiven[] = {u"서연", u"민준", u"지우", u"하은", u"도윤", u"예린", u"시우", u"수아",
                                  u"주원", u"지호", u"유나", u"현우", u"채원", u"태민", u"다은", u"건우"};
const char16_t *const kPatrol[] = {u"김정훈", u"박성민", u"이동건", u"최유리", u"정해찬"};
const char16_t *const kJobs[] = {u"학생", u"회사원", u"자영업", u"공무원", u"주부", u"교사", u"대학생", u"무직"};

// Where the injured live: zip codes of the address list, weighted towards the
// capital region and the resort's own province.
struct Home
{
    // A relative share: the fourteen weights of kHomes sum to 100, so each acts as a percentage,
    // e.g. weight 14 picks its entry 14 times in 100.
    int weight;
    const char *zip;
    const char16_t *address;
};
const Home kHomes[] = {
    {12, "135080", u"서울특별시 강남구 역삼동"}, {8, "137070", u"서울특별시 서초구 서초동"},
    {8, "121210", u"서울특별시 마포구 서교동"},  {5, "100180", u"서울특별시 중구 남대문로2가"},
    {14, "463825", u"경기도 성남시 분당구 서현동"}, {10, "442190", u"경기도 수원시 팔달구 인계동"},
    {6, "200090", u"강원도 춘천시 효자동"},      {6, "210100", u"강원도 강릉시 교동"},
    {8, "232950", u"강원도 평창군 대관령면"},    {6, "612020", u"부산광역시 해운대구 우동"},
    {4, "700442", u"대구광역시 중구 동인동1가"}, {5, "305350", u"대전광역시 유성구 봉명동"},
    {5, "500757", u"광주광역시 북구 용봉동"},    {3, "690061", u"제주특별자치도 제주시 이도1동"},
};

template <class T, std::size_t N>
const T &pick(QRandomGenerator &rnd, const T (&list)[N])
{
    // bounded(int(N)) returns an index from 0 to N - 1, so each entry is equally likely.
    return list[rnd.bounded(int(N))];
}

QString code(QRandomGenerator &rnd, int count)
{
    // Draws 1 to count and pads the number to two digits: code(rnd, 6) gives "01" to "06", and
    // code(rnd, 11) goes up to "11".
    return QStringLiteral("%1").arg(rnd.bounded(1, count + 1), 2, 10, QLatin1Char('0'));
}

// The accident-time class of a time (details of E0028).
QString timeClass(int hhmm)
{
    // The 630 to 830 window is tested first, so 745 gives "4" although it is also before noon.
    // Otherwise 831 gives "1", 1300 gives "2", 1900 gives "3" and 2230 gives "5". Times before 630
    // fall into "1".
    if (hhmm >= 630 && hhmm <= 830)
        return QStringLiteral("4");
    if (hhmm <= 1200)
        return QStringLiteral("1");
    if (hhmm <= 1630)
        return QStringLiteral("2");
    if (hhmm <= 2200)
        return QStringLiteral("3");
    return QStringLiteral("5");
}

// The seven band weights sum to 100, so a roll from 0 to 99 always lands in a band. For example,
// roll 40 passes 8 and 25, leaving 7, which is under 30, so the age is 20 to 29.
int age(QRandomGenerator &rnd)
{
    // Children and the young fall most; a few over sixty.
    static const int bands[][3] = {{8, 5, 9}, {25, 10, 19}, {30, 20, 29}, {18, 30, 39}, {10, 40, 49}, {6, 50, 59}, {3, 60, 74}};
    int roll = rnd.bounded(100);
    for (const auto &b : bands) {
        if (roll < b[0])
            return rnd.bounded(b[1], b[2] + 1);
        roll -= b[0];
    }
    return 30;
}

// The hourly weights for 07 to 22 o'clock sum to 103, and hour counts up as the roll walks them.
// For example, roll 5 passes 1 and 3 and stops in hour 9. Minutes 0 to 59 keep the result a valid
// HHMM from 700 to 2259.
int hhmm(QRandomGenerator &rnd)
{
    // Busy from mid-morning to late afternoon; the night slopes less so.
    static const int weights[] = {1, 3, 9, 12, 10, 8, 12, 13, 11, 7, 3, 4, 4, 3, 2, 1}; // 07 to 22 o'clock
    int total = 0;
    for (int w : weights)
        total += w;
    int roll = rnd.bounded(total);
    int hour = 7;
    for (int w : weights) {
        if (roll < w)
            break;
        roll -= w;
        ++hour;
    }
    return hour * 100 + rnd.bounded(60);
}

QString idNumber(QRandomGenerator &rnd, int birthYear, bool male)
{
    // Thirteen digits: the two-digit birth year, month 1 to 12, and day 1 to 28 so every month is
    // valid. Then comes a sex digit (1 or 2 before 2000, 3 or 4 from 2000) and six random digits.
    // A man born in 1995 gets 95, month, day, 1 and six digits.
    return QStringLiteral("%1%2%3%4%5")
        .arg(birthYear % 100, 2, 10, QLatin1Char('0'))
        .arg(rnd.bounded(1, 13), 2, 10, QLatin1Char('0'))
        .arg(rnd.bounded(1, 29), 2, 10, QLatin1Char('0'))
        .arg((birthYear >= 2000 ? 3 : 1) + (male ? 0 : 1))
        .arg(rnd.bounded(1000000), 6, 10, QLatin1Char('0'));
}

QString phone(QRandomGenerator &rnd)
{
    // The upper bound is exclusive, so the parts run 2000 to 9998 and 1000 to 9998.
    return QStringLiteral("010-%1-%2").arg(rnd.bounded(2000, 9999)).arg(rnd.bounded(1000, 9999));
}

// homes draws from a generator of its own: the other values of the records
// stay what they were before the homes were spread.
void season(Session &session, QRandomGenerator &rnd, QRandomGenerator &homes, const QDate &from, const QDate &to,
            const QString &insert)
{
    // Both ends are included. Weekends (dayOfWeek 6 and 7) draw 3 to 7 accidents and weekdays 0 to
    // 3.
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const bool weekend = day.dayOfWeek() >= 6;
        // The first day of a season always has one, so that a season just begun shows.
        const int count = weekend ? rnd.bounded(3, 8) : rnd.bounded(day == from ? 1 : 0, 4);
        // TROB_NO restarts at 1 each day, so date and number together tell these records apart.
        for (int no = 1; no <= count; ++no) {
            const int peak = rnd.bounded(1, 4);
            const bool male = rnd.bounded(100) < 58;
            const int years = age(rnd);
            const int time = hhmm(rnd);
            // The peak chooses the course band: peak 1 gives courses 1 to 3, peak 2 gives 4 to 6,
            // and peak 3 gives 7 to 10. The same peak also places the map marker further down.
            const int course = peak == 1 ? rnd.bounded(1, 4) : peak == 2 ? rnd.bounded(4, 7) : rnd.bounded(7, 11);
            // A collision (30%) fixes the cause code to 02 and adds the other party and the
            // collision account. An ambulance (15%) fixes the evacuation and transfer codes.
            const bool collision = rnd.bounded(100) < 30;
            const bool ambulance = rnd.bounded(100) < 15;
            const QString name = QString::fromUtf16(pick(rnd, kFamily)) + QString::fromUtf16(pick(rnd, kGiven));
            QVariantHash v;
            const auto set = [&v](const char *field, const QVariant &value) { v.insert(QLatin1String(field), value); };
            set("TROB_DATE", day.toString(QStringLiteral("yyyyMMdd")));
            set("TROB_NO", no);
            set("PEAK_GUBUN", QStringLiteral("P%1").arg(peak));
            set("IN_NAME", name);
            set("TROB_TIME", QStringLiteral("%1").arg(time, 4, 10, QLatin1Char('0')));
            set("TROB_TIME_GUBUN", timeClass(time));
            set("WEATHER_STAT_GUBUN", code(rnd, 6));
            set("TEMPERATURE", double(rnd.bounded(-180, 60)) / 10.0);
            set("TP_COURSE_GUBUN", QStringLiteral("C%1").arg(course, 2, 10, QLatin1Char('0')));
            set("TP_LIFT_GUBUN", QStringLiteral("L%1").arg(rnd.bounded(1, 6), 2, 10, QLatin1Char('0')));
            set("TP_DETAIL_DESC", rnd.bounded(2) ? QStringLiteral("슬로프 중단 좌측") : QStringLiteral("하단 합류 지점"));
            set("TP_COURSELEVEL_GUBUN", code(rnd, 5));
            set("TP_SNOW_GUGUBN", code(rnd, 3));
            set("TP_SNOWKIND_GUBUN", code(rnd, 5));
            set("TP_CLASSIFY_GUBUN", code(rnd, 4));
            set("IN_SEX", male ? QStringLiteral("1") : QStringLiteral("2"));
            set("IN_AGE", years);
            set("IN_HEIGHT", years < 13 ? rnd.bounded(110, 160) : male ? rnd.bounded(165, 188) : rnd.bounded(152, 172));
            set("IN_WEIGHT", years < 13 ? rnd.bounded(20, 50) : male ? rnd.bounded(60, 90) : rnd.bounded(45, 68));
            const Home &where = pickWeighted(homes, kHomes);
            set("IN_ZIP_CODE", QString::fromLatin1(where.zip));
            set("IN_ADDR1", QString::fromUtf16(where.address));
            set("IN_ADDR2", QStringLiteral("%1번지").arg(rnd.bounded(1, 400)));
            set("IN_ID_NO", idNumber(rnd, day.year() - years, male));
            set("IN_TEL_NO", phone(rnd));
            set("IN_JOB", QString::fromUtf16(pick(rnd, kJobs)));
            set("IN_POSITION_GUBUN", code(rnd, 11));
            set("IN_DETAIL_GUBUN", code(rnd, 5));
            set("IN_STAT_GUBUN", code(rnd, 8));
            set("IN_CAUSE_GUBUN", collision ? QStringLiteral("02") : code(rnd, 6));
            set("IN_FACTOR_GUBUN", code(rnd, 6));
            set("IN_LEVEL_GUBUN", code(rnd, 5));
            set("IN_DAYSKI_GUBUN", code(rnd, 4));
            set("IN_DAYUSE_GUBUN", code(rnd, 4));
            set("IN_LECTURE_GUBUN", code(rnd, 3));
            set("IN_SKI_NAME", rnd.bounded(100) < 65 ? QStringLiteral("스키") : QStringLiteral("스노보드"));
            set("IN_SKI_SIZE_GUBUN", QString::number(140 + 5 * rnd.bounded(0, 9)));
            set("IN_BOOTS_SIZE_GUBUN", QString::number(230 + 5 * rnd.bounded(0, 10)));
            set("IN_RENT_GUBUN", code(rnd, 3));
            set("IN_BINDING_TEST_GUBUN", code(rnd, 3));
            set("IN_SKI_LOOSE_GUBUN", code(rnd, 3));
            set("IN_BINDING_STRENGTH_GUBUN", code(rnd, 4));
            // Four binding values from 3 to 9, drawn in the order left front, left back, right
            // front, right back.
            for (const char *binding : {"IN_BINDING_LEFT_F", "IN_BINDING_LEFT_B", "IN_BINDING_RIGHT_F", "IN_BINDING_RIGHT_B"})
                set(binding, rnd.bounded(3, 10));
            set("WI_NAME", QString::fromUtf16(pick(rnd, kFamily)) + QString::fromUtf16(pick(rnd, kGiven)));
            set("WI_TEL_NO", phone(rnd));
            set("WI_TROB_DETAIL", collision ? QStringLiteral("내려오던 다른 이용객과 충돌") : QStringLiteral("회전 중 균형을 잃고 넘어짐"));
            set("PT_PHOTO_GUBUN", rnd.bounded(2) ? QStringLiteral("Y") : QStringLiteral("N"));
            set("EV_METHOD_GUBUN", code(rnd, 4));
            set("EV_MEANS_GUBUN", ambulance ? QStringLiteral("01") : QStringLiteral("04"));
            // Arrival is 3 to 11 minutes after the accident. A minute part of 60 or more is
            // carried into the hour by adding 40, e.g. 1455 + 8 = 1463 becomes 1503.
            const int arrival = qMin(time + rnd.bounded(3, 12), 2359);
            set("ME_SPOT_TIME", QStringLiteral("%1").arg(arrival % 100 >= 60 ? arrival + 40 : arrival, 4, 10, QLatin1Char('0')));
            set("ME_NAME", QString::fromUtf16(pick(rnd, kPatrol)));
            set("ME_TEL_NO", QStringLiteral("033-330-%1").arg(rnd.bounded(7000, 7100)));
            set("ME_EMERGENCY", QStringLiteral("부목 고정, 냉찜질"));
            set("ME_MEDICAL_NAME", QStringLiteral("의무실 당직의"));
            set("ME_AFTER", ambulance ? QStringLiteral("병원 후송") : QStringLiteral("처치 후 귀가"));
            set("TE_MEANS_GUBUN", ambulance ? QStringLiteral("01") : code(rnd, 4));
            set("TE_OBJECT_GUBUN", ambulance ? QStringLiteral("03") : code(rnd, 5));
            if (collision) {
                set("CO_NAME", QString::fromUtf16(pick(rnd, kFamily)) + QString::fromUtf16(pick(rnd, kGiven)));
                set("CO_TEL_NO", phone(rnd));
            }
            // Markers: on the course's area of the slope map, on the body pictures.
            set("TROB_POINT_X", 20 + (peak - 1) * 150 + rnd.bounded(0, 130));
            set("TROB_POINT_Y", rnd.bounded(40, 300));
            set("REGION_F_X", rnd.bounded(60, 150));
            set("REGION_F_Y", rnd.bounded(20, 310));
            set("REGION_B_X", rnd.bounded(60, 150));
            set("REGION_B_Y", rnd.bounded(20, 310));
            // Every field the INSERT binds but this record left unset gets a null QVariant, so
            // each bind has a value, e.g. the CO_ fields of an accident without a collision.
            for (const QString &f : patrolAccidentFields())
                if (!v.contains(f))
                    v.insert(f, QVariant());
            SqlQuery::execute(session, insert, v);
        }
    }
}

} // namespace

void generatePatrolDemoData(Session &session)
{
    // One :FIELD bind per field, in the same order as the column list joined below.
    QStringList binds;
    for (const QString &f : patrolAccidentFields())
        binds << QLatin1Char(':') + f;
    const QString insert = QStringLiteral("INSERT INTO EE010MS (TROB_DATE, %1, U_EMP_NO, U_IP) VALUES (:TROB_DATE, %2, 'DEMO', '127.0.0.1')")
                               .arg(patrolAccidentFields().join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")));
    // Fixed seeds make every load produce the same records for the same date ranges.
    QRandomGenerator rnd(20051224);
    QRandomGenerator homes(19991105);
    const QDate today = QDate::currentDate();
    // The season that began last December (or the one before, from January to November).
    const int year = today.month() == 12 ? today.year() : today.year() - 1;
    season(session, rnd, homes, QDate(year - 1, 12, 1), QDate(year, 3, 15), insert);
    season(session, rnd, homes, QDate(year, 12, 1), qMin(today, QDate(year + 1, 3, 15)), insert);
}
