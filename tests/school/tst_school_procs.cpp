/*
 * Checks the ski school's save procedures on a fresh database per test, built by running kScript.
 * Rows come from validRow with edit status "2", which adds a row, and are altered through with();
 * status "1" edits and "3" removes the row whose number is given. call runs a procedure, failure
 * returns its message or an empty string on success, and scalar and column read query results
 * back. Every test function runs once for each engine in testEngines(). Only assignmentKeys opens
 * a second session.
 */
#include "SchoolFixture.h"
#include "TestSupport.h"
#include <QTest>

using namespace SchoolFixture;

// The ski school's save procedures on one desk: numbering, input checks,
// counts that are never NULL, and the keys of the assignment table.
class TestSchoolProcs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        // Held by unique_ptr so that the Session reference each test takes from it stays valid
        // after open returns.
        auto db = std::make_unique<TestDatabase>(engine);
        db->exec(QString::fromUtf8(kScript));
        return db;
    }

private slots:
    // New rows take the next number of their season, booking or day; numbers
    // already stored are continued, and a deleted number is not given again.
    void newRowsNumberedWithinTheirScope_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QString>("scopeParam");
        QTest::addColumn<QString>("first");     // scope of the first two rows
        QTest::addColumn<QString>("second");    // scope of the third
        QTest::addColumn<QString>("shownAs");   // the number as the screen sends it back
        QTest::addColumn<QStringList>("expected");
        // Trainee trace: booking 0000000001 ends with numbers 1 to 4, the two calls adding 3 and 4
        // after its stored rows, while 0000000002 gets 1; the edit then uses "0004", and removing
        // 4 and adding again gives 1, 2, 3, 5.
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8();
            QTest::newRow((n + ": club lecture numbers per season").constData())
                << e << QStringLiteral("PR_ECI010_01") << QStringLiteral("EC010MS") << QStringLiteral("LECTURE_NO")
                << QStringLiteral("ASEASON_GUBUN") << QStringLiteral("04") << QStringLiteral("05") << QStringLiteral("00000002")
                << QStringList{QStringLiteral("1"), QStringLiteral("2")};
            // The booking with trainees continues after them; the one without
            // numbers its first (blank) row 1.
            QTest::newRow((n + ": trainee rows per booking").constData())
                << e << QStringLiteral("PR_ECI020_01") << QStringLiteral("EC020DT") << QStringLiteral("RECEIPT_SEQ")
                << QStringLiteral("ARECEIPT_NO") << QStringLiteral("0000000001") << QStringLiteral("0000000002")
                << QStringLiteral("0004") << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
            QTest::newRow((n + ": private lessons per day").constData())
                << e << QStringLiteral("PR_ECI060_01") << QStringLiteral("EC060MS") << QStringLiteral("SEQ_NO")
                << QStringLiteral("ALECTURE_DATE") << QStringLiteral("20041220") << QStringLiteral("20041221") << QStringLiteral("2")
                << QStringList{QStringLiteral("1"), QStringLiteral("2")};
            QTest::newRow((n + ": lesson accidents per day").constData())
                << e << QStringLiteral("PR_ECI070_01") << QStringLiteral("EC070MS") << QStringLiteral("SEQ_NO")
                << QStringLiteral("ATROB_DATE") << QStringLiteral("20041220") << QStringLiteral("20041221") << QStringLiteral("2")
                << QStringList{QStringLiteral("1"), QStringLiteral("2")};
        }
    }
    void newRowsNumberedWithinTheirScope()
    {
        QFETCH(QString, engine);
        QFETCH(QString, proc);
        QFETCH(QString, table);
        QFETCH(QString, numbered);
        QFETCH(QString, scopeParam);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shownAs);
        QFETCH(QStringList, expected);
        auto db = open(engine);
        Session &s = db->session();
        // Parameter names are the column name with a leading A, so "ASEASON_GUBUN" gives the
        // column SEASON_GUBUN.
        const QString scopeColumn = scopeParam.mid(1);
        const auto numbers = [&](const QString &scope) {
            // The cast turns a padded number such as "0004" into 4, so numbers compare and sort as
            // integers whatever width the column stores.
            return column(s, QStringLiteral("SELECT CAST(%1 AS INTEGER) FROM %2 WHERE %3 = '%4' ORDER BY %1")
                                 .arg(numbered, table, scopeColumn, scope));
        };
        // Both rows of the first scope use the same input, since the number comes from the
        // procedure and not from the caller.
        const QVariantHash inFirst = with(validRow(proc, QStringLiteral("2")), {{scopeParam, first}});
        call(s, proc, inFirst);
        call(s, proc, inFirst);
        call(s, proc, with(validRow(proc, QStringLiteral("2")), {{scopeParam, second}}));
        QCOMPARE(numbers(first), expected);
        QCOMPARE(numbers(second), QStringList{QStringLiteral("1")});

        // The screen sends the number back as it shows it, with leading zeros.
        const QString nameParam = proc == QLatin1String("PR_ECI060_01") ? QStringLiteral("ALECTURER_NAME")
                                  : proc == QLatin1String("PR_ECI070_01") ? QStringLiteral("ATROB_NAME")
                                                                          : QStringLiteral("ATRAINER_NAME");
        const QString last = expected.last();
        // Edit status "1" with the padded number must change the existing row: the renamed row
        // then carries the last number, and the count of rows stays the same.
        call(s, proc, with(inFirst, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}, {QLatin1Char('A') + numbered, shownAs},
                                     {nameParam, QStringLiteral("고친이름")}}));
        QCOMPARE(scalar(s, QStringLiteral("SELECT CAST(%1 AS INTEGER) FROM %2 WHERE %3 = '%4' AND %5 = '고친이름'")
                               .arg(numbered, table, scopeColumn, first, nameParam.mid(1))),
                 last);
        // Status "3" removes the row with the last number; the following add must get last + 1,
        // e.g. 3 for club lectures after 1 and 2, not the freed 2.
        call(s, proc, with(inFirst, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("3")}, {QLatin1Char('A') + numbered, shownAs}}));
        call(s, proc, inFirst);
        QStringList after = expected;
        after.removeLast();
        after << QString::number(last.toInt() + 1);
        QCOMPARE(numbers(first), after);
    }

    void badInputRefused_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Kept as UTF-8 C strings because values and messages hold Korean text; procedure and
        // parameter names are plain Latin-1.
        struct Case { const char *name, *proc, *param, *value, *message; };
        // Time cases show that ATROB_TIME must be four digits with hour below 24 and minute below
        // 60; 20230229 is refused because 2023 is no leap year.
        const Case cases[] = {
            {"age with a letter", "PR_ECI010_01", "AAGE", "3a", "숫자만 입력할 수 있습니다. (AGE: 3a)"},
            {"club without age", "PR_ECI010_01", "AAGE", "", "*나이을(를) 먼저 입력하십시오."},
            {"29 February 2023", "PR_ECI010_01", "AENTER_DATE", "20230229", "*등록일자을(를) 정확히 입력하십시오."},
            {"club without a name", "PR_ECI010_01", "ATRAINER_NAME", " ", "*수강자명을(를) 먼저 입력하십시오."},
            {"unknown booking", "PR_ECI020_01", "ARECEIPT_NO", "0000000009", "*접수번호을(를) 정확히 입력하십시오."},
            {"trainee age negative", "PR_ECI020_01", "AAGE", "-1", "숫자만 입력할 수 있습니다. (AGE: -1)"},
            {"trainee without lesson kind", "PR_ECI020_01", "ALECTURE_ITEM_GUBUN", "", "*강습종목구분을(를) 먼저 입력하십시오."},
            {"head-count of four digits", "PR_ECI030_01", "ALECTURE_CNT", "1000", "숫자만 입력할 수 있습니다. (LECTURE_CNT: 1000)"},
            {"assignment without area", "PR_ECI030_01", "AAREA_GUBUN", "", "*강습지역구분을(를) 먼저 입력하십시오."},
            {"private lesson without instructor", "PR_ECI060_01", "ALECTURER_NAME", "", "*강사명을(를) 먼저 입력하십시오."},
            {"amount with a point", "PR_ECI060_01", "ALECTURE_AMT", "500.5", "숫자만 입력할 수 있습니다. (LECTURE_AMT: 500.5)"},
            {"hour 24", "PR_ECI070_01", "ATROB_TIME", "2400", "*사고시간을(를) 정확히 입력하십시오."},
            {"minute 60", "PR_ECI070_01", "ATROB_TIME", "1260", "*사고시간을(를) 정확히 입력하십시오."},
            {"three digits of time", "PR_ECI070_01", "ATROB_TIME", "930", "*사고시간을(를) 정확히 입력하십시오."},
            {"no time", "PR_ECI070_01", "ATROB_TIME", "", "*사고시간을(를) 먼저 입력하십시오."},
            {"accident without instructor", "PR_ECI070_01", "ALECTURER_EMP_NO", "", "*담당강사사번을(를) 먼저 입력하십시오."},
            {"cancelled partner group", "PR_ECI080_01", "AEVENT_NO", "4400000003", "*제휴단체번호을(를) 정확히 입력하십시오."},
            {"member that is no partner group", "PR_ECI080_01", "AEVENT_NO", "0000000101", "*제휴단체번호을(를) 정확히 입력하십시오."},
            {"32 December", "PR_ECI080_01", "ALECTURE_DATE", "20041232", "*강습일자을(를) 정확히 입력하십시오."},
            {"count with a letter", "PR_ECI080_01", "ALECTURER_CNT_BABY_DN", "x", "숫자만 입력할 수 있습니다. (LECTURER_CNT_BABY_DN: x)"},
        };
        for (const QString &e : testEngines())
            for (const Case &c : cases)
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(c.name)))
                    << e << QString::fromLatin1(c.proc) << QString::fromLatin1(c.param) << QString::fromUtf8(c.value)
                    << QString::fromUtf8(c.message);
    }
    void badInputRefused()
    {
        QFETCH(QString, engine);
        QFETCH(QString, proc);
        QFETCH(QString, param);
        QFETCH(QString, value);
        QFETCH(QString, message);
        auto db = open(engine);
        Session &s = db->session();
        // The table of each procedure, e.g. "PR_ECI060_01" gives "060" and so EC060MS; ECI020
        // writes trainee rows to EC020DT.
        const QString table = QStringLiteral("EC") + proc.mid(6, 3) + (proc == QLatin1String("PR_ECI020_01") ? QStringLiteral("DT")
                                                                                                              : QStringLiteral("MS"));
        const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + table;
        // Counting before and after proves a refused call leaves no row, even one written before
        // the check failed.
        const QString before = scalar(s, count);
        QCOMPARE(failure(s, proc, with(validRow(proc, QStringLiteral("2")), {{param, value}})), message);
        QCOMPARE(scalar(s, count), before);
        // The same row with the valid value is taken.
        QCOMPARE(failure(s, proc, validRow(proc, QStringLiteral("2"))), QString());
    }

    // A partner-group day stores 0 for every count it was not given or given empty.
    void partnerCountsNeverNull_data() { addEngineRows(); }
    void partnerCountsNeverNull()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        Session &s = db->session();
        // One count is sent empty on the new row to show that an empty value is stored as 0.
        QVariantHash row = with(validRow(QStringLiteral("PR_ECI080_01"), QStringLiteral("2")),
                                {{QStringLiteral("ATRAINER_CNT_BOARD_PM"), QString()}});
        call(s, QStringLiteral("PR_ECI080_01"), row);
        const QString sums = QStringLiteral(
            "SELECT CAST(TRAINER_CNT_SKI_AM + TRAINER_CNT_SKI_PM + TRAINER_CNT_SKI_NT + TRAINER_CNT_SKI_DN + TRAINER_CNT_BOARD_AM + "
            "TRAINER_CNT_BOARD_PM + TRAINER_CNT_BOARD_NT + TRAINER_CNT_BOARD_DN + TRAINER_CNT_BABY_AM + TRAINER_CNT_BABY_PM + "
            "TRAINER_CNT_BABY_NT + TRAINER_CNT_BABY_DN AS INTEGER) || '/' || CAST(LECTURER_CNT_SKI_AM + LECTURER_CNT_SKI_PM + "
            "LECTURER_CNT_SKI_NT + LECTURER_CNT_SKI_DN + LECTURER_CNT_BOARD_AM + LECTURER_CNT_BOARD_PM + LECTURER_CNT_BOARD_NT + "
            "LECTURER_CNT_BOARD_DN + LECTURER_CNT_BABY_AM + LECTURER_CNT_BABY_PM + LECTURER_CNT_BABY_NT + LECTURER_CNT_BABY_DN "
            "AS INTEGER) FROM EC080MS");
        // A NULL in any of the added columns would make the sum, and so the whole concatenation,
        // NULL; getting "12/2" shows every count is a number.
        QCOMPARE(scalar(s, sums), QStringLiteral("12/2"));
        // Editing with one count emptied and another set to 5 brings the trainer total from 12 to
        // 5, again without a NULL.
        row = with(row, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}, {QStringLiteral("ATRAINER_CNT_SKI_AM"), QString()},
                         {QStringLiteral("ATRAINER_CNT_BABY_NT"), QStringLiteral("5")}});
        call(s, QStringLiteral("PR_ECI080_01"), row);
        QCOMPARE(scalar(s, sums), QStringLiteral("5/2"));
        // The same day twice for one group is refused by the key.
        QCOMPARE(failure(s, QStringLiteral("PR_ECI080_01"), validRow(QStringLiteral("PR_ECI080_01"), QStringLiteral("2"))), kDuplicate);
    }

    // An assignment is one per day, instructor, area and detail kind; another
    // desk's identical one (already saved) gets the duplicate message.
    void assignmentKeys_data() { addEngineRows(); }
    void assignmentKeys()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        const QString proc = QStringLiteral("PR_ECI030_01");
        const QVariantHash first = validRow(proc, QStringLiteral("2"));
        // The first assignment is saved on the main session; the second session then sees it as
        // already stored.
        call(db->session(), proc, first);
        std::unique_ptr<Session> other = db->openAnother();
        // Same day, area and detail kind from another address is refused with the duplicate
        // message, not an engine error.
        QCOMPARE(failure(*other, proc, validRow(proc, QStringLiteral("2"), QStringLiteral("10.0.0.2"))), kDuplicate);
        // Changing any single one of area, detail kind or date makes the row new, so each of them
        // belongs to the key.
        QCOMPARE(failure(*other, proc, with(first, {{QStringLiteral("AAREA_GUBUN"), QStringLiteral("S")}})), QString());
        QCOMPARE(failure(*other, proc, with(first, {{QStringLiteral("ALECTURE_DETAIL_GUBUN"), QStringLiteral("02")}})), QString());
        QCOMPARE(failure(*other, proc, with(first, {{QStringLiteral("ALECTURE_DATE"), QStringLiteral("20041221")}})), QString());
        // Editing with an empty head-count stores 0 instead of leaving the old value.
        call(db->session(), proc, with(first, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}, {QStringLiteral("ALECTURE_CNT"), QString()}}));
        // The first row is area M, detail 01 on 20041220 with count 8, now 0; the S and 02
        // variants keep 8, and the row moved to 20041221 is outside the query: M01/0, M02/8,
        // S01/8.
        QCOMPARE(column(db->session(), QStringLiteral("SELECT AREA_GUBUN || LECTURE_DETAIL_GUBUN || '/' || CAST(LECTURE_CNT AS INTEGER) "
                                                      "FROM EC030MS WHERE LECTURE_DATE = '20041220' ORDER BY 1")),
                 (QStringList{QStringLiteral("M01/0"), QStringLiteral("M02/8"), QStringLiteral("S01/8")}));
    }
};

// GUI-less main, since only procedures run here and no widget is built.
QTEST_GUILESS_MAIN(TestSchoolProcs)
#include "tst_school_procs.moc"
