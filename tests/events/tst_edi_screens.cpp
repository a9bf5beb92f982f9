/*
 * GUI tests of the competition, application and judging entry screens, each run once per database
 * engine. Each test seeds a database through open(), opens a screen, and drives it as a user would
 * with the type, setDate and leaveTo helpers and the button handlers. It then checks the grid, the
 * fields read back by text(), the database rows, and the last message that PresenterGuard
 * recorded. Each message check reads presenter->lastText().
 */
#include "DataGrid.h"
#include "EDI010.h"
#include "EDI020.h"
#include "EDI030.h"
#include "EventsFixture.h"
#include "MaskEdit.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace EventsFixture;

// The competition, application and judging entry screens: their checks in
// order, the receipt look-up and what the server refuses.
class TestEdiScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine, const QString &more = {})
    {
        // Every database starts from the fixture script, and more appends test-specific rows after
        // it.
        return openAttached(engine, script() + more);
    }

    static void setDate(QWidget *form, const QString &ymd)
    {
        // Converts the fixture's yyyyMMdd text, for example 20040110, into 10 January 2004.
        form->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate::fromString(ymd, QStringLiteral("yyyyMMdd")));
    }

    static void type(QWidget *form, const QString &name, const QString &text)
    {
        auto *w = form->findChild<QLineEdit *>(name);
        QVERIFY2(w, qPrintable(name));
        w->setFocus();
        // A MaskEdit is itself a QLineEdit, so the lookup above finds it, and it takes its value
        // through setValue instead of keystrokes.
        if (auto *mask = qobject_cast<MaskEdit *>(w)) {
            mask->setValue(text);
            return;
        }
        // Select-all then Backspace empties the field by key, so the text event below replaces the
        // old text rather than appending to it; with empty text the field is simply left empty.
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        // Hangul arrives whole, as an input method commits it.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &key);
    }

    static void leaveTo(QWidget *form, const QString &name)
    {
        form->findChild<QWidget *>(name)->setFocus();
        // Processing events lets the screen handle focus leaving the previous field, such as the
        // receipt look-up, before the test reads any field.
        QApplication::processEvents();
    }

    static QString text(QWidget *form, const QString &name)
    {
        // MaskEdit is checked first because it is also a QLineEdit; a name that matches neither
        // edit is read as a label, such as wlbSqqNo or wlbRecvNo.
        if (auto *mask = form->findChild<MaskEdit *>(name))
            return mask->value();
        if (auto *edit = form->findChild<QLineEdit *>(name))
            return edit->text();
        return form->findChild<QLabel *>(name)->text();
    }

