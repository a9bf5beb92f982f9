#include "Registry.h"
#include "Session.h"
#include <QDate>
#include <QRandomGenerator>
#include <QStringList>
#include <cmath>

// Weather observations of the last eleven weeks at every measuring point, every
// two hours from 07:00 to 19:00 (the new peak station only from 09:00 to 17:00),
// with cold spells, snowy days and now and then a reading the station missed.
// Random but repeatable; dates follow the day the demo is loaded.

namespace {

struct Point
{
    const char *code;
    double altitude;  // metres above the base, for the lapse of temperature
    int firstHour;
    int lastHour;
};
const Point kPoints[] = {
    {"A1", 0, 7, 19},   {"A2", 40, 7, 19},   {"A3", 180, 7, 19}, {"A4", 620, 7, 19},
    {"A5", 320, 7, 19}, {"A6", 90, 7, 19},   {"A7", 700, 9, 17},
};

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

void generateWeatherDemoData(Session &session)
{
    QRandomGenerator rnd(20041201);
    const QDate today = QDate::currentDate();
    double front = 0; // the weather of the week drifts, shared by all points
    for (QDate day = today.addDays(-76); day <= today; day = day.addDays(1)) {
        front = std::clamp(front * 0.7 + (rnd.generateDouble() - 0.5) * 6, -9.0, 6.0);
        const bool snowy = rnd.bounded(5) == 0 || front < -5;
        QStringList rows;
        for (const Point &p : kPoints) {
            for (int hour = p.firstHour; hour <= p.lastHour; hour += 2) {
                const double daily = -3 * std::cos((hour - 3) * M_PI / 12);
                const double temperature = -4 + front + daily - p.altitude * 0.0065 + (rnd.generateDouble() - 0.5);
                const double humidity = std::clamp(55 + (snowy ? 30 : 0) + rnd.bounded(15), 20, 100);
                const double wind = 1 + p.altitude / 200 + rnd.generateDouble() * 4;
                const double direction = rnd.bounded(36) * 10;
                const double radiation = snowy ? rnd.bounded(80) : std::max(0.0, 520 * std::sin((hour - 6) * M_PI / 13));
                const double pressure = 1013 - p.altitude / 8.3 + front;
                const double snow = snowy ? rnd.bounded(1, 8) * 0.5 : 0;
                // About one reading in forty is lost on the way from the station.
                const auto maybe = [&rnd](const QString &value) {
                    return rnd.bounded(40) == 0 ? QStringLiteral("NULL") : value;
                };
                rows << QStringLiteral("('%1', '%2', '%3', %4, %5, %6, %7, %8, %9, %10)")
                            .arg(day.toString(QStringLiteral("yyyyMMdd")))
                            .arg(QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(rnd.bounded(3) * 5, 2, 10, QLatin1Char('0')))
                            .arg(QLatin1String(p.code), maybe(number(temperature, 1)), maybe(number(humidity, 0)),
                                 maybe(number(wind, 1)), number(direction, 0), number(radiation, 0))
                            .arg(maybe(number(pressure, 1)), number(snow, 1));
            }
        }
        // One statement per day keeps loading quick on a remote server.
        session.execute(QStringLiteral("INSERT INTO EA010MS (OBSE_DATE, OBSE_TIME, OBSE_PLACE_GUBUN, TEMPERATURE, HUMIDITY,"
                                       " WIND_VELOCITY, WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL) VALUES ")
                        + rows.join(QStringLiteral(", ")));
    }
}
