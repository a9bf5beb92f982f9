/*
 * Checks the eight report screens against the storage fixture on each engine: the printed text and
 * spreadsheet export of every report, the subtotal rows and footers of the four summary reports,
 * the daily report's optional filters, the storage list's name search with its detail panel, and
 * the condition checks that refuse a search. Screens are created by program code through screenOf
 * and given the fixture's conditions by openScreen, then driven through their search, print,
 * export and cancel handlers. Printed output is written to a PDF in a temporary directory and its
 * text compared with expected fragments; the export is read back as rows of cells, and shown
 * messages are read through the presenter guard.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EBS060.h"
#include "EBS070.h"
#include "EBS080.h"
#include "EBS090.h"
#include "EBS100.h"
#include "EBS110.h"
#include "EBS120.h"
#include "EBS130.h"
#include "MaskEdit.h"
#include "Report.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "tst_storage_fixture.h"
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The eight rental and storage report screens on the small resort: their
// conditions, footers and subtotal rows, and what they print and export.
namespace {

// Any code other than the first seven, including a misspelt one, yields the EBS130 screen, so
// callers must pass one of the eight codes exactly.
std::unique_ptr<TfrmEBS000> screenOf(const QString &program)
{
    if (program == QLatin1String("EBS060"))
        return std::make_unique<TfrmEBS060>();
    if (program == QLatin1String("EBS070"))
        return std::make_unique<TfrmEBS070>();
    if (program == QLatin1String("EBS080"))
        return std::make_unique<TfrmEBS080>();
    if (program == QLatin1String("EBS090"))
        return std::make_unique<TfrmEBS090>();
    if (program == QLatin1String("EBS100"))
        return std::make_unique<TfrmEBS100>();
    if (program == QLatin1String("EBS110"))
        return std::make_unique<TfrmEBS110>();
    if (program == QLatin1String("EBS120"))
        return std::make_unique<TfrmEBS120>();
    return std::make_unique<TfrmEBS130>();
}

// The screen with the fixture's conditions: area 1, the first day of 2004 (the
// 9th for the overdue list), season 04, open periods.
std::unique_ptr<TfrmEBS000> openScreen(const QString &program)
{
    auto screen = screenOf(program);
    screen->findChild<CodeCombo *>(QStringLiteral("cboArea"))->setValue(QStringLiteral("1"));
    // findChild returns null for a screen without that widget, so only reports that have a date or
    // season field get one set.
    if (auto *date = screen->findChild<QDateEdit *>(QStringLiteral("dtpDate")))
        date->setDate(program == QLatin1String("EBS110") ? QDate(2004, 1, 9) : QDate(2004, 1, 1));
    if (auto *season = screen->findChild<QLineEdit *>(QStringLiteral("edtSeason")))
        season->setText(QStringLiteral("04"));
    return screen;
}

// Returns the index of the hidden subtotal-level field, or -1 if the grid has none; summaries
// takes the column just before it as the count column.
int levelColumn(const DataGrid *grid)
{
    return grid->columnOfField(QStringLiteral("EQUIP_GUBUN_INDEX"));
}

} // namespace

class TestEbsReports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Stops the whole case up front when pdftotext is not on the path, since the print checks
        // need it.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) is needed");
    }

    // Each report prints its title, condition lines and summary, and exports
    // the shown columns to a sheet that xlrd reads back.
    void printAndExport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("titles");
        // Per program: texts that must appear anywhere in the printed PDF, and the exact header
        // row of the exported sheet in column order.
        const struct
        {
            const char *program;
            QStringList printed;
            // The leading space in two titles of EBS060 and EBS070 is part of the expected header,
            // since the comparison is exact.
            QStringList titles;
        } cases[] = {
            {"EBS060",
             {"일일 장비대여 현황", "*대여일자: 2004-01-01", "*지역구분: 본관   *상태구분: [전체]   *권종구분: [전체]", "방인딩",
              "연일대여", "건수: 3", "EBP060"},
             {"대여번호", "순번", "대여상태", "장비구분", "장비번호", "대여자명", "연락처", "신장", "체중", "신발규격", "바인딩강도", "권종",
              " 연일대여 시작일자", " 연일대여 끝일자"}},
            {"EBS070", {"연일장비 대여 현황", "*지역구분: 본관", "최넷", "건수: 1", "EBP070"},
             {"장비구분", "장비번호", "장비사이즈", "대여번호", "대여자명", "연락처", "권종", " 연일대여 시작일자", " 연일대여 끝일자",
              "취급자", "보관내용구분", "보관함번호"}},
            {"EBS080", {"시간대별 장비대여 현황", "*대여일자: 2004-01-01", "*지역구분: 본관", "09:00 - 09:59", "EBP080"},
             {"시간대", "장비구분", "대여현황"}},
            {"EBS090", {"기간별 장비대여 현황", "*대여일자: [전체]  ∼  [전체]", "*지역구분: 본관", "2004-01-02", "EBP090"},
             {"대여일자", "장비구분", "대여현황"}},
            {"EBS100",
             {"장비보관 현황", "*시즌: 2004-2005 시즌   지역구분: 본관", "보관상태: [전체]   보관구분: [전체]",
              "장비구분: [전체]   장비명구분: [전체]   보관자명: [전체]", "길영희", "건수: 4", "EBP100"},
             {"보관번호", "보관상태", "보관구분", "장비구분", "장비명구분", "회원번호", "보관자명", "보관함번호"}},
            {"EBS110", {"미출고 장비보관 현황", "*기준일자: 2004-01-09", "*지역구분: 본관", "지난철", "건수: 2", "EBP110"},
             {"보관번호", "회원번호", "보관자명", "보관함번호", "보관구분", "장비구분", "장비명", "장비명기타", "고유번호", "폴 유무",
              "폴명", "입고일", "출고일", "연락처(핸드폰)"}},
            {"EBS120", {"보관 종류별 현황", "*시즌: 2004-2005 시즌", "지역구분: 본관", "입고일자: [전체]  ∼  [전체]", "EBP120"},
             {"보관구분", "장비구분", "보관현황"}},
            {"EBS130", {"지역별 보관 현황", "*시즌: 2004-2005 시즌", "서울 강남구 일반스키 1\n 스노보드 1", "부산 해운대구", "EBP130"},
             {"지역", "장비구분", "보관현황"}},
        };
        // Every one of the eight cases runs once per engine.
        for (const QString &e : testEngines())
            for (const auto &c : cases)
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QLatin1String(c.program)))
                    << e << QString::fromLatin1(c.program) << c.printed << c.titles;
    }
    void printAndExport()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, titles);
        // A fresh database per data row, loaded with the fixture before it is attached, so each
        // report starts from the same rows.
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        db.attachToDataModule();
        PresenterGuard presenter;
        // The temporary directory and the PDF and sheet written into it are removed when the test
        // function ends.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        auto screen = openScreen(program);
        QVERIFY(screen->bbtSearchClick());
        // A successful search must show no message at all, not even the empty-result notice.
        QVERIFY(presenter->messages.isEmpty());
        QVERIFY(printToPdf(pdf, [&] { return screen->bbtPrintClick(); }));

        const QString text = readPdfText(pdf);
        // The result lists the expected fragments that were not found; it must be empty and
        // doubles as the failure message.
        const QString missing = missingTexts(text, printed);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // A report with a total must print it after the 합계 label with only whitespace between; the
        // word boundary stops a total of 3 from matching a printed 30.
        if (!screen->total().isEmpty())
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("합계\\s+") + screen->total() + QStringLiteral("\\b"))),
                     qPrintable(text));

        QString error;
        // The export handler runs inside exportAndReadBack, which writes to the given path and
        // returns the sheet as an array of rows; any read error is reported through the last
        // argument.
        const QJsonArray sheet =
            exportAndReadBack(*presenter, dir.filePath(QStringLiteral("report.xls")), [&] { return screen->ExportToExcel(); }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Three rows come before the data, so a grid of 4 rows gives a sheet of 7: the first holds
        // the window title in its first cell and the third the column titles.
        QCOMPARE(sheet.size(), 3 + screen->rgrGrid()->rowCount());
        QCOMPARE(sheet.at(0).toArray().at(0).toString(), screen->windowTitle());
        const QStringList sheetTitles = sheetRow(sheet, 2);
        QCOMPARE(sheetTitles, titles);
    }

    // Summary reports: a subtotal row per first key drawn yellow, the total of
    // the separate statement in the count column's footer, equal to the sum of
    // the subtotals, and the caption in the first footer.
    void summaries_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("subtotals");
        for (const QString &e : testEngines()) {
            const QByteArray p = e.toUtf8() + ": ";
            // Captions differ in their inner spacing per report and are compared exactly; the
            // total is the footer text and the last value is the expected number of subtotal rows.
            QTest::newRow(p + "EBS080 by hour") << e << "EBS080" << "총    계" << "3" << 2;
            QTest::newRow(p + "EBS090 every date, both bounds open") << e << "EBS090" << "총  계" << "5" << 2;
            QTest::newRow(p + "EBS120 by storage kind") << e << "EBS120" << "총  계" << "4" << 2;
            QTest::newRow(p + "EBS130 without the item that has no zip code") << e << "EBS130" << "총  계" << "3" << 2;
        }
    }
    void summaries()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QString, caption);
        QFETCH(QString, total);
        QFETCH(int, subtotals);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto screen = openScreen(program);
        QVERIFY(screen->bbtSearchClick());
        DataGrid *grid = screen->rgrGrid();
        // The count column is taken to sit just before the hidden level column: a level column of
        // 3 gives count column 2.
        const int level = levelColumn(grid);
        const int count = level - 1;
        // level > 0 also fails when the field is missing (-1), which would otherwise make the
        // count column -2.
        QVERIFY(level > 0 && !grid->isColumnVisible(level));
        QCOMPARE(grid->footerText(0), caption);
        QCOMPARE(grid->footerText(count), total);
        qlonglong sum = 0;
        int found = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            // A level value of 1 marks a subtotal row; every other row must have no yellow
            // background in column 1.
            const bool subtotal = grid->cell(r, level) == QLatin1String("1");
            QCOMPARE(grid->cellStyle(r, 1).background == QColor(Qt::yellow), subtotal);
            if (subtotal) {
                ++found;
                // Only subtotal rows are summed, so detail rows do not count twice.
                sum += grid->cell(r, count).toLongLong();
                QCOMPARE(grid->cell(r, 1), QStringLiteral("소계"));
                QCOMPARE(grid->cellStyle(r, 1).foreground, QColor(Qt::black));
            }
        }
        QCOMPARE(found, subtotals);
        // The subtotals must add up to the footer's total, e.g. two subtotals summing to the
        // footer's 3 for EBS080.
        QCOMPARE(QString::number(sum), total);

        // Cancel empties the result; the footers go back to 0 but the caption stays.
        QVERIFY(screen->bbtCancelClick());
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(grid->footerText(0), caption);
        // After cancel the count footer reads 0, not empty.
        QCOMPARE(grid->footerText(count), QStringLiteral("0"));
    }

    // "[전체]" adds no condition; a chosen state or ticket kind does.
    void dailyFilters_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("names");
        // An empty state or kind leaves that combo at its default, which is the [전체] choice the
        // test name refers to.
        QTest::newRow("both [전체]") << "" << "" << QStringList{"김하나", "이두리", "박세찬"};
        QTest::newRow("returned only") << "R" << "" << QStringList{"이두리"};
        QTest::newRow("day rentals of the day ticket") << "D" << "01" << QStringList{"김하나", "박세찬"};
        // Kind 03 is added as a code only in this test, so it can be chosen while no rental uses
        // it.
        QTest::newRow("a ticket kind nobody rented on") << "" << "03" << QStringList{};
    }
    void dailyFilters()
    {
        QFETCH(QString, state);
        QFETCH(QString, kind);
        QFETCH(QStringList, names);
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kFixture) + QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('I0005', '03', '종일권');"));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto screen = openScreen(QStringLiteral("EBS060"));
        if (!state.isEmpty())
            screen->findChild<CodeCombo *>(QStringLiteral("cboRentStat"))->setValue(state);
        if (!kind.isEmpty())
            screen->findChild<CodeCombo *>(QStringLiteral("cboTicketKind"))->setValue(kind);
        QVERIFY(screen->bbtSearchClick());
        // The query carries a parameter only for a chosen condition, so leaving a combo at [전체]
        // adds no clause for it.
        QCOMPARE(screen->qryQuery().hasParam(QStringLiteral("RENT_STAT")), !state.isEmpty());
        QCOMPARE(screen->qryQuery().hasParam(QStringLiteral("TICKET_KIND")), !kind.isEmpty());
        QStringList got;
        for (int r = 0; r < screen->rgrGrid()->rowCount(); ++r)
            got << screen->rgrGrid()->cell(r, QStringLiteral("RENT_NAME"));
        // Names are compared as a list, so the grid's row order is part of the check.
        QCOMPARE(got, names);
        // Only an empty result shows the no-data message; a result with rows shows nothing.
        QCOMPARE(presenter->texts(), names.isEmpty() ? QStringList{QStringLiteral("조회할 내용이 없습니다.")} : QStringList{});
    }

    // A one-syllable fragment finds the owners that have it anywhere in their
    // name; the panel shows the current item's other details.
    void storedItemsByOwner_data() { addEngineRows(); }
    void storedItemsByOwner()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto screen = openScreen(QStringLiteral("EBS100"));
        // The one-syllable fragment must match names that have it at the start, in the middle or
        // at the end, as the three expected owners show.
        screen->findChild<QLineEdit *>(QStringLiteral("edtKeepName"))->setText(QStringLiteral("길"));
        QVERIFY(screen->bbtSearchClick());
        DataGrid *grid = screen->rgrGrid();
        QStringList owners;
        for (int r = 0; r < grid->rowCount(); ++r)
            owners << grid->cell(r, QStringLiteral("KEEP_NAME"));
        QCOMPARE(owners, (QStringList{QStringLiteral("홍길동"), QStringLiteral("김순길"), QStringLiteral("길영희")}));
        // Each detail label is found by lblInfo_ followed by its field name.
        auto info = [&](const char *field) { return screen->findChild<QLabel *>(QStringLiteral("lblInfo_") + QLatin1String(field))->text(); };
        // Right after the search the panel shows the first row's details.
        QCOMPARE(info("NATIVE_NO"), QStringLiteral("SN1"));
        QCOMPARE(info("POELS_YN"), QStringLiteral("유"));
        QCOMPARE(info("IPGO_DATE"), QStringLiteral("2004-01-05"));
        QCOMPARE(info("ZIP_CODE"), QStringLiteral("135-080"));
        // Changing the current row must refresh the panel with the second owner's details.
        grid->setCurrentRow(1);
        QCOMPARE(info("NATIVE_NO"), QStringLiteral("SN2"));
        QCOMPARE(info("CHULGO_DATE"), QStringLiteral("2004-01-13"));
    }

    // Conditions that stop the search with their message and the focus on them.
    void conditionChecks_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Month 13 makes the upper bound no date.
        QTest::newRow("EBS090: a bound that is no date") << "EBS090" << "wmeDateTo" << "20041301" << "*대여일자을(를) 정확히 입력하십시오.";
        // The expected EBS120 message has no leading asterisk, unlike the others, and is compared
        // exactly.
        QTest::newRow("EBS120: 30 February") << "EBS120" << "wmeDateFrom" << "20040230" << "입고일자을(를) 정확히 입력하십시오.";
        QTest::newRow("EBS130: no season") << "EBS130" << "edtSeason" << "" << "*시즌을(를) 먼저 입력하십시오.";
        // 98 is a season that the code list has no entry for.
        QTest::newRow("EBS100: a season the code list does not know") << "EBS100" << "edtSeason" << "98" << "*시즌을(를) 정확히 입력하십시오.";
    }
    void conditionChecks()
    {
        QFETCH(QString, program);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kFixture));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto screen = openScreen(program);
        // The window is shown and made active so the focus check below means something, since
        // focus moves only within an active window.
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        auto *input = screen->findChild<QLineEdit *>(field);
        // qobject_cast returns null for a plain line edit, so MaskEdit fields take the raw value
        // through setValue and other fields take it as text.
        if (auto *mask = qobject_cast<MaskEdit *>(input))
            mask->setValue(value);
        else
            input->setText(value);
        // The refused search shows exactly one message, moves the focus to the offending field and
        // opens no data.
        QVERIFY(!screen->bbtSearchClick());
        QCOMPARE(presenter->texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), input);
        QVERIFY(!screen->isDataOpen());
    }
};

QTEST_MAIN(TestEbsReports)
#include "tst_ebs_reports.moc"
