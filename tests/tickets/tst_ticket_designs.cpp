/*
 * Runs every report design through checkDesignPrints against the demo database of each test engine
 * and writes the PDF into a temporary directory. everyDesignPrints_data builds one row per engine
 * and design, holding the design's parameter values, its title and an SQL query whose single
 * result the PDF must contain. everyDesignPrints fetches a row and passes it on. m_demo hands out
 * the demo databases by engine name, and cleanupTestCase clears them.
 */
#include "ReportViewer.h"
#include "Schema.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QDate>
#include <QTest>

namespace {
// The design file names and titles are held as UTF-8 const char* in Row, so each one passes
// through here to become a QString.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
} // namespace

// Every design shipped in reports/ opens on the demo resort, prints its rows,
// and its PDF holds the title and a figure that SQL over the same data confirms.
class TestTicketDesigns : public QObject
{
    Q_OBJECT
    DemoDatabases m_demo;
    // A single directory serves every row, and each row writes <engine>.pdf, so later rows for the
    // same engine overwrite the earlier file.
    QTemporaryDir m_dir;

    TestDatabase &demo(const QString &engine) { return m_demo.get(engine); }

private slots:
    // ExeDir gets the source path plus a trailing slash, so any code that appends a file name to
    // ExeDir resolves it under the source tree.
    void initTestCase() { Login::ExeDir = sourcePath(QString()) + QLatin1Char('/'); }
    void cleanupTestCase() { m_demo.clear(); }

    void everyDesignPrints_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("figureSql"); // one number the PDF must show
        // The range runs from six days ago to today inclusive, seven days in yyyyMMdd form, which
        // compares correctly as text in the SQL below; a run on the 10th of a month gives from the
        // 4th.
        const QString from = QDate::currentDate().addDays(-6).toString(QStringLiteral("yyyyMMdd"));
        const QString to = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        // arg fills the placeholders in order: %1 is the summed column expression, %2 and %3 are
        // the date range and %4 is UPJANG_CODE.
        const QString sum = QStringLiteral("SELECT SUM(%1) FROM IA010MS WHERE SALE_DATE >= '%2' AND SALE_DATE <= '%3' "
                                           "AND UPJANG_CODE = '%4'");
        struct Row { const char *file; const char *title; QStringList values; QString sql; };
        // values follow each design's own parameter order, so MENU_UPJANG and POS_UPJANG take the
        // code first, and the gondola design takes today twice. The VAT-excluded design sums
        // SALE_AMT - VAT_AMT and gets a leading-space text as its fourth value, where its plain
        // twin gets an empty QString.
        const QList<Row> rows = {
            {"영업장할인율권종별매출집계.mrd", "영업장 할인율 권종별 매출집계", {from, to, QStringLiteral("5001")},
             sum.arg(QStringLiteral("SALE_AMT"), from, to, QStringLiteral("5001"))},
            {"MENU_UPJANG.mrd", "메뉴별 매출현황", {QStringLiteral("5003"), from, to},
             sum.arg(QStringLiteral("SALE_AMT"), from, to, QStringLiteral("5003"))},
            {"POS_UPJANG.mrd", "POS별 매출현황", {QStringLiteral("5003"), from, to},
             sum.arg(QStringLiteral("SALE_AMT"), from, to, QStringLiteral("5003"))},
            {"곤도라발권및Gate통과현황.mrd", "곤도라 발권 및 게이트 통과 현황", {to, to},
             QStringLiteral("SELECT COUNT(*) FROM IB010MS WHERE PASS_DATE = '%1'").arg(to)},
            {"영업장별권종별판매집계.mrd", "영업장별 권종별 판매집계", {from, to, QStringLiteral("5001")},
             sum.arg(QStringLiteral("SALE_AMT"), from, to, QStringLiteral("5001"))},
            {"영업장별고객구분별판매집계.mrd", "영업장별 고객구분별 판매집계", {from, to, QStringLiteral("5001")},
             QStringLiteral("SELECT SUM(SALE_AMT) FROM IA010MS WHERE SALE_DATE >= '%1' AND SALE_DATE <= '%2' "
                            "AND UPJANG_CODE = '5001' AND ACCEPT_MEMBER_NO LIKE '00%'").arg(from, to)},
            {"영업장별고객구분별권종별판매집계.mrd", "영업장별 고객구분별 권종별 판매집계",
             {from, to, QStringLiteral("5001"), QString()},
             sum.arg(QStringLiteral("SALE_AMT"), from, to, QStringLiteral("5001"))},
            {"영업장별고객구분별권종별판매집계(VAT별도).mrd", "영업장별 고객구분별 권종별 판매집계 (부가세 별도)",
             {from, to, QStringLiteral("5001"), s(" VAT별도")},
             sum.arg(QStringLiteral("SALE_AMT - VAT_AMT"), from, to, QStringLiteral("5001"))},
        };
        // Each engine is crossed with each design, and the row is named "engine file".
        for (const QString &e : testEngines())
            for (const Row &r : rows)
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + s(r.file)))
                    << e << s(r.file) << s(r.title) << r.values << r.sql;
    }
    void everyDesignPrints()
    {
        QFETCH(QString, engine);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QStringList, values);
        QFETCH(QString, figureSql);
        // The figure query goes in as a one-element list.
        checkDesignPrints(demo(engine).session(), file, values, title, {figureSql},
                          m_dir.filePath(engine + QStringLiteral(".pdf")));
    }
};

QTEST_MAIN(TestTicketDesigns)
#include "tst_ticket_designs.moc"
