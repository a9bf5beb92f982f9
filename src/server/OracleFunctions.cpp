/*
 * Gives SQLite the Oracle-style functions the program's SQL uses (NVL, DECODE, TO_CHAR, TO_DATE,
 * LPAD, SYSDATE and others) as native callbacks, and builds the PostgreSQL statements that define
 * the same names as SQL functions. registerOnSqlite binds each callback to one connection's
 * handle. The callbacks share one rule: an empty text counts as NULL, both when reading arguments
 * and when returning a result. formatNumber, roundHalfAway and formatDateTime are the plain
 * helpers behind TO_CHAR and ROUND; formatDateTime reads its date text with a fast digit reader
 * first and a list of formats second. postgresDefinitions only returns statement texts, which the
 * caller runs.
 */
#include "OracleFunctions.h"
#include "DbError.h"
#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QSqlDriver>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace OracleFunctions {

// Formats a number with an Oracle-style mask of '9' and '0' digit slots, ',' separators and one
// '.', optionally led by FM. Example: 1234.5 with "9,999.00" gives " 1,234.50". The four slots
// take the digits from the right, the comma falls between them, and a leading space holds the sign
// place.
QString formatNumber(double value, const QString &format)
{
    // Without a mask, whole values below 9e15 print as integers with no ".0", and other values
    // print with 15 significant digits.
    if (format.isEmpty()) {
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
            return QString::number(static_cast<qlonglong>(value));
        return QString::number(value, 'g', 15);
    }
    QString f = format.toUpper();
    // FM drops both the sign space and the padding to the mask width.
    bool fillMode = f.startsWith(QLatin1String("FM"));
    if (fillMode)
        f = f.mid(2);
    const int dot = f.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? f : f.left(dot);
    const QString fracPart = dot < 0 ? QString() : f.mid(dot + 1);
    const int decimals = fracPart.size();
    const bool negative = value < 0;
    // Uses fixed notation with as many decimals as the mask has after '.', so rounding to the mask
    // happens here.
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString intDigits = decimals ? digits.section(QLatin1Char('.'), 0, 0) : digits;
    const QString fracDigits = decimals ? digits.section(QLatin1Char('.'), 1, 1) : QString();

    int slotCount = 0;
    int zeroFrom = -1; // slot index (from the left) of the first '0'
    for (QChar c : intPart) {
        if (c == QLatin1Char('0') || c == QLatin1Char('9')) {
            if (c == QLatin1Char('0') && zeroFrom < 0)
                zeroFrom = slotCount;
            ++slotCount;
        }
    }
    // More integer digits than slots fill the whole width with '#'. For example, 12345 with "999"
    // gives "####": three slots plus the sign place.
    if (intDigits.size() > slotCount)
        return QString(intPart.size() + (decimals ? decimals + 1 : 0) + 1, QLatin1Char('#'));
    // A '0' slot forces digits from its position rightwards. Without one, a mask with decimals
    // shows no integer zero, so 0.5 with "9.99" comes out as "  .50"; a mask without decimals
    // keeps one digit.
    const int minDigits = zeroFrom < 0 ? (decimals ? 0 : 1) : slotCount - zeroFrom;
    if (intDigits == QLatin1String("0") && minDigits == 0)
        intDigits.clear();
    while (intDigits.size() < minDigits)
        intDigits.prepend(QLatin1Char('0'));

    // Lay the digits into the mask from the right, dropping separators left of the number.
    QString out;
    int di = intDigits.size() - 1;
    for (int i = intPart.size() - 1; i >= 0 && di >= 0; --i) {
        const QChar c = intPart.at(i);
        if (c == QLatin1Char('0') || c == QLatin1Char('9'))
            out.prepend(intDigits.at(di--));
        else if (c == QLatin1Char(','))
            out.prepend(QLatin1Char(','));
    }
    while (out.startsWith(QLatin1Char(',')))
        out.remove(0, 1);
    if (decimals)
        out += QLatin1Char('.') + fracDigits;
    // Zero never gets a minus sign. Without FM, a positive value takes a space where the sign
    // would go.
    if (negative && value != 0.0)
        out.prepend(QLatin1Char('-'));
    else if (!fillMode)
        out.prepend(QLatin1Char(' '));
    if (!fillMode) {
        // The width is the mask's integer part, the point and decimals, plus one sign place. For
        // example, 5 with "999" is padded to "   5".
        const int width = intPart.size() + (decimals ? decimals + 1 : 0) + 1;
        while (out.size() < width)
            out.prepend(QLatin1Char(' '));
    }
    return out;
}

