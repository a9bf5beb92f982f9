/*
 * Tests the main shell window TfrmZZMain through TestMain, which docks a TestScreen for each
 * program ID starting with T. The tests cover building the menu bar from the menu-group, program
 * and rights tables on each test database engine; opening, reactivating, limiting and closing
 * tabbed programs; the window menu that mirrors the tabs; the close notice sent to a launcher over
 * a local socket; and resizing of docked screens. init points Login::ExeDir at a temporary
 * directory and deletes Main.ini, so each test uses the defaults unless it writes its own file.
 * PresenterGuard collects the messages the window reports so tests can count and read them.
 */
#include "IniFile.h"
#include "LauncherLink.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI000.h"
#include "ZZMain.h"
#include <QAction>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
// A hosted screen that may refuse to close.
class TestScreen : public TfrmZZI000
{
public:
    explicit TestScreen(const QString &programId)
    {
        // The object name is "frm" followed by the program ID.
        setObjectName(QStringLiteral("frm") + programId);
    }
    // refuse decides what canClose answers, and closeRequests counts how often the screen was
    // asked. The close tests use the count to check that each screen is asked at most once.
    bool refuse = false;
    int closeRequests = 0;

protected:
    bool canClose() override
    {
        ++closeRequests;
        return !refuse;
    }
};

// Program IDs starting with "T" have a screen; any other creates nothing.
class TestMain : public TfrmZZMain
{
public:
    TestMain() : TfrmZZMain(QStringLiteral("스포츠관리")) {}
    // The cast is valid only because CreateProgram docks nothing but TestScreen objects.
    TestScreen *screen(int index) const { return static_cast<TestScreen *>(programAt(index)); }

protected:
    QWidget *CreateProgram(const QString &programId) override
    {
        // Returning nullptr is how an ID without a screen is represented; the tests expect no tab
        // and no message for it.
        if (!programId.startsWith(QLatin1Char('T')))
            return nullptr;
        return DockProgram(new TestScreen(programId));
    }
};

// Menu groups and rights of project TST: levels A and B, programs in four groups,
// a group and a program with DISPLAY_SEQ 0, and a grant of another project.
const char *const MenuFixture = R"(
INSERT INTO ZA040MS VALUES ('TST', 'M1', '장비', 1);
INSERT INTO ZA040MS VALUES ('TST', 'M2', '강습', 2);
INSERT INTO ZA040MS VALUES ('TST', 'M3', '숨김', 0);
INSERT INTO ZA040MS VALUES ('TST', 'M4', '기상', 3);
INSERT INTO ZA050MS VALUES ('TST', 'M1', 'EBI020', '장비등록', 2);
INSERT INTO ZA050MS VALUES ('TST', 'M1', 'EBI010', '운영정보', 1);
INSERT INTO ZA050MS VALUES ('TST', 'M1', 'EBS060', '일일대여', 3);
INSERT INTO ZA050MS VALUES ('TST', 'M1', 'EBI030', '부츠재고', 0);
INSERT INTO ZA050MS VALUES ('TST', 'M2', 'ECI010', '스키클럽', 1);
INSERT INTO ZA050MS VALUES ('TST', 'M2', 'ECI020', '스키학교', 2);
INSERT INTO ZA050MS VALUES ('TST', 'M3', 'EAS010', '기상등록', 1);
INSERT INTO ZA050MS VALUES ('TST', 'M4', 'EAS020', '기상조회', 1);
INSERT INTO ZA140MS VALUES ('TST', 'A', 'EBI010');
INSERT INTO ZA140MS VALUES ('TST', 'A', 'EBI020');
INSERT INTO ZA140MS VALUES ('TST', 'A', 'EBS060');
INSERT INTO ZA140MS VALUES ('TST', 'A', 'EBI030');
INSERT INTO ZA140MS VALUES ('TST', 'A', 'ECI010');
INSERT INTO ZA140MS VALUES ('TST', 'A', 'EAS010');
INSERT INTO ZA140MS VALUES ('TST', 'B', 'ECI010');
INSERT INTO ZA140MS VALUES ('TST', 'B', 'ECI020');
INSERT INTO ZA140MS VALUES ('OTHER', 'A', 'ECI020');
INSERT INTO ZA130MS VALUES ('E1', 'TST', 'A');
INSERT INTO ZA130MS VALUES ('E2', 'TST', 'A');
INSERT INTO ZA130MS VALUES ('E3', 'TST', 'B');
INSERT INTO ZA130MS VALUES ('E5', 'TST', 'A');
INSERT INTO ZA130MS VALUES ('E2', 'OTHER', 'B');
INSERT INTO ZA150MS VALUES ('E2', 'TST', 'EAS020', 'Y');
INSERT INTO ZA150MS VALUES ('E2', 'TST', 'EBI020', 'N');
INSERT INTO ZA150MS VALUES ('E2', 'TST', 'EBI010', 'Y');
INSERT INTO ZA150MS VALUES ('E3', 'TST', 'ECI010', 'N');
INSERT INTO ZA150MS VALUES ('E3', 'TST', 'ECI020', 'N');
INSERT INTO ZA150MS VALUES ('E4', 'TST', 'EBS060', 'Y');
INSERT INTO ZA150MS VALUES ('E5', 'TST', 'EBI010', 'N');
INSERT INTO ZA150MS VALUES ('E5', 'TST', 'EBI020', 'N');
INSERT INTO ZA150MS VALUES ('E5', 'TST', 'EBS060', 'N');
)";

