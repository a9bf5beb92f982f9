/*
 * Drives the accident entry screen, the look-up-by-name screen and the inquiry screen on a small
 * fixture. For each test, use() builds a fresh TestDatabase for the engine, fills it with kScript
 * and attaches it to the data module. Records go in either through the save procedure (saveRecord,
 * on top of validAccident for kDate) or through the screens' own button methods. entryOn opens the
 * entry screen and searches one date. Each test then sets widgets found by object name and checks
 * grid cells, the database and the messages gathered by PresenterGuard.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EEI020.h"
#include "EEI021.h"
#include "EES010.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "PatrolFixture.h"
#include "PatrolPictures.h"
#include "ProcCatalog.h"
#include "ZZC000.h"
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

using namespace PatrolFixture;

namespace {

// The date saveRecord uses by default and entryOn searches, so records saved by the procedure show
// up on the entry screen.
const QString kDate = QStringLiteral("20051224");
const QString kSaved = QStringLiteral("정상적으로 저장 되었습니다.");

// Drags a marker by (dx, dy) as the mouse would: press, one move, release.
void drag(QWidget *marker, const QPoint &by)
{
    // The press lands 8 pixels inside the marker. The move and the release are at the press point
    // plus the offset, in marker coordinates, and each global position is mapped from its local
    // one.
    const QPoint press(8, 8);
    const auto send = [marker](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(marker->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(marker, &e);
    };
    // The press carries the left button. The move has NoButton as its button and LeftButton only
    // in the held mask, as a real drag does, and the release clears the mask.
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, press + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, press + by, Qt::LeftButton, Qt::NoButton);
}

// What the entry screen needs before a record may be left or saved.
void fillRequired(QWidget *s, const QString &name = QStringLiteral("김하린"))
{
    // Fills the five fields the save checks ask for first; checksBeforeSave then empties or spoils
    // one of them to reach its message.
    child<MaskEdit>(s, "edtTrobTime")->setValue(QStringLiteral("1040"));
    child<QLineEdit>(s, "edtInName")->setText(name);
    child<QLineEdit>(s, "edtInAge")->setText(QStringLiteral("17"));
    child<MaskEdit>(s, "wmeInIdNo")->setValue(QStringLiteral("0805124234561"));
    child<QLineEdit>(s, "edtInTelNo")->setText(QStringLiteral("010-2233-4455"));
}

// Reads the named field from the grid's current row, the record the screen's editors show.
QString cellOf(TfrmEEI000 *s, const char *field)
{
    DataGrid *g = s->rgrGrid();
    return g->cell(g->currentRow(), QString::fromLatin1(field));
}

} // namespace

// The accident screens on a small fixture: the time classes, the checks before
// a record is left or saved, what a save stores and a reload shows (codes,
// markers, the temperature), and the two look-ups by name.
class TestPatrolScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    void use(const QString &engine)
    {
        // The old database is released before the new one is made, then kScript is run as UTF-8
        // text and the database is attached to the data module.
        m_db.reset();
        m_db = std::make_unique<TestDatabase>(engine);
        m_db->exec(QString::fromUtf8(kScript));
        m_db->attachToDataModule();
    }

    void saveRecord(const QVariantHash &changes)
    {
        // Saves through the procedure directly, on kDate unless changes override ATROB_DATE.
        callProc(m_db->session(), QStringLiteral("PR_EEI010_01"), with(validAccident(kDate), changes));
    }

    std::unique_ptr<TfrmEEI020> entryOn(const QString &date)
    {
        auto s = openScreen<TfrmEEI020>();
        // Gives null when the screen could not be opened, so callers QVERIFY the result; otherwise
        // it sets the date and runs the search, ignoring the search's result.
        if (!s)
            return nullptr;
        child<QDateEdit>(s.get(), "dtpDate")->setDate(QDate::fromString(date, QStringLiteral("yyyyMMdd")));
        s->bbtSearchClick();
        return s;
    }

private slots:
    void initTestCase()
    {
        // The login employee number and local IP are set once before any test function, and the
        // ProcCatalog singleton is touched.
        Login::EmpNo = QStringLiteral("20040001");
        Login::LocalIP = QStringLiteral("10.0.0.1");
        ProcCatalog::instance();
    }
    // Runs after each data row, so every row gets its own database from use().
    void cleanup() { m_db.reset(); }

    // The class follows a whole time as the patrol types it; a time before 06:30
    // or one still being typed leaves it alone, whatever blank entry leads the list.
    void timeClass_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("expected"); // a class name; empty: unchanged
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8() + ": ";
            // 06:30 and 08:30 both give the first class, so both ends of its range belong to it.
            QTest::newRow(n + "06:30") << e << QStringLiteral("0630") << QStringLiteral("새벽");
            QTest::newRow(n + "08:30") << e << QStringLiteral("0830") << QStringLiteral("새벽");
            // One minute later the class changes, so the boundary lies between 08:30 and 08:31.
            QTest::newRow(n + "08:31") << e << QStringLiteral("0831") << QStringLiteral("오전");
            QTest::newRow(n + "12:01") << e << QStringLiteral("1201") << QStringLiteral("오후");
            QTest::newRow(n + "22:00") << e << QStringLiteral("2200") << QStringLiteral("야간");
            // 2400 counts as a whole time and gets a class, unlike 2575.
            QTest::newRow(n + "24:00") << e << QStringLiteral("2400") << QStringLiteral("심야");
            QTest::newRow(n + "06:29") << e << QStringLiteral("0629") << QString();
            QTest::newRow(n + "25:75") << e << QStringLiteral("2575") << QString();
            QTest::newRow(n + "half typed") << e << QStringLiteral("08") << QString();
        }
    }
    void timeClass()
    {
        QFETCH(QString, engine);
        QFETCH(QString, time);
        QFETCH(QString, expected);
        use(engine);
        PresenterGuard presenter;
        auto s = entryOn(kDate);
        QVERIFY(s);
        auto *cls = child<CodeCombo>(s.get(), "cboTrobTime");
        QCOMPARE(cls->itemText(0), QString()); // the blank entry
        // Code 3 is preset so that a time the screen ignores leaves a known class; its text is
        // what an empty expected value is checked against.
        cls->setValue(QStringLiteral("3"));
        child<MaskEdit>(s.get(), "edtTrobTime")->setValue(time);
        QCOMPARE(cls->currentText(), expected.isEmpty() ? QStringLiteral("야간") : expected);
        // The grid row takes the same class code, not only the combo.
        QCOMPARE(cellOf(s.get(), "TROB_TIME_GUBUN"), cls->value());
    }

    // The checks of a record, first failure first: the message, page 0 and the focus.
    void checksBeforeSave_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8() + ": ";
            QTest::newRow(n + "no time") << e << QStringLiteral("edtTrobTime") << QString() << QStringLiteral("사고시간을(를) 먼저 입력하십시오.");
            QTest::newRow(n + "25:75") << e << QStringLiteral("edtTrobTime") << QStringLiteral("2575")
                                       << QStringLiteral("사고시간을(를) 정확히 입력하십시오.");
            QTest::newRow(n + "no name") << e << QStringLiteral("edtInName") << QString() << QStringLiteral("부상자명을(를) 먼저 입력하십시오.");
            QTest::newRow(n + "no age") << e << QStringLiteral("edtInAge") << QString() << QStringLiteral("나이을(를) 먼저 입력하십시오.");
            QTest::newRow(n + "no resident number") << e << QStringLiteral("wmeInIdNo") << QString()
                                                    << QStringLiteral("주민번호을(를) 먼저 입력하십시오.");
            QTest::newRow(n + "no phone") << e << QStringLiteral("edtInTelNo") << QString() << QStringLiteral("연락처을(를) 먼저 입력하십시오.");
            QTest::newRow(n + "arrival at 12:60") << e << QStringLiteral("wmeMeSpotTime") << QStringLiteral("1260")
                                                  << QStringLiteral("현장도착시간을(를) 정확히 입력하십시오.");
        }
    }
    void checksBeforeSave()
    {
        QFETCH(QString, engine);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        use(engine);
        PresenterGuard presenter;
        auto s = entryOn(kDate);
        QVERIFY(s);
        // Every required field is filled first and then the row's field is set, so that field is
        // the one whose check fails.
        fillRequired(s.get());
        auto *input = s->findChild<QLineEdit *>(field);
        QVERIFY(input);
        // Mask editors take a raw value through setValue; plain line edits take setText.
        if (auto *mask = qobject_cast<MaskEdit *>(input))
            mask->setValue(value);
        else
            input->setText(value);
        // The last page is shown before saving so the test can see the failed check switch back to
        // page 0.
        s->pgcPages()->setCurrentIndex(s->pgcPages()->count() - 1);
        // The save returns false, shows only the row's message, returns to page 0, puts focus on
        // the failing input, keeps the session open and writes nothing to EE010MS.
        QVERIFY(!s->bbtSaveClick());
        QCOMPARE(presenter->texts(), QStringList{message});
        QCOMPARE(s->pgcPages()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), input);
        QCOMPARE(m_db->session().isOpen(), true);
        QCOMPARE(column(m_db->session(), QStringLiteral("SELECT COUNT(*) FROM EE010MS")), QStringList{QStringLiteral("0")});
    }

    // A new record saved and reloaded: the course by its code although the list
    // showed only the area's courses, no second transport when none was chosen,
    // the temperature with its decimal and sign, the marker where it was dropped.
    void saveAndReload_data() { addEngineRows(); }
    void saveAndReload()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = entryOn(kDate);
        QVERIFY(s);
        fillRequired(s.get());
        // A new record starts with the ski-name default.
        QCOMPARE(child<CodeCombo>(s.get(), "cboInSkiName")->currentText(), TfrmEEI000::kSkiDefault);
        // Choosing peak P2 narrows the course list to that area's courses, shows imgPeak2 and
        // hides imgPeak1.
        child<CodeCombo>(s.get(), "cboPeak")->setValue(QStringLiteral("P2"));
        auto *course = child<CodeCombo>(s.get(), "cboTpCourse");
        QCOMPARE(course->items(), (QStringList{QString(), QStringLiteral("파라다이스"), QStringLiteral("실버")}));
        QVERIFY(!child<QWidget>(s.get(), "imgPeak2")->isHidden());
        QVERIFY(child<QWidget>(s.get(), "imgPeak1")->isHidden());
        // The course is set by its code; after the reload the combo must show the matching name.
        course->setValue(QStringLiteral("C05"));
        child<NumEdit>(s.get(), "wneTemperature")->setText(QStringLiteral("-3.5"));
        auto *marker = child<DragMarker>(s.get(), "imgPeakPoint");
        // The drag must move the marker by exactly (130, 75); the stored point is then compared
        // with where it ended.
        const QPoint before = marker->pos();
        drag(marker, QPoint(130, 75));
        const QPoint dropped = marker->pos();
        QCOMPARE(dropped, before + QPoint(130, 75));

        QVERIFY(s->bbtSaveClick());
        // The confirmation question comes first and the success text second, both through the
        // presenter.
        QCOMPARE(presenter->texts(), (QStringList{QStringLiteral("저장 하시겠습니까?"), kSaved}));
        Session &db = m_db->session();
        // COALESCE shows a missing value as 'none', so the transport no one chose reads as none
        // and the time class from the typed time reads as code 1.
        QCOMPARE(column(db, QStringLiteral("SELECT TP_COURSE_GUBUN || '/' || PEAK_GUBUN || '/' || COALESCE(TE_MEANS_GUBUN, 'none') || '/' || "
                                           "COALESCE(TROB_TIME_GUBUN, 'none') || '/' || IN_SKI_NAME FROM EE010MS")),
                 QStringList{QStringLiteral("C05/P2/none/1/스키")});
        QCOMPARE(column(db, QStringLiteral("SELECT TEMPERATURE FROM EE010MS")), QStringList{QStringLiteral("-3.5")});
        QCOMPARE(column(db, QStringLiteral("SELECT TROB_POINT_X FROM EE010MS")), QStringList{QString::number(dropped.x())});
        QCOMPARE(column(db, QStringLiteral("SELECT TROB_POINT_Y FROM EE010MS")), QStringList{QString::number(dropped.y())});
        // No front marker was moved, so REGION_F_X stays NULL and reads as -1.
        QCOMPARE(column(db, QStringLiteral("SELECT COALESCE(REGION_F_X, -1) FROM EE010MS")), QStringList{QStringLiteral("-1")});

        // The screen is destroyed and opened again, so what follows comes back from the database
        // and not from editors left filled.
        s.reset();
        s = entryOn(kDate);
        QVERIFY(s);
        QCOMPARE(child<QLabel>(s.get(), "wlbTrobNo")->text(), QStringLiteral("0001"));
        QCOMPARE(child<CodeCombo>(s.get(), "cboTpCourse")->currentText(), QStringLiteral("실버"));
        QCOMPARE(child<CodeCombo>(s.get(), "cboTeMeans")->value(), QString());
        QCOMPARE(child<NumEdit>(s.get(), "wneTemperature")->text(), QStringLiteral("-3.5"));
        QCOMPARE(child<DragMarker>(s.get(), "imgPeakPoint")->pos(), dropped);
        // Passing through a record changes nothing in it.
        QVERIFY(!s->hasUnsavedChanges());
    }

    // Adding a record: the ski-name default goes to the new row, the record being
    // left keeps its own; a second add on the untouched new row does nothing.
    void addKeepsLeftRecord_data() { addEngineRows(); }
    void addKeepsLeftRecord()
    {
        QFETCH(QString, engine);
        use(engine);
        // A stored record with a non-default ski name, to tell it apart from the default the new
        // row gets.
        saveRecord({{QStringLiteral("AIN_SKI_NAME"), QStringLiteral("스노보드")}});
        PresenterGuard presenter;
        auto s = entryOn(kDate);
        QVERIFY(s);
        QCOMPARE(child<CodeCombo>(s.get(), "cboInSkiName")->currentText(), QStringLiteral("스노보드"));
        // Add appends a row and moves to it: row 0 keeps its stored ski name while the current row
        // gets the default.
        QVERIFY(s->bbtAddClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 2);
        QCOMPARE(s->rgrGrid()->cell(0, QStringLiteral("IN_SKI_NAME")), QStringLiteral("스노보드"));
        QCOMPARE(cellOf(s.get(), "IN_SKI_NAME"), TfrmEEI000::kSkiDefault);
        // A second add while the new row is untouched returns false and adds no row.
        QVERIFY(!s->bbtAddClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 2);
        // The untouched new row counts as no change, and no message was shown.
        QVERIFY(!s->hasUnsavedChanges());
        QCOMPARE(presenter->texts(), QStringList());
    }

    // A save the server refuses reports the engine's message and never the success text.
    void failedSaveIsNoSuccess_data() { addEngineRows(); }
    void failedSaveIsNoSuccess()
    {
        QFETCH(QString, engine);
        use(engine);
        // One record on kDate, so the screen loads it as its current row.
        saveRecord({});
        PresenterGuard presenter;
        auto s = entryOn(kDate);
        QVERIFY(s);
        // A second session deletes the record behind the screen, so the save becomes an update of
        // a record that is gone.
        std::unique_ptr<Session> other = m_db->openAnother();
        SqlQuery::execute(*other, QStringLiteral("DELETE FROM EE010MS"));
        child<QLineEdit>(s.get(), "edtInName")->setText(QStringLiteral("박도현"));
        QVERIFY(!s->bbtSaveClick());
        // The procedure's refusal text follows the screen's own failure text, with carriage
        // returns between them, and the success text never appears.
        QCOMPARE(presenter->texts(), (QStringList{QStringLiteral("저장 하시겠습니까?"),
                                                 QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r"
                                                                "수정할 자료가 없습니다. 다른 곳에서 삭제되었는지 확인하십시오.")}));
    }

    // A typed zip code brings its address on leaving the field; changing the
    // code again takes the address away.
    void zipCodeAddress_data() { addEngineRows(); }
    void zipCodeAddress()
    {
        QFETCH(QString, engine);
        use(engine);
        PresenterGuard presenter;
        auto s = entryOn(kDate);
        QVERIFY(s);
        auto *zip = child<MaskEdit>(s.get(), "wmeInZipCode");
        auto *address = child<QLineEdit>(s.get(), "edtInAddr1");
        // Focus starts in the zip field so that moving it elsewhere triggers the screen's leave
        // handling.
        zip->setFocus();
        zip->setValue(QStringLiteral("232950"));
        // setValue alone is not typing, so textEdited is emitted by hand and the screen treats the
        // code as entered.
        emit zip->textEdited(zip->text()); // as typing it would
        child<QWidget>(s.get(), "wlbInAddr2")->setFocus();
        // Lets the queued focus events run before the address is checked.
        QApplication::processEvents();
        QCOMPARE(zip->value(), QStringLiteral("232950"));
        QVERIFY2(address->text().contains(QStringLiteral("대관령면")), qPrintable(address->text()));
        // The looked-up address also reaches the grid row.
        QCOMPARE(cellOf(s.get(), "IN_ADDR1"), address->text());
        // A five-digit value replaces the code and clears the address without the field being
        // left.
        zip->setValue(QStringLiteral("23295"));
        QCOMPARE(address->text(), QString());
        QCOMPARE(presenter->texts(), QStringList());
    }

    // The look-up by name finds that name only, shows every course by name, and
    // says so when nobody of that name was injured.
    void lookupByName_data() { addEngineRows(); }
    void lookupByName()
    {
        QFETCH(QString, engine);
        use(engine);
        const QString today = TodayText();
        // One record dated today under another name, and one on kDate with peak P1 and course C05;
        // the search must find only the kDate record.
        saveRecord({{QStringLiteral("ATROB_DATE"), today}, {QStringLiteral("AIN_NAME"), QStringLiteral("오늘다침")}});
        saveRecord({{QStringLiteral("APEAK_GUBUN"), QStringLiteral("P1")}, {QStringLiteral("ATP_COURSE_GUBUN"), QStringLiteral("C05")}});
        PresenterGuard presenter;
        auto s = openScreen<TfrmEEI021>();
        QVERIFY(s);
        // The look-up screen keeps its save button hidden.
        QVERIFY(!child<QWidget>(s.get(), "bbtSave")->isVisibleTo(s.get()));
        child<QLineEdit>(s.get(), "Edt_Name")->setText(QStringLiteral("김하린"));
        QVERIFY(s->bbtSearchClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 1);
        QCOMPARE(cellOf(s.get(), "TROB_DATE"), kDate);
        // C05 shows by name while the peak is P1, so this screen lists every course rather than
        // only the area's.
        QCOMPARE(child<CodeCombo>(s.get(), "cboTpCourse")->currentText(), QStringLiteral("실버"));
        QCOMPARE(child<QLineEdit>(s.get(), "edtInAge")->maxLength(), 3);
        QCOMPARE(presenter->texts(), QStringList());

        // After cancel, a name with no record leaves the grid empty, and the presenter shows only
        // the no-result text.
        s->bbtCancelClick();
        child<QLineEdit>(s.get(), "Edt_Name")->setText(QStringLiteral("없는사람"));
        s->bbtSearchClick();
        QCOMPARE(s->rgrGrid()->rowCount(), 0);
        QCOMPARE(presenter->texts(), QStringList{QStringLiteral("검색결과가 없습니다.")});
    }

    // The inquiry shows every page and the stored markers; it moves between
    // records that lack what the entry screen requires and, saving nothing,
    // never asks about changes.
    void inquiry_data() { addEngineRows(); }
    void inquiry()
    {
        QFETCH(QString, engine);
        use(engine);
        // The first record has a typed ski name and a back marker at (40, 200); the second, on the
        // next day, has AME_NAME set.
        saveRecord({{QStringLiteral("AIN_SKI_NAME"), QStringLiteral("자작 스키")}, {QStringLiteral("AREGION_B_X"), QStringLiteral("40")},
                    {QStringLiteral("AREGION_B_Y"), QStringLiteral("200")}});
        saveRecord({{QStringLiteral("ATROB_DATE"), QStringLiteral("20051225")}, {QStringLiteral("AME_NAME"), QStringLiteral("박성민")}});
        PresenterGuard presenter;
        auto s = openScreen<TfrmEES010>();
        QVERIFY(s);
        int shown = 0;
        // Counts the visible tabs; six must be visible.
        for (int i = 0; i < s->pgcPages()->count(); ++i)
            shown += s->pgcPages()->isTabVisible(i) ? 1 : 0;
        QCOMPARE(shown, 6);
        child<QLineEdit>(s.get(), "Edt_Name")->setText(QStringLiteral("김하린"));
        QVERIFY(s->bbtSearchClick());
        QCOMPARE(s->rgrGrid()->rowCount(), 2);
        s->rgrGrid()->setCurrentRow(0);
        // Moving to row 0 fills the editors from that record, including the ski name and the back
        // marker's position.
        QCOMPARE(child<QLineEdit>(s.get(), "edtInSkiName")->text(), QStringLiteral("자작 스키"));
        auto *back = child<DragMarker>(s.get(), "imgRegionPointB");
        QCOMPARE(back->pos(), QPoint(40, 200));
        QCOMPARE(child<QLineEdit>(s.get(), "edtMeTelNo")->text(), QString());
        // Typing and dragging here store nothing: the grid cell still holds 40 after the marker
        // has moved.
        child<QLineEdit>(s.get(), "edtInTelNo")->setText(QStringLiteral("010-0000-0000"));
        drag(back, QPoint(10, 10));
        QCOMPARE(cellOf(s.get(), "REGION_B_X"), QStringLiteral("40"));
        // Moving on must succeed despite those edits, without a question.
        s->rgrGrid()->setCurrentRow(1);
        QCOMPARE(s->rgrGrid()->currentRow(), 1);
        QCOMPARE(child<QLineEdit>(s.get(), "edtMeName")->text(), QStringLiteral("박성민"));
        // close returns true, and neither a message nor a question was raised during the whole
        // test.
        QVERIFY(s->close());
        QCOMPARE(presenter->texts(), QStringList());
        QCOMPARE(presenter->questions, QStringList());
    }
};

QTEST_MAIN(TestPatrolScreens)
#include "tst_patrol_screens.moc"
