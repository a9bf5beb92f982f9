/*
 * Tests the day list EES020 and the period list EES120 on each engine, against the patrol fixture
 * plus the accidents in kAccidents. It covers which rows a date range and a peak area list, how
 * each cell is shown, and what printing to PDF and exporting to a sheet produce. screenOf builds
 * either screen, sets its dates and peak combo, and returns it through the EES020 type, from which
 * EES120 derives. shownRows flattens the grid's displayed text so whole tables compare as string
 * lists. Each test opens its own attached database and holds a PresenterGuard so the messages
 * shown can be checked.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "EES020.h"
#include "EES120.h"
#include "PatrolFixture.h"
#include "Report.h"
#include "TestSupport.h"
#include <QDateEdit>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTest>

// The accident lists of a day and of a period: what each peak area and each
// range lists on both engines, the names of the codes, and what they print and
// export.
namespace {

// Code lists the fixture adds to the patrol fixture's, and five injured people
// over three days: 1 December three (peak areas P1, P2, P1), then one on each
// of the next two days. The second of the first day has no identity number, no
// time and a course the code list lacks.
const char *const kAccidents = R"sql(
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0029', '01', '맑음', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0029', '03', '눈', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0007', 'L1', '드래곤리프트', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0034', '01', '머리', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0035', '01', '무릎', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0036', '01', '골절', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0037', '01', '단독 넘어짐', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0047', '01', '썰매', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0050', '01', '평창병원', 1);
INSERT INTO EE010MS (TROB_DATE, TROB_NO, PEAK_GUBUN, IN_NAME, TROB_TIME, WEATHER_STAT_GUBUN, TEMPERATURE, TP_COURSE_GUBUN, TP_LIFT_GUBUN, IN_SEX, IN_AGE, IN_ID_NO, IN_POSITION_GUBUN, IN_DETAIL_GUBUN, IN_STAT_GUBUN, IN_CAUSE_GUBUN, EV_METHOD_GUBUN, TE_MEANS_GUBUN, TE_OBJECT_GUBUN)
  VALUES ('20261201', 1, 'P1', '김하린', '1040', '01', -3.5, 'C01', 'L1', '2', 46, '8001012234567', '01', '01', '01', '01', '01', '01', '01');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, PEAK_GUBUN, IN_NAME, TROB_TIME, TP_COURSE_GUBUN, IN_SEX, IN_AGE)
  VALUES ('20261201', 2, 'P2', '이도윤', NULL, 'C99', '1', 9);
INSERT INTO EE010MS (TROB_DATE, TROB_NO, PEAK_GUBUN, IN_NAME, TROB_TIME, WEATHER_STAT_GUBUN, TEMPERATURE, IN_SEX, IN_ID_NO)
  VALUES ('20261201', 3, 'P1', '박서연', '1305', '03', 0, '2', '8001011234567');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, PEAK_GUBUN, IN_NAME, TROB_TIME, IN_SEX) VALUES ('20261202', 1, 'P2', '최민준', '0915', '1');
INSERT INTO EE010MS (TROB_DATE, TROB_NO, PEAK_GUBUN, IN_NAME, TROB_TIME, IN_SEX) VALUES ('20261203', 1, 'P1', '정예린', '1530', '2');
)sql";

// The first day of the fixture's accidents; the cases give their dates as day offsets from it.
const QDate kFirst(2026, 12, 1);

// peak is a combo index: 0 for every area, then P1, P2 and P3. The day list has one QDateEdit and
// uses only from; the period list has two DateEdit fields whose names use a lower-case f and t.
std::unique_ptr<TfrmEES020> screenOf(const QString &program, const QDate &from, const QDate &to, int peak)
{
    std::unique_ptr<TfrmEES020> screen;
    if (program == QLatin1String("EES020")) {
        screen = std::make_unique<TfrmEES020>();
        screen->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(from);
    } else {
        screen = std::make_unique<TfrmEES120>();
        screen->findChild<DateEdit *>(QStringLiteral("dtpfromDate"))->setDate(from);
        screen->findChild<DateEdit *>(QStringLiteral("dtptoDate"))->setDate(to);
    }
    screen->findChild<CodeCombo *>(QStringLiteral("cboPeak"))->setCurrentIndex(peak);
    return screen;
}

// Each grid row becomes the displayed text of the chosen fields joined by "|", such as
// "date|number". An empty cell leaves an empty piece, so every row has the same number of
// separators.
QStringList shownRows(const DataGrid *grid, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields)
            cells << grid->displayText(r, grid->columnOfField(f));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestEesLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        // Each test gets its own database, seeded with the patrol fixture followed by this file's
        // accidents.
        return openAttached(engine, QString::fromUtf8(PatrolFixture::kScript) + QString::fromUtf8(kAccidents));
    }

private slots:
    void initTestCase()
    {
        // Stops the whole run early when the tool cannot be found; the message names the package
        // that provides it.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) is needed");
    }

    // "[전체]" lists every peak area, a chosen one only its own; a day or a
    // range without accidents says so.
    void whatIsListed_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("peak"); // 0 "[전체]", then P1, P2, P3
        QTest::addColumn<QStringList>("rows"); // [date|]number
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *what, const char *program, int fromDay, int toDay, int peak, const QStringList &rows) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(what)))
                    << e << QString::fromLatin1(program) << kFirst.addDays(fromDay) << kFirst.addDays(toDay) << peak << rows;
            };
            // Offset 0 has three accidents: numbers 1 and 3 in P1 and number 2 in P2.
            row("one day, every peak area", "EES020", 0, 0, 0, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            row("one day, PEAKI", "EES020", 0, 0, 1, {QStringLiteral("1"), QStringLiteral("3")});
            row("one day, PEAKII", "EES020", 0, 0, 2, {QStringLiteral("2")});
            // P3 has none that day, so the list is empty and the no-data message is expected.
            row("one day, an area without accidents", "EES020", 0, 0, 3, {});
            // Offset 5 is after the last accident.
            row("a day without accidents", "EES020", 5, 5, 0, {});
            // Both ends are inclusive: offsets 0 and 1 list the three accidents of the first day
            // and the one of the second, ordered by date and then number.
            row("period of two days", "EES120", 0, 1, 0,
                {QStringLiteral("2026-12-01|1"), QStringLiteral("2026-12-01|2"), QStringLiteral("2026-12-01|3"),
                 QStringLiteral("2026-12-02|1")});
            // Offsets 1 to 2 in P1 keep only the third day's accident, since the second day's is
            // in P2.
            row("period, PEAKI", "EES120", 1, 2, 1, {QStringLiteral("2026-12-03|1")});
            row("period of one day", "EES120", 2, 2, 0, {QStringLiteral("2026-12-03|1")});
            // A from date after the to date lists nothing and shows the no-data message.
            row("period backwards", "EES120", 2, 0, 0, {});
        }
    }
    void whatIsListed()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, peak);
        QFETCH(QStringList, rows);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(program, from, to, peak);
        // The day list is keyed by number alone; the period list puts the date first.
        QStringList fields{QStringLiteral("TROB_NO")};
        if (program == QLatin1String("EES120"))
            fields.prepend(QStringLiteral("TROB_DATE"));
        screen->bbtSearchClick();
        QCOMPARE(shownRows(screen->rgrGrid(), fields), rows);
        // Exactly one message, and only when nothing is listed.
        QCOMPARE(presenter->texts(), rows.isEmpty() ? QStringList{QStringLiteral("조회할 내용이 없습니다.")} : QStringList());
    }

    // Codes by name, the time with its colon, the identity number with its
    // dash; what is missing stays empty and a code the list lacks keeps its row.
    void rowContents_data() { addEngineRows(); }
    void rowContents()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(QStringLiteral("EES020"), kFirst, kFirst, 0);
        QVERIFY(screen->bbtSearchClick());
        QStringList fields;
        // Every column of the grid in grid order, so the expected rows also fix the column layout.
        for (int c = 0; c < screen->rgrGrid()->columnCount(); ++c)
            fields << screen->rgrGrid()->column(c).fieldName;
        // Row 2 keeps its place although its course C99 has no name, and its missing time, weather
        // and identity number show as empty. Row 3 keeps a temperature of 0 while its missing age
        // is empty.
        QCOMPARE(shownRows(screen->rgrGrid(), fields),
                 (QStringList{QStringLiteral("1|10:40|맑음|-3.5|펭귄|드래곤리프트|김하린|여|46|800101-2234567|머리|무릎|골절|단독 넘어짐|썰매|구급차|평창병원"),
                              QStringLiteral("2||||||이도윤|남|9||||||||"),
                              QStringLiteral("3|13:05|눈|0|||박서연|여||800101-1234567|||||||")}));
    }

    // The printed list: title, both condition lines, the headings, the rows and
    // "건수:"; the sheet holds the shown columns and every row.
    void printAndExport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("peak");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QString>("caption");
        for (const QString &e : testEngines()) {
            // Both cases span offsets 0 to 2. EES020 uses only the first day, so it counts 3;
            // EES120 in PEAKI counts the two P1 accidents of the first day and the one of the
            // third, which is also 3.
            QTest::newRow(qPrintable(e + QStringLiteral(": EES020"))) << e << QStringLiteral("EES020") << 0
                << QStringList{QStringLiteral("일일 사고현황"), QStringLiteral("*사고일자: 2026-12-01"), QStringLiteral("PEAK구분: [전체]"),
                               QStringLiteral("사고장소"), QStringLiteral("주민등록번호"), QStringLiteral("800101-1234567"),
                               QStringLiteral("10:40"), QStringLiteral("건수: 3"), QStringLiteral("EEP020")}
                << QStringLiteral("일일 사고현황 조회,출력");
            QTest::newRow(qPrintable(e + QStringLiteral(": EES120"))) << e << QStringLiteral("EES120") << 1
                << QStringList{QStringLiteral("기간별 사고현황"), QStringLiteral("*사고일자: 2026-12-01∼2026-12-03"),
                               QStringLiteral("PEAK구분: PEAKI"), QStringLiteral("2026-12-03"), QStringLiteral("정예린"),
                               QStringLiteral("건수: 3"), QStringLiteral("EEP020")}
                << QStringLiteral("기간별 사고현황 조회,출력");
        }
    }
    void printAndExport()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(int, peak);
        QFETCH(QStringList, printed);
        QFETCH(QString, caption);
        auto db = open(engine);
        PresenterGuard presenter;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        auto screen = screenOf(program, kFirst, kFirst.addDays(2), peak);
        QCOMPARE(screen->windowTitle(), caption);
        QVERIFY(screen->bbtSearchClick());
        QVERIFY(printToPdf(pdf, [&] { return screen->bbtPrintClick(); }));
        // A print that succeeds shows no message.
        QVERIFY(presenter->messages.isEmpty());
        const QString text = readPdfText(pdf);
        const QString missing = missingTexts(text, printed);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QString error;
        const QJsonArray sheet =
            exportAndReadBack(*presenter, dir.filePath(QStringLiteral("list.xls")), [&] { return screen->ExportToExcel(); }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The first cell of the sheet is the window caption checked above.
        QCOMPARE(sheet.at(0).toArray().at(0).toString(), caption);
        const DataGrid *grid = screen->rgrGrid();
        const QStringList lastRow = sheetRow(sheet, sheet.size() - 1);
        // Every value of the last row as the grid holds it (an empty number is
        // written as 0 by the export).
        QCOMPARE(lastRow.size(), grid->columnCount());
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->cell(grid->rowCount() - 1, c).isEmpty())
                QCOMPARE(lastRow.at(c), grid->cell(grid->rowCount() - 1, c));
        // Caption, blank, the group captions over their columns, the titles, the rows.
        QCOMPARE(sheet.size(), 4 + grid->rowCount());
        const QStringList groups = sheetRow(sheet, 2), titles = sheetRow(sheet, 3);
        QVERIFY2(groups.contains(QStringLiteral("사고장소")) && groups.contains(QStringLiteral("부상자")), qPrintable(groups.join(u',')));
        // The first title follows the grid: the accident number for the day list and the date for
        // the period list.
        QCOMPARE(titles.first(), program == QLatin1String("EES020") ? QStringLiteral("사고번호") : QStringLiteral("사고일자"));
        QVERIFY(titles.contains(QStringLiteral("주민등록번호")));
    }

    // Printing before a search prints nothing and says why.
    void printBeforeSearch()
    {
        // One engine is enough, because no search is run and so nothing is read.
        auto db = open(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        bool printed = false;
        auto screen = screenOf(QStringLiteral("EES120"), kFirst, kFirst, 0);
        // The handler flags any report output. The call must return false and the handler must
        // never run.
        QVERIFY(!withReportOutput(
            [&](Report &, Report::Action) {
                printed = true;
                return true;
            },
            [&] { return screen->bbtPrintClick(); }));
        QVERIFY(!printed);
    }
};

QTEST_MAIN(TestEesLists)
#include "tst_ees_lists.moc"
