/*
 * Tests for the lesson report screens ECS090 to ECS160, run against every test engine. Each test
 * opens a database that holds the school fixture plus kReportScript. screenOf() builds a screen
 * whose date, season and partner group are preset to the fixture's values. The test then fills
 * inputs by object name and drives the screen through its own search, print, cancel and export
 * handlers. Results are checked as '|'-joined grid rows, as the condition lines handed to the
 * report template, as the text pdftotext extracts from a printed PDF, and as the rows read back
 * from the exported sheet.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "ECS090.h"
#include "ECS100.h"
#include "ECS110.h"
#include "ECS120.h"
#include "ECS130.h"
#include "ECS140.h"
#include "ECS150.h"
#include "ECS160.h"
#include "Report.h"
#include "Schema.h"
#include "SchoolFixture.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QDateEdit>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The lesson reports: their rows on both engines, their conditions, the
// subtotals and totals, and what they print and export.
namespace {

// Club trainees 1, 2 and 12 (one without ID number); receipt 2 gets a trainee
// and receipts 3 and 10 follow, so that a text comparison of the receipt
// numbers would cut the range; assignments of two instructors over three days
// in an order the report must not keep; one day of each daily list.
const char *const kReportScript = R"sql(
INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, MEMBER_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, ID_NO, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURER_EMP_NO, LECTURER_NAME)
  VALUES ('04', 1, '0000000101', '김철수', '20041201', '1', 39, '6503121234567', '01', '01', '19990012', '최민호');
INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, TRAINER_NAME, ENTER_DATE, SEX, AGE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN)
  VALUES ('04', 2, '이영희', '20041202', '2', 36, '02', '09');
INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, TRAINER_NAME, ENTER_DATE) VALUES ('04', 12, '박열둘', NULL);
INSERT INTO EC010MS (SEASON_GUBUN, LECTURE_NO, TRAINER_NAME) VALUES ('05', 1, '다른시즌');
INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, TRAINER_NAME, SEX, AGE, ID_NO) VALUES ('04', '0000000002', 1, '정둘째', '1', 12, '9201011234567');
INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME) VALUES ('04', '0000000003', '20041212', '셋째');
INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, TRAINER_NAME) VALUES ('04', '0000000003', 1, '한셋째');
INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME) VALUES ('04', '0000000010', '20041215', '열째');
INSERT INTO EC020DT (SEASON_GUBUN, RECEIPT_NO, RECEIPT_SEQ, TRAINER_NAME) VALUES ('04', '0000000010', 1, '오열째');
INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, AREA_GUBUN, LECTURE_DETAIL_GUBUN, LECTURER_NAME, TEAM, LECTURER_GUBUN, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_CNT, REMARK)
  VALUES ('20041203', '19990012', 'M', '01', '최민호', '01', '01', '01', '01', 6, '오후반');
INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, AREA_GUBUN, LECTURE_DETAIL_GUBUN, LECTURER_NAME, TEAM, LECTURER_GUBUN, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_CNT)
  VALUES ('20041201', '19990012', 'S', '02', '최민호', '01', '01', '01', '02', 4);
INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, AREA_GUBUN, LECTURE_DETAIL_GUBUN, LECTURER_NAME, TEAM, LECTURER_GUBUN, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_CNT)
  VALUES ('20041202', '20000077', 'M', '01', '신동엽', '09', '01', '02', '01', 3);
INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, AREA_GUBUN, LECTURE_DETAIL_GUBUN, LECTURER_NAME, TEAM, LECTURER_GUBUN, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_CNT)
  VALUES ('20041202', '19990012', 'M', '02', '최민호', '01', '01', '01', '01', 5);
INSERT INTO EC030MS (LECTURE_DATE, LECTURER_EMP_NO, AREA_GUBUN, LECTURE_DETAIL_GUBUN, LECTURER_NAME, LECTURE_CNT)
  VALUES ('20041220', '19990012', 'M', '01', '최민호', 2);
INSERT INTO EC050MS (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, EMP_NAME, YAEYAK_CNT, REMARK)
  VALUES ('20041220', '01', '02', '01', '20000077', '신동엽', 3, '가족 동반');
INSERT INTO EC060MS (LECTURE_DATE, SEQ_NO, LECTURER_NAME, TEL_NO, ISSUE_NO, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, LECTURE_AMT)
  VALUES ('20041220', 1, '장강사', '010-8181-2020', 'KSIA-0415', '01', '01', '02', 1234567);
INSERT INTO EC070MS (TROB_DATE, SEQ_NO, TROB_NAME, LECTURER_EMP_NO, LECTURER_NAME, TROB_TIME, TROB_PLACE, LOSS_NAME, LOSS_ID_NO, LOSS_ZIP_CODE, LOSS_ADDR1, OFFENSE_NAME, TROB_REMARK, TROB_INJURY, TROB_AFTER, TROB_WITNESSES)
  VALUES ('20041220', 1, '초급반 충돌', '19990012', '최민호', '1040', '펭귄 슬로프', '김하린', '1508124234561', '232950', '강원도 평창군', '이준서', '뒤에서 충돌', '왼쪽 무릎', '의무실 이송', '강습생 2명');
INSERT INTO EC080MS (EVENT_NO, LECTURE_DATE, TRAINER_CNT_SKI_AM, LECTURER_CNT_SKI_AM) VALUES ('4400000001', '20041220', 10, 2);
INSERT INTO EC080MS (EVENT_NO, LECTURE_DATE, TRAINER_CNT_BOARD_NT, TRAINER_CNT_BABY_DN, LECTURER_CNT_BABY_DN) VALUES ('4400000001', '20041221', 5, 3, 1);
)sql";

// Any name not matched below gets an ECS160 screen. Each preset is applied only when the screen
// has a widget with that name, so each screen takes just the conditions it shows.
std::unique_ptr<TfrmECS000> screenOf(const QString &program)
{
    std::unique_ptr<TfrmECS000> screen;
    if (program == QLatin1String("ECS090"))
        screen = std::make_unique<TfrmECS090>();
    else if (program == QLatin1String("ECS100"))
        screen = std::make_unique<TfrmECS100>();
    else if (program == QLatin1String("ECS110"))
        screen = std::make_unique<TfrmECS110>();
    else if (program == QLatin1String("ECS120"))
        screen = std::make_unique<TfrmECS120>();
    else if (program == QLatin1String("ECS130"))
        screen = std::make_unique<TfrmECS130>();
    else if (program == QLatin1String("ECS140"))
        screen = std::make_unique<TfrmECS140>();
    else if (program == QLatin1String("ECS150"))
        screen = std::make_unique<TfrmECS150>();
    else
        screen = std::make_unique<TfrmECS160>();
    // 2004-12-20 is the day on which kReportScript records one entry in each daily table.
    if (auto *date = screen->findChild<QDateEdit *>(QStringLiteral("dtpDate")))
        date->setDate(QDate(2004, 12, 20));
    if (auto *season = screen->findChild<QLineEdit *>(QStringLiteral("edtSeason")))
        season->setText(QStringLiteral("04"));
    if (auto *group = screen->findChild<QLineEdit *>(QStringLiteral("edtEventNo")))
        group->setText(QStringLiteral("4400000001"));
    return screen;
}

// Sets named inputs ("name=text"); a masked date takes its digits as typed.
void fill(QWidget *screen, const QStringList &inputs)
{
    for (const QString &i : inputs) {
        // The text before the first '=' names the QLineEdit. A missing widget fails the check with
        // the whole input in the message.
        auto *edit = screen->findChild<QLineEdit *>(i.section(QLatin1Char('='), 0, 0));
        QVERIFY2(edit, qPrintable(i));
        // section(…, 1) keeps everything after the first '='. An empty value, as in "edtSeason=",
        // clears the field.
        edit->setText(i.section(QLatin1Char('='), 1));
        // A masked edit that refuses setText is left showing only separators or blanks. In that
        // case the digits are typed key by key instead, so "wmeEnterDateTo=200412" enters six
        // digits of a date.
        if (edit->text().remove(QLatin1Char('-')).trimmed().isEmpty())
            QTest::keyClicks(edit, i.section(QLatin1Char('='), 1));
    }
}

// The condition lines the template receives when the screen prints.
QStringList printedConditions(TfrmECS000 &screen, bool *ok)
{
    // The lines are gathered inside the report callback. Element names that this report lacks are
    // skipped, so ECS090 and ECS100 can give different counts.
    QStringList lines;
    *ok = withReportOutput(
        [&](Report &report, Report::Action) {
            for (const char *name : {"qrlCondition1", "qrlCondition2", "qrlCondition"})
                if (const ReportElement *e = report.element(QLatin1String(name)))
                    lines << e->text;
            // Returning true lets the print handler carry on. ok then reports whether the whole
            // print went through.
            return true;
        },
        [&] { return screen.bbtPrintClick(); });
    return lines;
}

} // namespace

class TestEcsReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        // Every test works on a fresh database holding the base fixture followed by the report
        // rows.
        return openAttached(engine, QString::fromUtf8(SchoolFixture::kScript) + QString::fromUtf8(kReportScript));
    }

private slots:
    void initTestCase()
    {
        // printAndExport turns the printed PDF into text, so the run stops here when no pdftotext
        // executable is found on the path.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) is needed");
    }

    // The range conditions of the two season reports: the rows they give and
    // the lines printed for them. Receipt numbers are compared as padded
    // numbers, so 3 to 10 takes 3 and 10 and 1 to 2 takes both receipts.
    void rangeConditions_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        // condition is the index set in cboCondition. Judging by the printed lines, 0 means all
        // rows, 1 means receipt dates and 2 means receipt numbers.
        QTest::addColumn<int>("condition");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("printed");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *what, const char *program, int condition, const QStringList &inputs, const QStringList &rows,
                                 const QStringList &printed) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(what)))
                    << e << QString::fromLatin1(program) << condition << inputs << rows << printed;
            };
            const QString season = QStringLiteral("*시즌: 2004-2005 시즌");
            // The lecture number is padded to eight digits, the date and ID number get dashes, and
            // codes become names. Trainee 2's rec code '09' is not in E0023, so its name is blank.
            // Trainee 12 has no codes at all. The season 05 row never appears because the season
            // is preset to 04.
            const QStringList club{QStringLiteral("00000001|김철수|2004-12-01|남|650312-1234567|스키|개인강습"),
                                   QStringLiteral("00000002|이영희|2004-12-02|여||스노보드|"),
                                   QStringLiteral("00000012|박열둘|||||")};
            row("club, both bounds open", "ECS090", 0, {}, club, {season, QStringLiteral("수강번호: [전체]  ∼  [전체]")});
            row("club, upper bound only", "ECS090", 0, {QStringLiteral("edtLectureNoTo=2")}, club.mid(0, 2),
                {season, QStringLiteral("수강번호: [전체]  ∼  2")});
            row("club, from 2 to 12", "ECS090", 0, {QStringLiteral("edtLectureNoFrom=2"), QStringLiteral("edtLectureNoTo=12")}, club.mid(1),
                {season, QStringLiteral("수강번호: 2  ∼  12")});

            // Receipt 0000000001's two trainees show the names of detail codes '02' and '01'. The
            // other receipts' trainees have no detail code.
            const QStringList trainees{QStringLiteral("0000000001|1|김철수|남||중급"), QStringLiteral("0000000001|2|이영희|여||초급"),
                                       QStringLiteral("0000000002|1|정둘째|남|920101-1234567|"), QStringLiteral("0000000003|1|한셋째|||"),
                                       QStringLiteral("0000000010|1|오열째|||")};
            row("school, all", "ECS100", 0, {}, trainees, {season, QStringLiteral("검색조건: [ 전 체 ]"), QString()});
            // Receipts 1 to 2 take receipt 1's two trainees and receipt 2's single trainee, which
            // are the first three rows.
            row("school, receipts 1 to 2", "ECS100", 2, {QStringLiteral("edtReceiptNoFrom=1"), QStringLiteral("edtReceiptNoTo=2")},
                trainees.mid(0, 3), {season, QStringLiteral("검색조건: 접수번호"), QStringLiteral("1  ∼  2")});
            row("school, receipts 3 to 10", "ECS100", 2, {QStringLiteral("edtReceiptNoFrom=3"), QStringLiteral("edtReceiptNoTo=0000000010")},
                trainees.mid(3), {season, QStringLiteral("검색조건: 접수번호"), QStringLiteral("3  ∼  0000000010")});
            row("school, receipts from 3", "ECS100", 2, {QStringLiteral("edtReceiptNoFrom=3")}, trainees.mid(3),
                {season, QStringLiteral("검색조건: 접수번호"), QStringLiteral("3  ∼  [전체]")});
            // Dates 2004-12-11 to 2004-12-12 match receipts 2 and 3, so mid(2, 2) picks their
            // trainees.
            row("school, receipt dates", "ECS100", 1, {QStringLiteral("wmeEnterDateFrom=20041211"), QStringLiteral("wmeEnterDateTo=20041212")},
                trainees.mid(2, 2), {season, QStringLiteral("검색조건: 접수일자"), QStringLiteral("2004-12-11  ∼  2004-12-12")});
        }
    }
    void rangeConditions()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(int, condition);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, printed);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(program);
        // Only ECS100 has a condition combo here, so ECS090 rows keep their index unused.
        if (auto *combo = screen->findChild<CodeCombo *>(QStringLiteral("cboCondition")))
            combo->setCurrentIndex(condition);
        fill(screen.get(), inputs);
        QVERIFY(screen->bbtSearchClick());
        // An empty message list shows that the search neither warned nor reported an empty result.
        QCOMPARE(presenter->messages.size(), 0);
        const QStringList fields = program == QLatin1String("ECS090")
            ? QStringList{QStringLiteral("LECTURE_NO"), QStringLiteral("TRAINER_NAME"), QStringLiteral("ENTER_DATE"), QStringLiteral("SEX"),
                          QStringLiteral("ID_NO"), QStringLiteral("LECTURE_ITEM_GUBUN"), QStringLiteral("LECTURE_REC_GUBUN")}
            : QStringList{QStringLiteral("RECEIPT_NO"), QStringLiteral("RECEIPT_SEQ"), QStringLiteral("TRAINER_NAME"), QStringLiteral("SEX"),
                          QStringLiteral("ID_NO"), QStringLiteral("LECTURE_DETAIL_GUBUN")};
        QCOMPARE(gridRows(screen->rgrGrid(), fields), rows);
        bool ok = false;
        const QStringList lines = printedConditions(*screen, &ok);
        QVERIFY(ok);
        // ECS090 prints its season on the second line and leaves the first blank.
        QStringList shown = lines;
        shown.removeAll(QString());
        QStringList expected = printed;
        expected.removeAll(QString());
        QCOMPARE(shown, expected);
    }

    void conditionsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no season") << "ECS090" << QStringList{"edtSeason="} << "*시즌을(를) 먼저 입력하십시오." << "edtSeason";
        QTest::newRow("unknown season") << "ECS100" << QStringList{"edtSeason=99"} << "*시즌을(를) 정확히 입력하십시오." << "edtSeason";
        QTest::newRow("lecture bound with a letter") << "ECS090" << QStringList{"edtLectureNoTo=12a"} << "수강번호을(를) 정확히 입력하십시오."
                                                     << "edtLectureNoTo";
        QTest::newRow("lecture bound with a sign") << "ECS090" << QStringList{"edtLectureNoFrom=-1"} << "수강번호을(를) 정확히 입력하십시오."
                                                   << "edtLectureNoFrom";
        QTest::newRow("receipt bound with a quote") << "ECS100" << QStringList{"edtReceiptNoFrom=1'"} << "접수번호을(를) 정확히 입력하십시오."
                                                    << "edtReceiptNoFrom";
        QTest::newRow("half-typed receipt date") << "ECS100" << QStringList{"wmeEnterDateTo=200412"} << "접수일자을(를) 정확히 입력하십시오."
                                                 << "wmeEnterDateTo";
        QTest::newRow("month 13") << "ECS120" << QStringList{"wmeDateFrom=20241301"} << "*출역일자을(를) 정확히 입력하십시오."
                                  << "wmeDateFrom";
        QTest::newRow("no partner group") << "ECS160" << QStringList{"edtEventNo="} << "*제휴단체번호을(를) 먼저 입력하십시오." << "edtEventNo";
        QTest::newRow("cancelled partner group") << "ECS160" << QStringList{"edtEventNo=4400000003"}
                                                 << "*제휴단체번호을(를) 정확히 입력하십시오." << "edtEventNo";
    }
    void conditionsRefused()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Refused conditions are decided on the screen before any query runs, so one engine is
        // enough.
        auto db = open(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        auto screen = screenOf(program);
        // The window has to be shown and exposed, or focusWidget() stays null and the focus check
        // cannot pass.
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        if (auto *combo = screen->findChild<CodeCombo *>(QStringLiteral("cboCondition")))
            combo->setCurrentIndex(focus.contains(QLatin1String("Date")) ? 1 : 2);
        fill(screen.get(), inputs);
        // A refused search must return false, show the message, leave no data open, and put focus
        // on the offending field.
        QVERIFY(!screen->bbtSearchClick());
        QCOMPARE(presenter->lastText(), message);
        QVERIFY(!screen->isDataOpen());
        QCOMPARE(screen->focusWidget() ? screen->focusWidget()->objectName() : QString(), focus);
    }

    // Each instructor's days in date order, a yellow subtotal row with their
    // number, and a footer total equal to the detail rows.
    void attendance_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        // The rows are sorted by date although the rows were inserted as 1203, 1201, 1202.
        // 2004-12-01 gives 가람/중급/단체강습. Team '09' is not in Q043, so the second instructor's team
        // name is blank. The subtotal row has a blank employee number.
        const QStringList choi{QStringLiteral("19990012|최민호|1조|팀장|가람|중급|스키|단체강습"),
                               QStringLiteral("19990012|최민호|1조|팀장|솔빛|중급|스키|개인강습"),
                               QStringLiteral("19990012|최민호|1조|팀장|솔빛|초급|스키|개인강습"), QStringLiteral(" ||||||소계|3")};
        const QStringList shin{QStringLiteral("20000077|신동엽||팀장|솔빛|초급|스노보드|개인강습"), QStringLiteral(" ||||||소계|1")};
        for (const QString &e : testEngines()) {
            // Dates 1201 to 1203 give 3 + 1 = 4 detail rows. The 2004-12-20 assignment falls
            // outside this range.
            QTest::newRow(qPrintable(e + QStringLiteral(": first three days"))) << e << QStringLiteral("20041201")
                                                                                 << QStringLiteral("20041203") << choi + shin
                                                                                 << QStringLiteral("4");
            // With no start date, the range up to 2004-12-01 keeps only the single assignment made
            // on that day.
            QTest::newRow(qPrintable(e + QStringLiteral(": open start"))) << e << QString() << QStringLiteral("20041201")
                                                                           << QStringList{choi.at(0), QStringLiteral(" ||||||소계|1")}
                                                                           << QStringLiteral("1");
        }
    }
    void attendance()
    {
        QFETCH(QString, engine);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(QStringLiteral("ECS120"));
        QStringList inputs;
        if (!from.isEmpty())
            inputs << QStringLiteral("wmeDateFrom=") + from;
        // The end date is always typed, even when it is empty. Only an empty start is left out.
        inputs << QStringLiteral("wmeDateTo=") + to;
        fill(screen.get(), inputs);
        QVERIFY(screen->bbtSearchClick());
        QCOMPARE(presenter->messages.size(), 0);
        DataGrid *grid = screen->rgrGrid();
        QCOMPARE(gridRows(grid, {QStringLiteral("DIS_LECTURER_EMP_NO"), QStringLiteral("LECTURER_NAME"), QStringLiteral("TEAM_NAME"),
                                 QStringLiteral("LECTURER_GUBUN_NAME"), QStringLiteral("AREA_GUBUN_NAME"),
                                 QStringLiteral("LECTURE_DETAIL_GUBUN_NAME"), QStringLiteral("LECTURE_ITEM_GUBUN_NAME"),
                                 QStringLiteral("LECTURE_REC_GUBUN_NAME")}),
                 rows);
        int details = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            // A row with a blank employee number counts as a subtotal. It alone must have a yellow
            // background in column 1. Detail rows must have the default QColor.
            const bool subtotal = grid->cell(r, QStringLiteral("DIS_LECTURER_EMP_NO")).trimmed().isEmpty();
            details += subtotal ? 0 : 1;
            QCOMPARE(grid->cellStyle(r, 1).background, subtotal ? QColor(Qt::yellow) : QColor());
        }
        QCOMPARE(grid->footerText(0), QStringLiteral("합  계"));
        QCOMPARE(grid->footerText(7), total);
        // The footer total must equal the detail rows counted here, so subtotal rows are never
        // counted in it.
        QCOMPARE(QString::number(details), total);
    }

    // The daily lists of the fixture's day, and a day without records.
    void dailyLists_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *program, const QStringList &fields, const QStringList &rows) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QLatin1String(program))) << e << QString::fromLatin1(program) << fields << rows;
            };
            // ECS110's 2004-12-20 assignment has no team or instructor type, so both names are
            // blank, while area M and detail 01 become 솔빛 and 초급.
            row("ECS110", {"LECTURER_EMP_NO", "TEAM_NAME", "LECTURER_GUBUN_NAME", "AREA_GUBUN", "LECTURE_DETAIL_GUBUN", "LECTURE_CNT"},
                {"19990012|||솔빛|초급|2"});
            row("ECS130", {"EMP_NO", "LECTURE_ITEM_NAME", "LECTURE_REC_NAME", "LECTURE_DETAIL_NAME", "YAEYAK_CNT", "REMARK"},
                {"20000077|스키|단체강습|초급|3|가족 동반"});
            row("ECS140", {"SEQ_NO", "LECTURE_ITEM_GUBUN", "LECTURER_NAME", "LECTURE_DETAIL_GUBUN", "LECTURE_AMT"},
                {"1|스키|장강사|중급|1,234,567"});
            // Time 1040 is shown as 10:40 and zip 232950 as 232-950. The offender's ID and zip are
            // absent in the data, so they stay blank.
            row("ECS150", {"SEQ_NO", "TROB_TIME", "LOSS_ID_NO", "LOSS_ZIP_CODE", "OFFENSE_ID_NO", "OFFENSE_ZIP_CODE", "TROB_WITNESSES"},
                {"1|10:40|150812-4234561|232-950|||강습생 2명"});
            // TRAINER_SUM adds a day's trainee columns. For 2004-12-21 this gives 5 + 3 = 8, and
            // TOT_SUM is 8 + 1 lecturer = 9. For 2004-12-20 it gives 10 + 2 = 12.
            row("ECS160", {"LECTURE_DATE", "TRAINER_CNT_SKI_AM", "TRAINER_SUM", "LECTURER_CNT_SKI_AM", "LECTURER_SUM", "TOT_SUM"},
                {"2004-12-20|10|10|2|2|12", "2004-12-21|0|8|0|1|9"});
        }
    }
    void dailyLists()
    {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(program);
        QVERIFY(screen->bbtSearchClick());
        QCOMPARE(presenter->messages.size(), 0);
        QCOMPARE(gridRows(screen->rgrGrid(), fields), rows);

        // ECS160 lists by partner group, not by date, so it is emptied by deleting its rows. The
        // other lists move to 2004-12-21, a day with no rows in their tables.
        if (program == QLatin1String("ECS160"))
            db->exec(QStringLiteral("DELETE FROM EC080MS;"));
        else
            screen->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2004, 12, 21));
        // The result is not checked because an empty search reports through the presenter. The
        // message and the emptied grid are checked instead.
        screen->bbtSearchClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("조회할 내용이 없습니다."));
        QCOMPARE(screen->rgrGrid()->rowCount(), 0);
    }

    // The accident panel follows the current row; an offender without zip
    // code or number shows blanks, and nothing is left once the list closes.
    void accidentPanel_data() { addEngineRows(); }
    void accidentPanel()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto screen = screenOf(QStringLiteral("ECS150"));
        // Each panel field is a QLineEdit named "edt" plus the column name.
        const auto shown = [&](const char *field) { return screen->findChild<QLineEdit *>(QStringLiteral("edt") + QLatin1String(field))->text(); };
        QVERIFY(screen->bbtSearchClick());
        QCOMPARE(shown("LOSS_NAME"), QStringLiteral("김하린"));
        QCOMPARE(shown("LOSS_ID_NO"), QStringLiteral("150812-4234561"));
        QCOMPARE(shown("LOSS_ZIP_CODE"), QStringLiteral("232-950"));
        QCOMPARE(shown("OFFENSE_NAME"), QStringLiteral("이준서"));
        QCOMPARE(shown("OFFENSE_ZIP_CODE"), QString());
        QCOMPARE(shown("TROB_AFTER"), QStringLiteral("의무실 이송"));
        QVERIFY(screen->findChild<QLineEdit *>(QStringLiteral("edtLOSS_NAME"))->isReadOnly());
        // After cancel, the panel must not keep the values of the last current row.
        QVERIFY(screen->bbtCancelClick());
        QCOMPARE(shown("LOSS_NAME"), QString());
    }

    // The demo resort gives every report rows on the day it is loaded, with
    // the screens' own first conditions (today, the current season).
    void demoShowsRows_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &e : testEngines())
            QTest::newRow(qPrintable(e)) << e;
    }
    void demoShowsRows()
    {
        QFETCH(QString, engine);
        // This test uses no fixture. It uses a database holding only the demo data, attached the
        // same way as the others.
        TestDatabase db(engine);
        Schema::loadDemoData(db.session());
        db.attachToDataModule();
        PresenterGuard presenter;
        // The latest season present in EC010MS stands for "the current season". The date screens
        // get today's date instead.
        const QString season = SqlQuery::select(db.session(), QStringLiteral("SELECT MAX(SEASON_GUBUN) FROM EC010MS")).scalarText();
        for (const char *program : {"ECS090", "ECS100", "ECS110", "ECS120", "ECS130", "ECS140", "ECS150", "ECS160"}) {
            auto screen = screenOf(QLatin1String(program));
            if (auto *date = screen->findChild<QDateEdit *>(QStringLiteral("dtpDate")))
                date->setDate(QDate::currentDate());
            if (auto *edit = screen->findChild<QLineEdit *>(QStringLiteral("edtSeason")))
                edit->setText(season);
            QVERIFY2(screen->bbtSearchClick(), program);
            QVERIFY2(screen->rgrGrid()->rowCount() > 0, program);
            // On failure, the presenter's texts are joined into the failure message so the
            // refusing screen's warnings can be seen.
            QVERIFY2(presenter->messages.isEmpty(), qPrintable(presenter->texts().join(QLatin1Char('\n'))));
        }
    }

    // Each report prints its title, conditions, headings, figures and count
    // (the attendance its total), and exports the shown columns to a sheet
    // that xlrd reads back.
    void printAndExport_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("titles");
        // The ECS160 sheet's title row: the date, then two groups each holding 3 kinds × 4 times
        // of day plus their own sum, then a grand total. That gives 1 + 2 × 13 + 1 = 28 titles.
        QStringList matrixTitles{QStringLiteral("강습일자")};
        for (int g = 0; g < 2; ++g) {
            for (int d = 0; d < 3; ++d)
                matrixTitles << QStringLiteral("오전") << QStringLiteral("오후") << QStringLiteral("야간") << QStringLiteral("새벽");
            matrixTitles << QStringLiteral("계");
        }
        matrixTitles << QStringLiteral("합계");
        const struct
        {
            const char *program;
            QStringList printed;
            QStringList titles;
        } cases[] = {
            {"ECS090",
             {"스키클럽 수강현황", "*시즌: 2004-2005 시즌", "수강번호: [전체] ∼ [전체]", "주민등록번호", "E-Mail", "담당강사명",
              "650312-1234567", "건수: 3", "ECP090"},
             {"수강번호", "회원번호", "수강자명", "등록일자", "성별", "나이", "주민등록번호", "연락처(자택)", "연락처(핸드폰)", "E-MAIL",
              "강습종목", "강습접수", "담당강사사번", "담당강사명"}},
            {"ECS100",
             {"스키학교 수강생현황", "*시즌: 2004-2005 시즌", "검색조건: [ 전 체 ]", "접수번호", "강습세부", "0000000010", "건수: 5", "ECP100"},
             {"접수번호", "접수일자", "접수자명", "순번", "회원번호", "수강자명", "성별", "나이", "주민등록번호", "연락처(자택)",
              "연락처(핸드폰)", "강습종목", "강습접수", "강습세부", "담당강사사번", "담당강사명"}},
            {"ECS110",
             {"강사배정 현황", "*배정일자: 2004-12-20", "강사사번", "강습인원", "19990012", "건수: 1", "ECP110"},
             {"강사사번", "강사명", "조", "강사구분", "강습지역", "강습세부", "강습종목", "강습접수", "강습인원", "비고"}},
            {"ECS120",
             {"기간별 강사출역현황", "*출역일자: [전체] ∼ [전체]", "강사사번", "강습접수", "소계", "합계", "ECP120"},
             {"강사사번", "강사명", "조", "강사구분", "강습지역", "강습세부", "강습종목", "강습접수"}},
            {"ECS130",
             {"직원예약 현황", "*예약일자: 2004-12-20", "사원명", "가족 동반", "건수: 1", "ECP130"},
             {"사번", "사원명", "강습종목", "강습접수", "강습세부", "강습인원", "비고"}},
            {"ECS140",
             {"사설강습 현황", "*강습일자: 2004-12-20", "자격증번호", "1,234,567", "건수: 1", "ECP140"},
             {"순번", "강습종목", "강사명", "연락처", "자격증번호", "강습접수", "강습세부", "금액", "비고"}},
            {"ECS150",
             {"강습사고 현황", "*사고일자: 2004-12-20", "사고시간", "10:40", "[피해자]", "[가해자]", "150812-4234561", "232-950",
              "사건개요", "강습생 2명", "건수: 1", "ECP150"},
             {"순번", "사고명", "사고시간", "사고장소", "담당강사사번", "담당강사명"}},
            {"ECS160",
             {"제휴 단체 강습현황", "제휴단체명: 한빛스키동호회", "강 습 생", "강사", "스키 보드 유아", "합계", "2004-12-20 10 0",
              "건수: 2", "ECP160"},
             matrixTitles},
        };
        // Every report is run on every engine, and each row is named by engine and program.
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
        // Printing goes to a PDF file so its text can be searched. Each expected string only has
        // to appear somewhere in that text.
        QVERIFY(printToPdf(pdf, [&] { return screen->bbtPrintClick(); }));

        const QString text = readPdfText(pdf);
        const QString missing = missingTexts(text, printed);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // ECS120 has no date range, so all five assignments count: four for 19990012 and one for
        // 20000077. The grand total printed is therefore 5.
        if (program == QLatin1String("ECS120"))
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("합계 +5\\b"))), qPrintable(text));

        QString error;
        const QJsonArray sheet =
            exportAndReadBack(*presenter, dir.filePath(QStringLiteral("report.xls")), [&] { return screen->ExportToExcel(); }, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The first cell of the sheet holds the screen's window title.
        QCOMPARE(sheet.at(0).toArray().at(0).toString(), screen->windowTitle());
        // The titles stand right above the rows, under any group captions.
        const int rows = screen->rgrGrid()->rowCount();
        // The data rows fill the end of the sheet and the title row sits right above them.
        // sheet.size() - 1 - rows is therefore the index of the titles, and at least two rows must
        // come before it.
        QVERIFY(sheet.size() > rows + 2);
        QCOMPARE(sheetRow(sheet, sheet.size() - 1 - rows), titles);
        if (program == QLatin1String("ECS160")) {
            // In ECS160, rows 2 and 3 carry the group captions. The lecturer group starts at
            // column 14, which is 1 date column plus 13 trainee columns. Column 5 is the first
            // column of the second kind, which is 1 + 4 time columns.
            const QJsonArray top = sheet.at(2).toArray(), middle = sheet.at(3).toArray();
            QCOMPARE(top.at(1).toString(), QStringLiteral("강습생"));
            QCOMPARE(top.at(14).toString(), QStringLiteral("강사"));
            QCOMPARE(middle.at(5).toString(), QStringLiteral("보드"));
        }
    }
};

// Creates the application object and runs every private slot as a test. The class is declared in
// this file, so the moc output included below supplies its meta-object.
QTEST_MAIN(TestEcsReports)
#include "tst_ecs_reports.moc"
