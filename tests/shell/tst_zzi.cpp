/*
 * Tests the search-and-edit base screen TfrmZZI010 through TestScreen, a subclass with one search
 * field, a body nested five group boxes deep and a save handler that counts only saves the base
 * lets through. Each test builds a fresh screen, drives it with keys, focus changes or clicks, and
 * reads back enabled states, status bar panels, palette colours or counters. init points
 * Login::ExeDir at a temporary directory and deletes the screen settings file before every test,
 * so a row that writes a Role section never leaks into the next. saveNeedsUsableButton installs a
 * ScriptedPresenter, so shown messages can be counted and no dialog opens.
 */
#include "IniFile.h"
#include "InputColor.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI010.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A search-and-edit screen with one search condition, a body nested in group boxes,
// and a save handler that counts the saves that got past the base.
class TestScreen : public TfrmZZI010
{
public:
    TestScreen()
    {
        // placeFromRole expects the first status panel to read "EBI040", which is this name
        // without its "frm" prefix, so renaming the screen changes that expectation.
        setObjectName(QStringLiteral("frmEBI040"));
        edtDate = new QLineEdit;
        edtDate->setObjectName(QStringLiteral("edtDate"));
        // edtDate is the only search condition; modes expects it enabled only in search mode and
        // focused whenever search mode starts.
        addSearchField(edtDate);
        QWidget *parent = m_panMain;
        // Levels 1 to 5 make grp1 to grp5, each the child of the one before, starting from
        // m_panMain, so edtDeep checks that enabling reaches inputs several boxes down.
        for (int level = 1; level < 6; ++level) {
            parent = new QGroupBox(parent);
            parent->setObjectName(QStringLiteral("grp%1").arg(level));
        }
        edtDeep = new QLineEdit(parent); // six levels below panMain
        edtDeep->setObjectName(QStringLiteral("edtDeep"));
        edtName = new QLineEdit(m_panMain);
        edtName->setObjectName(QStringLiteral("edtName"));
        edtCode = new QLineEdit(m_panMain);
        edtCode->setObjectName(QStringLiteral("edtCode"));
        // Read-only, so inputColours expects it to stay grey (128, 128, 128) whether it has focus
        // or not.
        edtCode->setReadOnly(true);
        cboKind = new QComboBox(m_panMain);
        cboKind->setObjectName(QStringLiteral("cboKind"));
        cboKind->addItems({QStringLiteral("스키"), QStringLiteral("보드")});
        // Only grp1 goes into the layout; grp2 to grp5 and edtDeep are plain children with no
        // layout of their own.
        auto *box = new QVBoxLayout(m_panMain);
        box->addWidget(edtName);
        box->addWidget(edtCode);
        box->addWidget(cboKind);
        box->addWidget(m_panMain->findChild<QGroupBox *>(QStringLiteral("grp1")));
        // Called last, after every input under m_panMain exists, including the nested edtDeep.
        watchInputs(m_panMain);
    }
    // The base returns false when the save may not run, for example in search mode or with bbtSave
    // hidden; only then is the counter skipped and no message shown, so saves and the presenter's
    // message count stay equal.
    bool bbtSaveClick() override
    {
        if (!TfrmZZI010::bbtSaveClick())
            return false;
        ++saves;
        ShowInfo(QStringLiteral("저장했습니다."));
        return true;
    }
    QLineEdit *edtDate, *edtDeep, *edtName, *edtCode;
    QComboBox *cboKind;
    int saves = 0;
};

// Returns null when the form has no StatusBar named "stbMessage"; placeFromRole uses the result
// without checking.
StatusBar *statusBarOf(QWidget *form)
{
    return form->findChild<StatusBar *>(QStringLiteral("stbMessage"));
}
} // namespace

class TestZZI : public QObject
{
    Q_OBJECT
private slots:
    // screenIniPath() is read after ExeDir is moved, so the file removed is the one inside the
    // temporary directory, which is shared by all rows.
    void init()
    {
        QVERIFY(m_dir.isValid());
        Login::ExeDir = m_dir.path() + QLatin1Char('/');
        QFile::remove(TfrmZZI000::screenIniPath());
    }

