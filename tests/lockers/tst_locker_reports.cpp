#include "EHS040.h"
#include "DateEdit.h"
#include "ReportViewer.h"
#include "Schema.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <map>

// The season locker sales summary: the screen's call of the viewer, the
// design's figures over a small season on both engines, and the design over
// the demo resort.
namespace {

// Two locations. 솔빛 A구역: two small lockers sold (one at the member price)
// and a large one half paid; 가람 C구역: a family locker. Besides: a locker
// never sold, one whose sale was cancelled (its sale columns emptied), and a
// sale after the range.
const char *const kSales = R"sql(
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM3) VALUES ('E0017', 'M', '솔빛', 'Y');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM3) VALUES ('E0017', 'S', '가람', 'Y');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0055', 'A', 'A구역');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0055', 'C', 'C구역');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0056', 'S', '소형');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0056', 'L', '대형');
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0056', 'F', '가족형');
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, SALE_DATE, M_NAME, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT)
  VALUES ('2026', 'M', 'A', 'S', '1', 150000, 120000, '20261201', '김민준', 150000, 150000, 30000);
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, SALE_DATE, M_NAME, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT)
  VALUES ('2026', 'M', 'A', 'S', '2', 150000, 120000, '20261202', '이서연', 120000, 120000, 0);
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, SALE_DATE, M_NAME, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT)
  VALUES ('2026', 'M', 'A', 'L', '101', 200000, 160000, '20261202', '박도윤', 200000, 50000, 30000);
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, SALE_DATE, M_NAME, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT)
  VALUES ('2026', 'S', 'C', 'F', '301', 250000, 200000, '20261203', '최지우', 250000, 250000, 30000);
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT) VALUES ('2026', 'M', 'A', 'S', '3', 150000, 120000);
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT)
  VALUES ('2026', 'S', 'C', 'F', '302', 250000, 200000, 0, 0, 0);
INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, SALE_DATE, M_NAME, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT)
  VALUES ('2026', 'S', 'C', 'F', '303', 250000, 200000, '20261204', '정하준', 250000, 250000, 30000);
)sql";

QString pdfOf(ReportViewer &viewer, const QTemporaryDir &dir)
{
    const QString pdf = dir.filePath(QStringLiteral("lockers.pdf"));
    return viewer.exportPdf(pdf) ? readPdfText(pdf) : QString();
}

} // namespace

class TestLockerReports : public QObject
{
    Q_OBJECT
    DemoDatabases m_demo;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { Login::ExeDir = sourcePath(QString()) + QLatin1Char('/'); }
    void cleanupTestCase() { m_demo.clear(); }

