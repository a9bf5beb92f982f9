#include "Startup.h"
#include "ZZC000.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// What the program sets up on its application object before the first window.
class TestAppSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(ConfigureApplication(*qApp), "qtbase_ko.qm from Qt's Korean translations");
    }

    // The real question box speaks Korean: Qt's own buttons come from its catalogue.
    void questionBoxHasKoreanButtons()
    {
        QStringList seen;
        QTimer::singleShot(0, this, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *b : box->buttons())
                seen << b->text().remove(QRegularExpression(QStringLiteral("\\(&?[A-Z]\\)$"))); // "예(&Y)"
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!AskYesNo(QStringLiteral("저장 하시겠습니까?")));
        seen.sort();
        QCOMPARE(seen, (QStringList{QStringLiteral("아니요"), QStringLiteral("예")}));
    }

    // Qt appends an explicitly set display name to every window caption; the
    // program sets none, so the main window reads exactly as it names itself.
    void noDisplayNameJoinsTheCaptions()
    {
        const QString name = QCoreApplication::applicationName();
        QCOMPARE(name, AppTitle());
        // Without an explicit display name Qt answers with the application name.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        const QString display = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(display, QStringLiteral("probe"));
    }

    void versionHasFourParts()
    {
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(ProgramVersion()).hasMatch());
        QVERIFY(ProgramVersion().startsWith(QStringLiteral(SPORTS_PROJECT_VERSION)));
        QCOMPARE(QCoreApplication::applicationVersion(), ProgramVersion());
    }
};

QTEST_MAIN(TestAppSetup)
#include "tst_appsetup.moc"