// Rounds half away from zero at places decimals by working on the printed decimal digits, not the
// binary value; places outside 0 to 15 return the value as it is. Example: 2.675 prints as
// 2.67500000000000e+00, keep = 0 + 1 + 2 = 3 gives digits "267", the next digit '5' bumps it to
// 268, and "268e-2" parses back to 2.68.
double roundHalfAway(double value, int places)
{
    if (!std::isfinite(value) || places < 0 || places > 15)
        return value;
    char buf[40];
    // Fifteen significant digits hide the binary error of the stored double, so a value meant as
    // an exact half reads as one.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const char *e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    // Collects the mantissa digits without the point: the lead digit and the fourteen after it.
    QByteArray digits(buf, 1);
    digits.append(buf + 2, int(e - buf - 2));
    const int keep = exponent + 1 + places;
    // The value has no digits beyond the requested places, so there is nothing to round.
    if (keep >= digits.size())
        return value;
    // The rounding position lies left of the first digit. For example, 0.0004 to 2 places has keep
    // = -1 and rounds to 0.
    if (keep < 0)
        return 0.0;
    // With keep 0, the first digit lies just right of the rounding position. For example, 0.006 to
    // 2 places starts n at 0, and the '6' makes it 1, giving 0.01.
    qlonglong n = keep == 0 ? 0 : digits.left(keep).toLongLong();
    if (digits.at(keep) >= '5')
        ++n;
    const double rounded = std::strtod(QByteArray::number(n).append('e').append(QByteArray::number(-places)).constData(), nullptr);
    // The sign is put back afterwards, and a zero result stays positive.
    return value < 0 && rounded != 0.0 ? -rounded : rounded;
}

// The forms the statements write, read digit by digit: the format parser
// costs more than the rest of a row's save together.
static QDateTime parseDigits(const QString &t)
{
    const qsizetype n = t.size();
    // Accepts exactly "yyyyMMdd", "yyyy-MM-dd", "yyyyMMddHHmmss" and the 19-character dashed form
    // with ' ' or 'T' and colons. Any other length or shape returns an invalid value, and the
    // caller then falls back to its format list.
    const bool dashed = n >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-');
    const qsizetype dateEnd = dashed ? 10 : 8;
    const bool separated = dashed && n == 19 && (t.at(10) == QLatin1Char(' ') || t.at(10) == QLatin1Char('T'))
        && t.at(13) == QLatin1Char(':') && t.at(16) == QLatin1Char(':');
    if (n != dateEnd && !separated && !(!dashed && n == 14))
        return {};
    int v[6] = {0, 0, 0, 0, 0, 0};
    const int width[6] = {4, 2, 2, 2, 2, 2};
    qsizetype at = 0;
    // A text of date length reads only year, month and day, and the time stays at midnight.
    const int parts = n == dateEnd ? 3 : 6;
    for (int p = 0; p < parts; ++p) {
        for (int k = 0; k < width[p]; ++k, ++at) {
            const char16_t c = t.at(at).unicode();
            if (c < u'0' || c > u'9')
                return {};
            v[p] = v[p] * 10 + (c - u'0');
        }
        // In the dashed forms, one separator is skipped after every part except the seconds, at
        // positions 4, 7, 10, 13 and 16; their characters were checked above, not here.
        if (dashed && p < 5 && at < n)
            ++at; // the separator after this part
    }
    const QDate d(v[0], v[1], v[2]);
    const QTime tm(v[3], v[4], v[5]);
    // Out-of-range parts such as month 13 make QDate or QTime invalid, so the text is refused
    // rather than wrapped.
    if (!d.isValid() || !tm.isValid())
        return {};
    return QDateTime(d, tm, Qt::UTC);
}