    // The status bar shows the program ID, the user and the place of the Role section.
    void placeFromRole_data()
    {
        // Each iniText is "Type|Code|Name"; the empty string means no settings file is written at
        // all.
        QTest::addColumn<QString>("iniText");
        QTest::addColumn<QString>("place");
        // Each entry reads "code/name" after the screen is built; "old/old" means the screen did
        // not touch that pair.
        QTest::addColumn<QStringList>("login"); // workplace, team, business place: "code/name"
        const QString untouched = QStringLiteral("old/old");
        QTest::newRow("workplace") << QStringLiteral("1|W01|본사") << QStringLiteral("사업장 - 본사")
                                   << QStringList{QStringLiteral("W01/본사"), untouched, untouched};
        // Type 2 still stores T07 with an empty name, but shows no place, so panel 3 must get zero
        // width.
        QTest::newRow("team without a name") << QStringLiteral("2|T07|") << QString()
                                             << QStringList{untouched, QStringLiteral("T07/"), untouched};
        QTest::newRow("business place") << QStringLiteral("3|B02|렌탈샵") << QStringLiteral("영업장 - 렌탈샵")
                                        << QStringList{untouched, untouched, QStringLiteral("B02/렌탈샵")};
        // An unknown type 7 changes no Login pair and shows no place.
        QTest::newRow("unknown type") << QStringLiteral("7|X|엑스") << QString()
                                      << QStringList{untouched, untouched, untouched};
        QTest::newRow("no settings file") << QString() << QString() << QStringList{untouched, untouched, untouched};
    }
    void placeFromRole()
    {
        QFETCH(QString, iniText);
        QFETCH(QString, place);
        QFETCH(QStringList, login);
        // Every pair starts as "old" so the comparison at the end shows exactly which pair the
        // screen overwrote.
        Login::WorkplaceCode = Login::WorkplaceName = Login::TeamCode = Login::TeamName = QStringLiteral("old");
        Login::BusinessPlaceCode = Login::BusinessPlaceName = QStringLiteral("old");
        Login::UserName = QStringLiteral("홍길동");
        if (!iniText.isEmpty()) {
            // "2|T07|" splits into three parts, the last one empty, so v.at(2) exists in every row
            // that reaches here.
            const QStringList v = iniText.split(QLatin1Char('|'));
            IniFile ini(TfrmZZI000::screenIniPath());
            ini.writeString(QStringLiteral("Role"), QStringLiteral("Type"), v.at(0));
            ini.writeString(QStringLiteral("Role"), QStringLiteral("Code"), v.at(1));
            ini.writeString(QStringLiteral("Role"), QStringLiteral("Name"), v.at(2));
            QVERIFY(ini.save());
        }
        TestScreen screen;
        // The width 1008 is what the four panels must add up to below.
        screen.resize(1008, 670);
        screen.show();
        StatusBar *bar = statusBarOf(&screen);
        QCOMPARE(bar->panelText(0), QStringLiteral("EBI040"));
        QCOMPARE(bar->panelText(2), QStringLiteral("사용자 : 홍길동"));
        QCOMPARE(bar->panelText(3), place);
        // Panel 3 has zero width exactly when there is no place text, and a nonzero width whenever
        // there is one.
        QCOMPARE(bar->panelWidth(3) == 0, place.isEmpty());
        // Panel 0 is sized to its text plus 20 pixels of margin.
        QCOMPARE(bar->panelWidth(0), bar->textWidth(QStringLiteral("EBI040")) + 20);
        QCOMPARE(bar->panelWidth(0) + bar->panelWidth(1) + bar->panelWidth(2) + bar->panelWidth(3), 1008);
        const QStringList now{Login::WorkplaceCode + QLatin1Char('/') + Login::WorkplaceName,
                              Login::TeamCode + QLatin1Char('/') + Login::TeamName,
                              Login::BusinessPlaceCode + QLatin1Char('/') + Login::BusinessPlaceName};
        QCOMPARE(now, login);
        screen.resize(1200, 670);
        // Polled, because the panels are laid out again only after the resize event is handled.
        QTRY_COMPARE(bar->panelWidth(0) + bar->panelWidth(1) + bar->panelWidth(2) + bar->panelWidth(3), 1200);
    }

