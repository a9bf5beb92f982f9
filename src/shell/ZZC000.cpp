/*
 * Holds the login strings and program-wide helpers: the title and four-part version, messages and
 * yes/no questions through the current presenter, integer and date text conversions, a local IPv4
 * lookup and a reversible password cipher. The date helpers build on one another: DigitsOnly feeds
 * ToDashedDate, ParsesAsDate checks its result, and IsDateText and DayOfWeekName rest on it. The
 * cipher chains a 16-bit key through the enciphered bytes, writes them as hex, then offsets that
 * hex per position.
 */
#include "ZZC000.h"
#include "Presenter.h"
#include <QDate>
#include <QHostAddress>
#include <QHostInfo>
#include <iterator>

namespace Login {
QString ExeDir, LocalIP, EmpNo, UserName, DbTitle;
QString WorkplaceCode, WorkplaceName, TeamCode, TeamName, BusinessPlaceCode, BusinessPlaceName;
} // namespace Login

QString AppTitle()
{
    return QStringLiteral("스포츠 관리");
}

QString ProgramVersion()
{
    const int parts[] = {SPORTS_VERSION_PARTS};
    static_assert(std::size(parts) == 4);
    return QString::asprintf("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
}

void ShowInfo(const QString &text)
{
    Presenter::current().message(Presenter::Icon::Information, text);
}

void ShowError(const QString &text)
{
    Presenter::current().message(Presenter::Icon::Error, text);
}

bool AskYesNo(const QString &text)
{
    return Presenter::current().ask(text);
}

QString Int64ToText(qint64 value)
{
    return QString::number(value);
}

qint64 TextToInt64(const QString &text)
{
    // Blank, non-numeric or out-of-range text all give 0, so a 0 result does not show a failure; "
    // 42 " gives 42, "4a" gives 0.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? v : 0;
}

// A minus is kept only as the first character: "-12-3a4" gives "-1234", "1-2" gives "12".
QString DigitsOnly(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
        else if (c == QLatin1Char('-') && i == 0)
            out += c;
    }
    return out;
}

bool ParsesAsDate(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const QString &p = parts.at(i);
        // The year takes one to four characters and the month and day one or two, digits only, so
        // signs and blanks fail before QDate judges the value.
        if (p.isEmpty() || p.size() > (i == 0 ? 4 : 2))
            return false;
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        v[i] = p.toInt();
    }
    return QDate(v[0], v[1], v[2]).isValid() && v[0] > 0;
}

QString ToDashedDate(const QString &text)
{
    const QString d = DigitsOnly(text);
    // Text whose kept characters are not exactly eight, or do not form a valid date, comes back
    // unchanged.
    if (d.size() != 8)
        return text;
    const QString dashed = d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2);
    return ParsesAsDate(dashed) ? dashed : text;
}

QString ToCompactDate(const QString &text)
{
    if (text.size() == 10 && ParsesAsDate(text))
        return text.left(4) + text.mid(5, 2) + text.mid(8, 2);
    return text;
}

bool IsDateText(const QString &text)
{
    return ToDashedDate(text).size() == 10;
}

QString DayOfWeekName(const QString &text)
{
    if (text.size() != 8 || !IsDateText(text))
        return {};
    const QString dashed = ToDashedDate(text);
    const QDate d(dashed.left(4).toInt(), dashed.mid(5, 2).toInt(), dashed.mid(8, 2).toInt());
    static const char *const names[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    // Modulo 7 turns Sunday's 7 into index 0 and leaves Monday's 1 at index 1.
    return QString::fromUtf8(names[d.dayOfWeek() % 7]); // Qt: Monday 1 .. Sunday 7
}

QString TodayText()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

QString GetLocalIP()
{
    // Resolves the machine's own host name and returns the first IPv4 address in resolver order,
    // or an empty string when there is none.
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return {};
}

namespace {
// Shared with the launcher that writes QVUpdate.ini.
constexpr quint16 CipherMultiplier = 0x6D2B;
constexpr quint16 CipherAddend = 0x3A91;
constexpr int CipherOffsets[32] = {0x17, 0x5C, 0xA3, 0x2E, 0x71, 0x09, 0xD4, 0x8B, 0x36, 0xE2, 0x4F,
                                   0x90, 0x1B, 0xC7, 0x65, 0xF8, 0x23, 0xAE, 0x5A, 0x0D, 0xB9, 0x74,
                                   0x3F, 0xE6, 0x81, 0x12, 0xCD, 0x48, 0x97, 0x2A, 0x6B, 0xF0};

std::optional<QByteArray> fromHex(const QString &text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    QByteArray out;
    for (int i = 0; i < text.size(); i += 2) {
        bool ok = false;
        const int b = text.mid(i, 2).toInt(&ok, 16);
        // toInt accepts a leading sign, so a pair like "+F" would parse; rejecting it keeps
        // exactly two hex digits per byte.
        if (!ok || text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))
            return std::nullopt;
        out.append(char(b));
    }
    return out;
}
} // namespace

std::optional<QString> DecipherPassword(const QString &text, quint16 startKey)
{
    if (text.size() != 64)
        return std::nullopt;
    auto outer = fromHex(text);
    if (!outer)
        return std::nullopt;
    QByteArray b = *outer;
    // Adding each offset modulo 256 undoes the subtraction that EncipherPassword made at the same
    // position.
    for (int j = 0; j < 32; ++j)
        b[j] = char((quint8(b[j]) + CipherOffsets[j]) & 0xFF);
    // Trimming drops the blank padding, which leaves at most 32 hex characters, that is, at most
    // 16 enciphered bytes.
    const QString inner = QString::fromLatin1(b).trimmed();
    if (inner.isEmpty() || inner.size() > 32)
        return std::nullopt;
    auto c = fromHex(inner);
    if (!c)
        return std::nullopt;
    quint16 key = startKey;
    QString out;
    for (char ch : *c) {
        const quint8 cb = quint8(ch);
        out += QChar(char16_t(cb ^ (key >> 8)));
        // The key advances on the enciphered byte, as in EncipherPassword, so both directions walk
        // the same key sequence only when given the same startKey.
        key = quint16((quint32(cb) + key) * CipherMultiplier + CipherAddend);
    }
    return out;
}

std::optional<QString> EncipherPassword(const QString &password, quint16 startKey)
{
    // One to sixteen printable ASCII characters are accepted; each becomes two hex digits, so the
    // inner text fits the 32 positions and the output is always 64 characters.
    if (password.isEmpty() || password.size() > 16)
        return std::nullopt;
    quint16 key = startKey;
    QString inner;
    for (QChar ch : password) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            return std::nullopt;
        // XOR with the key's high byte: with key 0x1234 and 'A' (0x41), cb is 0x53, written as
        // "53".
        const quint8 cb = quint8(ch.unicode() ^ (key >> 8));
        inner += QStringLiteral("%1").arg(cb, 2, 16, QLatin1Char('0')).toUpper();
        key = quint16((quint32(cb) + key) * CipherMultiplier + CipherAddend);
    }
    QByteArray b = inner.toLatin1().leftJustified(32, ' ');
    QString outer;
    for (int j = 0; j < 32; ++j) {
        const quint8 v = quint8((quint8(b[j]) - CipherOffsets[j]) & 0xFF);
        outer += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    }
    return outer;
}
