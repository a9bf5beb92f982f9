/*
 * Checks Cp949 on sample texts: the index of the first character that cannot be encoded, the byte
 * length of texts that can, and that encoding then decoding returns the original text.
 */
#include "Cp949.h"
#include <QTest>

// The code page helper that every byte width and every "can this be stored"
// question goes through.
class TestCp949 : public QObject
{
    Q_OBJECT
private slots:
    void measuresAndRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");    // of a text that has a CP949 form
        QTest::addColumn<int>("firstBad"); // -1: every character has a CP949 form
        QTest::newRow("letters") << QStringLiteral("abc") << 3 << -1;
        // Each Hangul syllable takes two bytes, so three syllables give 6.
        QTest::newRow("Hangul takes two bytes") << QStringLiteral("홍길동") << 6 << -1;
        QTest::newRow("first and last Hangul syllable") << QStringLiteral("가힣") << 4 << -1;
        QTest::newRow("syllables of the extended set") << QStringLiteral("똠햏a") << 5 << -1;
        QTest::newRow("Hanja") << QStringLiteral("金") << 2 << -1;
        QTest::newRow("empty") << QString() << 0 << -1;
        // Index 1 is the high half of the surrogate pair after 'a', since firstUnencodable counts
        // UTF-16 units.
        QTest::newRow("emoji (a whole surrogate pair)") << QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") << -1 << 1;
        QTest::newRow("Hangul jamo outside the code page") << QStringLiteral("가ᄀ") << -1 << 1;
        QTest::newRow("lone high surrogate") << QStringLiteral("가") + QChar(0xD83D) << -1 << 1;
        // An unpaired low surrogate at index 0 is refused even though valid text follows it.
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + QStringLiteral("a") << -1 << 0;
        QTest::newRow("reversed pair") << QString(QChar(0xDE00)) + QChar(0xD83D) << -1 << 0;
    }
    void measuresAndRefuses()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QFETCH(int, firstBad);
        QCOMPARE(int(Cp949::firstUnencodable(text)), firstBad);
        QCOMPARE(Cp949::canEncode(text), firstBad < 0);
        // Byte length and the round trip are checked only for texts that can be encoded.
        if (firstBad < 0) {
            QCOMPARE(Cp949::byteLength(text), bytes);
            QCOMPARE(Cp949::decode(Cp949::encode(text)), text);
        }
    }
};

QTEST_APPLESS_MAIN(TestCp949)
#include "tst_cp949.moc"
