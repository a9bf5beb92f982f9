/*
 * Tests the sports main window's dispatch. An unknown program ID must open nothing and show no
 * message. Every program that has a screen must open as a tab of the expected class and program
 * ID, and close again without a message.
 */
#include "E0Main.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI000.h"
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The dispatch table of the sports main window.
class TestE0Main : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Files the window writes go into the temporary directory.
        Login::ExeDir = m_dir.path() + QLatin1Char('/');
        TfrmZZMain::setProjectId(QStringLiteral("SPORTS"));
    }

    void unknownProgramOpensNothing()
    {
        // Records the messages the code would show, so the test can check that none were shown.
        PresenterGuard presenter;
        TfrmE0Main w;
        // The unknown ID makes OpenProgram return false, with no tab opened.
        QVERIFY(!w.OpenProgram(QStringLiteral("없는 프로그램"), QStringLiteral("EZZ999")));
        QCOMPARE(w.programCount(), 0);
        QVERIFY(presenter->messages.isEmpty());
    }

    // Every program with a screen opens it in a tab, named after its program ID;
    // EEI010 opens the patrol accident entry TfrmEEI020.
    void everyScreenOpens()
    {
        TestDatabase db(QStringLiteral("sqlite"));
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmE0Main w;
        w.show();
        int opened = 0;
        for (const QString &id : TfrmE0Main::programIds()) {
            if (!TfrmE0Main::hasScreen(id))
                continue;
            QVERIFY2(w.OpenProgram(id, id), qPrintable(id));
            auto *screen = qobject_cast<TfrmZZI000 *>(w.programAt(w.activeIndex()));
            QVERIFY2(screen, qPrintable(id));
            // EEI010 is the one ID that opens another screen.
            const QString expected = id == QLatin1String("EEI010") ? QStringLiteral("EEI020") : id;
            QCOMPARE(screen->programId(), expected);
            // The class name is tied to the program ID as "Tfrm" + ID.
            QCOMPARE(QString::fromLatin1(screen->metaObject()->className()), QStringLiteral("Tfrm") + expected);
            const int before = int(presenter->messages.size());
            w.closeActiveProgram();
            QCOMPARE(w.programCount(), 0);
            // Opening and closing a screen untouched asks nothing.
            QVERIFY2(presenter->messages.size() == before, qPrintable(id));
            ++opened;
        }
        QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('|'))));
        // Guards against the loop passing by opening nothing: at least EBI040 must have a screen.
        QVERIFY(TfrmE0Main::hasScreen(QStringLiteral("EBI040")));
        QVERIFY(opened > 0);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestE0Main)
#include "tst_e0main.moc"
