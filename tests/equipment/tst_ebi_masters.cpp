/*
 * Drives the three equipment master screens against a test database built from the shared script
 * plus each test's own code rows: the run-day screen, the piece screen with its size-group and
 * purchase-date checks, and the boots stock screen with its duplicate-size check. Each test builds
 * a screen, sets its widgets by object name and calls its button handlers in a user's order:
 * search, then add or pick a row, then save. Results are checked twice, in the grid and by
 * querying the tables directly, and the messages the screen showed are read back through the
 * presenter guard and compared exactly.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EBI010.h"
#include "EBI020.h"
#include "EBI030.h"
#include "EquipmentFixture.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QDateEdit>
#include <QScopeGuard>
#include <QTest>

using namespace EquipmentFixture;

// The three equipment master screens: run days, pieces with their size groups,
// boots base stock.
class TestEquipmentMasters : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine, const QString &codes)
    {
        // The test's code inserts are appended after the common script, so they run in the same
        // pass and can rely on what the script has already created.
        return openAttached(engine, script() + codes);
    }

private slots:
    // Runs once before every test function, so the employee number and address hold for all data
    // rows of the case.
    void initTestCase()
    {
        Login::EmpNo = QStringLiteral("20040001");
        Login::LocalIP = QStringLiteral("10.0.0.1");
    }

    // The first search of a day creates its rows, the next ones only read them.
    void runDayCreatedOnce_data() { addEngineRows(); }
    void runDayCreatedOnce()
    {
        QFETCH(QString, engine);
        // Both run states are given code rows, Y and S, so the run-state combo can later be set to
        // S.
        auto db = open(engine, QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0008', 'Y', '운행');"
                                              "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0008', 'S', '운휴');"));
        // Count the creations by wrapping the server's procedure.
        const ProcDef original = *ProcCatalog::instance().find(QStringLiteral("PR_EBI010_01"));
        // The guard adds the original definition back when the function returns, including the
        // early return of a failed QCOMPARE, so later tests see the procedure without the counting
        // wrapper.
        const auto restore = qScopeGuard([original] { ProcCatalog::instance().add(original); });
        int created = 0;
        ProcDef counting = original;
        // The counter is captured by reference and the original body by value, so the wrapper
        // counts each call and then still runs the real creation.
        counting.body = [&created, body = original.body](ProcContext &c) {
            ++created;
            body(c);
        };
        ProcCatalog::instance().add(counting);

        PresenterGuard presenter;
        TfrmEBI010 screen;
        screen.findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2004, 1, 5));
        // The first search of this date must run the creation procedure exactly once.
        QVERIFY(screen.bbtSearchClick());
        QCOMPARE(created, 1);
        DataGrid *grid = screen.rgrGrid();
        QCOMPARE(grid->rowCount(), 3);
        QStringList shown;
        for (int r = 0; r < grid->rowCount(); ++r)
            shown << grid->cell(r, 0) + QLatin1Char('/') + grid->cell(r, 1) + QLatin1Char('/') + grid->displayText(r, 2);
        // Sorted so that only the grid's content is compared, not its row order; each entry is
        // facility name, detail name and the shown run state.
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("리프트/곤돌라/운행"), QStringLiteral("코스/실버/운행"), QStringLiteral("코스/펭귄/운행")}));

        // A lift stopped for the day is saved and drawn red.
        int lift = -1;
        // Finds the gondola row by name instead of assuming its position in the grid.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cell(r, 1) == QStringLiteral("곤돌라"))
                lift = r;
        QVERIFY(grid->setCurrentRow(lift));
        screen.findChild<CodeCombo *>(QStringLiteral("cboRunGubun"))->setValue(QStringLiteral("S"));
        QVERIFY(screen.bbtSaveClick());
        // The saved row is found by its detail code L01, and the table must hold S after the save.
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT RUN_YN FROM EB010MS WHERE FAC_DETAIL_GUBUN = 'L01'")), QStringLiteral("S"));
        // (the current row is drawn in the base's colours)
        QVERIFY(grid->setCurrentRow(lift == 0 ? 1 : 0));
        // Row 0 or 1 is made current, whichever is not the lift, so the lift is drawn with its own
        // colours; then every other row must have red text exactly when its run-state cell is S.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (r != grid->currentRow())
                QCOMPARE(grid->cellStyle(r, 1).foreground == QColor(Qt::red), grid->cell(r, 2) == QLatin1String("S"));

        // Cancel and search again: the day already has rows, so the wrapped procedure is not
        // called a second time and the grid still shows three rows.
        QVERIFY(screen.bbtCancelClick());
        QVERIFY(screen.bbtSearchClick());
        QCOMPARE(created, 1);
        QCOMPARE(grid->rowCount(), 3);
        // Across the whole test only one message appeared, the save confirmation; the searches
        // showed none.
        QCOMPARE(presenter->texts(), QStringList{QStringLiteral("저장 하시겠습니까?")});
    }

    // Each data row sets a size and a purchase date; an empty message column means the save must
    // succeed.
    void pieceChecks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("buyDate");
        QTest::addColumn<QString>("message"); // empty: saved
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8();
            // The seeded size rows give a range of 140 to 180 under E0018 and 185 to 195 under
            // E0019; 190 lies outside the first range and is refused with the no-size-group
            // message, while 150 lies inside it.
            QTest::newRow((n + ": size outside every group").constData())
                << e << QStringLiteral("190") << QStringLiteral("20040229")
                << QStringLiteral("선택하신 지역,장비에 해당하는 사이즈그룹이 존재하지 않습니다\r\r공통코드를 확인 하십시요!");
            // 2003 is not a leap year, so 20030229 is refused; the 2004 row with the same day
            // saves.
            QTest::newRow((n + ": 29 February 2003").constData())
                << e << QStringLiteral("150") << QStringLiteral("20030229") << QStringLiteral("*구입일자을(를) 정확히 입력하십시오.");
            // An empty date gets the "enter first" message rather than the "enter correctly" one.
            QTest::newRow((n + ": no purchase date").constData())
                << e << QStringLiteral("150") << QString() << QStringLiteral("*구입일자을(를) 먼저 입력하십시오.");
            QTest::newRow((n + ": 29 February 2004").constData()) << e << QStringLiteral("150") << QStringLiteral("20040229") << QString();
        }
    }
    void pieceChecks()
    {
        QFETCH(QString, engine);
        QFETCH(QString, size);
        QFETCH(QString, buyDate);
        QFETCH(QString, message);
        auto db = open(engine, QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0017', 'M', '솔빛');"
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0009', 'CS', '카빙스키');"
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0010', '150', '150');"
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0010', '190', '190');"
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('E0018', '01', '성인', '140', '180');"
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('E0019', '01', '성인', '185', '195');"));
        db->exec(QStringLiteral("UPDATE EB020MS SET BUY_DATE = '20031201';"));
        PresenterGuard presenter;
        TfrmEBI020 screen;
        QVERIFY(screen.bbtSearchClick());
        QCOMPARE(screen.rgrGrid()->rowCount(), 4); // the fixture's carving skis of area M
        QVERIFY(screen.bbtAddClick());
        screen.findChild<CodeCombo *>(QStringLiteral("cboEquipSizeGubun"))->setValue(size);
        screen.findChild<MaskEdit *>(QStringLiteral("wmeBuyDate"))->setValue(buyDate);
        screen.findChild<QLineEdit *>(QStringLiteral("edtRemark"))->setText(QStringLiteral("신품"));
        // The save handler returns true only when it saved, so its result must match whether an
        // error message is expected.
        QCOMPARE(screen.bbtSaveClick(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(presenter->lastText(), message);
            // A refused save writes nothing: no row carries the remark typed in this test.
            QCOMPARE(scalar(db->session(), QStringLiteral("SELECT COUNT(*) FROM EB020MS WHERE REMARK = '신품'")), QStringLiteral("0"));
        } else {
            // The new piece gets number 00005, the next after the four fixture pieces, so number,
            // size and date concatenate as 00005 + 150 + 20040229.
            QCOMPARE(scalar(db->session(), QStringLiteral("SELECT EQUIP_NO || EQUIP_SIZE_GUBUN || BUY_DATE FROM EB020MS "
                                                          "WHERE REMARK = '신품'")),
                     QStringLiteral("0000515020040229"));
        }
    }

    void duplicateBootsSize_data() { addEngineRows(); }
    void duplicateBootsSize()
    {
        QFETCH(QString, engine);
        auto db = open(engine, QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0017', 'M', '솔빛');"
                                              "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0011', '250', '250');"
                                              "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0011', '255', '255');"));
        PresenterGuard presenter;
        TfrmEBI030 screen;
        auto *size = screen.findChild<CodeCombo *>(QStringLiteral("cboBootsSize"));
        auto *qty = screen.findChild<NumEdit *>(QStringLiteral("wneStockQty"));
        // The search has to run first so the screen holds a row to fill before a second one is
        // added.
        QVERIFY(screen.bbtSearchClick());
        size->setValue(QStringLiteral("250"));
        qty->setText(QStringLiteral("12"));
        QVERIFY(screen.bbtAddClick());
        size->setValue(QStringLiteral("250"));
        qty->setText(QStringLiteral("3"));
        // Two pending rows with the same size 250 are refused together: the table stays empty, so
        // even the first row was not written.
        QVERIFY(!screen.bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."));
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT COUNT(*) FROM EB030MS")), QStringLiteral("0"));

        // With the second row changed to 255 the sizes differ, and both rows are saved in one
        // click.
        size->setValue(QStringLiteral("255"));
        QVERIFY(screen.bbtSaveClick());
        QCOMPARE(scalar(db->session(), QStringLiteral("SELECT COUNT(*) FROM EB030MS")), QStringLiteral("2"));
        // Saved sizes are keys: not editable any more.
        QVERIFY(!size->isEnabled());
    }
};

// QTEST_MAIN creates a QApplication, which the screens' widgets need.
QTEST_MAIN(TestEquipmentMasters)
#include "tst_ebi_masters.moc"
