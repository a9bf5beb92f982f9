/*
 * Tests the ski school entry screens ECI010, ECI020, ECI030, ECI060, ECI070 and ECI080 against a
 * small fixture database. Each test builds a fresh database with use(), opens one screen with
 * openScreen and drives its widgets by object name. It then checks the last message caught by the
 * PresenterGuard, which widget holds focus, what the grid shows and which rows reached the
 * database. Pickers are answered through onModal, which queues a step that runs once the screen's
 * modal dialog is up. Tests fed by addEngineRows run once for each test engine; the others run on
 * sqlite only.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "ECI010.h"
#include "ECI020.h"
#include "ECI030.h"
#include "ECI060.h"
#include "ECI070.h"
#include "ECI080.h"
#include "EZH000.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "SchoolFixture.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace SchoolFixture;

namespace {

// Types into a field as the user would (Hangul arrives whole, as an input
// method commits it) and leaves it, so that its look-up runs.
void type(QWidget *form, const char *name, const QString &text, const char *leaveTo = nullptr)
{
    // The field is focused and all its text selected, so one Backspace clears it through the
    // widget's own key handling rather than by setText, and any edit rules the field applies still
    // run.
    auto *w = child<QLineEdit>(form, name);
    w->setFocus();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Backspace);
    if (!text.isEmpty()) {
        // A single key event with Key_unknown that carries the whole text inserts it at once, as a
        // committed input-method string arrives, instead of key by key as QTest::keyClicks would
        // send it. With empty text nothing is sent and the field stays cleared.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &key);
    }
    // Moving focus to another named widget is what makes the field run its leave handling, such as
    // a look-up; with no leaveTo the field keeps focus and only its text changes.
    if (leaveTo)
        child<QWidget>(form, leaveTo)->setFocus();
    // Lets events queued by the focus change run before the caller checks the screen.
    QApplication::processEvents();
}

// Runs `step` on the picker once the screen has opened it.
void onModal(const std::function<void(TfrmEZH000 *)> &step)
{
    // singleShot(0) only queues the step, and it runs from whatever event loop is turning next,
    // which is the modal loop of the picker. So onModal must be called before the action that
    // opens the picker. The cast yields null when no modal widget is active or it is not a
    // TfrmEZH000.
    QTimer::singleShot(0, [step] { step(qobject_cast<TfrmEZH000 *>(QApplication::activeModalWidget())); });
}

// Chooses the first row the picker finds.
void chooseFirst()
{
    onModal([](TfrmEZH000 *dialog) {
        // When no picker is modal at the time the queued step runs, nothing is clicked.
        if (!dialog)
            return;
        // Searching with the picker's conditions as they stand and then pressing OK is what the
        // tests count on to pick the first row found.
        dialog->bbtSearchClick();
        dialog->bbtOKClick();
    });
}

// A club trainee row that passes every check.
void fillClubRow(QWidget *s)
{
    // Each value is chosen to pass its check in CheckRow; clubRowChecksInOrder then spoils one
    // field at a time from this state. Index 0 selects the first code of the sex combo.
    child<MaskEdit>(s, "wmeEnterDate")->setValue(QStringLiteral("20041205"));
    child<QLineEdit>(s, "edtTrainerName")->setText(QStringLiteral("박민수"));
    child<MaskEdit>(s, "wmeIdNo")->setValue(QStringLiteral("7201051234561"));
    child<QLineEdit>(s, "edtTel")->setText(QStringLiteral("031-712-4455"));
    child<CodeCombo>(s, "cboSex")->setCurrentIndex(0);
    child<QLineEdit>(s, "edtAge")->setText(QStringLiteral("32"));
}

// Two club trainees of season 04 that pass every check: 7 and 12.
const QString kTwoClubTrainees = QStringLiteral(
    "INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, ID_NO, TEL_NO) "
    "VALUES ('04', 7, '이도윤', '20041201', '1', 30, '7401011234567', '02-111-2222');"
    "INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, ID_NO, TEL_NO) "
    "VALUES ('04', 12, '한서진', '20041202', '2', 28, '7602022234567', '02-333-4444');");

} // namespace

// The ski school's entry screens on a small fixture: their checks in order,
// the search panel, look-ups and pickers, and what a save sends and reloads.
class TestSchoolScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // The old database is released before the new one is made, so two TestDatabase objects are
    // never alive at once. The extra script in `more` runs after the fixture script, so it can add
    // rows that rely on the fixture's tables. Attaching to the data module must come before
    // openScreen, since the screens query through it.
    void use(const QString &engine, const QString &more = {})
    {
        m_db.reset();
        m_db = std::make_unique<TestDatabase>(engine);
        m_db->exec(QString::fromUtf8(kScript) + more);
        m_db->attachToDataModule();
    }

private slots:
    // The login globals are set once, before any test function; every screen opened later reads
    // them.
    void initTestCase()
    {
        Login::EmpNo = QStringLiteral("20040001");
        Login::LocalIP = QStringLiteral("10.0.0.1");
    }
    // Runs after each test function and each data row, so no database outlives its case.
    void cleanup() { m_db.reset(); }

    // ---- ECI010 ------------------------------------------------------------

    void clubSearchChecks_data()
    {
        // An empty message means the search must succeed and leave search mode.
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("message");
        QTest::newRow("no season") << "" << "*시즌을(를) 먼저 입력하십시오.";
        QTest::newRow("a season not in the list") << "99" << "*시즌을(를) 정확히 입력하십시오.";
        QTest::newRow("a known season typed and searched at once") << "04" << "";
    }
    // F3 pressed in the season edit starts the search. On failure the screen stays in search mode
    // and focus goes back to the season edit. On success the season's label is filled from the
    // season list.
    void clubSearchChecks()
    {
        QFETCH(QString, season);
        QFETCH(QString, message);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI010>();
        QVERIFY(s);
        auto *edit = child<QLineEdit>(s.get(), "edtSeason");
        type(s.get(), "edtSeason", season);
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(presenter->lastText(), message);
        // Search mode must remain exactly when a message was shown.
        QCOMPARE(s->isSearchMode(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(QApplication::focusWidget(), edit);
        else
            QCOMPARE(child<QLabel>(s.get(), "wlbSeason")->text(), QStringLiteral("2004-2005 시즌"));
    }

    void clubRowChecksInOrder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Emptying a later field too proves the order of the checks. In the "no date" row both the
        // date and the trainee name are empty, and only the date message may appear.
        QTest::addColumn<QString>("alsoEmpty"); // a later field left empty as well
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no date") << "wmeEnterDate" << "" << "edtTrainerName" << "*등록일자을(를) 먼저 입력하십시오." << "wmeEnterDate";
        // The two leap-day rows bracket the date check: a leap day in a year without one gives the
        // "정확히" message, while a real leap day passes and the check moves on to the emptied name.
        QTest::newRow("29 February 2023") << "wmeEnterDate" << "20230229" << "edtTrainerName"
                                          << "*등록일자을(를) 정확히 입력하십시오." << "wmeEnterDate";
        QTest::newRow("a valid date, no name") << "wmeEnterDate" << "20240229" << "edtTrainerName"
                                               << "*수강자명을(를) 먼저 입력하십시오." << "edtTrainerName";
        QTest::newRow("no resident number") << "wmeIdNo" << "" << "edtTel" << "*주민등록번호을(를) 먼저 입력하십시오." << "wmeIdNo";
        QTest::newRow("no home telephone") << "edtTel" << "" << "edtAge" << "*연락처(자택)을(를) 먼저 입력하십시오." << "edtTel";
        QTest::newRow("no sex") << "cboSex" << "" << "edtAge" << "*성별을(를) 먼저 입력하십시오." << "cboSex";
        QTest::newRow("no age") << "edtAge" << "" << "" << "*나이을(를) 먼저 입력하십시오." << "edtAge";
        // An age of 7 is accepted, so CheckRow returns true and raises no message.
        QTest::newRow("all there") << "edtAge" << "7" << "" << "" << "";
    }
    void clubRowChecksInOrder()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, alsoEmpty);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI010>();
        QVERIFY(s);
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        QVERIFY(s->bbtSearchClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 1); // a season without trainees opens with one blank row
        fillClubRow(s.get());
        // The test value goes into `field` and an empty value into `alsoEmpty`. A CodeCombo is
        // always cleared with index -1 whatever the value, and a MaskEdit is checked before
        // QLineEdit so each widget takes its own setter.
        for (const QString &name : {field, alsoEmpty}) {
            QWidget *w = s->findChild<QWidget *>(name);
            if (auto *combo = qobject_cast<CodeCombo *>(w))
                combo->setCurrentIndex(-1);
            else if (auto *mask = qobject_cast<MaskEdit *>(w))
                mask->setValue(name == field ? value : QString());
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(name == field ? value : QString());
        }
        // Clearing here leaves only CheckRow's message in lastText.
        presenter->clear();
        QCOMPARE(s->CheckRow(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
        // The failed check moves focus to its field; the passing row names no field, so focus is
        // not checked there.
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), s->findChild<QWidget *>(focus));
    }

    // A new trainee is saved with an empty lecture number and comes back with
    // the server's, eight digits; the age edit takes digits only.
    void clubNewTraineeNumbered_data() { addEngineRows(); }
    // The fixture adds one trainee numbered 7. The new trainee goes out with no number and comes
    // back as 8, shown as "00000008", so the grid then lists both numbers.
    void clubNewTraineeNumbered()
    {
        QFETCH(QString, engine);
        use(engine, QStringLiteral("INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, TRAINER_NAME, ENTER_DATE) "
                                   "VALUES ('04', 7, '이도윤', '20041201');"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI010>();
        QVERIFY(s);
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        QVERIFY(s->bbtSearchClick());
        // The grid shows the lecture number padded to eight digits: 7 becomes "00000007".
        QCOMPARE(s->rgrGrid()->cell(0, 0), QStringLiteral("00000007"));
        fillClubRow(s.get()); // onto the saved row: it must pass the checks to be left
        // Adding a row leaves the current one, which must pass its checks first; that is why
        // fillClubRow runs before bbtAddClick.
        QVERIFY(s->bbtAddClick());
        fillClubRow(s.get());
        auto *age = child<QLineEdit>(s.get(), "edtAge");
        age->clear();
        // Typed key by key, the letter is refused and only "3" and "1" stay, giving "31".
        QTest::keyClicks(age, QStringLiteral("3a1"));
        QCOMPARE(child<QLineEdit>(s.get(), "edtAge")->text(), QStringLiteral("31"));
        child<QLineEdit>(s.get(), "edtTrainerName")->setText(QStringLiteral("새수강생"));
        QVERIFY(s->bbtSaveClick());
        // Both rows are written by one save: the saved row 7 with the edited name and age 32 from
        // fillClubRow, and the new row 8 with age 31.
        QCOMPARE(column(m_db->session(), QStringLiteral("SELECT TO_CHAR(LECTURE_NO, 'FM00000000') || '/' || TRAINER_NAME || '/' || "
                                                        "CAST(AGE AS INTEGER) FROM EC010MS ORDER BY LECTURE_NO")),
                 (QStringList{QStringLiteral("00000007/박민수/32"), QStringLiteral("00000008/새수강생/31")}));
        // The test does not rely on the grid's row order, so the numbers are sorted before they
        // are compared.
        QStringList shown;
        for (int r = 0; r < s->rgrGrid()->rowCount(); ++r)
            shown << s->rgrGrid()->cell(r, 0);
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("00000007"), QStringLiteral("00000008")}));
    }

    // A member number that is not a current member leaves no name, so the next
    // check asks for the trainee's name; a current member fills it.
    void clubMemberLookup_data()
    {
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<QString>("name");
        QTest::newRow("current member") << "0000000101" << "김철수";
        QTest::newRow("cancelled member") << "0000000318" << "";
    }
    // The member number is typed and left for edtJob so its look-up runs. The name fillClubRow set
    // is replaced by the look-up's result, so a cancelled member leaves it empty and CheckRow
    // stops at the name check.
    void clubMemberLookup()
    {
        QFETCH(QString, memberNo);
        QFETCH(QString, name);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI010>();
        QVERIFY(s);
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        QVERIFY(s->bbtSearchClick());
        fillClubRow(s.get());
        type(s.get(), "edtMemberNo", memberNo, "edtJob");
        QCOMPARE(child<QLineEdit>(s.get(), "edtTrainerName")->text(), name);
        QCOMPARE(s->CheckRow(), !name.isEmpty());
        if (name.isEmpty())
            QCOMPARE(presenter->lastText(), QStringLiteral("*수강자명을(를) 먼저 입력하십시오."));
    }

    // The head's lecture number brings that trainee up, typed with or without
    // its leading zeros; the row being left must pass its checks first.
    void clubHeadLectureNo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("spoilCurrent"); // the shown row's home telephone emptied first
        // Messages from the head finder have no leading "*", unlike those from the row checks.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");     // the trainee in the body afterwards
        QTest::newRow("nothing typed") << "" << false << "수강번호을(를) 먼저 입력하십시오." << "이도윤";
        QTest::newRow("without leading zeros") << "12" << false << "" << "한서진";
        QTest::newRow("eight digits") << "00000012" << false << "" << "한서진";
        QTest::newRow("a number not in the season") << "99" << false << "수강번호을(를) 정확히 입력하십시오." << "이도윤";
        QTest::newRow("the shown row fails its checks") << "12" << true << "*연락처(자택)을(를) 먼저 입력하십시오." << "이도윤";
    }
    // Before a search the head's lecture number is disabled. Afterwards it holds the number of the
    // trainee in the body, and Return looks up what was typed. A hit moves the body to that
    // trainee, pads the head to eight digits and puts focus on the name. A miss leaves the body as
    // it was and focus in the head.
    void clubHeadLectureNo()
    {
        QFETCH(QString, typed);
        QFETCH(bool, spoilCurrent);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        use(QStringLiteral("sqlite"), kTwoClubTrainees);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI010>();
        QVERIFY(s);
        auto *head = child<QLineEdit>(s.get(), "edtLectureNo");
        QVERIFY(!head->isEnabled()); // a finder in the list, not a search condition
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        QVERIFY(s->bbtSearchClick());
        QVERIFY(head->isEnabled());
        QCOMPARE(head->text(), QStringLiteral("00000007")); // the number of the trainee in the body
        // Emptying the home telephone makes the current row fail its checks, so the move to
        // trainee 12 is refused and the telephone message is shown instead.
        if (spoilCurrent)
            child<QLineEdit>(s.get(), "edtTel")->setText(QString());
        head->setFocus();
        head->selectAll();
        QTest::keyClick(head, Qt::Key_Backspace);
        QTest::keyClicks(head, typed);
        QTest::keyClick(head, Qt::Key_Return);
        QCOMPARE(presenter->lastText(), message);
        QCOMPARE(child<QLineEdit>(s.get(), "edtTrainerName")->text(), shown);
        if (message.isEmpty()) {
            QCOMPARE(head->text(), QStringLiteral("00000012"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), "edtTrainerName"));
        } else if (!spoilCurrent) {
            QCOMPARE(QApplication::focusWidget(), head);
        }
    }

    // "기록정보등록" leads on to the record part of a trainee whose enrolment
    // passes its checks, and only while editing.
    void clubRecordInfo_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Before any search the button must be disabled, so clicking it shows nothing.
        QTest::newRow("before a search") << false << false << "" << "";
        QTest::newRow("a saved trainee") << true << false << "" << "edtPlayerExp";
        // A freshly added row is empty, so the first enrolment check (the entry date) fails, and
        // that field takes focus.
        QTest::newRow("a new, empty row") << true << true << "*등록일자을(를) 먼저 입력하십시오." << "wmeEnterDate";
    }
    void clubRecordInfo()
    {
        QFETCH(bool, search);
        QFETCH(bool, newRow);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        use(QStringLiteral("sqlite"), kTwoClubTrainees);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI010>();
        QVERIFY(s);
        auto *button = child<QPushButton>(s.get(), "bbtRecordInfo");
        QCOMPARE(button->text(), QStringLiteral("기록정보등록"));
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        if (search)
            QVERIFY(s->bbtSearchClick());
        if (newRow)
            QVERIFY(s->bbtAddClick());
        presenter->clear();
        // QAbstractButton::click does nothing on a disabled button, which the "before a search"
        // row relies on.
        button->click();
        QCOMPARE(presenter->lastText(), message);
        // Only the row without a search names no focus, and it is the one where the button must be
        // disabled.
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), qPrintable(focus)));
        else
            QVERIFY(!button->isEnabled());
    }

    // ---- ECI020 ------------------------------------------------------------

    void schoolSearchChecks_data()
    {
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        // The rows column is 0 when the search fails, the number of trainees in a found booking,
        // and 1 for a booking without trainees, whose body opens with one blank row.
        QTest::newRow("no season") << "" << "0000000001" << "*시즌을(를) 먼저 입력하십시오." << 0;
        QTest::newRow("unknown season") << "99" << "0000000001" << "*시즌을(를) 정확히 입력하십시오." << 0;
        QTest::newRow("no booking") << "04" << "" << "*접수번호을(를) 먼저 입력하십시오." << 0;
        QTest::newRow("unknown booking") << "04" << "0000000009" << "*접수번호을(를) 정확히 입력하십시오." << 0;
        QTest::newRow("booking with two trainees") << "04" << "0000000001" << "" << 2;
        QTest::newRow("booking without trainees") << "04" << "0000000002" << "" << 1;
    }
    // The season is left for the booking number so its look-up runs; the booking number is not
    // left, and bbtSearchClick checks it. The return value of bbtSearchClick must match success.
    void schoolSearchChecks()
    {
        QFETCH(QString, season);
        QFETCH(QString, receipt);
        QFETCH(QString, message);
        QFETCH(int, rows);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI020>();
        QVERIFY(s);
        type(s.get(), "edtSeason", season, "edtReceiptNo");
        type(s.get(), "edtReceiptNo", receipt);
        QCOMPARE(s->bbtSearchClick(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
        QCOMPARE(s->rgrGrid()->rowCount(), rows);
        // For the booking with two trainees the first row's sequence reads "0001", and the head
        // labels are filled from the booking.
        if (rows == 2) {
            QCOMPARE(s->rgrGrid()->cell(0, 0), QStringLiteral("0001"));
            QCOMPARE(child<QLabel>(s.get(), "wlbReceiptName")->text(), QStringLiteral("김철수"));
            QCOMPARE(child<QLabel>(s.get(), "wlbReceiptEnterDate")->text(), QStringLiteral("2004-12-10"));
        }
    }

    // Choosing the season in its picker moves on to the booking number; the
    // booking's picker then searches at once.
    void schoolPickers()
    {
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI020>();
        QVERIFY(s);
        // Queued first because the F1 key opens the season picker modally and blocks until it
        // closes.
        chooseFirst();
        child<QWidget>(s.get(), "bbtSeason")->setFocus();
        QTest::keyClick(child<QLineEdit>(s.get(), "edtSeason"), Qt::Key_F1);
        QCOMPARE(child<QLineEdit>(s.get(), "edtSeason")->text(), QStringLiteral("04"));
        // Choosing a season alone does not search; the screen stays in search mode and moves focus
        // on to the booking number.
        QVERIFY(s->isSearchMode());
        QCOMPARE(s->focusWidget(), child<QWidget>(s.get(), "edtReceiptNo"));
        chooseFirst();
        // The booking's picker runs the search as soon as a row is chosen, so search mode ends and
        // the booking's two trainees are listed.
        s->bbtReceiptNoClick();
        QVERIFY(!s->isSearchMode());
        QCOMPARE(child<QLineEdit>(s.get(), "edtReceiptNo")->text(), QStringLiteral("0000000001"));
        QCOMPARE(s->rgrGrid()->rowCount(), 2);
    }

    // New and Delete are hidden and their keys do nothing; the blank row of a
    // booking without trainees is saved with the first sequence number.
    void schoolRowsFixedToTheBooking_data() { addEngineRows(); }
    void schoolRowsFixedToTheBooking()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI020>();
        QVERIFY(s);
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        child<QLineEdit>(s.get(), "edtReceiptNo")->setText(QStringLiteral("0000000002"));
        QVERIFY(s->bbtSearchClick());
        QVERIFY(!child<QPushButton>(s.get(), "bbtAdd")->isVisible());
        QVERIFY(!child<QPushButton>(s.get(), "bbtDelete")->isVisible());
        child<QLineEdit>(s.get(), "edtTrainerName")->setText(QStringLiteral("정우진"));
        // The keys go to the focused field so the screen's key handling sees them as it would from
        // the keyboard; the blank row must stay and no question may be asked.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_F4);
        QTest::keyClick(focus, Qt::Key_F9);
        QCOMPARE(s->rgrGrid()->rowCount(), 1);
        QCOMPARE(presenter->questions, QStringList());
        // Saving numbers the blank row: the grid shows the sequence as "0001" and the database
        // holds it as 1.
        QVERIFY(s->bbtSaveClick());
        QCOMPARE(s->rgrGrid()->cell(0, 0), QStringLiteral("0001"));
        QCOMPARE(column(m_db->session(), QStringLiteral("SELECT CAST(RECEIPT_SEQ AS INTEGER) || TRAINER_NAME FROM EC020DT "
                                                        "WHERE RECEIPT_NO = '0000000002'")),
                 QStringList{QStringLiteral("1정우진")});
    }

    void schoolRowChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("rec");
        QTest::addColumn<QString>("message");
        // Index -1 clears a code combo. Each row leaves the next field empty as well, proving the
        // order: name, then lesson kind, then intake kind.
        QTest::newRow("no name, no lesson kind") << "" << -1 << 0 << "*수강자명을(를) 먼저 입력하십시오.";
        QTest::newRow("no lesson kind, no intake kind") << "김철수" << -1 << -1 << "*강습종목구분을(를) 먼저 입력하십시오.";
        QTest::newRow("no intake kind") << "김철수" << 0 << -1 << "*강습접수구분을(를) 먼저 입력하십시오.";
        QTest::newRow("all there") << "김철수" << 1 << 1 << "";
    }
    void schoolRowChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(int, item);
        QFETCH(int, rec);
        QFETCH(QString, message);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI020>();
        QVERIFY(s);
        child<QLineEdit>(s.get(), "edtSeason")->setText(QStringLiteral("04"));
        child<QLineEdit>(s.get(), "edtReceiptNo")->setText(QStringLiteral("0000000001"));
        // The booking with two trainees is searched; the edits below overwrite the first trainee
        // shown in the body.
        QVERIFY(s->bbtSearchClick());
        child<QLineEdit>(s.get(), "edtTrainerName")->setText(name);
        child<CodeCombo>(s.get(), "cboLectureItem")->setCurrentIndex(item);
        child<CodeCombo>(s.get(), "cboLectureRec")->setCurrentIndex(rec);
        presenter->clear();
        QCOMPARE(s->CheckRow(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
    }

    // ---- ECI030 ------------------------------------------------------------

    void assignmentChecks_data()
    {
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("message");
        QTest::newRow("no instructor") << "" << 0 << "*강사사번을(를) 먼저 입력하십시오.";
        QTest::newRow("an instructor the look-up does not find") << "20000077" << 0 << "*강사사번을(를) 정확히 입력하십시오.";
        // With area index 0 and the same instructor and detail as the fixture's row, the new row
        // repeats its key and the save is refused with the duplicate message; area index 1 differs
        // and saves.
        QTest::newRow("the listed instructor, area and detail again") << "19990012" << 0
                                                                      << "기존 등록된 자료와 중복됩니다. 다시 입력하십시오.";
        QTest::newRow("the same instructor in another area") << "19990012" << 1 << "";
    }
    // After the search the fixture's assignment is listed and a row is added for the new entry.
    // The instructor number is typed and left for edtRemark so its look-up runs before the save
    // checks. bbtSaveClick must return true only when no check fails, and the table then grows
    // from 1 row to 2.
    void assignmentChecks()
    {
        QFETCH(QString, empNo);
        QFETCH(int, area);
        QFETCH(QString, message);
        use(QStringLiteral("sqlite"), QStringLiteral("INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, LECTURER_NAME, AREA_GUBUN, "
                                                     "LECTURE_DETAIL_GUBUN, TEAM, LECTURER_GUBUN, LECTURE_CNT) VALUES ('20041220', "
                                                     "'19990012', '최민호', 'M', '01', '01', '01', 6);"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI030>();
        QVERIFY(s);
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate(2004, 12, 20));
        QVERIFY(s->bbtSearchClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 1);
        // The listed instructor's team code is shown by its name from the code table.
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerTeamName")->text(), QStringLiteral("1조"));
        QVERIFY(s->bbtAddClick());
        type(s.get(), "edtLecturerEmpNo", empNo, "edtRemark");
        child<CodeCombo>(s.get(), "cboArea")->setCurrentIndex(area);
        presenter->clear();
        QCOMPARE(s->bbtSaveClick(), message.isEmpty());
        // On success the last text is the save confirmation, so no check raised a message after
        // it.
        QCOMPARE(presenter->lastText(), message.isEmpty() ? QStringLiteral("저장 하시겠습니까?") : message);
        QCOMPARE(scalar(m_db->session(), QStringLiteral("SELECT COUNT(*) FROM EC030MS")), message.isEmpty() ? QStringLiteral("2")
                                                                                                         : QStringLiteral("1"));
    }

    // The picker's instructor brings team and grade codes; their names come from
    // the personnel code table, as the list shows them after the save.
    void assignmentPickerNames_data() { addEngineRows(); }
    // The picker's first instructor fills his number, team and grade names, and focus moves on to
    // the area. PR_ECI030_01 is then called directly outside the screen with the same key, so the
    // screen's save fails on the table's key. Switching the area to index 1 changes the key and
    // the save goes through, storing the team and grade codes the picker brought.
    void assignmentPickerNames()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI030>();
        QVERIFY(s);
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate(2004, 12, 20));
        QVERIFY(s->bbtSearchClick());
        chooseFirst();
        child<QToolButton>(s.get(), "bbtLecturerEmpNo")->click();
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerEmpNo")->text(), QStringLiteral("19990012"));
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerTeamName")->text(), QStringLiteral("1조"));
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerGubunName")->text(), QStringLiteral("팀장"));
        QCOMPARE(s->focusWidget(), child<QWidget>(s.get(), "cboArea"));
        // Another desk saved the same assignment meanwhile: the key refuses this one.
        call(m_db->session(), QStringLiteral("PR_ECI030_01"), validRow(QStringLiteral("PR_ECI030_01"), QStringLiteral("2"), QStringLiteral("10.0.0.2")));
        QVERIFY(!s->bbtSaveClick());
        // The save error joins a fixed text and the database's duplicate message with carriage
        // returns.
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + kDuplicate);
        child<CodeCombo>(s.get(), "cboArea")->setCurrentIndex(1);
        QVERIFY(s->bbtSaveClick());
        QCOMPARE(scalar(m_db->session(), QStringLiteral("SELECT LECTURER_NAME || TEAM || LECTURER_GUBUN FROM EC030MS WHERE AREA_GUBUN = 'S'")),
                 QStringLiteral("최민호0101"));
    }

    // The head's instructor: his listed assignment, or a new row for him (the
    // blank row of an empty day takes him), or the invalid-value message.
    void assignmentHeadEmpNo_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("name"); // in the body afterwards
        const QDate assigned(2004, 12, 20), empty(2004, 12, 21);
        // The engine is a column of its own here because each row also needs a day; every row is
        // named after its engine so the names stay unique.
        for (const QString &e : testEngines()) {
            // The helper starts a named row and streams the engine into it, returning the row so
            // the other columns can follow on the same line.
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(e + QStringLiteral(": ") + QLatin1String(name))) << e; };
            row("nothing typed") << assigned << "" << "강사사번을(를) 먼저 입력하십시오." << 1 << "최민호";
            row("an assigned instructor") << assigned << "19990012" << "" << 1 << "최민호";
            row("an instructor the look-up does not find") << assigned << "20000077" << "강사사번을(를) 정확히 입력하십시오." << 1
                                                           << "최민호";
            row("an instructor not assigned yet") << assigned << "20010034" << "" << 2 << "배수진";
            row("a day without assignments") << empty << "20010034" << "" << 1 << "배수진";
        }
    }
    void assignmentHeadEmpNo()
    {
        QFETCH(QString, engine);
        QFETCH(QDate, day);
        QFETCH(QString, empNo);
        QFETCH(QString, message);
        QFETCH(int, rows);
        QFETCH(QString, name);
        // Besides the fixture's assignment for one instructor, a personnel row is added for a
        // second instructor who has no assignment yet.
        use(engine, QStringLiteral("INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, LECTURER_NAME, AREA_GUBUN, LECTURE_DETAIL_GUBUN, "
                                   "TEAM, LECTURER_GUBUN, LECTURE_CNT) VALUES ('20041220', '19990012', '최민호', 'M', '01', '01', '01', 6);"
                                   "INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_WORK_CODE, EMP_STAY_CODE, EMP_POS_CODE, EMP_WORK_GRP_CODE, "
                                   "EMP_WORK_GRP_DUTY_CODE) VALUES ('20010034', '배수진', '81', '01', '11', '01', '01');"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI030>();
        QVERIFY(s);
        child<QDateEdit>(s.get(), "dtpDate")->setDate(day);
        QVERIFY(s->bbtSearchClick());
        auto *head = child<QLineEdit>(s.get(), "edtHeadEmpNo");
        head->setFocus();
        QTest::keyClicks(head, empNo);
        // Return in the head looks up the instructor typed there.
        QTest::keyClick(head, Qt::Key_Return);
        QCOMPARE(presenter->lastText(), message);
        QCOMPARE(s->rgrGrid()->rowCount(), rows);
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerName")->text(), name);
        // A saved assignment's key stays: focus skips to the lesson kind.
        const char *focus = !message.isEmpty() ? "edtHeadEmpNo" : empNo == QLatin1String("19990012") ? "cboLectureItem" : "cboArea";
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), focus));
        // The rest checks only the row made for the instructor who had no assignment.
        if (empNo != QLatin1String("20010034"))
            return;
        // The new row is his, with his team, and saves as any other.
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerEmpNo")->text(), empNo);
        QCOMPARE(child<QLineEdit>(s.get(), "edtLecturerTeamName")->text(), QStringLiteral("1조"));
        // The new row saves the instructor's team code from his personnel record, "01".
        QVERIFY(s->bbtSaveClick());
        QCOMPARE(scalar(m_db->session(), QStringLiteral("SELECT LECTURER_NAME || TEAM FROM EC030MS WHERE LECTURER_EMP_NO = '20010034'")),
                 QStringLiteral("배수진01"));
    }

    // ---- ECI060 ------------------------------------------------------------

    void privateLessons_data() { addEngineRows(); }
    // A day with no lessons opens with a blank row, which fails first on the missing instructor
    // name. Once a name is set the amount already reads "0" and is accepted. The first lesson of
    // the day is given sequence 1 in both the grid and the table.
    void privateLessons()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI060>();
        QVERIFY(s);
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate(2004, 12, 20));
        QVERIFY(s->bbtSearchClick());
        QVERIFY(!s->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("*강사명을(를) 먼저 입력하십시오."));
        child<QLineEdit>(s.get(), "edtLecturerName")->setText(QStringLiteral("장강사"));
        QCOMPARE(child<NumEdit>(s.get(), "wneLectureAmt")->text(), QStringLiteral("0"));
        QVERIFY(s->bbtSaveClick()); // an amount of 0 is accepted
        QCOMPARE(s->rgrGrid()->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(scalar(m_db->session(), QStringLiteral("SELECT LECTURE_DATE || '/' || CAST(SEQ_NO AS INTEGER) || '/' || "
                                                        "CAST(LECTURE_AMT AS INTEGER) FROM EC060MS")),
                 QStringLiteral("20041220/1/0"));
    }

    // The amount reads with thousands separators and is typed as plain digits;
    // showing it either way is no change of the record.
    void privateLessonAmountGrouped_data() { addEngineRows(); }
    // The fixture adds one lesson with amount 1234567 on the searched day.
    void privateLessonAmountGrouped()
    {
        QFETCH(QString, engine);
        use(engine, QStringLiteral("INSERT INTO EC060MS (LECTURE_DATE, SEQ_NO, LECTURER_NAME, LECTURE_AMT) VALUES ('20041220', 1, '장강사', 1234567);"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI060>();
        QVERIFY(s);
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate(2004, 12, 20));
        QVERIFY(s->bbtSearchClick());
        auto *amount = child<NumEdit>(s.get(), "wneLectureAmt");
        QCOMPARE(amount->text(), QStringLiteral("1,234,567"));
        // The grid's amount column, column 7, shows the same grouped text as the edit.
        QCOMPARE(s->rgrGrid()->gridModel()->displayText(0, 7), QStringLiteral("1,234,567"));
        amount->setFocus();
        // While the edit has focus it shows plain digits for typing, and on leaving it shows them
        // grouped again.
        QCOMPARE(amount->text(), QStringLiteral("1234567"));
        child<QWidget>(s.get(), "edtRemark")->setFocus();
        QCOMPARE(amount->text(), QStringLiteral("1,234,567"));
        // Switching between the two ways of showing the amount must not mark the record as
        // changed.
        QVERIFY(!s->isModified());

        amount->setFocus();
        // Selecting everything lets the typed digits replace the old amount.
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("2,500,000")); // the commas are not taken
        child<QWidget>(s.get(), "edtRemark")->setFocus();
        QCOMPARE(amount->text(), QStringLiteral("2,500,000"));
        // The edit's value is the number itself, not the grouped text.
        QCOMPARE(amount->value(), 2500000.0);
        QVERIFY(s->bbtSaveClick());
        QCOMPARE(scalar(m_db->session(), QStringLiteral("SELECT CAST(LECTURE_AMT AS INTEGER) FROM EC060MS")), QStringLiteral("2500000"));
    }

    // ---- ECI070 ------------------------------------------------------------

    void accidentChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "" << "" << "" << "" << "*사고명을(를) 먼저 입력하십시오.";
        QTest::newRow("no time, no place") << "충돌" << "" << "" << "" << "*사고시간을(를) 먼저 입력하십시오.";
        // The time is four digits, hours then minutes: hour 25 and minute 60 are refused, while
        // 2359 in the last row is the largest accepted.
        QTest::newRow("hour 25") << "충돌" << "2530" << "" << "" << "*사고시간을(를) 정확히 입력하십시오.";
        QTest::newRow("minute 60") << "충돌" << "1060" << "" << "" << "*사고시간을(를) 정확히 입력하십시오.";
        QTest::newRow("no place") << "충돌" << "1030" << "" << "" << "*사고장소을(를) 먼저 입력하십시오.";
        QTest::newRow("no instructor") << "충돌" << "1030" << "펭귄" << "" << "*담당강사사번을(를) 먼저 입력하십시오.";
        QTest::newRow("instructor not found") << "충돌" << "1030" << "펭귄" << "20000077" << "*담당강사사번을(를) 정확히 입력하십시오.";
        QTest::newRow("all there") << "충돌" << "2359" << "펭귄" << "19990012" << "";
    }
    void accidentChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, time);
        QFETCH(QString, place);
        QFETCH(QString, empNo);
        QFETCH(QString, message);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI070>();
        QVERIFY(s);
        // ECI070 searches without conditions, so the search succeeds and the body can be edited
        // straight away.
        QVERIFY(s->bbtSearchClick());
        child<QLineEdit>(s.get(), "edtTrobName")->setText(name);
        child<MaskEdit>(s.get(), "edtTrobTime")->setValue(time);
        child<QLineEdit>(s.get(), "edtTrobPlace")->setText(place);
        // The instructor number is left for edtLossName so its look-up has run before CheckRow.
        type(s.get(), "edtLecturerEmpNo", empNo, "edtLossName");
        presenter->clear();
        QCOMPARE(s->CheckRow(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
    }

    // The accident name takes no more than its column keeps: 40 bytes.
    void accidentNameLimited()
    {
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI070>();
        QVERIFY(s);
        QVERIFY(s->bbtSearchClick());
        auto *name = child<QLineEdit>(s.get(), "edtTrobName");
        name->setFocus();
        // At two bytes a character, the 40-byte limit is reached after 20 characters (20 × 2 =
        // 40); the twenty-first to twenty-fifth are refused.
        for (int i = 0; i < 25; ++i) { // 25 syllables, 50 bytes, one at a time as an input method commits them
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xCDA9)));
            QApplication::sendEvent(name, &key);
        }
        QCOMPARE(child<QLineEdit>(s.get(), "edtTrobName")->text(), QString(20, QChar(0xCDA9)));
    }

    // ---- ECI080 ------------------------------------------------------------

    void partnerSearchChecks_data()
    {
        QTest::addColumn<QString>("eventNo");
        QTest::addColumn<QString>("message");
        QTest::newRow("no group") << "" << "*제휴단체번호을(를) 먼저 입력하십시오.";
        // A cancelled group and a member number that belongs to no partner group get the same
        // "정확히" message.
        QTest::newRow("a cancelled group") << "4400000003" << "*제휴단체번호을(를) 정확히 입력하십시오.";
        QTest::newRow("a member that is no partner group") << "0000000101" << "*제휴단체번호을(를) 정확히 입력하십시오.";
        QTest::newRow("a current group") << "4400000001" << "";
    }
    // The number is typed but not left, so the check here is the one bbtSearchClick makes, and on
    // failure it puts focus back in the number edit.
    void partnerSearchChecks()
    {
        QFETCH(QString, eventNo);
        QFETCH(QString, message);
        use(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI080>();
        QVERIFY(s);
        type(s.get(), "edtEventNo", eventNo);
        QCOMPARE(s->bbtSearchClick(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
        if (!message.isEmpty())
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), "edtEventNo"));
    }

    // The group chosen in its picker is searched at once; a second new row with
    // a listed date is refused; untouched counts are saved as 0.
    void partnerLessonDays_data() { addEngineRows(); }
    void partnerLessonDays()
    {
        QFETCH(QString, engine);
        // The fixture gives the group one saved day with a ski count of 9.
        use(engine, QStringLiteral("INSERT INTO EC080MS (EVENT_NO, LECTURE_DATE, TRAINER_CNT_SKI_AM) VALUES ('4400000001', '20041219', 9);"));
        PresenterGuard presenter;
        auto s = openScreen<TfrmECI080>();
        QVERIFY(s);
        chooseFirst();
        // Choosing the group in its picker searches at once, so search mode ends and the saved day
        // is listed.
        s->bbtEventNoClick();
        QVERIFY(!s->isSearchMode());
        QCOMPARE(child<QLabel>(s.get(), "wlbEventNo")->text(), QStringLiteral("한빛스키동호회"));
        QCOMPARE(s->rgrGrid()->rowCount(), 1);
        QVERIFY(!child<MaskEdit>(s.get(), "wmeLectureDate")->isEnabled()); // a saved day keeps its date
        QVERIFY(s->bbtAddClick());
        QVERIFY(child<MaskEdit>(s.get(), "wmeLectureDate")->isEnabled());
        child<MaskEdit>(s.get(), "wmeLectureDate")->setValue(QStringLiteral("20041219"));
        child<NumEdit>(s.get(), "wneLecturerCntBoardNt")->setText(QStringLiteral("3"));
        QVERIFY(!s->bbtSaveClick());
        // The refused date shows the duplicate message alone, without the save-error prefix ECI030
        // adds.
        QCOMPARE(presenter->lastText(), kDuplicate);
        child<MaskEdit>(s.get(), "wmeLectureDate")->setValue(QStringLiteral("20041220"));
        QVERIFY(s->bbtSaveClick());
        // The counts left untouched on the new day are stored as 0, and the saved day keeps its
        // count of 9.
        QCOMPARE(column(m_db->session(), QStringLiteral("SELECT LECTURE_DATE || '/' || CAST(TRAINER_CNT_SKI_AM AS INTEGER) || '/' || "
                                                        "CAST(LECTURER_CNT_BOARD_NT AS INTEGER) || '/' || CAST(TRAINER_CNT_BABY_DN AS "
                                                        "INTEGER) FROM EC080MS ORDER BY LECTURE_DATE")),
                 (QStringList{QStringLiteral("20041219/9/0/0"), QStringLiteral("20041220/0/3/0")}));
    }
};

// QTEST_MAIN builds the QApplication and runs every private slot in order. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSchoolScreens)
#include "tst_school_screens.moc"