// The menu as "group=PROGRAM,PROGRAM", window menu left out.
QStringList menuOf(TfrmZZMain &w)
{
    // Gives one entry per menu-bar group in menu-bar order, with items in menu order, so the
    // expected lists also check ordering by DISPLAY_SEQ.
    QStringList out;
    for (QAction *a : w.menuBar()->actions()) {
        // Actions without a menu and the window menu are skipped, so only program groups remain.
        if (!a->menu() || a->menu() == w.windowMenu())
            continue;
        QStringList ids;
        for (QAction *item : a->menu()->actions())
            ids << item->data().toString();
        out << a->text() + QLatin1Char('=') + ids.join(QLatin1Char(','));
    }
    return out;
}

QAction *windowEntry(TfrmZZMain &w, const QString &programId)
{
    // Matches a window-menu entry by the program ID in its data; returns nullptr when no tab has
    // that ID.
    for (QAction *a : w.windowMenu()->actions())
        if (a->data().toString() == programId)
            return a;
    return nullptr;
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set once for the whole test case so the menu is built from project TST's rows and the
        // OTHER project's grants are ignored.
        TfrmZZMain::setProjectId(QStringLiteral("TST"));
    }
    void init()
    {
        // The trailing slash matters because file names are appended to ExeDir directly.
        Login::ExeDir = m_dir.path() + QLatin1Char('/');
        QFile::remove(Login::ExeDir + QStringLiteral("Main.ini"));
    }

    // Level programs plus added ones, minus removed ones; empty groups and
    // DISPLAY_SEQ 0 do not appear.
    void menuByRights_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QStringList>("menu");
        for (const QString &engine : testEngines()) {
            // Each engine gets the full set of rows, named with an engine prefix; returning
            // QTestData lets the lambda's callers stream the remaining columns after it.
            const auto row = [&engine](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(engine + QLatin1String(": ") + QLatin1String(name))) << engine;
            };
            // E1 has level A: group M1 yields EBI010, EBI020 and EBS060 by DISPLAY_SEQ, EBI030 has
            // sequence 0, and group M3 has sequence 0, so EAS010 never shows.
            row("level only") << QStringLiteral("E1")
                               << QStringList{QStringLiteral("장비=EBI010,EBI020,EBS060"), QStringLiteral("강습=ECI010")};
            // E2 adds EAS020 and removes EBI020 from level A; the 'Y' for EBI010 duplicates a
            // level program and adds nothing.
            row("added and removed") << QStringLiteral("E2")
                                      << QStringList{QStringLiteral("장비=EBI010,EBS060"), QStringLiteral("강습=ECI010"),
                                                     QStringLiteral("기상=EAS020")};
            // Both of level B's programs are removed, so no group is left.
            row("every program of a group removed") << QStringLiteral("E3") << QStringList{};
            // E4 has no level row, so only its added EBS060 appears.
            row("no level row: added programs only") << QStringLiteral("E4")
                                                      << QStringList{QStringLiteral("장비=EBS060")};
            // Removing three of M1's programs leaves only EBI030, which has sequence 0, so the
            // whole group disappears.
            row("group emptied, other group kept") << QStringLiteral("E5") << QStringList{QStringLiteral("강습=ECI010")};
        }
    }
    void menuByRights()
    {
        QFETCH(QString, engine);
        QFETCH(QString, empNo);
        QFETCH(QStringList, menu);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(MenuFixture));
        // The database is loaded and attached before the window is built, because the menu is
        // checked right after construction.
        db.attachToDataModule();
        Login::EmpNo = empNo;
        PresenterGuard presenter;
        TestMain w;
        QVERIFY(w.connectionOpen());
        QCOMPARE(menuOf(w), menu);
        // A successful build reports nothing.
        QCOMPARE(presenter->messages.size(), 0);
        // Choosing a menu entry opens its program with the entry's caption.
        if (!menu.isEmpty()) {
            QAction *group = w.menuBar()->actions().constFirst();
            QAction *item = group->menu()->actions().constFirst();
            item->trigger();
            // E programs do not start with T, so CreateProgram returns nullptr and no tab opens.
            QCOMPARE(w.programCount(), 0); // no screen for E programs in this window
        }
    }

    void noConnectionBuildsNothing()
    {
        TestMain w;
        // No database is attached in this test, so the connection is closed and no groups are
        // built.
        QVERIFY(!w.connectionOpen());
        QVERIFY(menuOf(w).isEmpty());
    }

    // A program that is already open is activated, not opened twice.
    void reactivates()
    {
        TestMain w;
        // OpenProgram returns true when it opens a new tab and false when it only activates an
        // existing one.
        QVERIFY(w.OpenProgram(QStringLiteral("장비등록"), QStringLiteral("T1")));
        QVERIFY(w.OpenProgram(QStringLiteral("대여"), QStringLiteral("T2")));
        QCOMPARE(w.activeIndex(), 1);
        QVERIFY(!w.OpenProgram(QStringLiteral("장비등록"), QStringLiteral("T1")));
        QCOMPARE(w.programCount(), 2);
        QCOMPARE(w.activeIndex(), 0);
        // tabImage(1) marks the active tab and tabImage(0) the others; the window entry's icon
        // follows its tab.
        QCOMPARE(w.tabs()->tabIcon(0).cacheKey(), TfrmZZMain::tabImage(1).cacheKey());
        QCOMPARE(w.tabs()->tabIcon(1).cacheKey(), TfrmZZMain::tabImage(0).cacheKey());
        QCOMPARE(windowEntry(w, QStringLiteral("T1"))->icon().cacheKey(), TfrmZZMain::tabImage(1).cacheKey());
    }

    void programLimit_data()
    {
        QTest::addColumn<QString>("count"); // PROGRAM_COUNT; empty: no Main.ini
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("limit 10") << QStringLiteral("10") << 10
                                  << QStringLiteral("최대 10개의 프로그램만 동시에 실행할 수 있습니다.");
        QTest::newRow("limit 0") << QStringLiteral("0") << 0 << QStringLiteral("최대 0개의 프로그램만 동시에 실행할 수 있습니다.");
        QTest::newRow("limit 3") << QStringLiteral("3") << 3 << QStringLiteral("최대 3개의 프로그램만 동시에 실행할 수 있습니다.");
        QTest::newRow("no Main.ini") << QString() << 10 << QStringLiteral("최대 10개의 프로그램만 동시에 실행할 수 있습니다.");
    }
    void programLimit()
    {
        QFETCH(QString, count);
        QFETCH(int, opened);
        QFETCH(QString, message);
        // Main.ini is written before the window exists, and each row's PROGRAM_COUNT sets the
        // limit.
        if (!count.isEmpty()) {
            IniFile ini(Login::ExeDir + QStringLiteral("Main.ini"));
            ini.writeString(QStringLiteral("MAIN"), QStringLiteral("PROGRAM_COUNT"), count);
            QVERIFY(ini.save());
        }
        PresenterGuard presenter;
        TestMain w;
        // Eleven attempts: each one past the limit opens nothing and adds one error message. With
        // limit 3 that gives 3 tabs and 8 messages; without Main.ini the limit is 10, giving 10
        // tabs and 1 message.
        for (int i = 0; i < 11; ++i)
            w.OpenProgram(QStringLiteral("화면 %1").arg(i), QStringLiteral("T%1").arg(i));
        QCOMPARE(w.programCount(), opened);
        QCOMPARE(presenter->messages.size(), 11 - opened);
        QCOMPARE(presenter->lastText(), message);
        QCOMPARE(presenter->messages.constLast().icon, Presenter::Icon::Error);
    }

    void captionLosesAccelerator()
    {
        TestMain w;
        // The "(&A)" accelerator is stripped from the tab text and the window entry, while the
        // program ID is kept as given.
        QVERIFY(w.OpenProgram(QStringLiteral("장비등록(&A)"), QStringLiteral("T1")));
        QCOMPARE(w.tabs()->tabText(0), QStringLiteral("장비등록"));
        QCOMPARE(windowEntry(w, QStringLiteral("T1"))->text(), QStringLiteral("장비등록"));
        QCOMPARE(w.programIdAt(0), QStringLiteral("T1"));
    }

    // A program ID without a screen opens nothing and says nothing.
    void unknownProgramLeavesNoTab()
    {
        PresenterGuard presenter;
        TestMain w;
        QVERIFY(!w.OpenProgram(QStringLiteral("없는 화면"), QStringLiteral("XYZ999")));
        QCOMPARE(w.programCount(), 0);
        // The tab widget stays hidden while no program is open.
        QVERIFY(w.tabs()->isHidden());
        QCOMPARE(windowEntry(w, QStringLiteral("XYZ999")), nullptr);
        QVERIFY(presenter->messages.isEmpty());
    }

    void windowMenuSwitchesTabs()
    {
        TestMain w;
        w.OpenProgram(QStringLiteral("하나"), QStringLiteral("T1"));
        w.OpenProgram(QStringLiteral("둘"), QStringLiteral("T2"));
        w.OpenProgram(QStringLiteral("셋"), QStringLiteral("T3"));
        const QList<QAction *> entries = w.windowMenu()->actions();
        QCOMPARE(entries.size(), 4); // the hidden close entry, then one per tab in tab order
        QVERIFY(!entries.at(0)->isVisible());
        QCOMPARE(entries.at(2)->data().toString(), QStringLiteral("T2"));
        // Entry 1 is the first tab, so triggering it activates tab 0 without opening anything.
        entries.at(1)->trigger();
        QCOMPARE(w.activeIndex(), 0);
        QCOMPARE(w.programCount(), 3);
        QCOMPARE(entries.at(1)->icon().cacheKey(), TfrmZZMain::tabImage(1).cacheKey());
        QCOMPARE(entries.at(3)->icon().cacheKey(), TfrmZZMain::tabImage(0).cacheKey());
    }

    // F12 and the screen's close button close the active tab through the main window.
    void closingTabs()
    {
        TestMain w;
        // The window must be active so that F12 sent to its focus widget reaches the shortcut.
        QVERIFY(showActive(&w));
        w.OpenProgram(QStringLiteral("하나"), QStringLiteral("T1"));
        w.OpenProgram(QStringLiteral("둘"), QStringLiteral("T2"));
        w.OpenProgram(QStringLiteral("셋"), QStringLiteral("T3"));
        QPointer<QWidget> third = w.programAt(2);
        // F12 closes the active tab, which is the last one opened.
        QTest::keyClick(w.focusWidget(), Qt::Key_F12);
        QCOMPARE(w.programCount(), 2);
        QCOMPARE(w.programIdAt(1), QStringLiteral("T2"));
        // The closed screen is deleted later, so the test polls until the guarded pointer clears.
        QTRY_VERIFY(third.isNull());
        // One hidden close entry plus two tabs.
        QCOMPARE(w.windowMenu()->actions().size(), 3);

        // Screen 1 (T2) is the active tab now, and it refuses, so F12 closes nothing.
        w.screen(1)->refuse = true;
        QTest::keyClick(w.focusWidget(), Qt::Key_F12);
        QCOMPARE(w.programCount(), 2);

        w.tabs()->setCurrentIndex(0);
        // The screen's own close button goes through the main window, just as F12 does.
        QTest::mouseClick(w.screen(0)->findChild<QPushButton *>(QStringLiteral("bbtClose")), Qt::LeftButton);
        QCOMPARE(w.programCount(), 1);
        QCOMPARE(w.programIdAt(0), QStringLiteral("T2"));
        QCOMPARE(w.tabs()->tabIcon(0).cacheKey(), TfrmZZMain::tabImage(1).cacheKey());
        // T2 is now at index 0 and still refuses until this flag is cleared.
        w.screen(0)->refuse = false;
        QTest::keyClick(w.focusWidget(), Qt::Key_F12);
        QCOMPARE(w.programCount(), 0);
        // Closing the last tab hides the tab widget again.
        QVERIFY(w.tabs()->isHidden());
    }

    // Closing the main window closes every tab first, each screen asked once; one
    // refusing screen keeps it open (and the screens not reached yet). The launcher
    // hears of the close request either way.
    void closeRequest_data()
    {
        QTest::addColumn<int>("refusing"); // index of a refusing screen, -1 none
        QTest::addColumn<bool>("closes");
        QTest::newRow("all agree") << -1 << true;
        QTest::newRow("one refuses") << 1 << false;
    }
    void closeRequest()
    {
        QFETCH(int, refusing);
        QFETCH(bool, closes);
        QLocalServer launcher;
        // A unique server name keeps concurrent test runs from sharing one socket.
        const QString name = QStringLiteral("tst_main_") + QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(launcher.listen(name));
        LauncherLink::setServerName(name);

        TestMain w;
        QVERIFY(showActive(&w));
        for (int i = 0; i < 3; ++i)
            w.OpenProgram(QStringLiteral("화면"), QStringLiteral("T%1").arg(i));
        if (refusing >= 0)
            w.screen(refusing)->refuse = true;
        // close() returns whether the window accepted the close; visibility and the tab count
        // follow that answer.
        QCOMPARE(w.close(), closes);
        QCOMPARE(w.isVisible(), !closes);
        QCOMPARE(w.programCount() == 0, closes);
        for (int i = 0; i < w.programCount(); ++i)
            QVERIFY2(w.screen(i)->closeRequests <= 1, qPrintable(w.programIdAt(i)));
        if (refusing >= 0) {
            // The active (last) tab goes first, then the refusing one says no.
            QCOMPARE(w.programCount(), 2);
            QCOMPARE(w.screen(1)->closeRequests, 1);
            QCOMPARE(w.screen(0)->closeRequests, 0);
        }

        // The launcher gets a connection whose data starts with CLOSED, whether or not the window
        // closed.
        QVERIFY(launcher.waitForNewConnection(2000));
        QLocalSocket *notice = launcher.nextPendingConnection();
        QVERIFY(notice->bytesAvailable() > 0 || notice->waitForReadyRead(2000));
        QVERIFY(notice->readAll().startsWith("CLOSED"));
        // Restores the launcher name so later tests do not use the temporary server.
        LauncherLink::setServerName(QStringLiteral("Tfrm_0Main"));
    }

    // The size of the tab reaches every docked screen, not only the visible one.
    void resizeReachesEveryScreen()
    {
        TestMain w;
        QVERIFY(showActive(&w));
        w.OpenProgram(QStringLiteral("하나"), QStringLiteral("T1"));
        w.OpenProgram(QStringLiteral("둘"), QStringLiteral("T2"));
        w.resize(1300, 900);
        QWidget *page = w.tabs()->currentWidget();
        // Layout runs after the resize, so the test polls until the active screen matches its
        // page; the hidden screen 0 must match too.
        QTRY_COMPARE(w.screen(1)->size(), page->size());
        QCOMPARE(w.screen(0)->size(), page->size());
    }

private:
    // The directory lives for the whole test case and is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

// QTEST_MAIN provides the application object and main() for the widget tests.
QTEST_MAIN(TestMainWindow)
#include "tst_main.moc"
