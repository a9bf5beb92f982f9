/*
 * Report tests for the competition, applicant and judging reports EDS040, EDS050 and EDS060, most
 * of them run once per engine. Every test seeds the same database: the fixture script,
 * judgedFixture's extra applications and judging rows, and two competitions on the examination
 * day. screenOf builds a report screen with its season and date already set. A test then fills
 * condition fields and searches, and checks the grid rows through gridRows, the presenter's
 * messages, the condition text handed to the report template, the PDF text, or an exported sheet
 * read back as JSON.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EDS040.h"
#include "EDS050.h"
#include "EDS060.h"
#include "EventsFixture.h"
#include "Report.h"
#include "ReportBand.h"
#include "TestSupport.h"
#include <QDateEdit>
#include <QJsonArray>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace EventsFixture;

// The competition, applicant and judging reports: their figures on both
// engines, their conditions, and what they print and export.
namespace {

// Applications 3 to 5 and the judging of 1 to 5 on the fixture's examination
// day: all fives; a total of 100; a total of 101; one score missing; and 5
// judged on another day.
QString judgedFixture()
{
    QString s = QStringLiteral(
        "INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, MOBILE_NO, APPLY_CLASS) VALUES ('03', 3, '20040104', '박김수', '7101011234567', '010', '01');"
        "INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, MOBILE_NO, APPLY_CLASS) VALUES ('03', 4, '20040105', '최하늘', '7201011234567', '010', '02');"
        "INSERT INTO ED020MS (SEASON_GUBUN, RECV_NO, APPLY_DATE, ENTRY_NAME_KOR, ID_NO, MOBILE_NO, APPLY_CLASS) VALUES ('04', 1, '20050105', '김다른', '7301011234567', '010', '02');");
    // Builds one judging row: each examiner gets a name and six scores, all 5 except A's first
    // event, given as first, and B's fifth, MIDDLE_TURN, given as middleB; values and columns are
    // listed in the same order, so the 21 values line up with the 21 columns.
    const auto row = [](int recv, const QString &date, const QString &first, const QString &middleB) {
        QStringList values;
        for (const char *x : {"A", "B", "C"}) {
            values << QStringLiteral("'심사%1'").arg(QLatin1String(x));
            for (int e = 0; e < 6; ++e) {
                if (e == 0 && QLatin1String(x) == QLatin1String("A"))
                    values << first;
                else if (e == 4 && QLatin1String(x) == QLatin1String("B"))
                    values << middleB;
                else
                    values << QStringLiteral("5");
            }
        }
        QStringList columns;
        for (const char *x : {"A", "B", "C"}) {
            columns << QStringLiteral("EXAMINER_") + QLatin1String(x);
            for (const char *e : {"PFLUG_BOGEN", "STEM_TURN", "PARALLEL_TURN", "WEDERN_TURN", "MIDDLE_TURN", "GEN_DESCENT"})
                columns << QStringLiteral("%1_%2").arg(QLatin1String(e), QLatin1String(x));
        }
        // The two-argument arg fills %1 and %2, then each single arg fills the lowest marker left,
        // first %3 and then %4.
        return QStringLiteral("INSERT INTO ED020DT (SEASON_GUBUN, EXAMINE_DATE, RECV_NO, %1) VALUES ('03', '%2', %3, %4);")
            .arg(columns.join(QStringLiteral(", ")), date)
            .arg(recv)
            .arg(values.join(QStringLiteral(", ")));
    };
    // Receipt 1 scores 30 from each examiner, 90 in all; for receipt 2, A gets 15 + 5 × 5 = 40, so
    // the total is 100; with 16, A has 41 and the total is 101; NULL in B's middle turn empties
    // B's total; receipt 1's second row falls on 11 January.
    s += row(1, kExamDate, QStringLiteral("5"), QStringLiteral("5"));
    s += row(2, kExamDate, QStringLiteral("15"), QStringLiteral("5"));
    s += row(3, kExamDate, QStringLiteral("16"), QStringLiteral("5"));
    s += row(4, kExamDate, QStringLiteral("5"), QStringLiteral("NULL"));
    s += row(1, QStringLiteral("20040111"), QStringLiteral("5"), QStringLiteral("5"));
    return s;
}

std::unique_ptr<TfrmEZS010> screenOf(const QString &program)
{
    std::unique_ptr<TfrmEZS010> screen = reportScreen(program);
    // Only screens that have these controls get them set: the date 10 January 2004, matching
    // kExamDate, and season 03.
    if (auto *date = screen->findChild<QDateEdit *>(QStringLiteral("dtpDate")))
        date->setDate(QDate(2004, 1, 10));
    if (auto *season = screen->findChild<QLineEdit *>(QStringLiteral("edtSeason")))
        season->setText(kSeason);
    return screen;
}

} // namespace

class TestEdsReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        // The second competition has a slope code, Z9, that the code list lacks, and no society.
        return openAttached(engine,
                            script() + judgedFixture()
                                + QStringLiteral("INSERT INTO ED010MS (GAME_DATE, SEQ_NO, GAME_NAME, SOCIETY_NAME, SLOPE, SLOPE_AMT, GAME_CONTENT, "
                                                 "PROBLEM) VALUES ('20040110', 1, '회전 대회', '강원스키협회', 'C01', 1500000, '대회전', '안개');"
                                                 "INSERT INTO ED010MS (GAME_DATE, SEQ_NO, GAME_NAME, SLOPE, SLOPE_AMT) "
                                                 "VALUES ('20040110', 2, '모굴 대회', 'Z9', 0);"));
    }

private slots:
    void initTestCase()
    {
        // Fails the whole run up front when pdftotext is not on the path, rather than inside each
        // print test.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) is needed");
    }

    // Each examiner's total, the total of all and its third, with halves and
    // an empty score, computed alike on both engines.
    void judgingFigures_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("rows"); // receipt|A|B|C|total|average
        // Averages are total / 3 to one decimal, so 100 gives 33.3 and 101 gives 33.7; receipt 4's
        // missing score empties B, the total and the average, while A and C still show 30.
        const QStringList all{QStringLiteral("1|30|30|30|90|30"), QStringLiteral("2|40|30|30|100|33.3"),
                              QStringLiteral("3|41|30|30|101|33.7"), QStringLiteral("4|30||30||")};
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(": both bounds open"))) << e << QString() << QString() << all;
            // Bounds compare as numbers, so 2 and 000003 select receipts 2 and 3, and an empty
            // bound is open.
            QTest::newRow(qPrintable(e + QStringLiteral(": receipts 2 to 3"))) << e << QStringLiteral("2") << QStringLiteral("000003")
                                                                                << all.mid(1, 2);
            QTest::newRow(qPrintable(e + QStringLiteral(": from 4 on"))) << e << QStringLiteral("4") << QString() << all.mid(3);
        }
    }
    void judgingFigures()
    {
        QFETCH(QString, engine);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, rows);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(QStringLiteral("EDS060"));
        screen->findChild<QLineEdit *>(QStringLiteral("edtRecvNoFrom"))->setText(from);
        screen->findChild<QLineEdit *>(QStringLiteral("edtRecvNoTo"))->setText(to);
        QVERIFY(screen->bbtSearchClick());
        // A search that succeeds shows no message.
        QCOMPARE(presenter->messages.size(), 0);
        QStringList got = gridRows(screen->rgrGrid(), {QStringLiteral("RECV_NO"), QStringLiteral("A_SCORE"), QStringLiteral("B_SCORE"),
                                                       QStringLiteral("C_SCORE"), QStringLiteral("TOT_SCORE"), QStringLiteral("AVG_SCORE")});
        QCOMPARE(got, rows);
    }

    void conditionsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("season");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // condition is the cboCondition index, and input names the one field given text.
        QTest::newRow("no season") << "EDS060" << "" << 0 << "" << "" << "*시즌을(를) 먼저 입력하십시오.";
        QTest::newRow("unknown season") << "EDS050" << "99" << 0 << "" << "" << "*시즌을(를) 정확히 입력하십시오.";
        QTest::newRow("receipt bound with a letter") << "EDS060" << "03" << 0 << "edtRecvNoTo" << "12a"
                                                     << "접수번호을(를) 정확히 입력하십시오.";
        QTest::newRow("receipt bound with a quote") << "EDS050" << "03" << 1 << "edtRecvNoFrom" << "1'"
                                                    << "접수번호을(를) 정확히 입력하십시오.";
        QTest::newRow("half-typed date bound") << "EDS050" << "03" << 3 << "wmeApplyDateFrom" << "200401"
                                               << "신청일을(를) 정확히 입력하십시오.";
        // 2003 has no 29 February, so this date is refused although it has all eight digits.
        QTest::newRow("no such date") << "EDS050" << "03" << 3 << "wmeApplyDateTo" << "20030229" << "신청일을(를) 정확히 입력하십시오.";
    }
    void conditionsRefused()
    {
        QFETCH(QString, program);
        QFETCH(QString, season);
        QFETCH(int, condition);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Refusals are checked on SQLite only.
        auto db = open(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto screen = screenOf(program);
        screen->findChild<QLineEdit *>(QStringLiteral("edtSeason"))->setText(season);
        // Screens without the condition combo skip this step.
        if (auto *combo = screen->findChild<CodeCombo *>(QStringLiteral("cboCondition")))
            combo->setCurrentIndex(condition);
        if (!input.isEmpty()) {
            auto *edit = screen->findChild<QLineEdit *>(input);
            edit->setText(text);
            // A masked date keeps its digits as typed.
            if (edit->text().isEmpty())
                QTest::keyClicks(edit, text);
        }
        // Every case must be stopped before any data is opened.
        QVERIFY(!screen->bbtSearchClick());
        QCOMPARE(presenter->lastText(), message);
        QVERIFY(!screen->isDataOpen());
    }

    // The applicants of a season by each condition; a name matches anywhere.
    void applicantConditions_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QStringList>("inputs"); // name=text
        QTest::addColumn<QStringList>("rows");   // receipt|name|grade
        QTest::addColumn<QString>("printed");    // the third condition line
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *what, int condition, const QStringList &inputs, const QStringList &rows, const char *printed) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(what)))
                    << e << condition << inputs << rows << QString::fromUtf8(printed);
            };
            // These are season 03's four applications, so season 04's application never appears;
            // receipt 2's grade 99 has no name, which leaves its grade column empty.
            const QStringList all{QStringLiteral("1|김철수|1급|2004-01-02"), QStringLiteral("2|이영희||2004-01-03"),
                                  QStringLiteral("3|박김수|1급|2004-01-04"), QStringLiteral("4|최하늘|2급|2004-01-05")};
            row("all", 0, {}, all, "");
            row("name containing 김", 2, {QStringLiteral("edtEntryNameKor=김")}, {all.at(0), all.at(2)}, "김");
            // An open upper bound prints as [전체].
            row("receipts from 2", 1, {QStringLiteral("edtRecvNoFrom=2")}, all.mid(1), "2  ∼  [전체]");
            row("application dates", 3, {QStringLiteral("wmeApplyDateFrom=20040103"), QStringLiteral("wmeApplyDateTo=20040104")},
                all.mid(1, 2), "2004-01-03  ∼  2004-01-04");
        }
    }
    void applicantConditions()
    {
        QFETCH(QString, engine);
        QFETCH(int, condition);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, rows);
        QFETCH(QString, printed);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(QStringLiteral("EDS050"));
        screen->findChild<CodeCombo *>(QStringLiteral("cboCondition"))->setCurrentIndex(condition);
        for (const QString &i : inputs) {
            // Each input is field=text; section splits at the first '=', so the text may itself
            // contain one.
            auto *edit = screen->findChild<QLineEdit *>(i.section(QLatin1Char('='), 0, 0));
            edit->setText(i.section(QLatin1Char('='), 1));
            // If setText leaves nothing but dashes and spaces, the digits are typed key by key
            // instead.
            if (edit->text().remove(QLatin1Char('-')).trimmed().isEmpty())
                QTest::keyClicks(edit, i.section(QLatin1Char('='), 1));
        }
        QVERIFY(screen->bbtSearchClick());
        QCOMPARE(gridRows(screen->rgrGrid(), {QStringLiteral("RECV_NO"), QStringLiteral("ENTRY_NAME_KOR"), QStringLiteral("APPLY_CLASS"),
                                              QStringLiteral("APPLY_DATE")}),
                 rows);

        // What the template receives as its third condition line.
        QString third = QStringLiteral("(not printed)");
        // The hook reads the template's condition line at print time, and the placeholder above
        // stays if printing never reaches it.
        QVERIFY(withReportOutput(
            [&](Report &report, Report::Action) {
                third = report.element(QStringLiteral("qrlCondition"))->text;
                return true;
            },
            [&] { return screen->bbtPrintClick(); }));
        QCOMPARE(third, printed);
    }

    // A day without competitions has nothing to show; a slope code the list
    // lacks still lists its competition.
    void competitions_data() { addEngineRows(); }
    void competitions()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(QStringLiteral("EDS040"));
        // Slope C01 shows as its code-list name and Z9 as empty, and the fee is grouped by
        // thousands.
        QVERIFY(screen->bbtSearchClick());
        QCOMPARE(gridRows(screen->rgrGrid(), {QStringLiteral("SEQ_NO"), QStringLiteral("GAME_NAME"), QStringLiteral("SLOPE"),
                                              QStringLiteral("SLOPE_AMT")}),
                 (QStringList{QStringLiteral("1|회전 대회|펭귄|1,500,000"), QStringLiteral("2|모굴 대회||0")}));
        screen->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2004, 1, 11));
        // Its result goes unchecked; only the message for an empty day is compared.
        screen->bbtSearchClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("조회할 내용이 없습니다."));
    }

    // Each report prints its title, conditions, headings and count, and
    // exports the shown columns to a sheet that xlrd reads back.
    void printAndExport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("titles");
        // The judging sheet repeats each examiner's title over that examiner's
        // columns, a row above the titles ("group/title" below).
        QStringList judgingTitles{QStringLiteral("/접수번호"), QStringLiteral("/참가자명")};
        // EDS060's titles add up to 2 + 3 × 8 + 2 = 28.
        for (const char *x : {"A", "B", "C"})
            for (const char *t : {"심사자명", "프로그보겐", "슈템턴", "페러렐턴", "웨데른턴", "미들턴", "종합활강", "합계"})
                judgingTitles << QStringLiteral("심사자(%1)/").arg(QLatin1String(x)) + QString::fromUtf8(t);
        judgingTitles << QStringLiteral("/총점") << QStringLiteral("/평균");
        // Each case lists the texts that must appear in the PDF and, in order, the sheet's column
        // titles.
        const struct
        {
            const char *program;
            QStringList printed;
            QStringList titles;
        } cases[] = {
            {"EDS040",
             {"스키대회 현황", "*대회일자: 2004-01-10", "순번", "슬로프사용료", "대회내용", "문제점", "회전 대회 강원스키협회", "펭귄 1,500,000",
              "대회전", "안개", "건수: 2", "EDP040"},
             {"순번", "대회명", "협회", "대표자", "연락처", "대회내용", "대회규모", "슬로프", "슬로프사용료", "문제점", "비고"}},
            {"EDS050",
             {"뱃지테스트 참가자 현황", "*시즌: 2003-2004 시즌", "검색조건: [ 전 체 ]", "[자택정보]", "[직장정보]", "E-MAIL", "박김수",
              "710101-1234567", "건수: 4", "EDP050"},
             {"접수번호", "신청일", "참가자명", "주민등록번호", "스키경력", "핸드폰", "신청급수", "참가비"}},
            {"EDS060",
             {"뱃지테스트 심사 현황", "*시즌: 2003-2004 시즌", "*심사일자: 2004-01-10", "접수번호: [전체] ∼ [전체]", "심 사 자(A)",
              "심 사 자(C)", "프로", "그보", "슈템", "페러", "렐턴", "종합", "활강", "총점", "평균", "101 33.7", "건수: 4", "EDP060"},
             judgingTitles},
        };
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
        auto db = open(engine);
        PresenterGuard presenter;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        auto screen = screenOf(program);
        QVERIFY(screen->bbtSearchClick());
        QVERIFY(presenter->messages.isEmpty());
        QVERIFY(printToPdf(pdf, [&] { return screen->bbtPrintClick(); }));

        const QString text = readPdfText(pdf);
        // A failed check prints whatever missingTexts returned.
        const QString missing = missingTexts(text, printed);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QString error;
        const QJsonArray sheet =
            exportAndReadBack(*presenter, dir.filePath(QStringLiteral("report.xls")), [&] { return screen->ExportToExcel(); }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Grouped titles mark the judging sheet, whose group row is at index 2 and title row at 3;
        // the other sheets have their titles at row 2.
        const bool grouped = titles.first().contains(QLatin1Char('/'));
        const int titleRow = grouped ? 3 : 2;
        // The sheet holds the rows before the titles, the title row, then one row per grid row:
        // EDS060's four rows give 3 + 1 + 4 = 8, and EDS040's two give 2 + 1 + 2 = 5.
        QCOMPARE(sheet.size(), titleRow + 1 + screen->rgrGrid()->rowCount());
        // The first cell of the sheet holds the screen's window title.
        QCOMPARE(sheet.at(0).toArray().at(0).toString(), screen->windowTitle());
        QStringList sheetTitles;
        const QJsonArray titleCells = sheet.at(titleRow).toArray();
        for (int i = 0; i < titleCells.size(); ++i)
            sheetTitles << (grouped ? sheet.at(2).toArray().at(i).toString() + QLatin1Char('/') : QString()) + titleCells.at(i).toString();
        QCOMPARE(sheetTitles, titles);
    }
};

QTEST_MAIN(TestEdsReports)
#include "tst_eds_reports.moc"