    // Search mode locks the body and the bar, edit mode the search panel.
    void modes()
    {
        auto *screen = new TestScreen;
        QVERIFY(showActive(screen));
        // A missing widget counts as disabled, so a misspelled name passes silently in every row
        // that expects false.
        const auto enabled = [screen](const char *name) {
            auto *w = screen->findChild<QWidget *>(QLatin1String(name));
            return w && w->isEnabled();
        };
        struct Expect { const char *name; bool inSearch; bool inEdit; };
        const Expect expect[] = {{"edtDate", true, false},  {"bbtSearch", true, false}, {"edtName", false, true},
                                 {"edtDeep", false, true},  {"bbtSave", false, true},   {"bbtCancel", false, true},
                                 {"bbtClose", true, true}};
        // A new screen starts in search mode with focus on its search field.
        QCOMPARE(screen->focusWidget(), screen->edtDate);
        for (const Expect &e : expect)
            QVERIFY2(enabled(e.name) == e.inSearch, e.name);

        // F3, the search key, moves the screen from search mode into edit mode.
        QTest::keyClick(screen->edtDate, Qt::Key_F3);
        QVERIFY(!screen->isSearchMode());
        for (const Expect &e : expect)
            QVERIFY2(enabled(e.name) == e.inEdit, e.name);
        // panSearch itself is checked only here; it must be disabled while the body is being
        // edited.
        QVERIFY(!enabled("panSearch"));

        // F8 from the body goes back to search mode, and focus returns to edtDate.
        QTest::keyClick(screen->edtName, Qt::Key_F8);
        QVERIFY(screen->isSearchMode());
        for (const Expect &e : expect)
            QVERIFY2(enabled(e.name) == e.inSearch, e.name);
        QCOMPARE(screen->focusWidget(), screen->edtDate);
        delete screen;
    }

    // A handler whose button is hidden or disabled ends silently, from the key as from the button.
    void saveNeedsUsableButton_data()
    {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("hideSave");
        QTest::addColumn<int>("saves");
        // Rows give the mode, whether bbtSave is hidden, and how many saves (and thus messages) F2
        // must produce: 0, 1 and 0.
        QTest::newRow("search mode: save disabled") << false << false << 0;
        QTest::newRow("edit mode") << true << false << 1;
        QTest::newRow("edit mode, save hidden") << true << true << 0;
    }
    void saveNeedsUsableButton()
    {
        QFETCH(bool, editMode);
        QFETCH(bool, hideSave);
        QFETCH(int, saves);
        // Declared before the screen so the scripted presenter is installed while the screen shows
        // anything.
        PresenterGuard presenter;
        auto *screen = new TestScreen;
        QVERIFY(showActive(screen));
        if (editMode)
            screen->BeginEdit();
        if (hideSave)
            screen->findChild<QPushButton *>(QStringLiteral("bbtSave"))->hide();
        // The cast gives both branches of the conditional the common type QWidget*.
        QWidget *focus = editMode ? static_cast<QWidget *>(screen->edtName) : screen->edtDate;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F2);
        QCOMPARE(screen->saves, saves);
        QCOMPARE(presenter->messages.size(), saves);
        delete screen;
    }

    // Focused inputs take the tooltip colour, white when left; read-only edits stay grey.
    void inputColours_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QColor>("entered");
        QTest::addColumn<QColor>("left");
        QTest::newRow("plain edit") << QStringLiteral("edtName") << FocusColor() << QColor(Qt::white);
        // A read-only edit keeps its grey base colour both on focus and after leaving.
        QTest::newRow("read-only edit") << QStringLiteral("edtCode") << QColor(128, 128, 128) << QColor(128, 128, 128);
        QTest::newRow("combo box") << QStringLiteral("cboKind") << FocusColor() << QColor(Qt::white);
    }
    void inputColours()
    {
        QFETCH(QString, input);
        QFETCH(QColor, entered);
        QFETCH(QColor, left);
        auto *screen = new TestScreen;
        QVERIFY(showActive(screen));
        // Edit mode is needed because the body inputs are disabled in search mode and could not
        // take focus.
        screen->BeginEdit();
        auto *w = screen->findChild<QWidget *>(input);
        w->setFocus();
        QVERIFY(w->hasFocus());
        QCOMPARE(w->palette().color(QPalette::Base), entered);
        // Focus moves to some other body input; for edtName that is cboKind.
        QWidget *next = w == screen->edtName ? static_cast<QWidget *>(screen->cboKind) : screen->edtName;
        next->setFocus();
        QCOMPARE(w->palette().color(QPalette::Base), left);
        delete screen;
    }

    // Shown as a window of its own, a screen closes itself on its close button and is freed.
    void closesItselfAsWindow()
    {
        // QPointer turns null when the screen is destroyed, which is the only sign that it was
        // freed.
        QPointer<TestScreen> screen = new TestScreen;
        QVERIFY(showActive(screen));
        // A pending status message must not keep the screen from closing.
        screen->ShowStatus(QStringLiteral("조회했습니다."));
        QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("bbtClose")), Qt::LeftButton);
        // Polled, because freeing the screen may happen after the click has returned.
        QTRY_VERIFY(screen.isNull());
    }

private:
    // Created once for the test object, so every test and row shares the same directory.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestZZI)
#include "tst_zzi.moc"
