/*
 * Tests LayoutReportColumns, which turns a list of columns with nested group captions into header
 * labels and detail fields. A caption shared by adjacent columns prints once and spans them, and a
 * title reaches down over the lines of the captions its column lacks. The layout is checked on
 * bare bands by exact rectangles and by counting caption labels, and a template using it is
 * exported to PDF and read with pdftotext to check that captions, titles and data come out in
 * order from top to bottom.
 */
#include "ReportColumns.h"
#include "TestSupport.h"
#include "ZZP010.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// Six columns of equal width on a 600-pixel line: a date, trainee counts under
// 강습생 > 스키 and a trainee total under 강습생 only, an instructor count under
// 강사 > 스키, and a grand total without caption.
QList<ReportColumn> lessonColumns()
{
    // Every column has width 1, a relative share: six equal shares of a 600-wide line give 100
    // each.
    auto c = [](const char *field, const char *title, QStringList groups) {
        ReportColumn r;
        r.field = QString::fromUtf8(field);
        r.title = QString::fromUtf8(title);
        r.width = 1;
        r.groups = std::move(groups);
        return r;
    };
    const QString trainees = s("강습생"), lecturers = s("강사"), ski = s("스키");
    // Groups run outer to inner: T_AM, T_PM and T_SUM share 강습생, so it spans three columns, while
    // L_AM's 스키 sits under a different outer caption and is a separate label from the trainees'
    // 스키.
    return {c("DAY", "강습일자", {}),          c("T_AM", "오전", {trainees, ski}), c("T_PM", "오후", {trainees, ski}),
            c("T_SUM", "계", {trainees}),      c("L_AM", "오전", {lecturers, ski}), c("TOT", "합계", {})};
}

class TfrmECP999 : public TfrmZZP010
{
public:
    TfrmECP999()
    {
        setObjectName(QStringLiteral("frmECP999"));
        setTitle(s("제휴단체 강습 현황"));
        // The overload taking the template lays the columns out on its own header and detail
        // bands.
        LayoutReportColumns(*this, lessonColumns());
    }
};
} // namespace

class TestReportColumns : public QObject
{
    Q_OBJECT
private slots:
    void captionsSpanTheirColumns_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QRectF>("rect");
        // Header starts 2 below the band's top; lines are 18 high; columns 100 wide.
        QTest::newRow("outer caption over three") << QStringLiteral("qrlGroup0_T_AM_0") << QRectF(100, 2, 300, 18);
        QTest::newRow("inner caption over two") << QStringLiteral("qrlGroup1_T_AM_0") << QRectF(100, 20, 200, 18);
        QTest::newRow("other caption, same inner name") << QStringLiteral("qrlGroup1_L_AM_0") << QRectF(400, 20, 100, 18);
        QTest::newRow("title under two captions") << QStringLiteral("qrlTitle_T_PM_0") << QRectF(200, 38, 100, 18);
        // T_SUM has only the outer caption, so its title starts on the second line at 20 and
        // covers two lines, 36 high.
        QTest::newRow("title under one caption") << QStringLiteral("qrlTitle_T_SUM_0") << QRectF(300, 20, 100, 36);
        // DAY has no caption, so its title fills all three lines from 2 down, 54 high.
        QTest::newRow("title without caption") << QStringLiteral("qrlTitle_DAY_0") << QRectF(0, 2, 100, 54);
        // Fields sit at the top of the detail band, starting 4 inside the column at 200 and 90
        // wide.
        QTest::newRow("field under its title") << QStringLiteral("qrdT_PM_0") << QRectF(204, 0, 90, 18);
    }
    void captionsSpanTheirColumns()
    {
        QFETCH(QString, element);
        QFETCH(QRectF, rect);
        ReportBand header(ReportBand::Kind::ColumnHeader, QStringLiteral("qrbColumnHeader"), 20);
        ReportBand detail(ReportBand::Kind::Detail, QStringLiteral("qrbDetail"), 20);
        LayoutReportColumns(header, detail, 600, lessonColumns());
        // The name may belong to either band, so both are searched.
        ReportElement *e = header.find(element) ? header.find(element) : detail.find(element);
        QVERIFY2(e, qPrintable(element));
        QCOMPARE(e->rect, rect);
        // The header grows from the 20 it was built with to 2 above, three lines of 18 and 4
        // below: 60.
        QCOMPARE(header.height(), 2 + 3 * 18 + 4.0);
    }

    void eachCaptionPrintsOnce()
    {
        ReportBand header(ReportBand::Kind::ColumnHeader, QStringLiteral("qrbColumnHeader"), 20);
        ReportBand detail(ReportBand::Kind::Detail, QStringLiteral("qrbDetail"), 20);
        LayoutReportColumns(header, detail, 600, lessonColumns());
        QStringList labels;
        for (const auto &e : header.elements())
            if (e->kind == ReportElement::Kind::Label)
                labels << e->text;
        // 강습생 covers three columns but prints once; 스키 prints twice, once under each outer
        // caption, and 오전 twice as the titles of T_AM and L_AM.
        QCOMPARE(labels.count(s("강습생")), 1);
        QCOMPARE(labels.count(s("강사")), 1);
        QCOMPARE(labels.count(s("스키")), 2);
        QCOMPARE(labels.count(s("오전")), 2);
    }

    void printedCaptionsStandAboveTheTitles()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lessons.pdf"));
        TfrmECP999 t;
        t.cdsQuery().setRows(RowSet({s("DAY"), s("T_AM"), s("T_PM"), s("T_SUM"), s("L_AM"), s("TOT")},
                                    {s("2024-01-05"), qlonglong(3), qlonglong(4), qlonglong(7), qlonglong(1), qlonglong(8)}));
        QVERIFY(t.ExportPdf(pdf));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Index of the first text line containing the text, or -1 if none does.
        auto lineOf = [&lines](const QString &text) {
            for (int i = 0; i < lines.size(); ++i)
                if (lines.at(i).contains(text))
                    return i;
            return -1;
        };
        const int outer = lineOf(s("강습생"));
        const int inner = lineOf(s("스키"));
        const int titles = lineOf(s("오후"));
        const int row = lineOf(QStringLiteral("2024-01-05"));
        // The outer captions must stand above the inner ones, which stand above the titles, which
        // stand above the data row.
        QVERIFY2(outer >= 0 && outer < inner && inner < titles && titles < row, qPrintable(lines.join(QLatin1Char('\n'))));
        // Both outer captions land on the same text line.
        QVERIFY(lines.at(outer).contains(s("강사")));
        QCOMPARE(lines.at(inner).count(s("스키")), 2);
    }
};

QTEST_MAIN(TestReportColumns)
#include "tst_reportcolumns.moc"
