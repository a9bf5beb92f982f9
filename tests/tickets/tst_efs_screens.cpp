/*
 * Exercises the ticket-sales screens against the small tickets fixture, in most cases once per
 * database engine. A case builds a fresh TestDatabase, loads the fixture and installs it as the
 * data module's connection before the screen is constructed. It then sets the period and other
 * inputs, presses a screen button and compares the result set column by column through columnOf,
 * or checks the report window, viewer or values the button produced. Cases with a PresenterGuard
 * record any message in a ScriptedPresenter instead of showing it.
 */
#include "DataGrid.h"
#include "DateEdit.h"
#include "EFH030.h"
#include "EFR040.h"
#include "EFR041.h"
#include "EFS010.h"
#include "EFS020.h"
#include "EFS030.h"
#include "EFS040.h"
#include "EFS050.h"
#include "EFS060.h"
#include "EFS070.h"
#include "ReportViewer.h"
#include "TicketsFixture.h"
#include "ZZC000.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Korean expectations such as the total label "총    계" go through this so the comparison sees the
// UTF-8 text.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// The screen must have both DateEdit children under these names; a call on any period screen here
// sets both before searching.
void setPeriod(QWidget &screen, const QDate &from, const QDate &to)
{
    screen.findChild<DateEdit *>(QStringLiteral("dtpFrom"))->setDate(from);
    screen.findChild<DateEdit *>(QStringLiteral("dtpTo"))->setDate(to);
}

// Works on a copy because remove() edits in place; "2,935,000" gives 2935000, and an empty or
// non-numeric cell gives 0 from toLongLong.
qint64 amount(const QString &text)
{
    return QString(text).remove(u',').toLongLong();
}

// Column values of the screen's result, in row order.
QStringList columnOf(const TfrmZZS020 &screen, const QString &field)
{
    // Reads through cdsQuery(), the row set behind the screen's grid, so the values are as
    // formatted there, for example "60,000".
    QStringList values;
    for (int r = 0; r < screen.cdsQuery().rowCount(); ++r)
        values << screen.cdsQuery().text(r, field);
    return values;
}
} // namespace

// The ticket-sales screens on a small fixture of three sales days.
class TestEfsScreens : public QObject
{
    Q_OBJECT
    const QDate m_first {2026, 12, 1};
    // Together with m_first, these bound the fixture's three sales days, both ends included.
    const QDate m_last {2026, 12, 3};

private slots:
    // sourcePath of an empty name is the source tree's root; the trailing slash lets names
    // appended to ExeDir land inside it.
    void initTestCase() { Login::ExeDir = sourcePath(QString()) + QLatin1Char('/'); }

    // One row per engine; a row for an engine with no server ends at the QFETCH of "engine".
    void efs010DaysAndTotal_data() { addEngineRows(); }
    void efs010DaysAndTotal()
    {
        // Fetched first so that the redefined QFETCH returns before any database is touched on an
        // unavailable engine.
        QFETCH(QString, engine);
        TestDatabase db(engine);
        loadTicketsFixture(db);
        // Attached before the screen is built, as the screens under test expect to find the
        // connection.
        db.attachToDataModule();
        // Messages go to the scripted presenter for the rest of the case, and questions are
        // answered yes.
        PresenterGuard presenter;
        TfrmEFS010 screen;
        setPeriod(screen, m_first, m_last);
        QVERIFY(screen.bbtSearchClick());
        // Three day rows then the total row; LVL 0 marks a day and 1 the total.
        QCOMPARE(columnOf(screen, QStringLiteral("SALE_DATE")),
                 (QStringList {"2026-12-01", "2026-12-02", "2026-12-03", s("총    계")}));
        QCOMPARE(columnOf(screen, QStringLiteral("LVL")), (QStringList {"0", "0", "0", "1"}));
        // The counters by the POS digit, the places by their type.
        QCOMPARE(columnOf(screen, QStringLiteral("HOL_REN_AMT01")), (QStringList {"60,000", "0", "2,700,000", "2,760,000"}));
        QCOMPARE(columnOf(screen, QStringLiteral("GAR_REN_QTY01")), (QStringList {"1", "0", "0", "1"}));
        QCOMPARE(columnOf(screen, QStringLiteral("GAR_CLOTHREN_AMT")), (QStringList {"25,000", "0", "0", "25,000"}));
        QCOMPARE(columnOf(screen, QStringLiteral("HOL_CLOTHREN_AMT")), (QStringList {"0", "75,000", "0", "75,000"}));
        QCOMPARE(columnOf(screen, QStringLiteral("SURI_AMT")), (QStringList {"0", "15,000", "0", "15,000"}));
        QCOMPARE(columnOf(screen, QStringLiteral("YUA_QTY")), (QStringList {"0", "0", "2", "2"}));
        // The total row is the sum of the day rows, column by column; the lift
        // tickets (5001) are not the rental side's.
        const RowSet &rows = screen.cdsQuery();
        // Only quantity and amount columns are summed; e.g. HOL_REN_AMT01 gives 60,000 + 0 +
        // 2,700,000 = 2,760,000 in row 3.
        for (const QString &field : rows.fields()) {
            if (!field.contains(QLatin1String("_QTY")) && !field.contains(QLatin1String("_AMT")))
                continue;
            qint64 days = 0;
            for (int r = 0; r < 3; ++r)
                days += amount(rows.text(r, field));
            QCOMPARE(amount(rows.text(3, field)), days);
        }
        // The grand figures over every counter and place on the rental side.
        QCOMPARE(rows.text(3, QStringLiteral("TOT_AMT")), QStringLiteral("2,935,000"));
        QCOMPARE(rows.text(3, QStringLiteral("TOT_QTY")), QStringLiteral("110"));
        // The grid shows the same total label as the row set behind it.
        QCOMPARE(screen.rgrGrid()->cell(3, QStringLiteral("SALE_DATE")), s("총    계"));
    }

