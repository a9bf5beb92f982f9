/*
 * Checks that each saving procedure either stores a text or date parameter unchanged or refuses it
 * with an exact message, on every engine `testEngines()` returns. Each data row names a procedure,
 * the parameter to override and the expected message, where an empty message means the value must
 * be stored. The test slot picks a valid parameter set and target table from the procedure name
 * and counts the table's rows. It then overrides the one parameter and compares the failure text.
 * Finally it reads the value back, or checks that the row count did not change.
 */
#include "EquipmentFixture.h"
#include "TestSupport.h"
#include <QTest>
#include <map>

using namespace EquipmentFixture;

namespace {

// Sits exactly at the 30-byte limit of the name columns; the cases append one more syllable to go
// two bytes over, giving the 32 shown in the messages.
const QString kHangul15 = QStringLiteral("가나다라마바사아자차카타파하거"); // 30 CP949 bytes
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");                 // no CP949 form
// A high surrogate with no low half, so the text is not valid UTF-16; the expected message names
// it as U+D83D instead of showing the character, unlike the emoji case.
const QString kLoneSurrogate = QString(QChar(0xD83D));

// Parameters for PR_EBI050_01 with both dates real and in order, so a refusal can only come from
// the one parameter a case overrides; edit status "2" is the value the rental tests use for new
// rows.
QVariantHash storageItem()
{
    return {{QStringLiteral("ASEASON_GUBUN"), QStringLiteral("04")}, {QStringLiteral("AAREA_GUBUN"), QStringLiteral("1")},
            {QStringLiteral("AKEEP_STAT"), QStringLiteral("K")},     {QStringLiteral("AIPGO_DATE"), QStringLiteral("20040227")},
            {QStringLiteral("ACHULGO_DATE"), QStringLiteral("20040301")}, {QStringLiteral("AKEEP_NAME"), QStringLiteral("홍길동")},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("E001")},   {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")},
            {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
}

// Parameters for PR_EBI020_01; the purchase date is 29 February of 2004, a leap year, so it passes
// the date check.
QVariantHash equipmentPiece()
{
    return {{QStringLiteral("AAREA_GUBUN"), QStringLiteral("M")},      {QStringLiteral("AEQUIP_GUBUN"), QStringLiteral("CS")},
            {QStringLiteral("AEQUIP_SIZE_GUBUN"), QStringLiteral("150")}, {QStringLiteral("AEQUIP_RENT_YN"), QStringLiteral("Y")},
            {QStringLiteral("ABUY_DATE"), QStringLiteral("20040229")},  {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
}

} // namespace

// What the procedures store is what this system means by a field: texts within
// the column's width in CP949 bytes, characters CP949 holds, and real dates,
// on both engines (SQLite keeps any text, PostgreSQL counts characters).
class TestInputLimits : public QObject
{
    Q_OBJECT

    // One database per engine; every row leaves only rows of its own value behind.
    EngineDatabases m_dbs{script()};
    Session &open(const QString &engine) { return m_dbs.session(engine); }

private slots:
    void cleanupTestCase() { m_dbs.clear(); }

    void procedureRefusesWhatTheColumnCannotHold_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: stored as given
        // Plain literals for the fixed parts; the table is crossed with every engine in the loop
        // below.
        struct Case
        {
            const char *name, *proc, *param;
            QString value, message;
        };
        const QList<Case> cases{
            {"name of 15 Hangul is 30 bytes", "PR_EBI040_02", "ARENT_NAME", kHangul15, {}},
            {"name of 16 Hangul is 32 bytes", "PR_EBI040_02", "ARENT_NAME", kHangul15 + QStringLiteral("너"),
             QStringLiteral("대여자명은(는) 30바이트까지 입력할 수 있습니다. (입력: 32바이트, 한글은 한 자에 2바이트)")},
            {"name of 31 letters", "PR_EBI040_02", "ARENT_NAME", QString(31, QLatin1Char('a')),
             QStringLiteral("대여자명은(는) 30바이트까지 입력할 수 있습니다. (입력: 31바이트, 한글은 한 자에 2바이트)")},
            {"name with an emoji", "PR_EBI040_02", "ARENT_NAME", QStringLiteral("홍") + kEmoji,
             QStringLiteral("대여자명에 저장할 수 없는 문자(%1)가 있습니다.").arg(kEmoji)},
            {"remark with half a surrogate pair", "PR_EBI040_02", "AREMARK", QStringLiteral("a") + kLoneSurrogate + QStringLiteral("b"),
             QStringLiteral("비고에 저장할 수 없는 문자(U+D83D)가 있습니다.")},
            {"clerk of 16 Hangul", "PR_EBI040_01", "ADEAL_NAME", kHangul15 + QStringLiteral("너"),
             QStringLiteral("*취급자은(는) 30바이트까지 입력할 수 있습니다. (입력: 32바이트, 한글은 한 자에 2바이트)")},
            {"piece remark of 50 Hangul", "PR_EBI020_01", "AREMARK", QString(50, QChar(0xAC00)), {}},
            {"piece remark of 51 Hangul", "PR_EBI020_01", "AREMARK", QString(51, QChar(0xAC00)),
             QStringLiteral("비고은(는) 100바이트까지 입력할 수 있습니다. (입력: 102바이트, 한글은 한 자에 2바이트)")},
            {"intake date of letters", "PR_EBI050_01", "AIPGO_DATE", QStringLiteral("abc"),
             QStringLiteral("입고일자을(를) 정확히 입력하십시오. (없는 날짜: abc)")},
            {"intake date in month 13", "PR_EBI050_01", "AIPGO_DATE", QStringLiteral("20041332"),
             QStringLiteral("입고일자을(를) 정확히 입력하십시오. (없는 날짜: 20041332)")},
            {"release date 30 February", "PR_EBI050_01", "ACHULGO_DATE", QStringLiteral("20040230"),
             QStringLiteral("출고일자을(를) 정확히 입력하십시오. (없는 날짜: 20040230)")},
            {"release date with dashes", "PR_EBI050_01", "ACHULGO_DATE", QStringLiteral("2004-3-1"),
             QStringLiteral("출고일자을(를) 정확히 입력하십시오. (없는 날짜: 2004-3-1)")},
            {"release date 29 February of a leap year", "PR_EBI050_01", "ACHULGO_DATE", QStringLiteral("20040229"), {}},
            {"owner of 16 Hangul", "PR_EBI050_01", "AKEEP_NAME", kHangul15 + QStringLiteral("너"),
             QStringLiteral("보관자명은(는) 30바이트까지 입력할 수 있습니다. (입력: 32바이트, 한글은 한 자에 2바이트)")},
            {"answer of 40 Hangul", "PR_EBI050_01", "ACONF_ANSWER", QString(40, QChar(0xD55C)), {}},
            {"answer with an emoji", "PR_EBI050_01", "ACONF_ANSWER", kEmoji,
             QStringLiteral("답변에 저장할 수 없는 문자(%1)가 있습니다.").arg(kEmoji)},
        };
        // Every case runs once per engine, named "engine: case", so a limit that holds on SQLite
        // but not on PostgreSQL shows up as its own failing row.
        for (const QString &e : testEngines())
            for (const Case &c : cases)
                QTest::addRow("%s: %s", qPrintable(e), c.name)
                    << e << QString::fromLatin1(c.proc) << QString::fromLatin1(c.param) << c.value << c.message;
    }
    void procedureRefusesWhatTheColumnCannotHold()
    {
        QFETCH(QString, engine);
        QFETCH(QString, proc);
        QFETCH(QString, param);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Session &s = open(engine);

        QVariantHash p;
        QString table;
        if (proc == QLatin1String("PR_EBI040_01")) {
            p = header(QStringLiteral("2"));
            table = QStringLiteral("EB040MS");
        } else if (proc == QLatin1String("PR_EBI040_02")) {
            // A detail row needs an existing rental, so a header is saved first and its new number
            // goes into a day ("D") row of piece 00001; the header lands in EB040MS, not in the
            // counted EB040DT.
            const QString no = call(s, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
            p = row(QStringLiteral("2"), no, {}, QStringLiteral("D"), QStringLiteral("00001"));
            table = QStringLiteral("EB040DT");
        } else if (proc == QLatin1String("PR_EBI020_01")) {
            p = equipmentPiece();
            table = QStringLiteral("EB020MS");
        } else {
            p = storageItem();
            table = QStringLiteral("EB050MS");
        }
        // Drops the parameter's leading "A" to get the column, e.g. "ARENT_NAME" gives RENT_NAME.
        const QString column = param.mid(1);
        // Counted after any header setup and before the call under test, so only a row written by
        // that call can change the count.
        const QString before = scalar(s, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        // Adds the parameter or replaces the default with the case's value; for "piece remark of
        // 51 Hangul" that is 51 × U+AC00, 102 CP949 bytes against a 100-byte column.
        p.insert(param, value);

        QCOMPARE(failure(s, proc, p), message);
        // The value goes in as a bound parameter, so quotes or odd characters in it cannot change
        // the statement.
        const RowSet stored = SqlQuery::select(s, QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :V").arg(column, table),
                                               {{QStringLiteral("V"), value}});
        // Accepted values must come back identical, which catches an engine that truncates or
        // re-encodes instead of refusing; a refused value must leave no row at all.
        if (message.isEmpty())
            QCOMPARE(stored.scalarText(), value);
        else
            QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), before);
    }
};

QTEST_GUILESS_MAIN(TestInputLimits)
#include "tst_input_limits.moc"
