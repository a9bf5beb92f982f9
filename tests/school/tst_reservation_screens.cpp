/*
 * Drives the reservation desk ECI050 and the slot screen ECI040 through their widgets, keys and
 * mouse against a small fixture database, one fresh database per engine and row. use() builds the
 * database and attaches it to the data module the screens read through. initTestCase sets the
 * login employee and IP, which end up in the history rows. PresenterGuard records every message
 * and question and supplies canned answers, so the tests compare its texts with what the screen
 * should have said. answerReason queues a timer that answers the modal reason dialog from inside
 * that dialog's own event loop. Each test then checks focus, grid rows and the tables directly.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "ECI040.h"
#include "ECI050.h"
#include "EZH100.h"
#include "NumEdit.h"
#include "ReservationFixture.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace ReservationFixture;

namespace {

// Types a number into the field and leaves it, so that its look-up runs.
void typeAndLeave(QWidget *form, const char *name, const QString &text, const char *leaveTo)
{
    // The field is found by object name, so renaming it on the form breaks the helper.
    auto *w = child<QLineEdit>(form, name);
    w->setFocus();
    // Selecting all and pressing Backspace empties the field first, so the typed text replaces any
    // earlier number; empty text just leaves the field cleared.
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
    // Moving focus away is what fires the field's leave handling, that is the employee look-up.
    child<QWidget>(form, leaveTo)->setFocus();
    // Lets the focus events be delivered before the caller checks anything.
    QApplication::processEvents();
}

// Answers the reason dialog once it is open: OK with the reason, or closed
// without OK when the reason is null.
void answerReason(const QString &reason)
{
    // A zero timer fires only when an event loop runs, which is the modal dialog's own loop once
    // the click has opened it, so this must be queued before the click.
    QTimer::singleShot(0, [reason] {
        auto *dialog = qobject_cast<TfrmEZH100 *>(QApplication::activeModalWidget());
        // Without an active dialog of that type the timer does nothing, so a dialog that never
        // opened shows up later as a failed comparison.
        if (!dialog)
            return;
        // A null reason means closing without OK; deskCancel expects the withdrawal to go through
        // anyway, with '-' in the history.
        if (reason.isNull()) {
            dialog->bbtCloseClick();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("edtCancelRemark"))->setText(reason);
        dialog->bbtOKClick();
    });
}

// Clicks the "예약취소" cell of a row as the user does.
void clickCancelCell(DataGrid *grid, int row)
{
    // The column is found by its title, so it does not depend on the column order.
    const int column = grid->columnOfTitle(QStringLiteral("예약취소"));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    // The click goes to the viewport at the cell's centre, so the grid's own mouse handling runs
    // just as it does for a user.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Each row becomes "date/item name/count" so that a whole list can be compared in one QCOMPARE.
QStringList shownReservations(const DataGrid *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->cell(r, QStringLiteral("YAEYAK_DATE")) + QLatin1Char('/') + grid->cell(r, QStringLiteral("LECTURE_ITEM_NAME"))
                    + QLatin1Char('/') + grid->cell(r, QStringLiteral("YAEYAK_CNT"));
    return rows;
}

} // namespace

// The reservation desk and its base information on a small fixture: the
// messages in their order, booking and cancelling through the screens, and
// what the lists show afterwards.
class TestReservationScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    void use(const QString &engine)
    {
        // The old database is released before the new one is built, so two never exist at once.
        m_db.reset();
        m_db = std::make_unique<TestDatabase>(engine);
        m_db->exec(script());
        // The screens read through the data module, so without this they would not see this
        // database.
        m_db->attachToDataModule();
    }
    Session &session() { return m_db->session(); }

    // ECI050 searched on the first fixture day, the employee looked up.
    std::unique_ptr<TfrmECI050> openDesk(const QString &empNo = {})
    {
        // A null screen is passed on, so that the caller's QVERIFY reports it.
        auto s = openScreen<TfrmECI050>();
        if (!s)
            return s;
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate::fromString(kDay, QStringLiteral("yyyyMMdd")));
        // A refused search gives nullptr, and the employee is only typed on a desk that has listed
        // slots.
        if (!s->bbtSearchClick())
            return nullptr;
        // Leaving to the head-count field runs the look-up that fills in the employee name.
        if (!empNo.isEmpty())
            typeAndLeave(s.get(), "edtEmpNo", empNo, "wneLectureCnt");
        return s;
    }

    // Calls rows once for each engine, so every data function repeats its cases on every engine.
    static void addCases(const std::function<void(const QString &engine)> &rows)
    {
        for (const QString &engine : testEngines())
            rows(engine);
    }

private slots:
    void initTestCase()
    {
        // Global login values, set once for all tests; the IP is the U_IP that deskCancel reads
        // from the history.
        Login::EmpNo = QStringLiteral("20040001");
        Login::LocalIP = QStringLiteral("10.0.0.1");
    }
    void cleanup() { m_db.reset(); }

    // ---- ECI050 ------------------------------------------------------------

    void deskSearch_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("message");
        addCases([](const QString &engine) {
            // Today is refused with the same message as a past day.
            QTest::addRow("%s: today", qPrintable(engine)) << engine << QDate::currentDate()
                                                           << QStringLiteral("지난일자[오늘일자 포함]는 예약할 수 없습니다");
            QTest::addRow("%s: a past day", qPrintable(engine)) << engine << QDate(2004, 12, 20)
                                                                << QStringLiteral("지난일자[오늘일자 포함]는 예약할 수 없습니다");
            // A future day with no slots gets its own message, which is different from the
            // past-day one.
            QTest::addRow("%s: a future day without slots", qPrintable(engine))
                << engine << QDate::fromString(kNoSlotsDay, QStringLiteral("yyyyMMdd"))
                << QStringLiteral("선택하신 일자는 예약할 수 없습니다");
            QTest::addRow("%s: a future day with slots", qPrintable(engine))
                << engine << QDate::fromString(kDay, QStringLiteral("yyyyMMdd")) << QString();
        });
    }
    void deskSearch()
    {
        QFETCH(QString, engine);
        QFETCH(QDate, date);
        QFETCH(QString, message);
        use(engine);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI050>();
        QVERIFY(s);
        auto *dtpDate = child<QDateEdit>(s.get(), "dtpDate");
        dtpDate->setDate(date);
        dtpDate->setFocus();
        QTest::keyClick(dtpDate, Qt::Key_Return); // on to the search button, which searches
        QCOMPARE(presenter->lastText(), message);
        // A refused search stays in search mode with save disabled and focus back on the date; a
        // successful one leaves search mode.
        QCOMPARE(s->isSearchMode(), !message.isEmpty());
        QCOMPARE(child<QWidget>(s.get(), "bbtSave")->isEnabled(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), dtpDate);
            return;
        }
        QCOMPARE(QApplication::focusWidget(), s->rgrGrid());
        // kDay has three slots; row 1 joins its three names with its booked count of 7, and row 0
        // has 1 place booked.
        QCOMPARE(s->rgrGrid()->rowCount(), 3);
        QCOMPARE(s->rgrGrid()->cell(1, QStringLiteral("LECTURE_ITEM_NAME")) + s->rgrGrid()->cell(1, QStringLiteral("LECTURE_REC_NAME"))
                     + s->rgrGrid()->cell(1, QStringLiteral("LECTURE_DETAIL_NAME")) + QLatin1Char('/')
                     + s->rgrGrid()->cell(1, QStringLiteral("YAEYAK_CNT")),
                 QStringLiteral("스키단체강습중급/7"));
        QCOMPARE(s->rgrGrid()->cell(0, QStringLiteral("YAEYAK_CNT")), QStringLiteral("1"));
        // Selecting a row fills the message memo and the lesson-record field from that row.
        s->rgrGrid()->setCurrentRow(0);
        QCOMPARE(child<QPlainTextEdit>(s.get(), "memMessage")->toPlainText(), QStringLiteral("오전 10시 초급 슬로프 집결"));
        QCOMPARE(child<QLineEdit>(s.get(), "edtLectureRec")->text(), QStringLiteral("개인강습"));
        QVERIFY(!dtpDate->isEnabled()); // the searched day is the day booked
    }

    void deskReserve_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("bookedAfter");
        addCases([](const QString &engine) {
            // Adds the engine column; the rest follow in column order: the slot row index, the
            // employee, the head-count, the message, the focus widget (empty means it is not
            // checked) and the booked count afterwards.
            const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", qPrintable(engine), name) << engine; };
            row("no employee") << 1 << "" << 3 << "사번을(를) 먼저 입력하십시오." << "edtEmpNo" << 7;
            row("a member who is not staff") << 1 << "0000000777" << 3 << "사번을(를) 정확히 입력하십시오." << "edtEmpNo" << 7;
            row("no head-count") << 1 << "20040002" << 0 << "강습인원을(를) 먼저 입력하십시오." << "wneLectureCnt" << 7;
            row("the employee booked this slot already") << 1 << "20030015" << 1 << kAlready << "edtEmpNo" << 7;
            row("the last 3 of 10 with 7 taken") << 1 << "20040002" << 3 << "예약이 정상적으로 처리되었습니다" << "" << 10;
            row("4 of 10 with 7 taken") << 1 << "20040002" << 4 << over(3) << "wneLectureCnt" << 7;
            // Grid row 2 is the slot whose capacity was lowered to 5 under its 7 booked places.
            row("a slot lowered to 5 below its 7 places") << 2 << "20040002" << 1 << over(-2) << "wneLectureCnt" << 7;
        });
    }
    void deskReserve()
    {
        QFETCH(QString, engine);
        QFETCH(int, slot);
        QFETCH(QString, empNo);
        QFETCH(int, count);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(int, bookedAfter);
        use(engine);
        PresenterGuard presenter;
        auto s = openDesk();
        QVERIFY(s);
        s->rgrGrid()->setCurrentRow(slot);
        typeAndLeave(s.get(), "edtEmpNo", empNo, "wneLectureCnt");
        child<NumEdit>(s.get(), "wneLectureCnt")->setValue(count);
        // Clearing drops the look-up's messages, so lastText is the one the save produced.
        presenter->clear();
        // F2 pressed in the remark field is what starts the booking.
        QTest::keyClick(child<QWidget>(s.get(), "edtRemark"), Qt::Key_F2);
        QCOMPARE(presenter->lastText(), message);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), qPrintable(focus)));
        // The grid's three code columns are joined into the six-character slot code that booked()
        // expects.
        const QString slotCodes = s->rgrGrid()->cell(slot, QStringLiteral("LECTURE_ITEM_GUBUN"))
                                  + s->rgrGrid()->cell(slot, QStringLiteral("LECTURE_REC_GUBUN"))
                                  + s->rgrGrid()->cell(slot, QStringLiteral("LECTURE_DETAIL_GUBUN"));
        QCOMPARE(booked(session(), kDay, slotCodes), bookedAfter);
        // The list shows the new sum and stays on the slot the user booked in.
        QCOMPARE(s->rgrGrid()->currentRow(), slot);
        QCOMPARE(s->rgrGrid()->cell(slot, QStringLiteral("YAEYAK_CNT")), QString::number(bookedAfter));
        QCOMPARE(child<QLineEdit>(s.get(), "edtEmpNo")->text(), empNo); // kept for the next booking
    }

    // The capacity or the places booked cannot be read: the booking is refused,
    // not admitted as if the figure were small. Only SQLite keeps such a value.
    void deskUnreadableCapacityRefuses()
    {
        // Only SQLite lets a text value be stored in the capacity column.
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openDesk(QStringLiteral("20050007"));
        QVERIFY(s);
        SqlQuery::execute(session(), QStringLiteral("UPDATE EC040MS SET YAEYAK_ABILITY_CNT = '여섯' WHERE YAEYAK_DATE = '20991230' "
                                                    "AND LECTURE_REC_GUBUN = '01' AND LECTURE_ITEM_GUBUN = '01'"));
        s->rgrGrid()->setCurrentRow(0);
        child<NumEdit>(s.get(), "wneLectureCnt")->setValue(1);
        // bbtSaveClick returns false on refusal, and the stored sum stays at the fixture's 1.
        QVERIFY(!s->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("예약가능 인원을 확인할 수 없어 예약할 수 없습니다."));
        QCOMPARE(booked(session(), kDay, QStringLiteral("010101")), 1);
    }

    // A click on the "예약취소" cell of a row withdraws that reservation (here
    // one on a later day than the searched one), with the reason or without it.
    void deskCancel_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("reason"); // null: the dialog is closed without OK
        addCases([](const QString &engine) {
            QTest::addRow("%s: with a reason", qPrintable(engine)) << engine << QStringLiteral("일정 변경");
            QTest::addRow("%s: dialog closed without OK", qPrintable(engine)) << engine << QString();
        });
    }
    void deskCancel()
    {
        QFETCH(QString, engine);
        QFETCH(QString, reason);
        use(engine);
        PresenterGuard presenter;
        // This employee has two reservations, one on each fixture day, and row 1 is the later day.
        auto s = openDesk(QStringLiteral("20040002"));
        QVERIFY(s);
        QCOMPARE(child<QLabel>(s.get(), "wlbEmpName")->text(), QStringLiteral("김영희"));
        QCOMPARE(shownReservations(s->rgrGridYaeyak()),
                 (QStringList{QStringLiteral("2099-12-30/스키/1"), QStringLiteral("2099-12-31/스키/2")}));
        presenter->clear();
        // Queued before the click, because the click opens the modal dialog and does not return
        // until it is closed.
        answerReason(reason);
        clickCancelCell(s->rgrGridYaeyak(), 1);
        // The confirmation is asked exactly once, and with no answers set it does not stop the
        // withdrawal.
        QCOMPARE(presenter->questions, QStringList{QStringLiteral("정말 예약취소 하시겠습니까?")});
        QCOMPARE(presenter->lastText(), QStringLiteral("예약취소가 정상적으로 처리되었습니다"));
        QCOMPARE(shownReservations(s->rgrGridYaeyak()), QStringList{QStringLiteral("2099-12-30/스키/1")});
        QCOMPARE(booked(session(), kLaterDay, QStringLiteral("010101")), 0);
        QCOMPARE(booked(session(), kDay, QStringLiteral("010101")), 1);
        // The single history row keeps the date, the reason or '-', and the login IP from
        // initTestCase.
        QCOMPARE(column(session(), QStringLiteral("SELECT YAEYAK_DATE || ':' || NVL(CANCEL_REMARK, '-') || ':' || U_IP FROM EC050HT")),
                 QStringList{QStringLiteral("20991231:%1:10.0.0.1").arg(reason.isEmpty() ? QStringLiteral("-") : reason)});
    }

    // Answering no withdraws nothing; a reservation another desk withdrew first
    // is reported as an error and the lists show what is left.
    void deskCancelRefusedOrGone_data() { addEngineRows(); }
    void deskCancelRefusedOrGone()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = openDesk(QStringLiteral("20040002"));
        QVERIFY(s);
        // Declining the confirmation makes cancelReservation return false and leaves the booking
        // as it was.
        presenter->answers = {false};
        QVERIFY(!s->cancelReservation(0));
        QCOMPARE(booked(session(), kDay, QStringLiteral("010101")), 1);

        // Another desk, with another IP, withdraws the same reservation behind the screen's back.
        callProc(session(), QStringLiteral("PR_ECI050_01"),
                 reservation(QStringLiteral("2"), kDay, QStringLiteral("010101"), QStringLiteral("20040002"), {}, {}, QStringLiteral("10.0.0.2")));
        presenter->clear();
        answerReason(QStringLiteral("중복"));
        QVERIFY(!s->cancelReservation(0));
        // The procedure's kGone text arrives wrapped in the screen's save-failure message.
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + kGone);
        // Both lists are reloaded after the failure: only the later day is left, and the slot
        // shows 0.
        QCOMPARE(shownReservations(s->rgrGridYaeyak()), QStringList{QStringLiteral("2099-12-31/스키/2")});
        QCOMPARE(s->rgrGrid()->cell(0, QStringLiteral("YAEYAK_CNT")), QStringLiteral("0"));
        // The only history row is the one from the other desk's withdrawal.
        QCOMPARE(scalar(session(), QStringLiteral("SELECT COUNT(*) FROM EC050HT")), QStringLiteral("1"));
    }

    // F8 returns to the search; the remark stays for the next booking.
    void deskCancelKey()
    {
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openDesk(QStringLiteral("20040002"));
        QVERIFY(s);
        child<NumEdit>(s.get(), "wneLectureCnt")->setValue(2);
        child<QLineEdit>(s.get(), "edtRemark")->setText(QStringLiteral("자녀 동반"));
        QTest::keyClick(child<QWidget>(s.get(), "edtRemark"), Qt::Key_F8);
        QVERIFY(s->isSearchMode());
        QCOMPARE(child<QLineEdit>(s.get(), "edtEmpNo")->text(), QString());
        QCOMPARE(child<QLabel>(s.get(), "wlbEmpName")->text(), QString());
        QCOMPARE(child<NumEdit>(s.get(), "wneLectureCnt")->value(), 0.0);
        QCOMPARE(s->rgrGrid()->rowCount(), 0);
        QCOMPARE(s->rgrGridYaeyak()->rowCount(), 0);
        QCOMPARE(child<QLineEdit>(s.get(), "edtRemark")->text(), QStringLiteral("자녀 동반"));
        // In search mode F2 must produce no message at all.
        QTest::keyClick(child<QWidget>(s.get(), "dtpDate"), Qt::Key_F2); // nothing to book in search mode
        QCOMPARE(presenter->texts(), QStringList());
    }

    // ---- ECI040 ------------------------------------------------------------

    // A new slot with the codes of a listed one is refused on the screen; other
    // codes are saved. A slot with places booked is not removed.
    void slotEntry_data() { addEngineRows(); }
    void slotEntry()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI040>();
        QVERIFY(s);
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate::fromString(kDay, QStringLiteral("yyyyMMdd")));
        QVERIFY(s->bbtSearchClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 3);
        // The slot list wraps long text in its cells.
        QVERIFY(s->rgrGrid()->hasOption(DataGrid::WordWrap));

        QVERIFY(s->bbtAddClick());
        // Index 0 in all three combos gives 010101, a slot already listed for the day, so the
        // screen refuses it and puts focus on the lesson-kind combo.
        child<CodeCombo>(s.get(), "cboLectureItem")->setCurrentIndex(0);
        child<CodeCombo>(s.get(), "cboLectureRec")->setCurrentIndex(0);
        child<CodeCombo>(s.get(), "cboLectureDetail")->setCurrentIndex(0);
        child<NumEdit>(s.get(), "wneYaeyakAbilityCnt")->setValue(8);
        presenter->clear();
        QVERIFY(!s->bbtSaveClick());
        QCOMPARE(presenter->lastText(), SchoolFixture::kDuplicate);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), "cboLectureItem"));

        // Changing only the detail to index 1 gives 010102, which does not exist yet and is saved.
        child<CodeCombo>(s.get(), "cboLectureDetail")->setCurrentIndex(1);
        child<QPlainTextEdit>(s.get(), "memMessage")->setPlainText(QStringLiteral("야간 강습"));
        QVERIFY(s->bbtSaveClick());
        // Both slots with detail '02' on that day: the new one with capacity 8 and its remark, and
        // the fixture's 010202.
        QCOMPARE(column(session(), QStringLiteral("SELECT LECTURE_ITEM_GUBUN || LECTURE_REC_GUBUN || LECTURE_DETAIL_GUBUN || ':' || "
                                                  "YAEYAK_ABILITY_CNT || ':' || NVL(REMARK, '-') FROM EC040MS WHERE YAEYAK_DATE = '20991230' "
                                                  "AND LECTURE_DETAIL_GUBUN = '02' ORDER BY 1")),
                 (QStringList{QStringLiteral("010102:8:야간 강습"), QStringLiteral("010202:10:오후 2시 리프트 앞")}));

        // The row with record code "02" is the slot holding the 7 booked places named in the
        // refusal message.
        const int bookedRow = [&] {
            for (int r = 0; r < s->rgrGrid()->rowCount(); ++r)
                if (s->rgrGrid()->cell(r, QStringLiteral("LECTURE_REC_GUBUN")) == QLatin1String("02"))
                    return r;
            return -1;
        }();
        QVERIFY(bookedRow >= 0);
        QVERIFY(s->rgrGrid()->setCurrentRow(bookedRow));
        // Delete only marks the row; the procedure refuses at save, and the day still has its 3
        // fixture slots plus the new one.
        QVERIFY(s->bbtDeleteClick());
        presenter->clear();
        QVERIFY(!s->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r"
                                                       "예약된 인원이 있는 강습은 삭제할 수 없습니다. (예약인원: 7 명)"));
        QCOMPARE(scalar(session(), QStringLiteral("SELECT COUNT(*) FROM EC040MS WHERE YAEYAK_DATE = '20991230'")), QStringLiteral("4"));
    }
};

// Widgets need a full QApplication, so this uses QTEST_MAIN rather than the GUI-less main.
QTEST_MAIN(TestReservationScreens)
#include "tst_reservation_screens.moc"