    void efs020ClassesPerDay_data() { addEngineRows(); }
    void efs020ClassesPerDay()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        loadTicketsFixture(db);
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEFS020 screen;
        setPeriod(screen, m_first, m_last);
        // Typing the place code fills the name label beside it without a search.
        screen.findChild<QLineEdit *>(QStringLiteral("edt_Upjang_No"))->setText(QStringLiteral("5001"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("wlb_Upjang_No"))->text(), s("리프트 매표소"));
        QVERIFY(screen.bbtSearchClick());
        // Two class rows per day, a day subtotal (LVL 1) and the grand total (LVL 2); the third
        // day has no sales at this place.
        QCOMPARE(columnOf(screen, QStringLiteral("SALE_DATE")),
                 (QStringList {"2026-12-01", "2026-12-01", s("일    계"), "2026-12-02", "2026-12-02", s("일    계"),
                               s("총    계")}));
        QCOMPARE(columnOf(screen, QStringLiteral("DAESO_NAME")),
                 (QStringList {s("대    인"), s("소    인"), "", s("대    인"), s("소    인"), "", ""}));
        QCOMPARE(columnOf(screen, QStringLiteral("LVL")), (QStringList {"0", "0", "1", "0", "0", "1", "2"}));
        QCOMPARE(columnOf(screen, QStringLiteral("HWIWON_AMT")), (QStringList {"70,000", "0", "70,000", "0", "28,000", "28,000", "98,000"}));
        QCOMPARE(columnOf(screen, QStringLiteral("DANCHE_QTY")), (QStringList {"0", "5", "5", "0", "0", "0", "5"}));
        QCOMPARE(columnOf(screen, QStringLiteral("ILIL_AMT")), (QStringList {"45,000", "0", "45,000", "0", "0", "0", "45,000"}));
        // The federation's sale counts as general.
        QCOMPARE(columnOf(screen, QStringLiteral("ILBAN_AMT")), (QStringList {"150,000", "0", "150,000", "40,000", "0", "40,000", "190,000"}));
        const RowSet &rows = screen.cdsQuery();
        // Checked on every row, subtotals and total included: in row 6, 493,000 − 98,000 − 45,000
        // − DANCHE_AMT must equal 190,000, so the group amount there is 160,000.
        for (int r = 0; r < rows.rowCount(); ++r) {
            const qint64 general = amount(rows.text(r, QStringLiteral("TOT_AMT"))) - amount(rows.text(r, QStringLiteral("HWIWON_AMT")))
                                   - amount(rows.text(r, QStringLiteral("ILIL_AMT"))) - amount(rows.text(r, QStringLiteral("DANCHE_AMT")));
            QCOMPARE(amount(rows.text(r, QStringLiteral("ILBAN_AMT"))), general);
        }
        QCOMPARE(rows.text(6, QStringLiteral("TOT_AMT")), QStringLiteral("493,000"));
    }

    void efs030ResultAndViewerWindow_data() { addEngineRows(); }
    void efs030ResultAndViewerWindow()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        loadTicketsFixture(db);
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEFS030 screen;
        // The business place is preset to 5001 before anything is typed.
        QCOMPARE(screen.upjangCode(), QStringLiteral("5001"));
        setPeriod(screen, m_first, m_last);
        QVERIFY(screen.bbtSearchClick());
        // One row per discount rate sold, the night ticket at row 4 and the day ticket last.
        QCOMPARE(columnOf(screen, QStringLiteral("DC_RATE")), (QStringList {"0", "10", "20", "30", "0", "30"}));
        QCOMPARE(columnOf(screen, QStringLiteral("TI_NAME")).last(), s("주간권"));
        QCOMPARE(screen.cdsQuery().text(2, QStringLiteral("SO_AMT")), QStringLiteral("160,000"));
        QCOMPARE(screen.cdsQuery().text(4, QStringLiteral("TI_NAME")), s("야간권"));

        // Shown before the preview so the report window has a visible parent.
        screen.show();
        QVERIFY(screen.bbtPreviewClick());
        // The report window is found as a child of the screen but is a top-level window of its
        // own.
        auto *window = screen.findChild<TfrmEFH030 *>();
        QVERIFY(window);
        QVERIFY(window->isWindow());
        // The report gets from, to and place, the dates as yyyyMMdd.
        QCOMPARE(window->values(), (QStringList {"20261201", "20261203", "5001"}));
        QVERIFY2(window->viewer()->message().isEmpty(), qPrintable(window->viewer()->message()));
        QVERIFY(window->viewer()->pageCount() >= 1);
        // Every press gives a window of its own.
        QVERIFY(screen.bbtPrintClick());
        // The print press adds a second window rather than reusing the preview's.
        QCOMPARE(screen.findChildren<TfrmEFH030 *>().size(), 2);
    }

    // SQLite only, so there are no data rows and no engine to fetch.
    void efs040OpensMenuAndPosReports()
    {
        TestDatabase db(QStringLiteral("sqlite"));
        loadTicketsFixture(db);
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEFS040 screen;
        setPeriod(screen, m_first, m_last);
        screen.findChild<QLineEdit *>(QStringLiteral("edt_Upjang_No"))->setText(QStringLiteral("5003"));
        screen.show();
        screen.findChild<QPushButton *>(QStringLiteral("bbtMenu"))->click();
        screen.findChild<QPushButton *>(QStringLiteral("bbtPos"))->click();
        auto *menu = screen.findChild<TfrmEFR040 *>();
        auto *pos = screen.findChild<TfrmEFR041 *>();
        QVERIFY(menu && pos);
        // These reports take the place first, then the dates, unlike the EFH030 window.
        QCOMPARE(menu->values(), (QStringList {"5003", "20261201", "20261203"}));
        QCOMPARE(pos->values(), menu->values());
        QCOMPARE(menu->viewer()->design().title, s("메뉴별 매출현황"));
        // POS 01, 41 and 51 sold on one day each: three rows, three subtotals, the total.
        QCOMPARE(pos->viewer()->rowCount(0), 3 + 3 + 1);
    }

    // The gondola report covers the one chosen day.
    void efs050PassesTheChosenDayTwice()
    {
        // No fixture is needed: the values depend only on the chosen day, and the search's viewer
        // calls are counted, not their results.
        TestDatabase db(QStringLiteral("sqlite"));
        db.attachToDataModule();
        TfrmEFS050 screen;
        screen.findChild<DateEdit *>(QStringLiteral("dtpFrom"))->setDate(m_first);
        // The end date is hidden, so the from date is passed as both ends.
        QVERIFY(!screen.findChild<DateEdit *>(QStringLiteral("dtpTo"))->isVisibleTo(&screen));
        QCOMPARE(screen.reportValues(), (QStringList {"20261201", "20261201"}));
        QStringList calls;
        connect(screen.viewer(), &ReportViewer::called, this, [&calls](const QString &c) { calls << c; });
        QVERIFY(screen.bbtSearchClick());
        // The search makes three viewer calls, and the last one names the gondola design with both
        // values in "/rp" brackets.
        QCOMPARE(calls.size(), 3);
        QVERIFY2(calls.last().endsWith(s("곤도라발권및Gate통과현황.mrd /rp [20261201] [20261201]")), qPrintable(calls.last()));
    }

    // Each row names the radio button to choose, whether the VAT box is wanted, the design file
    // expected, how many report values it takes and whether the box shows for that kind.
    void efs060ChoosesTheDesign_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("valueCount");
        QTest::addColumn<bool>("vatShown");
        QTest::newRow("detail") << "rbtDetail" << false << s("영업장별고객구분별권종별판매집계.mrd") << 3 << true;
        QTest::newRow("detail without VAT") << "rbtDetail" << true << s("영업장별고객구분별권종별판매집계(VAT별도).mrd") << 4 << true;
        QTest::newRow("by ticket kind") << "rbtTicket" << true << s("영업장별권종별판매집계.mrd") << 3 << false;
        QTest::newRow("by customer class") << "rbtCustomer" << true << s("영업장별고객구분별판매집계.mrd") << 3 << false;
    }
    void efs060ChoosesTheDesign()
    {
        QFETCH(QString, kind);
        QFETCH(bool, vat);
        QFETCH(QString, file);
        QFETCH(int, valueCount);
        QFETCH(bool, vatShown);
        TestDatabase db(QStringLiteral("sqlite"));
        loadTicketsFixture(db);
        db.attachToDataModule();
        TfrmEFS060 screen;
        setPeriod(screen, m_first, m_last);
        screen.findChild<QLineEdit *>(QStringLiteral("edt_Upjang_No"))->setText(QStringLiteral("5001"));
        auto *box = screen.findChild<QCheckBox *>(QStringLiteral("chkVat"));
        // Ticked first, then the kind: a kind without the box clears it.
        box->setChecked(vat);
        screen.findChild<QRadioButton *>(kind)->setChecked(true);
        // Only where the box stays visible is the wish set again, so a kind that hides the box
        // leaves it as that kind made it, and its design has no VAT variant.
        if (vatShown)
            box->setChecked(vat);
        QCOMPARE(box->isVisibleTo(&screen), vatShown);
        QCOMPARE(screen.reportFile(), file);
        const QStringList values = screen.reportValues();
        QCOMPARE(values.size(), valueCount);
        // The first three values are from, to and place for every design; only the detail without
        // VAT adds a fourth.
        QCOMPARE(values.mid(0, 3), (QStringList {"20261201", "20261203", "5001"}));
        if (valueCount == 4)
            QCOMPARE(values.at(3), s(" VAT별도"));
        QVERIFY(screen.bbtSearchClick());
        QVERIFY2(screen.viewer()->message().isEmpty(), qPrintable(screen.viewer()->message()));
        QVERIFY(screen.viewer()->pageCount() >= 1);
    }

    // Rows are built by hand, with the engine as a column and the tag prefixed by its name, so
    // that names stay unique across engines.
    void efs070Filters_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("memGubun");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("bills"); // POS_NO/BILL_NO of the rows, in order
        for (const QString &e : testEngines()) {
            const QString tag = e + QLatin1Char(' ');
            // Blank in all three combos means no filter; the same POS/bill pair can appear twice,
            // as 01/000001 does at first and fifth.
            QTest::newRow(qPrintable(tag + "all blank")) << e << "" << "" << ""
                << QStringList {"01/000001", "01/000002", "02/000003", "02/000004", "01/000001", "01/000002"};
            QTest::newRow(qPrintable(tag + "members")) << e << s("회원") << "" << "" << QStringList {"01/000001", "01/000002"};
            QTest::newRow(qPrintable(tag + "groups")) << e << s("단체") << "" << "" << QStringList {"01/000002"};
            QTest::newRow(qPrintable(tag + "general")) << e << s("일반") << "" << "" << QStringList {"02/000003", "02/000004"};
            QTest::newRow(qPrintable(tag + "night tickets")) << e << "" << s("야간권") << "" << QStringList {"01/000001"};
            QTest::newRow(qPrintable(tag + "rate 30")) << e << "" << "" << "30" << QStringList {"01/000001", "01/000002"};
            // Filters combine: member class, ticket kind and rate must all match.
            QTest::newRow(qPrintable(tag + "members at 30 by day")) << e << s("회원") << s("주간권") << "30"
                << QStringList {"01/000001", "01/000002"};
        }
    }
    void efs070Filters()
    {
        QFETCH(QString, engine);
        QFETCH(QString, memGubun);
        QFETCH(QString, ticket);
        QFETCH(QString, rate);
        QFETCH(QStringList, bills);
        TestDatabase db(engine);
        loadTicketsFixture(db);
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEFS070 screen;
        screen.findChild<QLineEdit *>(QStringLiteral("edt_Upjang_No"))->setText(QStringLiteral("5001"));
        setPeriod(screen, m_first, m_last);
        screen.show();
        // Selects the entry whose text matches exactly, the blank first entry for an empty text; a
        // missing text records the failure with that text as its message.
        auto pick = [&screen](const char *name, const QString &text) {
            auto *c = screen.findChild<QComboBox *>(QString::fromLatin1(name));
            const int i = c->findText(text);
            QVERIFY2(i >= 0, qPrintable(text));
            c->setCurrentIndex(i);
        };
        pick("cboMemGubun", memGubun);
        pick("cboTicket", ticket);
        pick("cboDcRate", rate);
        QVERIFY(screen.bbtSearchClick());
        QStringList got;
        // Each row as POS_NO/BILL_NO, compared in order with the expected list.
        for (int r = 0; r < screen.cdsQuery().rowCount(); ++r)
            got << screen.cdsQuery().text(r, QStringLiteral("POS_NO")) + u'/' + screen.cdsQuery().text(r, QStringLiteral("BILL_NO"));
        QCOMPARE(got, bills);
        // A search with any filter shows no message.
        QVERIFY(presenter->messages.isEmpty());
    }

    void efs070DetailClassesAndLists_data() { addEngineRows(); }
    void efs070DetailClassesAndLists()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        loadTicketsFixture(db);
        db.attachToDataModule();
        PresenterGuard presenter;
        TfrmEFS070 screen;
        // This screen's preset place is 5003, not the 5001 of EFS030.
        QCOMPARE(screen.upjangCode(), QStringLiteral("5003"));
        setPeriod(screen, m_first, m_last);
        screen.show();
        // The texts of a combo's entries, the blank first entry included.
        auto items = [&screen](const char *name) {
            auto *c = screen.findChild<QComboBox *>(QString::fromLatin1(name));
            QStringList l;
            for (int i = 0; i < c->count(); ++i)
                l << c->itemText(i);
            return l;
        };
        // Only the kinds marked for this list.
        QCOMPARE(items("cboTicket"), (QStringList {"", s("주간권"), s("야간권")}));
        // At place 5003 over the whole period only the 0 and 10 rates were sold.
        QCOMPARE(items("cboDcRate"), (QStringList {"", "0", "10"}));
        // The rates follow the business place as well as the period.
        screen.findChild<QLineEdit *>(QStringLiteral("edt_Upjang_No"))->setText(QStringLiteral("5001"));
        QCOMPARE(items("cboDcRate"), (QStringList {"", "0", "10", "20", "30"}));
        // With the period starting on the second day, place 5001 sold only at 0 and 30.
        screen.findChild<DateEdit *>(QStringLiteral("dtpFrom"))->setDate(QDate(2026, 12, 2));
        QCOMPARE(items("cboDcRate"), (QStringList {"", "0", "30"}));
        // The full period is restored before the search.
        setPeriod(screen, m_first, m_last);

        QVERIFY(screen.bbtSearchClick());
        // The finer class beside the coarse one: 캠프 falls under 단체 and 기타 under 일반.
        QCOMPARE(columnOf(screen, QStringLiteral("MEM_GUBUN2")),
                 (QStringList {s("회원"), s("캠프"), s("기타"), s("기타"), s("연합회"), s("회원")}));
        QCOMPARE(columnOf(screen, QStringLiteral("MEM_GUBUN1")),
                 (QStringList {s("회원"), s("단체"), s("일반"), s("일반"), s("연합회"), s("회원")}));
        QCOMPARE(columnOf(screen, QStringLiteral("DAESO")),
                 (QStringList {s("대인"), s("소인"), s("대인"), s("대인"), s("대인"), s("소인")}));
        QCOMPARE(columnOf(screen, QStringLiteral("MEMBER_NAME")).first(), s("김철수"));
        QCOMPARE(columnOf(screen, QStringLiteral("UPJANG_NAME")).first(), s("리프트 매표소"));

        // The print window gets place 5001, the one typed earlier, not the preset 5003.
        QVERIFY(screen.bbtPrintClick());
        auto *window = screen.findChild<TfrmEFH030 *>();
        QVERIFY(window);
        QCOMPARE(window->values(), (QStringList {"20261201", "20261203", "5001"}));
    }
};

// Runs each private slot in turn, feeding rows from its _data slot; the moc include is needed
// because the Q_OBJECT class sits in this .cpp.
QTEST_MAIN(TestEfsScreens)
#include "tst_efs_screens.moc"
