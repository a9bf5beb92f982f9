#include "Cp949.h"
#include <QtCore5Compat/QTextCodec>
#include <algorithm>

namespace {
QTextCodec *codec()
{
    static QTextCodec *c = QTextCodec::codecForName("CP949");
    Q_ASSERT(c);
    return c;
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
    // Every check asks the codec for a converter of its own: one question for
    // the whole text settles the common case, and only a refused text is
    // searched character by character.
    bool pairsOnly = true;
    bool ascii = true;
    for (qsizetype i = 0; i < text.size() && pairsOnly; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x80)
            ascii = false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            pairsOnly = false;
    }
    if (pairsOnly && (ascii || codec()->canEncode(text)))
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
    // Plain ASCII is one byte a character; only other text needs the codec.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return int(text.size());
    return int(encode(text).size());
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
