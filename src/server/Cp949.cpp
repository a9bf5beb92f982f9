#include "Cp949.h"
#include <QtCore5Compat/QTextCodec>

namespace {
QTextCodec *codec()
{
    static QTextCodec *c = QTextCodec::codecForName("CP949");
    Q_ASSERT(c);
    return c;
}
// Bytes of a text of ASCII and Hangul syllables only, which CP949 holds all
// of (one byte and two bytes each); -1 for any other text. Names and
// addresses typed at the desks are nearly always such texts, and the codec
// costs a converter per question.
qsizetype plainBytes(const QString &text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            ++bytes;
        else if (u >= 0xAC00 && u <= 0xD7A3)
            bytes += 2;
        else
            return -1;
    }
    return bytes;
}
} // namespace

QByteArray Cp949::encode(const QString &text)
{
    return codec()->fromUnicode(text);
}

QString Cp949::decode(const QByteArray &bytes)
{
    return codec()->toUnicode(bytes);
}

bool Cp949::canEncode(const QString &text)
{
    return firstUnencodable(text) < 0;
}

qsizetype Cp949::firstUnencodable(const QString &text)
{
    if (plainBytes(text) >= 0)
        return -1;
    // Every check asks the codec for a converter of its own: one question for
    // the whole text settles the common case, and only a refused text is
    // searched character by character.
    bool pairsOnly = true;
    for (qsizetype i = 0; i < text.size() && pairsOnly; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            pairsOnly = false;
    }
    if (pairsOnly && codec()->canEncode(text))
        return -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A half of a surrogate pair stands for no character at all; the codec
        // would pass it on as '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (!codec()->canEncode(text.mid(i, 2)))
                return i;
            ++i;
            continue;
        }
        if (c.isSurrogate() || !codec()->canEncode(c))
            return i;
    }
    return -1;
}

int Cp949::byteLength(const QString &text)
{
    const qsizetype plain = plainBytes(text);
    return int(plain >= 0 ? plain : encode(text).size());
}

QString Cp949::truncateToBytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        int len = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            len = 2;
        const QString ch = text.mid(i, len);
        const int b = int(encode(ch).size());
        if (bytes + b > maxBytes)
            break;
        bytes += b;
        out += ch;
        i += len - 1;
    }
    return out;
}
