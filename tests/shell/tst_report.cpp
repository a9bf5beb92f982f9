/*
 * Tests the report template base class by building a small subclass with column titles, two detail
 * fields and a computed record count, filling it with generated rows and exporting it to PDF. The
 * PDF is read back with the external pdftotext and pdfinfo tools to check page numbering, headers
 * that repeat, the title printed once, each record printed exactly once and the summary count.
 * Other tests paint a bare Report onto an image and measure dark pixels to check that long values
 * stay inside their column. Further tests drive preview through a timer that closes the modal
 * dialog, swap the output handler for print and preview, and load the template from a query on
 * each test database engine.
 */
#include "DbError.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZP010.h"
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Builds a QString from a UTF-8 literal so the Korean texts compare equal to what the report
// prints.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// A small template as the report screens write them: column titles, one detail
// line per record and a count in the summary.
class TfrmEBP999 : public TfrmZZP010
{
public:
    // Rectangles are in band units: the number column spans x 0 to 80 and the name column starts
    // at 90, leaving a 10-unit gap between them.
    TfrmEBP999()
    {
        setObjectName(QStringLiteral("frmEBP999"));
        setTitle(s("시험 현황"));
        const QFont f = ReportFont(s("굴림"), 12);
        qrbColumnHeader().addLabel(QStringLiteral("qrlNoTitle"), QRectF(0, 2, 80, 20), s("번호"), f);
        qrbColumnHeader().addLabel(QStringLiteral("qrlNameTitle"), QRectF(90, 2, 200, 20), s("이름"), f);
        qrbDetail().addField(QStringLiteral("qrdNo"), QRectF(0, 0, 80, 20), QStringLiteral("NO"), f);
        qrbDetail().addField(QStringLiteral("qrdName"), QRectF(90, 0, 200, 20), QStringLiteral("NAME"), f);
        // The label's text is left empty and comes from the compute callback, evaluated against
        // the report context at print time, so 100 rows print 건수: 100 and an empty result prints
        // 건수: 0.
        qrbSummary().addLabel(QStringLiteral("qrlCount"), QRectF(0, 2, 200, 20), QString(), f).compute =
            [](const ReportContext &c) { return s("건수: ") + QString::number(c.recordCount); };
    }
};

// Values are laid out row after row, two per row: for rows = 2 the vector holds 1, 회원1, 2, 회원2,
// matching the column names NO and NAME.
RowSet numbered(int rows)
{
    QVector<QVariant> values;
    for (int r = 1; r <= rows; ++r)
        values << QVariant(qlonglong(r)) << QVariant(s("회원") + QString::number(r));
    return RowSet({QStringLiteral("NO"), QStringLiteral("NAME")}, values);
}