    // The screen passes its two dates as yyyymmdd, a start after the end as
    // it stands, after AutoAdjust 0 and ZoomRatio 90; what the viewer cannot
    // do (print and save aside) the screen does not offer.
    void screenCallsTheViewer_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("parameters");
        QTest::newRow("three days") << QDate(2026, 12, 1) << QDate(2026, 12, 3) << QStringLiteral("/rp [20261201] [20261203]");
        QTest::newRow("start after end") << QDate(2026, 12, 9) << QDate(2026, 12, 2) << QStringLiteral("/rp [20261209] [20261202]");
    }
    void screenCallsTheViewer()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, parameters);
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kSales));
        db.attachToDataModule();
        TfrmEHS040 screen;
        screen.findChild<DateEdit *>(QStringLiteral("dtpFromDate"))->setDate(from);
        screen.findChild<DateEdit *>(QStringLiteral("dtpToDate"))->setDate(to);
        for (const char *hidden : {"bbtPrint", "bbtPreview", "bbtExcel", "bbtCancel"}) {
            auto *button = screen.findChild<QPushButton *>(QLatin1String(hidden));
            QVERIFY2(button && !button->isVisibleTo(&screen), hidden);
        }
        QCOMPARE(screen.viewer()->objectName(), QStringLiteral("Rdviewer401"));
        QStringList calls;
        connect(screen.viewer(), &ReportViewer::called, this, [&calls](const QString &c) { calls << c; });
        QVERIFY(screen.bbtSearchClick());
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(0), QStringLiteral("AutoAdjust 0"));
        QCOMPARE(calls.at(1), QStringLiteral("ZoomRatio 90"));
        QCOMPARE(calls.at(2), QStringLiteral("Open ") + ReportLocation(TfrmEHS040::ReportFile) + QLatin1Char(' ') + parameters);
        QVERIFY(calls.at(2).contains(QStringLiteral("시즌락카판매집계.mrd")));
    }

    // Per location, zone and type the sales that stand in the range, a
    // subtotal per location and the total; then the days.
    void figures_data() { addEngineRows(); }
    void figures()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kSales));
        ReportViewer viewer;
        viewer.setSession(&db.session());
        QVERIFY2(ShowReport(&viewer, TfrmEHS040::ReportFile, {QStringLiteral("20261201"), QStringLiteral("20261203")}),
                 qPrintable(viewer.message()));
        QCOMPARE(viewer.design().title, QStringLiteral("시즌락카 판매집계"));
        QCOMPARE(viewer.rowCount(0), 3 + 2 + 1); // types, location subtotals, total
        QCOMPARE(viewer.rowCount(1), 3 + 1);     // days, total
        const QString text = pdfOf(viewer, m_dir);
        // location | zone | type | sold | below list price | sold | paid | unpaid | deposits
        for (const char *line : {"판매일자: 2026-12-01 ~ 2026-12-03", "솔빛 A구역 소형 2 1 270,000 270,000 0 30,000",
                                 "솔빛 A구역 대형 1 0 200,000 50,000 150,000 30,000", "소 계 3 1 470,000 320,000 150,000 60,000",
                                 "가람 C구역 가족형 1 0 250,000 250,000 0 30,000", "소 계 1 0 250,000 250,000 0 30,000",
                                 "합 계 4 1 720,000 570,000 150,000 90,000", "2026-12-02 2 320,000 170,000 30,000",
                                 "합 계 4 720,000 570,000 90,000"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + QStringLiteral(" not in\n") + text));
        // The charts under the sections: the split of the amounts by type, the
        // days as bars (a chart's blanks reach the text in several forms: compared
        // without blanks).
        QString bare = text;
        bare.removeIf([](QChar c) { return c.isSpace() || !c.isPrint(); });
        for (const char *chart : {"락카TYPE별판매금액", "소형270,000(37.5%)", "가족형250,000(34.7%)", "판매일자별판매수", "12/02"})
            QVERIFY2(bare.contains(QString::fromUtf8(chart)), chart);
    }

    void emptyRange()
    {
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kSales));
        ReportViewer viewer;
        viewer.setSession(&db.session());
        QVERIFY(!ShowReport(&viewer, TfrmEHS040::ReportFile, {QStringLiteral("20261205"), QStringLiteral("20261231")}));
        QVERIFY2(viewer.message().contains(QStringLiteral("조회할 내용이 없습니다.")), qPrintable(viewer.message()));
    }

    // The shipped design over the demo resort: rows, pages, and a total that
    // SQL over the same sales confirms.
    void demoResort_data() { addEngineRows(); }
    void demoResort()
    {
        QFETCH(QString, engine);
        TestDatabase &db = m_demo.get(engine);
        const QString from = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyyMMdd"));
        const QString to = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        ReportViewer viewer;
        viewer.setSession(&db.session());
        viewer.resize(900, 700);
        QVERIFY2(ShowReport(&viewer, TfrmEHS040::ReportFile, {from, to}), qPrintable(viewer.message()));
        QVERIFY(viewer.pageCount() >= 1);
        QVERIFY(viewer.rowCount(0) >= 3);
        const RowSet sums = SqlQuery::select(db.session(),
                                             QStringLiteral("SELECT COUNT(*), SUM(SALE_AMT) FROM EH020MS "
                                                            "WHERE SALE_DATE >= :F AND SALE_DATE <= :T"),
                                             {{QStringLiteral("F"), from}, {QStringLiteral("T"), to}});
        const qint64 count = sums.text(0, 0).toLongLong();
        const qint64 amount = sums.text(0, 1).toLongLong();
        QVERIFY(count > 0 && amount > 0);
        const QString text = pdfOf(viewer, m_dir);
        QVERIFY2(text.contains(QStringLiteral("시즌락카 판매집계")), qPrintable(text));
        const QString total = QStringLiteral("합 계 %1 ").arg(count);
        const QString shown = QLocale(QLocale::English).toString(amount);
        QVERIFY2(text.contains(total) && text.contains(shown), qPrintable(total + shown + QStringLiteral(" not in\n") + text));
    }
};

QTEST_MAIN(TestLockerReports)
#include "tst_locker_reports.moc"