// Read as UTC: the text is only written again in another format, and a
// local-time date asks the C library for the time zone (a file check) at every
// parse and every format, which a save of many rows pays once per row.
static QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    // The digit reader settles the usual forms, and the format list below is tried only when it
    // refuses.
    if (const QDateTime fast = parseDigits(t); fast.isValid())
        return fast;
    struct Form
    {
        const char *date;
        qsizetype dateLength;
        char separator; // between date and time; 0 when they touch
        const char *time; // nullptr: a date alone
    };
    static const Form forms[] = {{"yyyy-MM-dd", 10, ' ', "HH:mm:ss"}, {"yyyy-MM-dd", 10, 0, nullptr},
                                 {"yyyyMMdd", 8, 0, "HHmmss"},        {"yyyyMMdd", 8, 0, nullptr},
                                 {"yyyy-MM-dd", 10, 'T', "HH:mm:ss"}};
    for (const Form &f : forms) {
        // A form without a time must match the whole text, while a form with a time needs at least
        // its date part.
        if (t.size() < f.dateLength || (!f.time && t.size() != f.dateLength))
            continue;
        const QDate d = QDate::fromString(t.left(f.dateLength), QLatin1String(f.date));
        if (!d.isValid())
            continue;
        if (!f.time)
            return QDateTime(d, QTime(0, 0), Qt::UTC);
        qsizetype at = f.dateLength;
        if (f.separator) {
            if (t.size() <= at || t.at(at) != QLatin1Char(f.separator))
                continue;
            ++at;
        }
        const QTime tm = QTime::fromString(t.mid(at), QLatin1String(f.time));
        // A form whose time does not parse is skipped rather than failed, so later forms still get
        // their turn.
        if (tm.isValid())
            return QDateTime(d, tm, Qt::UTC);
    }
    return {};
}

// Writes a stored date text in an Oracle-style mask. Tokens are matched in the uppercased mask in
// the order YYYY, HH24, MM, DD, MI, SS, YY, so YYYY wins over YY. Every other character is copied
// uppercased. An unreadable date gives an empty text, which the SQL functions return as NULL.
QString formatDateTime(const QString &isoText, const QString &format)
{
    const QDateTime dt = parseDateTime(isoText);
    if (!dt.isValid())
        return {};
    QString f = format.toUpper();
    const QDate d = dt.date();
    const QTime tm = dt.time();
    QString out;
    for (int i = 0; i < f.size();) {
        auto take = [&](const char *token) {
            const int n = int(qstrlen(token));
            if (f.mid(i, n) == QLatin1String(token)) { i += n; return true; }
            return false;
        };
        // Writes the last two decimal digits of v; the year is written as two such pairs, year /
        // 100 and then year % 100.
        const auto two = [&](int v) { out += QLatin1Char(char('0' + v / 10 % 10)); out += QLatin1Char(char('0' + v % 10)); };
        if (take("YYYY")) { two(d.year() / 100); two(d.year() % 100); }
        else if (take("HH24")) two(tm.hour());
        else if (take("MM")) two(d.month());
        else if (take("DD")) two(d.day());
        else if (take("MI")) two(tm.minute());
        else if (take("SS")) two(tm.second());
        else if (take("YY")) two(d.year() % 100);
        else { out += f.at(i); ++i; }
    }
    return out;
}