// Text of one page of a PDF, as an outside reader sees it.
QString pdfPage(const QString &path, int page)
{
    QProcess p;
    // -layout keeps the page's column arrangement, -f and -l set to the same page limit output to
    // that page, and "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    // On a timeout or a nonzero exit the caller gets a marker text carrying stderr, so its
    // contains checks fail and print the reason.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo; mid(6) skips those six characters, and -1 is returned when
// no such line came out, which fails any page-count compare.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The darkest-pixel columns of an area of a painted page: where ink fell.
QRect inkBounds(const QImage &image, const QRect &area)
{
    // Unites a 1x1 rectangle for every pixel darker than gray 160 into their bounding box; the
    // loops clamp the area to the image, so an area wider than the page reads no pixel outside it,
    // and no ink leaves the rectangle empty.
    QRect ink;
    for (int y = qMax(0, area.top()); y <= qMin(image.height() - 1, area.bottom()); ++y)
        for (int x = qMax(0, area.left()); x <= qMin(image.width() - 1, area.right()); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    // 100 rows at this template's line height paginate to three pages; both the report's own count
    // and the written PDF must agree.
    void threePagesCountTheirTotal()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("three.pdf"));
        TfrmEBP999 t;
        t.setCondition(s("*지역구분: 서편"));
        t.cdsQuery().setRows(numbered(100));
        QVERIFY(t.ExportPdf(pdf));
        QCOMPARE(t.qrpReport().pageCount(), 3);
        QCOMPARE(pdfPages(pdf), 3);

        const QString first = pdfPage(pdf, 1);
        QVERIFY2(first.contains(s("시험 현황")) && first.contains(s("*지역구분: 서편")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("1 / 3")), qPrintable(first));
        // 회원1 followed by a space or a line end, so 회원10 through 회원19 and 회원100 do not satisfy it.
        QVERIFY(first.contains(s("회원1 ")) || first.contains(s("회원1\n")));

        const QString second = pdfPage(pdf, 2);
        QVERIFY2(second.contains(QStringLiteral("2 / 3")), qPrintable(second));
        // The text EBP999, which also appears in the template's object name, is expected on pages
        // after the first.
        QVERIFY2(second.contains(QStringLiteral("EBP999")), qPrintable(second));
        QVERIFY2(second.contains(s("번호")), "the column header repeats on every page");
        QVERIFY2(!second.contains(s("시험 현황")), "the title band prints on the first page only");
        // The date label and the fixed heading text repeat on later pages, unlike the title.
        QVERIFY2(second.contains(QStringLiteral("Date :")) && second.contains(s("탈보리조트")), qPrintable(second));

        const QString third = pdfPage(pdf, 3);
        // The last page carries the last record and the summary band.
        QVERIFY2(third.contains(QStringLiteral("3 / 3")) && third.contains(s("회원100")), qPrintable(third));
        QVERIFY2(third.contains(s("건수: 100")), qPrintable(third));
    }

    // Every record lands on exactly one page, including the one that no longer
    // fits on a page and opens the next.
    void everyRecordPrintedOnce_data()
    {
        // One record covers the single-page case; 100 and 201 records force page breaks, where the
        // record that opens the next page must be neither lost nor repeated.
        QTest::addColumn<int>("records");
        QTest::newRow("one record") << 1;
        QTest::newRow("a hundred records over three pages") << 100;
        QTest::newRow("two hundred and one records") << 201;
    }
    void everyRecordPrintedOnce()
    {
        QFETCH(int, records);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("all.pdf"));
        TfrmEBP999 t;
        QVector<QVariant> values;
        for (int r = 1; r <= records; ++r)
            values << QVariant(qlonglong(r)) << QVariant(QStringLiteral("R%1X").arg(r, 4, 10, QLatin1Char('0')));
        t.cdsQuery().setRows(RowSet({QStringLiteral("NO"), QStringLiteral("NAME")}, values));
        QVERIFY(t.ExportPdf(pdf));
        const int pages = pdfPages(pdf);
        // The PDF must hold as many pages as the report paginated.
        QCOMPARE(pages, t.qrpReport().pageCount());
        QMap<int, int> seen;
        const QRegularExpression mark(QStringLiteral("R(\\d{4})X"));
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfPage(pdf, page);
            // Counts every occurrence over all pages; seen maps a record number to how often it
            // was printed.
            for (auto it = mark.globalMatch(text); it.hasNext();)
                ++seen[it.next().captured(1).toInt()];
        }
        for (int r = 1; r <= records; ++r)
            QVERIFY2(seen.value(r) == 1, qPrintable(QStringLiteral("record %1 printed %2 times").arg(r).arg(seen.value(r))));
        // No number outside 1..records was printed either.
        QCOMPARE(seen.size(), records);
    }

    // A value wider than its column stays inside it: cut at the column's edge on a
    // one-line field, wrapped onto the next line where the field is taller.
    void longValuesStayInTheirColumn_data()
    {
        // The column is 90 wide; 20-high fields hold one line and must cut the value, 40-high
        // fields must wrap it, between words or inside a word that has no spaces.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wraps");
        const QString phone = QStringLiteral("010-1234-5678-9012-3456-7890");
        const QString words = QString::fromUtf8("강원도 평창군 대관령면 올림픽로 스키하우스 앞");
        QTest::newRow("one long word, one line") << phone << 20 << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
        QTest::newRow("right-aligned long word") << phone << 20 << int(Qt::AlignRight | Qt::AlignVCenter) << false;
        QTest::newRow("words wrap in a taller field") << words << 40 << int(Qt::AlignLeft | Qt::AlignTop) << true;
        QTest::newRow("a word wider than the column wraps inside it") << phone << 40 << int(Qt::AlignLeft | Qt::AlignTop) << true;
    }
    void longValuesStayInTheirColumn()
    {
        QFETCH(QString, value);
        QFETCH(int, height);
        QFETCH(int, alignment);
        QFETCH(bool, wraps);
        // Zero margins make page pixels coincide with band coordinates, so the column's span from
        // 20 to 110 can be compared with pixel columns directly.
        Report report;
        report.setMargins(QMarginsF(0, 0, 0, 0));
        const QRectF column(20, 0, 90, height);
        // The band is 10 taller than the field, so ink that ran below the field would still fall
        // inside the measured area.
        report.band(ReportBand::Kind::Detail, QStringLiteral("qrbDetail"), height + 10)
            .addField(QStringLiteral("qrdValue"), column, QStringLiteral("V"), ReportFont(s("굴림"), 13),
                      Qt::Alignment(alignment));
        RowSetDataSource data(RowSet({QStringLiteral("V")}, {QVariant(value)}));
        report.setDataSource(&data);
        QCOMPARE(report.paginate(), 1);
        // The page is filled white first so only printed text falls under the gray threshold.
        QImage page(report.pageSize().toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The painter lives in its own block so painting has ended before the pixels are read.
            QPainter painter(&page);
            report.paintPage(painter, 0);
        }
        // The area is 400 wide, far past the column's right edge at 110, so any overflow is
        // measured.
        const QRect ink = inkBounds(page, QRect(0, 0, 400, height + 10));
        QVERIFY2(!ink.isEmpty(), "the value printed");
        // One pixel of slack allows for antialiased glyph edges.
        QVERIFY2(ink.left() >= column.left() - 1 && ink.right() <= column.right() + 1,
                 qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
        // Ink taller than one line of the font: a second line was printed.
        QCOMPARE(ink.height() > QFontMetricsF(ReportFont(s("굴림"), 13)).height(), wraps);
    }

    // No rows are set, yet one page still prints with the title, condition, date, page number,
    // heading texts and a count of 0.
    void emptyResultPrintsOnePage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
        TfrmEBP999 t;
        t.setCondition(s("*대여일자: 2024-01-05"));
        QVERIFY(t.ExportPdf(pdf));
        QCOMPARE(pdfPages(pdf), 1);
        const QString page = pdfPage(pdf, 1);
        for (const QString &expected : {s("시험 현황"), s("*대여일자: 2024-01-05"), QStringLiteral("Date :"),
                                        QStringLiteral("1 / 1"), QStringLiteral("EBP999"), s("탈보리조트"),
                                        QStringLiteral("TALVO RESORT"), s("건수: 0")})
            QVERIFY2(page.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + page));
        // The date label shows today's date in yyyy-MM-dd form.
        QVERIFY(page.contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    }

    // Landscape pages hold fewer lines, so 40 rows need two pages.
    void landscapeKeepsTheFooterOnThePage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
        TfrmEBP999 t;
        t.setOrientation(QPageLayout::Landscape);
        t.cdsQuery().setRows(numbered(40));
        QVERIFY(t.ExportPdf(pdf));
        QCOMPARE(t.qrpReport().pageCount(), 2); // fewer lines fit across
        QVERIFY(pdfPage(pdf, 2).contains(QStringLiteral("2 / 2")));
        // The element looked up by name must end within the content width, so the footer is not
        // pushed off the wider page.
        QVERIFY(t.item(QStringLiteral("qrlCompany"))->rect.right() <= t.qrpReport().contentWidth());
    }

    // Preview blocks in a modal dialog; the timer fires inside the dialog's event loop, reads the
    // preview widget's page count and rejects the dialog so Preview returns, and if no modal
    // dialog is active previewPages stays -1 and the compare fails.
    void previewShowsThePagesThePdfHas()
    {
        TfrmEBP999 t;
        t.cdsQuery().setRows(numbered(100));
        int previewPages = -1;
        QTimer::singleShot(200, [&previewPages] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *w = dialog->findChild<QPrintPreviewWidget *>())
                previewPages = w->pageCount();
            dialog->reject();
        });
        // Preview is expected to return true even though the dialog was rejected.
        QVERIFY(t.Preview());
        QCOMPARE(previewPages, 3);
    }

    // Only meaningful where no default printer exists; the presenter guard captures the message
    // the template shows so it can be compared.
    void printWithoutPrinterSaysSo()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        PresenterGuard presenter;
        TfrmEBP999 t;
        QVERIFY(!t.Print());
        QCOMPARE(presenter->lastText(), s("기본 프린터가 지정되어 있지 않아 출력할 수 없습니다."));
    }

    void outputGoesThroughTheHandler()
    {
        QTemporaryDir dir;
        QStringList actions;
        // installOutputHandler returns the handler it replaces, which is put back further down;
        // this handler records each action and writes a PDF named after it in place of printing or
        // previewing.
        const Report::OutputHandler previous = Report::installOutputHandler([&](Report &r, Report::Action a) {
            actions << (a == Report::Action::Print ? QStringLiteral("print") : QStringLiteral("preview"));
            return r.exportPdf(dir.filePath(actions.last() + QStringLiteral(".pdf")));
        });
        TfrmEBP999 t;
        t.cdsQuery().setRows(numbered(60));
        QVERIFY(t.Print());
        QVERIFY(t.Preview());
        // Restored before the comparisons so later tests use the normal output path.
        Report::installOutputHandler(previous);
        QCOMPARE(actions, (QStringList{QStringLiteral("print"), QStringLiteral("preview")}));
        // 60 rows give two pages through both actions.
        QCOMPARE(pdfPages(dir.filePath(QStringLiteral("print.pdf"))), 2);
        QCOMPARE(pdfPages(dir.filePath(QStringLiteral("preview.pdf"))), 2);
        // Exporting into a folder that does not exist reports failure with false.
        QVERIFY(!t.ExportPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))));
    }

    // One row per database engine from addEngineRows.
    void templateReadsItsQuery_data() { addEngineRows(); }
    void templateReadsItsQuery()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.attachToDataModule();
        // Three rows, two of them in area M.
        db.exec(QStringLiteral("CREATE TABLE TST_P (NO NUMERIC(5), NAME VARCHAR(20), AREA VARCHAR(2));"
                               "INSERT INTO TST_P VALUES (1, '가', 'M');"
                               "INSERT INTO TST_P VALUES (2, '나', 'S');"
                               "INSERT INTO TST_P VALUES (3, '다', 'M');"));
        SqlQuery screen(db.session(), QStringLiteral("SELECT NO, NAME FROM TST_P WHERE AREA = :AREA ORDER BY NO"));
        screen.setParam(QStringLiteral("AREA"), QStringLiteral("M"));

        // Created on the heap and watched by a QPointer because closing deletes the template; the
        // pointer turns null once it is gone.
        QPointer<TfrmEBP999> t = new TfrmEBP999;
        // A parameter set on the template's own query before copyQuery; the screen's statement and
        // parameter are then copied over it and opening succeeds.
        t->qryQuery().setParam(QStringLiteral("STALE"), QStringLiteral("x"));
        t->copyQuery(screen);
        t->openData();
        QCOMPARE(t->cdsQuery().count(), 2);
        QTemporaryDir dir;
        QVERIFY(t->ExportPdf(dir.filePath(QStringLiteral("q.pdf"))));
        const QString page = pdfPage(dir.filePath(QStringLiteral("q.pdf")), 1);
        // Area M holds rows 1 and 3 (가 and 다); 나 is in area S and must not print.
        QVERIFY2(page.contains(s("다")) && !page.contains(s("나")), qPrintable(page));

        t->qryQuery().setSql(QStringLiteral("SELECT NO_SUCH FROM TST_P"));
        // A column that does not exist makes openData throw DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, t->openData());
        QCOMPARE(t->cdsQuery().count(), 0); // the old result is closed, not shown again

        t->close(); // a closed template frees itself
        // Processes the deferred delete posted by close, so the QPointer reads null right after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.isNull());
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
