#include "DataGrid.h"
#include "ECI010.h"
#include "ECI020.h"
#include "ECI030.h"
#include "ECI060.h"
#include "ECI070.h"
#include "ECI080.h"
#include "Schema.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QLineEdit>
#include <QTest>
#include <functional>

// The demo resort gives every ski school screen rows to show on the day the
// demo is loaded, and its rows pass the screens' own checks.
class TestSchoolDemo : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;

    TestDatabase &demo(const QString &engine)
    {
        auto &db = m_dbs[engine];
        if (!db) {
            db = std::make_unique<TestDatabase>(engine);
            Schema::loadDemoData(db->session());
        }
        return *db;
    }

private slots:
    void cleanupTestCase() { m_dbs.clear(); }

    void everyScreenShowsRows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        for (const QString &e : testEngines())
            for (const char *p : {"ECI010", "ECI020", "ECI030", "ECI060", "ECI070", "ECI080"})
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(p))) << e << QString::fromLatin1(p);
    }
    void everyScreenShowsRows()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        TestDatabase &db = demo(engine);
        db.attachToDataModule();
        Session &s = db.session();
        PresenterGuard presenter;
        const QString season = SqlQuery::select(s, QStringLiteral("SELECT MAX(SEASON_GUBUN) FROM EC010MS")).scalarText();
        std::unique_ptr<TfrmECI000> screen;
        if (program == QLatin1String("ECI010")) {
            screen = std::make_unique<TfrmECI010>();
            screen->findChild<QLineEdit *>(QStringLiteral("edtSeason"))->setText(season);
        } else if (program == QLatin1String("ECI020")) {
            screen = std::make_unique<TfrmECI020>();
            screen->findChild<QLineEdit *>(QStringLiteral("edtSeason"))->setText(season);
            screen->findChild<QLineEdit *>(QStringLiteral("edtReceiptNo"))->setText(QStringLiteral("0000000004"));
        } else if (program == QLatin1String("ECI030")) {
            screen = std::make_unique<TfrmECI030>();
        } else if (program == QLatin1String("ECI060")) {
            screen = std::make_unique<TfrmECI060>();
        } else if (program == QLatin1String("ECI070")) {
            screen = std::make_unique<TfrmECI070>();
        } else {
            screen = std::make_unique<TfrmECI080>();
            screen->findChild<QLineEdit *>(QStringLiteral("edtEventNo"))->setText(QStringLiteral("4400000001"));
        }
        QVERIFY(screen->bbtSearchClick());
        DataGrid *grid = screen->rgrGrid();
        const int temp = grid->columnCount() - 1;
        QVERIFY(grid->rowCount() > 0);
        QCOMPARE(grid->cell(0, temp), QStringLiteral("Y")); // read from the database, not the blank new row
        for (int r = 0; r < grid->rowCount(); ++r) {
            QVERIFY(grid->setCurrentRow(r));
            QVERIFY2(screen->CheckRow(), qPrintable(QStringLiteral("row %1: %2").arg(r).arg(presenter->lastText())));
        }
    }
};

QTEST_MAIN(TestSchoolDemo)
#include "tst_school_demo.moc"
