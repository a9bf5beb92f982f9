/*
 * Runs the two reservation procedures directly against a fresh fixture database for each engine
 * and each data row, with no screen in between. Each test function first calls use(), which builds
 * the database from the fixture script and returns its session. It then calls book() or
 * saveSlot(), which return the procedure's failure text, where an empty string means the call was
 * accepted. After that it reads the tables back to check what the call left behind. cleanup()
 * drops the database after every row, so no row sees changes made by another.
 */
#include "ReservationFixture.h"
#include "TestSupport.h"
#include <QTest>

using namespace ReservationFixture;

// The reservation procedures on their own: what a booking is refused for, what
// a cancellation leaves behind, and what the base information may change.
class TestReservationProcs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Replaces any earlier database, so every row starts from the script's content alone; the
    // returned session lives only as long as m_db, that is until cleanup or the next use().
    Session &use(const QString &engine)
    {
        m_db = std::make_unique<TestDatabase>(engine);
        m_db->exec(script());
        return m_db->session();
    }
    // Both helpers go through m_db's session, so use() must have run first; the tests compare the
    // result with QString() to mean success.
    QString book(const QVariantHash &p) { return procFailure(m_db->session(), QStringLiteral("PR_ECI050_01"), p); }
    QString saveSlot(const QVariantHash &p) { return procFailure(m_db->session(), QStringLiteral("PR_ECI040_01"), p); }