private slots:
    void initTestCase()
    {
        // These Login values are set once before the first test and hold for every test after it.
        Login::EmpNo = QStringLiteral("20040001");
        Login::LocalIP = QStringLiteral("10.0.0.1");
    }

    // A day without competitions opens on one blank row; a row with something
    // typed but no name is held back; a named one is numbered by the server.
    void competitionDay_data() { addEngineRows(); }
    void competitionDay()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = openScreen<TfrmEDI010>();
        QVERIFY(form);
        setDate(form.get(), kExamDate);
        QVERIFY(form->bbtSearchClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 1);
        QCOMPARE(text(form.get(), QStringLiteral("wlbSqqNo")), QString());

        type(form.get(), QStringLiteral("edtSocietyName"), QStringLiteral("강원스키협회"));
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("*대회명을(를) 먼저 입력하십시오."));
        // A refused save also moves focus to the field that is missing.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtGameName"));

        type(form.get(), QStringLiteral("edtGameName"), QStringLiteral("회전 대회"));
        QVERIFY(form->bbtSaveClick());
        // The slope is stored as C01 although none was typed, and the server numbers the day's
        // first competition 1.
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT GAME_DATE || '/' || SEQ_NO || '/' || GAME_NAME || '/' || SOCIETY_NAME || '/' || SLOPE "
                                                      "FROM ED010MS")),
                 QStringLiteral("20040110/1/회전 대회/강원스키협회/C01"));
        QCOMPARE(form->rgrGrid()->rowCount(), 1);
        QCOMPARE(text(form.get(), QStringLiteral("wlbSqqNo")), QStringLiteral("1"));

        // Deleting the only competition leaves one blank row again.
        QVERIFY(form->bbtDeleteClick());
        // The deletion reaches ED010MS only through the save that follows.
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT COUNT(*) FROM ED010MS")), QStringLiteral("0"));
        QCOMPARE(form->rgrGrid()->rowCount(), 1);
    }

    void applicationChecks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("applyDate");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("idNo");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("message"); // empty: saved as receipt 000003
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *what, const char *date, const char *name, const char *id, const char *mobile, const char *message) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(what)))
                    << e << QString::fromUtf8(date) << QString::fromUtf8(name) << QString::fromUtf8(id) << QString::fromUtf8(mobile)
                    << QString::fromUtf8(message);
            };
            // Cases follow the screen's check order, and each one supplies every field checked
            // before the one it leaves out; 2023 has no 29 February, while the later cases use 29
            // February 2004, a leap day.
            row("no application date", "", "박민수", "8001011234567", "010-1", "*신청일을(를) 먼저 입력하십시오.");
            row("29 February 2023", "20230229", "박민수", "8001011234567", "010-1", "*신청일을(를) 정확히 입력하십시오.");
            row("half-typed date", "200401", "박민수", "8001011234567", "010-1", "*신청일을(를) 정확히 입력하십시오.");
            row("no name", "20040229", "", "8001011234567", "010-1", "참가자명을(를) 먼저 입력하십시오.");
            row("no ID number", "20040229", "박민수", "", "010-1", "*주민등록번호을(를) 먼저 입력하십시오.");
            row("no mobile number", "20040229", "박민수", "8001011234567", "", "*핸드폰번호을(를) 먼저 입력하십시오.");
            row("complete", "20040229", "박민수", "8001011234567", "010-1", "");
        }
    }
    void applicationChecks()
    {
        QFETCH(QString, engine);
        QFETCH(QString, applyDate);
        QFETCH(QString, name);
        QFETCH(QString, idNo);
        QFETCH(QString, mobile);
        QFETCH(QString, message);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = openScreen<TfrmEDI020>();
        QVERIFY(form);
        type(form.get(), QStringLiteral("edtSeason"), kSeason);
        QVERIFY(form->bbtSearchClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 2);
        // Add starts a new row after the two seeded applications; no grade is ever typed into it.
        QVERIFY(form->bbtAddClick());
        type(form.get(), QStringLiteral("wmeApplyDate"), applyDate);
        type(form.get(), QStringLiteral("edtEntryNameKor"), name);
        type(form.get(), QStringLiteral("wmeIdNo"), idNo);
        type(form.get(), QStringLiteral("edtMobileNo"), mobile);
        // The save succeeds exactly when no message is expected.
        QCOMPARE(form->bbtSaveClick(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(presenter->lastText(), message);
            // A refused save leaves the two seeded applications as the only rows.
            QCOMPARE(scalar(db->session(), QStringLiteral("SELECT COUNT(*) FROM ED020MS")), QStringLiteral("2"));
            return;
        }
        // Receipts 1 and 2 exist, so the server assigns 3; the grade is stored as 01 though none
        // was typed, and the database keeps the receipt unpadded while the grid's first column
        // shows 000003.
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT RECV_NO || '/' || APPLY_DATE || '/' || ID_NO || '/' || APPLY_CLASS FROM ED020MS "
                                                      "WHERE ENTRY_NAME_KOR = '박민수'")),
                 QStringLiteral("3/20040229/8001011234567/01"));
        QStringList shown;
        for (int r = 0; r < form->rgrGrid()->rowCount(); ++r)
            shown << form->rgrGrid()->cell(r, 0);
        // Sorting first keeps the check independent of the grid's row order.
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}));
    }

    void judgedApplicationStays_data() { addEngineRows(); }
    void judgedApplicationStays()
    {
        QFETCH(QString, engine);
        // A judging row for receipt 1 makes the server refuse to delete that application.
        auto db = open(engine, QStringLiteral("INSERT INTO ED020DT (SEASON_GUBUN, EXAMINE_DATE, RECV_NO, EXAMINER_A, EXAMINER_B, EXAMINER_C) "
                                              "VALUES ('03', '20040110', 1, 'A', 'B', 'C');"));
        PresenterGuard presenter;
        auto form = openScreen<TfrmEDI020>();
        QVERIFY(form);
        type(form.get(), QStringLiteral("edtSeason"), kSeason);
        QVERIFY(form->bbtSearchClick());
        DataGrid *grid = form->rgrGrid();
        // The row is found by its padded receipt in column 0, not by its position.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cell(r, 0) == QLatin1String("000001"))
                QVERIFY(grid->setCurrentRow(r));
        QCOMPARE(text(form.get(), QStringLiteral("wlbRecvNo")), QStringLiteral("000001"));
        QVERIFY(form->bbtDeleteClick());
        QVERIFY(!form->bbtSaveClick());
        // The screen puts its own save-failure text ahead of the server's error, joined by
        // carriage returns.
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r심사자료가 등록된 참가자는 삭제할 수 없습니다. (접수번호: 000001)"));
        // Both applications remain after the refused deletion.
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT COUNT(*) FROM ED020MS")), QStringLiteral("2"));
    }

    void receiptLookUp_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown"); // receipt, name, date, ID number, grade
        for (const QString &e : testEngines()) {
            // Typing 7 fills the five fields from application 7: the receipt padded to six digits,
            // the date as yyyyMMdd, and the grade shown by its code-list name for 02.
            QTest::newRow(qPrintable(e + QStringLiteral(": receipt 7")))
                << e << QStringLiteral("7")
                << QStringList{QStringLiteral("000007"), QStringLiteral("정하나"), QStringLiteral("20040107"), QStringLiteral("9001012345678"),
                               QStringLiteral("2급")};
            // An unknown receipt and one that is not a number both leave every field empty.
            QTest::newRow(qPrintable(e + QStringLiteral(": unknown receipt"))) << e << QStringLiteral("77") << QStringList(5, QString());
            QTest::newRow(qPrintable(e + QStringLiteral(": not a number"))) << e << QStringLiteral("7-1") << QStringList(5, QString());
        }
    }
    void receiptLookUp()
    {
        QFETCH(QString, engine);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        // Application 7 is added for this test only and has no fee.
        auto db = open(engine, QStringLiteral("INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, MOBILE_NO, APPLY_CLASS) "
                                              "VALUES ('03', 7, '20040107', '정하나', '9001012345678', '010', '02');"));
        PresenterGuard presenter;
        auto form = openScreen<TfrmEDI030>();
        QVERIFY(form);
        type(form.get(), QStringLiteral("edtSeason"), kSeason);
        setDate(form.get(), kExamDate);
        QVERIFY(form->bbtSearchClick());
        auto *recv = form->findChild<QLineEdit *>(QStringLiteral("edtRecvNo"));
        // With no judging rows seeded for the day, the receipt field is open for input after the
        // search.
        QVERIFY(recv->isEnabled());
        recv->setFocus();
        QTest::keyClicks(recv, typed);
        // Leaving the field runs the look-up before the fields are read.
        leaveTo(form.get(), QStringLiteral("edtExaminerA"));
        const QStringList fields{QStringLiteral("edtRecvNo"), QStringLiteral("edtEntryNameKor"), QStringLiteral("wmeApplyDate"),
                                 QStringLiteral("wmeIdNo"), QStringLiteral("edtApplyClass")};
        QStringList got;
        for (const QString &f : fields)
            got << text(form.get(), f);
        QCOMPARE(got, shown);
        // When nothing was looked up, the save is refused for lack of a receipt number.
        if (shown.first().isEmpty()) {
            QVERIFY(!form->bbtSaveClick());
            QCOMPARE(presenter->lastText(), QStringLiteral("*접수번호을(를) 먼저 입력하십시오."));
        }
    }

    // The day's list shows a judged participant whose grade the code list lacks;
    // its receipt number stays put; a second row for it is refused; all three
    // examiners are needed; untouched scores are saved as 0.
    void judgingRows_data() { addEngineRows(); }
    void judgingRows()
    {
        QFETCH(QString, engine);
        // Receipt 2 carries grade 99, which the code list lacks, and a single score of 7 for
        // examiner A.
        auto db = open(engine, QStringLiteral("INSERT INTO ED020DT (SEASON_GUBUN, EXAMINE_DATE, RECV_NO, EXAMINER_A, PFLUG_BOGEN_A, EXAMINER_B, "
                                              "EXAMINER_C) VALUES ('03', '20040110', 2, '가', 7, '나', '다');"));
        PresenterGuard presenter;
        auto form = openScreen<TfrmEDI030>();
        QVERIFY(form);
        type(form.get(), QStringLiteral("edtSeason"), kSeason);
        setDate(form.get(), kExamDate);
        QVERIFY(form->bbtSearchClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 1);
        QCOMPARE(text(form.get(), QStringLiteral("edtEntryNameKor")), QStringLiteral("이영희"));
        // The unknown grade shows as empty and does not hide the row.
        QCOMPARE(text(form.get(), QStringLiteral("edtApplyClass")), QString());
        auto *recv = form->findChild<QLineEdit *>(QStringLiteral("edtRecvNo"));
        // The receipt of a saved row cannot be edited.
        QVERIFY(!recv->isEnabled());
        // Neither the button nor F1 reaches the picker on a saved row (a dialog would block here).
        form->findChild<QPushButton *>(QStringLiteral("bbtRecvNo"))->click();
        form->pickRecvNo();
        // Both attempts leave the receipt as it was.
        QCOMPARE(recv->text(), QStringLiteral("000002"));

        QVERIFY(form->bbtAddClick());
        QVERIFY(recv->isEnabled());
        recv->setFocus();
        // Receipt 2 already has a row on this day, so the save below is refused as a duplicate and
        // focus returns to the receipt field.
        QTest::keyClicks(recv, QStringLiteral("2"));
        leaveTo(form.get(), QStringLiteral("edtExaminerA"));
        type(form.get(), QStringLiteral("edtExaminerA"), QStringLiteral("최민호"));
        type(form.get(), QStringLiteral("edtExaminerB"), QStringLiteral("배수진"));
        type(form.get(), QStringLiteral("edtExaminerC"), QStringLiteral("오상훈"));
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), kDuplicate);
        QCOMPARE(QApplication::focusWidget(), recv);

        // Because the text is selected, the typed 1 replaces the old receipt and is padded to
        // 000001 on leaving.
        recv->selectAll();
        QTest::keyClicks(recv, QStringLiteral("1"));
        leaveTo(form.get(), QStringLiteral("edtExaminerA"));
        QCOMPARE(recv->text(), QStringLiteral("000001"));
        // Clearing examiner C shows that all three examiners are required.
        type(form.get(), QStringLiteral("edtExaminerC"), QString());
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("심사자 C을(를) 먼저 입력하십시오."));
        type(form.get(), QStringLiteral("edtExaminerC"), QStringLiteral("오상훈"));
        QVERIFY(form->bbtSaveClick());
        // Scores left untouched are stored as 0, for example A's first event and C's last one.
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT EXAMINER_A || EXAMINER_C || '/' || PFLUG_BOGEN_A || '/' || GEN_DESCENT_C "
                                                      "FROM ED020DT WHERE RECV_NO = 1")),
                 QStringLiteral("최민호오상훈/0/0"));
        // The new row joins the existing one in the grid.
        QCOMPARE(form->rgrGrid()->rowCount(), 2);
    }
};

QTEST_MAIN(TestEdiScreens)
#include "tst_edi_screens.moc"
