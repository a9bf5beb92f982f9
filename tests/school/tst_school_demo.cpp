/*
 * Checks, on each test engine's demo database, that the school screens find rows and accept each
 * of them, and that the reservation desk refuses a place in a full slot. Each test takes the
 * engine's shared TestDatabase from m_demo and attaches it to the data module before building a
 * screen. PresenterGuard supplies lastText, the last message a screen showed, for the failure text
 * and the expected refusal. A screen is then searched, its grid read, and rows checked or saved.
 * cleanupTestCase clears m_demo once every test function has run.
 */
#include "DataGrid.h"
#include "ECI010.h"
#include "ECI020.h"
#include "ECI030.h"
#include "ECI040.h"
#include "ECI050.h"
#include "ECI060.h"
#include "ECI070.h"
#include "ECI080.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "NumEdit.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <functional>

// The demo resort gives every ski school screen rows to show on the day the
// demo is loaded, and its rows pass the screens' own checks.
class TestSchoolDemo : public QObject
{
    Q_OBJECT

    DemoDatabases m_demo;

    // Returns a reference held by m_demo, so each test function of one engine works on the same
    // demo database until cleanupTestCase clears it.
    TestDatabase &demo(const QString &engine) { return m_demo.get(engine); }

private slots:
    void cleanupTestCase() { m_demo.clear(); }

    void everyScreenShowsRows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        // Seven programs per engine, each a row named like "engine ECI010"; ECI050 is absent here
        // because the reservation desk needs a date and has its own test below.
        for (const QString &e : testEngines())
            for (const char *p : {"ECI010", "ECI020", "ECI030", "ECI040", "ECI060", "ECI070", "ECI080"})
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
        // The highest SEASON_GUBUN stored in EC010MS, so ECI010 and ECI020 search the latest
        // season the demo holds.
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
        } else if (program == QLatin1String("ECI040")) {
            screen = std::make_unique<TfrmECI040>();
        } else if (program == QLatin1String("ECI060")) {
            screen = std::make_unique<TfrmECI060>();
        } else if (program == QLatin1String("ECI070")) {
            screen = std::make_unique<TfrmECI070>();
        } else {
            screen = std::make_unique<TfrmECI080>();
            screen->findChild<QLineEdit *>(QStringLiteral("edtEventNo"))->setText(QStringLiteral("4400000001"));
        }
        // Search must succeed before the grid is read; its last column is then checked on row 0.
        QVERIFY(screen->bbtSearchClick());
        DataGrid *grid = screen->rgrGrid();
        // Index of the last column, e.g. 2 for a grid of three columns.
        const int temp = grid->columnCount() - 1;
        QVERIFY(grid->rowCount() > 0);
        QCOMPARE(grid->cell(0, temp), QStringLiteral("Y")); // read from the database, not the blank new row
        // Each row is made current in turn because CheckRow checks the current row; on failure the
        // screen's last message is reported with the row index.
        for (int r = 0; r < grid->rowCount(); ++r) {
            QVERIFY(grid->setCurrentRow(r));
            QVERIFY2(screen->CheckRow(), qPrintable(QStringLiteral("row %1: %2").arg(r).arg(presenter->lastText())));
        }
    }

    // The reservation desk finds the demo's slots the day after tomorrow, one
    // of them full, and refuses one more place there.
    void reservationDeskShowsAFullSlot_data() { addEngineRows(); }
    void reservationDeskShowsAFullSlot()
    {
        QFETCH(QString, engine);
        TestDatabase &db = demo(engine);
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmECI050 desk;
        desk.findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate::currentDate().addDays(2));
        QVERIFY(desk.bbtSearchClick());
        // Stays -1 if no row has its booked count equal to its capacity; if several do, the last
        // one is taken.
        int full = -1;
        for (int r = 0; r < desk.rgrGrid()->rowCount(); ++r)
            if (desk.rgrGrid()->cell(r, QStringLiteral("YAEYAK_CNT")) == desk.rgrGrid()->cell(r, QStringLiteral("YAEYAK_ABILITY_CNT")))
                full = r;
        QVERIFY(full >= 0);
        QVERIFY(desk.rgrGrid()->setCurrentRow(full));
        auto *empNo = desk.findChild<QLineEdit *>(QStringLiteral("edtEmpNo"));
        empNo->setText(QStringLiteral("20050007"));
        // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to run the
        // desk's handling of a typed employee number.
        Q_EMIT empNo->textEdited(empNo->text());
        desk.findChild<NumEdit *>(QStringLiteral("wneLectureCnt"))->setValue(1);
        QVERIFY(!desk.bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("예약가능 인원을 초과했습니다. 현재 가능한 강습인원은 [0 명]입니다"));
    }
};

// QTEST_MAIN, not the GUI-less form, because the screens are widgets.
QTEST_MAIN(TestSchoolDemo)
#include "tst_school_demo.moc"