private slots:
    // Runs after each data row, not only once per function, which is what keeps the rows
    // independent.
    void cleanup() { m_db.reset(); }

    void booking_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("bookedAfter");
        // after is the number of places booked in the slot once the call is done; for example slot
        // 010202 has 7 of 10 taken, so booking 3 leaves 10, while booking 4 is refused with
        // over(3) and stays at 7, and the slot lowered to 5 gives over(5 - 7) = over(-2).
        struct Case { const char *name; QString date, slot, empNo, count, message; int after; };
        const Case cases[] = {
            {"the last 3 of 10 with 7 taken", kDay, "010202", "20040002", "3", "", 10},
            {"4 of 10 with 7 taken", kDay, "010202", "20040002", "4", over(3), 7},
            {"a slot lowered to 5 below its 7 places", kDay, "020101", "20040002", "1", over(-2), 7},
            {"the same employee again", kDay, "010202", "20030015", "1", kAlready, 7},
            {"the same employee with blanks around the number", kDay, "010202", "  20030015 ", "1", kAlready, 7},
            {"a past day", "20000105", "010101", "20030015", "1", QStringLiteral("지난일자[오늘일자 포함]는 예약할 수 없습니다"), 0},
            {"a slot the day does not have", kDay, "020202", "20030015", "1",
             QStringLiteral("선택하신 강습은 예약할 수 없습니다. 다른 곳에서 삭제되었는지 확인하십시오."), 0},
            {"no head-count", kDay, "010101", "20030015", "0", QStringLiteral("강습인원을(를) 먼저 입력하십시오."), 1},
            {"a head-count that is not a number", kDay, "010101", "20030015", "2a", QStringLiteral("강습인원을(를) 정확히 입력하십시오."), 1},
            {"no employee", kDay, "010101", " ", "1", QStringLiteral("사번을(를) 먼저 입력하십시오."), 1},
            {"not a date", "20991332", "010101", "20030015", "1", QStringLiteral("*예약일자을(를) 정확히 입력하십시오."), 0},
        };
        // Every case is repeated on every engine, and each row is named "engine: case" so a
        // failure shows which database refused.
        for (const QString &engine : testEngines())
            for (const Case &c : cases)
                QTest::addRow("%s: %s", qPrintable(engine), c.name)
                    << engine << c.date << c.slot << c.empNo << c.count << c.message << c.after;
    }
    void booking()
    {
        QFETCH(QString, engine);
        QFETCH(QString, date);
        QFETCH(QString, slot);
        QFETCH(QString, empNo);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(int, bookedAfter);
        Session &s = use(engine);
        // Mode "1" is a booking here; the cancellation test below passes "2" to withdraw through
        // the same procedure.
        QCOMPARE(book(reservation(QStringLiteral("1"), date, slot, empNo, count)), message);
        // The sum is read back even for refused calls, so a refusal that still wrote places fails
        // here; the past day and the missing slot expect 0.
        QCOMPARE(booked(s, date, slot), bookedAfter);
    }

    // A number typed with blanks is stored without them, so it is found again.
    void employeeNumberStoredTrimmed_data() { addEngineRows(); }
    void employeeNumberStoredTrimmed()
    {
        QFETCH(QString, engine);
        Session &s = use(engine);
        // Blanks on both sides of the number must not end up in EMP_NO, which the following
        // look-up by name checks.
        QCOMPARE(book(reservation(QStringLiteral("1"), kDay, QStringLiteral("010101"), QStringLiteral(" 20050007  "), QStringLiteral("2"))),
                 QString());
        QCOMPARE(column(s, QStringLiteral("SELECT EMP_NO FROM EC050MS WHERE EMP_NAME = '직원'")), QStringList{QStringLiteral("20050007")});
        // The plain number now meets the stored one, so the duplicate check sees the same employee
        // and answers kAlready.
        QCOMPARE(book(reservation(QStringLiteral("1"), kDay, QStringLiteral("010101"), QStringLiteral("20050007"), QStringLiteral("1"))),
                 kAlready);
    }

    // A withdrawn reservation leaves the sums and is kept with its reason; the
    // second withdrawal of the same place is an error, and a place booked and
    // withdrawn again is kept twice.
    void cancellationKeptAsHistory_data() { addEngineRows(); }
    void cancellationKeptAsHistory()
    {
        QFETCH(QString, engine);
        Session &s = use(engine);
        const QString slot = QStringLiteral("010101");
        // Withdrawal on the later day with a trailing blank in the number and a reason, without a
        // head-count.
        QCOMPARE(book(reservation(QStringLiteral("2"), kLaterDay, slot, QStringLiteral("20040002 "), {}, QStringLiteral("일정 변경"))),
                 QString());
        QCOMPARE(booked(s, kLaterDay, slot), 0);
        QCOMPARE(booked(s, kDay, slot), 1); // the same slot on the searched day is untouched
        // The reservation is already gone, so repeating the same withdrawal is refused with kGone.
        QCOMPARE(book(reservation(QStringLiteral("2"), kLaterDay, slot, QStringLiteral("20040002"))), kGone);

        // Booking 3 places again and withdrawing them without a reason must add a second history
        // row, not overwrite the first.
        QCOMPARE(book(reservation(QStringLiteral("1"), kLaterDay, slot, QStringLiteral("20040002"), QStringLiteral("3"))), QString());
        QCOMPARE(book(reservation(QStringLiteral("2"), kLaterDay, slot, QStringLiteral("20040002"))), QString());
        // Rows come in CANCEL_SEQ order: the first keeps its 2 places and its reason, and the
        // second keeps 3 places with '-' because NVL stands in for the missing reason.
        QCOMPARE(column(s, QStringLiteral("SELECT CANCEL_SEQ || ':' || YAEYAK_CNT || ':' || NVL(CANCEL_REMARK, '-') || ':' || EMP_NAME "
                                          "FROM EC050HT ORDER BY CANCEL_SEQ")),
                 (QStringList{QStringLiteral("1:2:일정 변경:김영희"), QStringLiteral("2:3:-:직원")}));
        // The reason has 21 Hangul syllables, which at 2 bytes each makes 42 bytes against a limit
        // of 40, so the message reports 42 and the kDay reservation stays at 1.
        QCOMPARE(book(reservation(QStringLiteral("2"), kDay, slot, QStringLiteral("20040002"), {}, QStringLiteral("가나다라마바사아자차카타파하가나다라마바사"))),
                 QStringLiteral("취소사유은(는) 40바이트까지 입력할 수 있습니다. (입력: 42바이트, 한글은 한 자에 2바이트)"));
        QCOMPARE(booked(s, kDay, slot), 1);
    }

    void slotChanges_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("capacityAfter"); // "" when the slot is not there afterwards
        // Status "2" adds a slot, "1" changes its capacity and "3" removes it; after is the stored
        // capacity text, or empty when no row matches.
        struct Case { const char *name; QString status, date, slot, capacity, message, after; };
        // Lowering 010202 to 5 while 7 places are booked is accepted here, which is the state the
        // booking case over(-2) then refuses against.
        const Case cases[] = {
            {"a new slot", "2", kDay, "020202", "8", "", "8"},
            {"a slot the day has already", "2", kDay, "010101", "8", SchoolFixture::kDuplicate, "6"},
            {"capacity lowered below the places booked", "1", kDay, "010202", "5", "", "5"},
            {"capacity of a slot removed meanwhile", "1", kDay, "020202", "5",
             QStringLiteral("수정할 자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오."), ""},
            {"a capacity that is not a number", "1", kDay, "010101", "1x", QStringLiteral("*예약가능인원을(를) 정확히 입력하십시오."), "6"},
            {"a slot nobody booked removed", "3", kLaterDay, "020202", "", "", ""},
            {"a slot with places booked kept", "3", kDay, "010202", "",
             QStringLiteral("예약된 인원이 있는 강습은 삭제할 수 없습니다. (예약인원: 7 명)"), "10"},
            {"no lesson kind", "2", kDay, "  0202", "3", QStringLiteral("*강습종목구분을(를) 먼저 입력하십시오."), ""},
        };
        // Same crossing of engines and cases as in booking_data.
        for (const QString &engine : testEngines())
            for (const Case &c : cases)
                QTest::addRow("%s: %s", qPrintable(engine), c.name)
                    << engine << c.status << c.date << c.slot << c.capacity << c.message << c.after;
    }
    void slotChanges()
    {
        QFETCH(QString, engine);
        QFETCH(QString, status);
        QFETCH(QString, date);
        QFETCH(QString, slot);
        QFETCH(QString, capacity);
        QFETCH(QString, message);
        QFETCH(QString, capacityAfter);
        Session &s = use(engine);
        // The message is checked first; the table is read whatever the outcome.
        QCOMPARE(saveSlot(slotRow(status, date, slot, capacity)), message);
        // The six-character slot splits into three two-character codes, and only the first is
        // trimmed, so "  0202" looks up an empty lesson kind and finds no row, which scalarText
        // gives back as "".
        QCOMPARE(SqlQuery::select(s,
                                  QStringLiteral("SELECT YAEYAK_ABILITY_CNT FROM EC040MS WHERE YAEYAK_DATE = :D AND "
                                                 "LECTURE_ITEM_GUBUN = :I AND LECTURE_REC_GUBUN = :R AND LECTURE_DETAIL_GUBUN = :T"),
                                  {{QStringLiteral("D"), date}, {QStringLiteral("I"), slot.mid(0, 2).trimmed()},
                                   {QStringLiteral("R"), slot.mid(2, 2)}, {QStringLiteral("T"), slot.mid(4, 2)}})
                     .scalarText(),
                 capacityAfter);
        // Whatever was refused, no reservation is left without its slot.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM EC050MS R WHERE NOT EXISTS (SELECT 1 FROM EC040MS S WHERE "
                                          "S.YAEYAK_DATE = R.YAEYAK_DATE AND S.LECTURE_ITEM_GUBUN = R.LECTURE_ITEM_GUBUN AND "
                                          "S.LECTURE_REC_GUBUN = R.LECTURE_REC_GUBUN AND S.LECTURE_DETAIL_GUBUN = R.LECTURE_DETAIL_GUBUN)")),
                 QStringLiteral("0"));
    }
};

// Only procedures are called, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestReservationProcs)
#include "tst_reservation_procs.moc"