namespace {

// Returns the argument's text as UTF-8. SQLite converts a number to its text, and NULL gives an
// empty QString.
QString argText(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

// Oracle: an empty text is NULL.
bool isNull(sqlite3_value *v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

bool isNumber(sqlite3_value *v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    // Mirrors isNull: an empty result goes back as SQL NULL, so no empty text is ever returned.
    if (s.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is freed when this
    // function returns.
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// Compare as Oracle does after converting to the first argument's type.
bool sameValue(sqlite3_value *a, sqlite3_value *b)
{
    // NULL or empty text equals only NULL or empty text, so DECODE(x, NULL, ...) can pick out
    // missing values.
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    // When either side is a number, the text side is converted, so 5 matches '5.0'. A text that is
    // no number falls back to comparing texts.
    if (isNumber(a) || isNumber(b)) {
        bool okA = true, okB = true;
        const double x = isNumber(a) ? sqlite3_value_double(a) : argText(a).trimmed().toDouble(&okA);
        const double y = isNumber(b) ? sqlite3_value_double(b) : argText(b).trimmed().toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return argText(a) == argText(b);
}

void fnNvl(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Returns the second argument unchanged, type included, when the first is NULL or empty.
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[1] : argv[0]);
}

void fnNvl2(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[2] : argv[1]);
}

void fnDecode(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc < 3) {
        sqlite3_result_error(ctx, "DECODE needs at least three arguments", -1);
        return;
    }
    // The arguments after the first come as search/result pairs, and a trailing single argument is
    // the default. With four arguments the pair is (1, 2) and argv[3] is the default. With five,
    // both pairs are searched and no match gives NULL.
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        if (sameValue(argv[0], argv[i])) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    }
    if (i < argc)
        sqlite3_result_value(ctx, argv[i]);
    else
        sqlite3_result_null(ctx);
}

void fnToChar(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString fmt = argc > 1 ? argText(argv[1]) : QString();
    // A number takes the number mask. A text is passed through when there is no mask, read as a
    // date when the mask has YY, HH, MI or DD, and read as a number otherwise.
    if (isNumber(argv[0])) {
        resultText(ctx, formatNumber(sqlite3_value_double(argv[0]), fmt));
        return;
    }
    const QString text = argText(argv[0]);
    if (fmt.isEmpty()) {
        resultText(ctx, text);
        return;
    }
    const QString upper = fmt.toUpper();
    if (upper.contains(QLatin1String("YY")) || upper.contains(QLatin1String("HH")) || upper.contains(QLatin1String("MI"))
        || upper.contains(QLatin1String("DD"))) {
        resultText(ctx, formatDateTime(text, fmt));
        return;
    }
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    // A text that is no number under a number mask fails the statement with Oracle's error text.
    if (!ok) {
        sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
        return;
    }
    resultText(ctx, formatNumber(d, fmt));
}

void fnToDate(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = argText(argv[0]).trimmed();
    // Rewrites Oracle mask tokens into Qt's. MM already means month in both and is left alone,
    // while MI becomes Qt's minutes "mm". Without a mask, the text must be compact yyyyMMdd.
    QString fmt = argc > 1 ? argText(argv[1]).toUpper() : QStringLiteral("YYYYMMDD");
    fmt.replace(QLatin1String("YYYY"), QLatin1String("yyyy")).replace(QLatin1String("HH24"), QLatin1String("HH"))
        .replace(QLatin1String("MI"), QLatin1String("mm")).replace(QLatin1String("DD"), QLatin1String("dd"))
        .replace(QLatin1String("SS"), QLatin1String("ss"));
    const QDateTime dt = QDateTime::fromString(text, fmt);
    if (!dt.isValid()) {
        sqlite3_result_error(ctx, "ORA-01858: a non-numeric character was found where a numeric was expected", -1);
        return;
    }
    // Returns the date as text in the dashed form with seconds, a form parseDigits reads directly.
    resultText(ctx, dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void fnToNumber(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    if (isNumber(argv[0])) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    const QString t = argText(argv[0]).trimmed();
    bool ok = false;
    // Integers are tried first so whole numbers stay exact 64-bit integers; only other numerals
    // become doubles.
    const qlonglong n = t.toLongLong(&ok);
    if (ok) {
        sqlite3_result_int64(ctx, n);
        return;
    }
    const double d = t.toDouble(&ok);
    if (!ok) {
        sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
        return;
    }
    sqlite3_result_double(ctx, d);
}

void fnRound(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Only true NULL is checked here. The value goes through roundHalfAway so that halves round
    // away from zero.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, roundHalfAway(sqlite3_value_double(argv[0]), sqlite3_value_int(argv[1])));
}

void fnConcat(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // NULL arguments read as empty text, so CONCAT(NULL, 'a') is 'a', and two empty arguments give
    // NULL.
    resultText(ctx, argText(argv[0]) + argText(argv[1]));
}

void pad(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool left)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = argText(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    const QString fill = argc > 2 ? argText(argv[2]) : QStringLiteral(" ");
    // A non-positive length or an empty fill gives NULL.
    if (n <= 0 || fill.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    // A text at least n characters long is cut to its first n characters.
    if (s.size() >= n) {
        resultText(ctx, left ? s.left(n) : s.left(n));
        return;
    }
    QString padding;
    // The fill is repeated and then cut to the missing length, so LPAD('7', 4, 'ab') gives 'aba7'.
    while (padding.size() < n - s.size())
        padding += fill;
    padding.truncate(n - s.size());
    resultText(ctx, left ? padding + s : s + padding);
}

void fnLpad(sqlite3_context *ctx, int argc, sqlite3_value **argv) { pad(ctx, argc, argv, true); }
void fnRpad(sqlite3_context *ctx, int argc, sqlite3_value **argv) { pad(ctx, argc, argv, false); }

void fnSysdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Local time asks the C library for the time zone (a file check) each
    // time; within one second of the clock the text cannot change.
    thread_local qint64 second = -1;
    // Each thread keeps its own second and text, so connections used on different threads never
    // share or race on the cache.
    thread_local QString text;
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    if (msecs / 1000 != second) {
        second = msecs / 1000;
        // The text is built from the whole second, so it has no fraction, and it is in local time.
        text = QDateTime::fromMSecsSinceEpoch(second * 1000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    resultText(ctx, text);
}

void fnAddDays(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    // Only the first eight characters are read as yyyyMMdd, so a compact timestamp also works. The
    // result is a compact date.
    const QDate d = QDate::fromString(argText(argv[0]).trimmed().left(8), QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) {
        // An unreadable date fails the statement here, while DAYS_BETWEEN returns NULL for the
        // same input.
        sqlite3_result_error(ctx, "ORA-01858: a non-numeric character was found where a numeric was expected", -1);
        return;
    }
    resultText(ctx, d.addDays(sqlite3_value_int64(argv[1])).toString(QStringLiteral("yyyyMMdd")));
}

void fnDaysBetween(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate a = QDate::fromString(argText(argv[0]).trimmed().left(8), QStringLiteral("yyyyMMdd"));
    const QDate b = QDate::fromString(argText(argv[1]).trimmed().left(8), QStringLiteral("yyyyMMdd"));
    if (!a.isValid() || !b.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    // Returns the first date minus the second: when the first is three days after the second, the
    // result is 3. An unreadable date gives NULL.
    sqlite3_result_int64(ctx, b.daysTo(a));
}

// Personal fields are stored as they are; the function is the one hook where a
// resort that encrypts them at rest would decrypt.
void fnPersonal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_result_value(ctx, argv[0]);
}

} // namespace

void registerOnSqlite(QSqlDatabase &db)
{
    // Qt exposes the connection's native handle in a QVariant; its type name is checked before it
    // is unwrapped as sqlite3*.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("SQLite handle is not available"));
    sqlite3 *h = *static_cast<sqlite3 *const *>(handle.data());
    // An args value of -1 lets SQLite pass any number of arguments, as DECODE needs. A name listed
    // with two counts is registered once per count.
    struct Def { const char *name; int args; void (*fn)(sqlite3_context *, int, sqlite3_value **); bool deterministic; };
    const Def defs[] = {
        {"NVL", 2, fnNvl, true},         {"NVL2", 3, fnNvl2, true},       {"DECODE", -1, fnDecode, true},
        {"TO_CHAR", 1, fnToChar, true},  {"TO_CHAR", 2, fnToChar, true},  {"TO_DATE", 1, fnToDate, true},
        {"TO_DATE", 2, fnToDate, true},  {"TO_NUMBER", 1, fnToNumber, true}, {"CONCAT", 2, fnConcat, true},
        // Replaces SQLite's own ROUND(x, n) so that halves round as on PostgreSQL.
        {"ROUND", 2, fnRound, true},
        {"LPAD", 2, fnLpad, true},       {"LPAD", 3, fnLpad, true},       {"RPAD", 2, fnRpad, true},
        // SYSDATE is flagged deterministic on purpose: SQLite then evaluates it once
        // per statement, as Oracle does, so "NVL(d, SYSDATE) >= SYSDATE" cannot see
        // the clock tick between its two calls.
        {"RPAD", 3, fnRpad, true},       {"SYSDATE", 0, fnSysdate, true},  {"ADD_DAYS", 2, fnAddDays, true},
        {"DAYS_BETWEEN", 2, fnDaysBetween, true}, {"FN_ZA010MS_04", 1, fnPersonal, true},
    };
    for (const Def &d : defs) {
        // Functions are registered on this one connection's handle, so each new connection needs
        // this call. Any failure stops with SQLite's own message.
        const int flags = SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(h, d.name, d.args, flags, nullptr, d.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
    }
}

// Returns statements for the caller to run. CREATE OR REPLACE lets them run again on a database
// that already has them, and all are IMMUTABLE except sysdate.
QStringList postgresDefinitions()
{
    QStringList s;
    auto fn = [&](const QString &sig, const QString &ret, const QString &body) {
        s << QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS %2 LANGUAGE sql IMMUTABLE AS $f$ %3 $f$")
                 .arg(sig, ret, body);
    };
    // The text NVL treats '' as NULL, like the SQLite callbacks; the numeric and timestamp
    // overloads need only COALESCE.
    fn(QStringLiteral("nvl(text, text)"), QStringLiteral("text"),
       QStringLiteral("SELECT CASE WHEN $1 IS NULL OR $1 = '' THEN $2 ELSE $1 END"));
    fn(QStringLiteral("nvl(numeric, numeric)"), QStringLiteral("numeric"), QStringLiteral("SELECT COALESCE($1, $2)"));
    fn(QStringLiteral("nvl(timestamp, timestamp)"), QStringLiteral("timestamp"), QStringLiteral("SELECT COALESCE($1, $2)"));
    // Defines NVL2 for a text or numeric first argument, each with text or numeric results: four
    // overloads.
    for (const QString &r : {QStringLiteral("text"), QStringLiteral("numeric")}) {
        fn(QStringLiteral("nvl2(text, %1, %1)").arg(r), r,
           QStringLiteral("SELECT CASE WHEN $1 IS NULL OR $1 = '' THEN $3 ELSE $2 END"));
        fn(QStringLiteral("nvl2(numeric, %1, %1)").arg(r), r, QStringLiteral("SELECT CASE WHEN $1 IS NULL THEN $3 ELSE $2 END"));
    }
    // DECODE: expression and search values of one type, results of one type; the
    // expression's type decides the comparison as in Oracle.
    const QStringList types = {QStringLiteral("text"), QStringLiteral("numeric")};
    for (const QString &xt : types) {
        for (const QString &st : types) {
            for (const QString &rt : types) {
                // PostgreSQL needs one signature per argument count, so every count from 3 to 31
                // is created for each of the 8 type mixes, 232 functions in all. For argc 4, the
                // loop makes the pair ($2, $3) and ends with i = 4, so $4 becomes ELSE. For argc
                // 5, it makes two pairs and ends with i = 6, so there is no ELSE and no match
                // gives NULL.
                for (int argc = 3; argc <= 31; ++argc) {
                    QStringList sig{xt};
                    QString body = QStringLiteral("SELECT CASE");
                    int i = 2;
                    for (; i + 1 <= argc; i += 2) {
                        sig << st << rt;
                        // Texts compare with Oracle's rule that '' is NULL.
                        const bool numeric = xt == st && xt == QLatin1String("numeric");
                        // Mixed or text types compare as text with '' turned into NULL. IS NOT
                        // DISTINCT FROM lets NULL match NULL, as sameValue does on SQLite.
                        const QString x = numeric ? QStringLiteral("$1") : QStringLiteral("NULLIF($1::text, '')");
                        const QString v = numeric ? QStringLiteral("$%1").arg(i) : QStringLiteral("NULLIF($%1::text, '')").arg(i);
                        body += QStringLiteral(" WHEN %1 IS NOT DISTINCT FROM %2 THEN $%3").arg(x, v).arg(i + 1);
                    }
                    if (i == argc) {
                        sig << rt;
                        body += QStringLiteral(" ELSE $%1").arg(argc);
                    }
                    body += QStringLiteral(" END");
                    fn(QStringLiteral("decode(%1)").arg(sig.join(QLatin1Char(','))), rt, body);
                }
            }
        }
    }
    // Whole values print without decimals and other values without trailing zeros, so 2.50 gives
    // '2.5'.
    fn(QStringLiteral("to_char(numeric)"), QStringLiteral("text"),
       QStringLiteral("SELECT CASE WHEN $1 = trunc($1) THEN trunc($1)::text ELSE trim(trailing '0' from $1::text) END"));
    fn(QStringLiteral("to_char(text)"), QStringLiteral("text"), QStringLiteral("SELECT $1"));
    // A mask with date tokens reads the text as a compact eight-character date or as a dashed
    // date-time; any other mask formats it as a number.
    fn(QStringLiteral("to_char(text, text)"), QStringLiteral("text"),
       QStringLiteral("SELECT CASE WHEN $1 IS NULL OR $1 = '' THEN NULL"
                      " WHEN upper($2) ~ '(YY|MM|DD|HH|MI|SS)' THEN to_char(to_timestamp($1, CASE WHEN length($1) = 8 THEN 'YYYYMMDD' ELSE 'YYYY-MM-DD HH24:MI:SS' END), $2)"
                      " ELSE to_char($1::numeric, $2) END"));
    fn(QStringLiteral("to_date(text)"), QStringLiteral("timestamp"),
       QStringLiteral("SELECT CASE WHEN $1 IS NULL OR $1 = '' THEN NULL ELSE to_date($1, 'YYYYMMDD')::timestamp END"));
    fn(QStringLiteral("to_number(text)"), QStringLiteral("numeric"),
       QStringLiteral("SELECT CASE WHEN $1 IS NULL OR trim($1) = '' THEN NULL ELSE trim($1)::numeric END"));
    fn(QStringLiteral("to_number(numeric)"), QStringLiteral("numeric"), QStringLiteral("SELECT $1"));
    fn(QStringLiteral("instr(text, text)"), QStringLiteral("integer"), QStringLiteral("SELECT strpos($1, $2)"));
    // The double overload is routed through numeric, whose round moves halves away from zero.
    fn(QStringLiteral("round(double precision, integer)"), QStringLiteral("numeric"),
       QStringLiteral("SELECT round($1::numeric, $2)"));
    // sysdate is STABLE rather than IMMUTABLE: it holds one value throughout a statement, but the
    // planner may not treat it as fixed forever. LOCALTIMESTAMP(0) gives whole seconds of the
    // transaction's start.
    s << QStringLiteral("CREATE OR REPLACE FUNCTION sysdate() RETURNS timestamp LANGUAGE sql STABLE AS $f$ SELECT LOCALTIMESTAMP(0) $f$");
    // Adding an integer to a date adds days. Only the first eight characters are read, as on
    // SQLite.
    fn(QStringLiteral("add_days(text, numeric)"), QStringLiteral("text"),
       QStringLiteral("SELECT CASE WHEN $1 IS NULL OR $1 = '' OR $2 IS NULL THEN NULL"
                      " ELSE to_char(to_date(substr($1, 1, 8), 'YYYYMMDD') + $2::integer, 'YYYYMMDD') END"));
    // Subtracting one date from another gives a day count, first minus second.
    fn(QStringLiteral("days_between(text, text)"), QStringLiteral("integer"),
       QStringLiteral("SELECT CASE WHEN $1 IS NULL OR $1 = '' OR $2 IS NULL OR $2 = '' THEN NULL"
                      " ELSE to_date(substr($1, 1, 8), 'YYYYMMDD') - to_date(substr($2, 1, 8), 'YYYYMMDD') END"));
    fn(QStringLiteral("fn_za010ms_04(text)"), QStringLiteral("text"), QStringLiteral("SELECT $1"));
    // Oracle compares a number with LIKE as its text ("RENT_NO LIKE '%12%'");
    // SQLite does so by itself.
    fn(QStringLiteral("number_like(numeric, text)"), QStringLiteral("boolean"), QStringLiteral("SELECT $1::text LIKE $2"));
    // ~~ is the operator behind LIKE, so this lets numeric LIKE text resolve to number_like.
    // CREATE OPERATOR has no OR REPLACE, so an existing operator is caught and ignored.
    s << QStringLiteral("DO $d$ BEGIN CREATE OPERATOR ~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = number_like); "
                        "EXCEPTION WHEN duplicate_function THEN NULL; END $d$");
    return s;
}

} // namespace OracleFunctions
