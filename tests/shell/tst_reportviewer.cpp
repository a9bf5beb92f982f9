/*
 * Tests the report viewer, which finds a text design on a report server named in the screen INI or
 * in a reports folder beside the program, runs its query with positional parameters, and lays out
 * rows, group subtotals and a total. A small HTTP server on the loopback interface serves designs
 * and records the paths it was asked for. The tests check the order of viewer calls, the failure
 * texts shown inside the viewer, that statements which write are refused on every engine, the
 * single-select checker, bracketed parameter strings and design parse errors. initTestCase points
 * Login::ExeDir at a temporary folder and cleanup removes the INI, so each test starts without a
 * server.
 */
#include "DbError.h"
#include "IniFile.h"
#include "ReadOnlySelect.h"
#include "ReportViewer.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI000.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// A report server for one test: answers GET with the designs it holds, 404
// otherwise, and remembers the decoded paths it was asked for.
class DesignServer : public QObject
{
public:
    // Keys are decoded request paths such as /REPORT/스포츠관리/ followed by the file name.
    QHash<QString, QByteArray> files; // path -> body
    QStringList asked;

    DesignServer()
    {
        // Port 0 lets the system pick a free port; address() reads back the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one signal may stand for several.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces, so bytes accumulate per socket until the
                    // blank line that ends the headers.
                    m_buffer[socket] += socket->readAll();
                    if (!m_buffer[socket].contains("\r\n\r\n"))
                        return;
                    // In a request line like GET /path HTTP/1.1 the second space-separated item is
                    // the target; value(1) gives an empty target when it is missing.
                    const QByteArray target = m_buffer[socket].split(' ').value(1);
                    // Decoded so percent-encoded Korean file names match the keys in files.
                    const QString path = QUrl::fromPercentEncoding(target);
                    asked << path;
                    const bool found = files.contains(path);
                    const QByteArray body = found ? files.value(path) : QByteArray("not found");
                    // Content-Length and Connection: close let the client read the whole body and
                    // then see the connection end.
                    socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                                  + QByteArray("Content-Type: text/plain; charset=utf-8\r\nContent-Length: ")
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffer;
};

// Parameters 1 and 2 bind the first and second positional values to :FROM_DATE and :TO_DATE, and
// the condition line formats both as dates.
const char *kDesign = R"(# test design
TITLE 시험 매출 현황
PARAM 1 FROM_DATE 일자(부터)
PARAM 2 TO_DATE 일자(까지)
CONDITION 일자: {FROM_DATE:date} ~ {TO_DATE:date}
QUERY
SELECT KIND, SALE_DATE, AMT FROM RV_SALE
 WHERE SALE_DATE >= :FROM_DATE AND SALE_DATE <= :TO_DATE
 ORDER BY KIND, SALE_DATE
END
COLUMN KIND | 구분 | 1 | L
COLUMN SALE_DATE | 일자 | 1 | C | date
COLUMN AMT | 금액 | 1 | R | sum
GROUP KIND | 소    계
TOTAL 합    계
CHART bars KIND AMT | 구분별 금액
)";

// Four rows of two kinds; one 일반 row lies on a later day than the others, so a two-day period from
// the first row's date yields three rows: 회원 1,200,000 + 300,000 = 1,500,000, 일반 45,000, total
// 1,545,000.
const char *kFixture = "CREATE TABLE RV_SALE (KIND VARCHAR(10), SALE_DATE VARCHAR(8), AMT NUMERIC(12));"
                       "INSERT INTO RV_SALE VALUES ('회원', '20261201', 1200000);"
                       "INSERT INTO RV_SALE VALUES ('회원', '20261202', 300000);"
                       "INSERT INTO RV_SALE VALUES ('일반', '20261201', 45000);"
                       "INSERT INTO RV_SALE VALUES ('일반', '20261203', 5000);";
} // namespace

// The report viewer against a report server, a local folder and broken designs,
// and the read-only rule for the statements a design brings.
class TestReportViewer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    void setServer(const QString &server)
    {
        // Writes the report server into the screen INI and requires the save to succeed.
        IniFile ini(TfrmZZI000::screenIniPath());
        ini.writeString(QStringLiteral("Report"), QStringLiteral("Server"), server);
        QVERIFY(ini.save());
    }
    void writeLocal(const QString &name, const QByteArray &body)
    {
        // The reports folder under the temporary folder is the one beside the program, since
        // ExeDir points there.
        QDir(m_dir.path()).mkpath(QStringLiteral("reports"));
        QFile f(m_dir.path() + QStringLiteral("/reports/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(body);
    }

private slots:
    // The trailing slash matters because report locations are built as ExeDir followed by reports/
    // and the file name.
    void initTestCase() { Login::ExeDir = m_dir.path() + QLatin1Char('/'); }
    void cleanup() { QFile::remove(TfrmZZI000::screenIniPath()); }

    void opensFromTheReportServerInOrder_data() { addEngineRows(); }
    void opensFromTheReportServerInOrder()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        DesignServer server;
        const QString file = s("시험매출현황.mrd");
        // The viewer is expected to ask for this path under the server address.
        server.files.insert(s("/REPORT/스포츠관리/") + file, QByteArray(kDesign));
        setServer(server.address());

        ReportViewer viewer;
        viewer.setSession(&db.session());
        QStringList calls;
        // Keeps the first two words of each call, so Open and its URL are compared whole.
        connect(&viewer, &ReportViewer::called, this, [&calls](const QString &c) { calls << c.section(u' ', 0, 1); });
        QVERIFY(ShowReport(&viewer, file, {QStringLiteral("20261201"), QStringLiteral("20261202")}));

        // Exactly one request, for the decoded design path.
        QCOMPARE(server.asked, QStringList {s("/REPORT/스포츠관리/") + file});
        // Zoom settings are applied before the design is opened by its full URL.
        QCOMPARE(calls, (QStringList {QStringLiteral("AutoAdjust 0"), QStringLiteral("ZoomRatio 90"),
                                      QStringLiteral("Open ") + server.address() + s("/REPORT/스포츠관리/") + file}));
        QCOMPARE(viewer.zoomRatio(), 90);
        QCOMPARE(viewer.autoAdjust(), 0);
        QCOMPARE(viewer.message(), QString());
        // Three rows of the period, a subtotal after each kind, the total.
        QCOMPARE(viewer.rowCount(0), 3 + 2 + 1);
        QVERIFY(viewer.pageCount() >= 1);

        const QString pdf = m_dir.filePath(QStringLiteral("viewer.pdf"));
        QVERIFY(viewer.exportPdf(pdf));
        const QString text = readPdfText(pdf);
        QVERIFY2(text.contains(s("시험 매출 현황")), qPrintable(text));
        QVERIFY2(text.contains(s("일자: 2026-12-01 ~ 2026-12-02")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1,500,000")), qPrintable(text)); // 회원 subtotal
        QVERIFY2(text.contains(QStringLiteral("1,545,000")), qPrintable(text)); // total
        // Passes when either text is absent, so a printed 5,000 row is only caught together with
        // its out-of-period date.
        QVERIFY2(!text.contains(QStringLiteral("5,000 ")) || !text.contains(QStringLiteral("2026-12-03")),
                 "a row outside the period was printed");
    }

    // Whatever keeps the report from showing is said inside the viewer.
    void failuresShowTheirText_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server not reachable") << "down" << s("보고서 서버에 연결할 수 없습니다.");
        QTest::newRow("file not on the server") << "missing" << s("보고서 서버에 보고서 파일이 없습니다.");
        QTest::newRow("file not in the local folder") << "local" << s("보고서 파일을 찾을 수 없습니다.");
        QTest::newRow("broken design") << "broken" << s("보고서 양식이 올바르지 않습니다.");
    }
    void failuresShowTheirText()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        PresenterGuard presenter;
        TestDatabase db(QStringLiteral("sqlite"));
        DesignServer server;
        QString location;
        // down: a port that was just freed; missing: a server holding no files answers 404; local:
        // no server, so the reports folder is searched and the file is absent; broken: a local
        // design whose QUERY has no END.
        if (setup == QLatin1String("down")) {
            // A port that was just free: nothing listens there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            const quint16 port = probe.serverPort();
            probe.close();
            setServer(QStringLiteral("http://127.0.0.1:%1").arg(port));
        } else if (setup == QLatin1String("missing")) {
            setServer(server.address());
        } else if (setup == QLatin1String("broken")) {
            writeLocal(QStringLiteral("broken.mrd"), "TITLE x\nQUERY\nSELECT 1 AS A FROM RV_SALE\n");
        }
        ReportViewer viewer;
        viewer.setSession(&db.session());
        const QString file = setup == QLatin1String("broken") ? QStringLiteral("broken.mrd") : s("없는보고서.mrd");
        // Every failure returns false and leaves the viewer with no pages.
        QVERIFY(!ShowReport(&viewer, file, {QStringLiteral("20261201")}));
        QVERIFY2(viewer.message().startsWith(expected), qPrintable(viewer.message()));
        QCOMPARE(viewer.pageCount(), 0);
        // The message label inside the viewer shows the same text.
        QCOMPARE(viewer.findChild<QLabel *>(QStringLiteral("lblMessage"))->text(), viewer.message());
        QVERIFY(presenter->messages.isEmpty()); // inside the viewer, not in a box
        // The viewer recovers on the next report.
        writeLocal(QStringLiteral("ok.mrd"), kDesign);
        db.exec(QString::fromUtf8(kFixture));
        // Open takes a full path and a bracketed parameter string; success clears the previous
        // message.
        QVERIFY(viewer.Open(m_dir.filePath(QStringLiteral("reports/ok.mrd")), QStringLiteral("/rp [20261201] [20261231]")));
        QCOMPARE(viewer.message(), QString());
    }

    void noRowsAndDatabaseFailures_data() { addEngineRows(); }
    void noRowsAndDatabaseFailures()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        writeLocal(QStringLiteral("sale.mrd"), kDesign);
        writeLocal(QStringLiteral("bad.mrd"), "TITLE x\nQUERY\nSELECT NO_SUCH FROM RV_SALE\nEND\nCOLUMN NO_SUCH | x\n");
        ReportViewer viewer;
        viewer.setSession(&db.session());
        // A period with no rows ends the message with the no-data text.
        QVERIFY(!ShowReport(&viewer, QStringLiteral("sale.mrd"), {QStringLiteral("20250101"), QStringLiteral("20250102")}));
        QVERIFY2(viewer.message().endsWith(s("조회할 내용이 없습니다.")), qPrintable(viewer.message()));
        QVERIFY(!ShowReport(&viewer, QStringLiteral("bad.mrd"), {}));
        // A query naming an unknown column shows the prefix followed by the engine's error, so the
        // message is longer than the prefix alone.
        QVERIFY2(viewer.message().startsWith(s("보고서 자료를 읽지 못했습니다.\n\n에러내용: ")), qPrintable(viewer.message()));
        QVERIFY(viewer.message().size() > QStringLiteral("보고서 자료를 읽지 못했습니다.\n\n에러내용: ").size());
    }

    // A design comes from a server: a statement that writes is refused and
    // leaves the data as it was, whether the text or the engine catches it.
    void writingStatementsAreRefused_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sql");
        // Direct writes, a write after a select, a select whose semicolon hides behind a comment,
        // an insert fed by a select and a data-modifying WITH; each engine runs each one.
        const QStringList statements = {
            QStringLiteral("DELETE FROM RV_SALE"),
            QStringLiteral("UPDATE RV_SALE SET AMT = 0"),
            QStringLiteral("SELECT KIND FROM RV_SALE; DELETE FROM RV_SALE"),
            QStringLiteral("SELECT KIND FROM RV_SALE /* ; */ ; DROP TABLE RV_SALE;"),
            QStringLiteral("INSERT INTO RV_SALE SELECT * FROM RV_SALE"),
            QStringLiteral("WITH D AS (DELETE FROM RV_SALE RETURNING KIND) SELECT KIND FROM D"),
        };
        for (const QString &e : testEngines())
            for (const QString &sql : statements)
                QTest::newRow(qPrintable(e + QLatin1String(": ") + sql)) << e << sql;
    }
    void writingStatementsAreRefused()
    {
        QFETCH(QString, engine);
        QFETCH(QString, sql);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        // Row count and amount sum joined into one text, so a lost or changed row shows as a
        // different value.
        const QString before = SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) || '/' || SUM(AMT) FROM RV_SALE")).scalarText();
        // The read-only select throws DbError rather than running the statement.
        QVERIFY_THROWS_EXCEPTION(DbError, ReadOnlySelect::select(db.session(), sql, {}));
        // Through the viewer as well, with the text inside it.
        writeLocal(QStringLiteral("write.mrd"), ("TITLE x\nQUERY\n" + sql + "\nEND\nCOLUMN KIND | x\n").toUtf8());
        ReportViewer viewer;
        viewer.setSession(&db.session());
        QVERIFY(!ShowReport(&viewer, QStringLiteral("write.mrd"), {}));
        QVERIFY2(viewer.message().startsWith(s("보고서 자료를 읽지 못했습니다.")), qPrintable(viewer.message()));
        // The data is as before after the viewer's refusal too.
        QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) || '/' || SUM(AMT) FROM RV_SALE")).scalarText(), before);
        // The connection writes again afterwards (the read-only state was lifted).
        SqlQuery::execute(db.session(), QStringLiteral("UPDATE RV_SALE SET AMT = AMT + 1 WHERE KIND = :K"),
                          {{QStringLiteral("K"), s("일반")}});
    }

    void statementsThatAreOneSelect_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "SELECT 1 FROM RV_SALE" << true;
        QTest::newRow("one trailing semicolon") << "SELECT 1 FROM RV_SALE ;  " << true;
        QTest::newRow("semicolon in a text") << "SELECT 'a;b' FROM RV_SALE" << true;
        QTest::newRow("semicolon in a comment") << "SELECT 1 -- x; y\nFROM RV_SALE" << true;
        QTest::newRow("doubled quote") << "SELECT 'it''s; fine' FROM RV_SALE" << true;
        QTest::newRow("with clause") << "WITH X AS (SELECT 1 AS A FROM RV_SALE) SELECT A FROM X" << true;
        QTest::newRow("parenthesised") << "(SELECT 1 FROM RV_SALE)" << true;
        QTest::newRow("two statements") << "SELECT 1 FROM RV_SALE; SELECT 2 FROM RV_SALE" << false;
        QTest::newRow("pragma") << "PRAGMA query_only = OFF" << false;
        QTest::newRow("unclosed text") << "SELECT 'abc FROM RV_SALE" << false;
        QTest::newRow("empty") << " ; " << false;
    }
    void statementsThatAreOneSelect()
    {
        QFETCH(QString, sql);
        QFETCH(bool, accepted);
        // refusal gives an empty text for an accepted statement and the reason otherwise.
        QCOMPARE(ReadOnlySelect::refusal(sql).isEmpty(), accepted);
    }

    // Values are bound, never pasted: a quote in a value finds nothing.
    void valuesAreBound_data() { addEngineRows(); }
    void valuesAreBound()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kFixture));
        const QString sql = QStringLiteral("SELECT KIND FROM RV_SALE WHERE KIND = :KIND ORDER BY KIND");
        // Two 일반 rows match; the quoted text below is compared as one literal value and matches no
        // kind.
        QCOMPARE(ReadOnlySelect::select(db.session(), sql, {{QStringLiteral("KIND"), s("일반")}}).rowCount(), 2);
        QCOMPARE(ReadOnlySelect::select(db.session(), sql, {{QStringLiteral("KIND"), s("x' OR 'a'='a")}}).rowCount(), 0);
    }

    void parameterString_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("values");
        // The string starts with /rp and each value stands in brackets; blanks inside brackets are
        // kept, empty brackets give an empty value, and no brackets give no values.
        QTest::newRow("three") << "/rp [20261201] [20261212] [5001]"
                               << QStringList {"20261201", "20261212", "5001"};
        QTest::newRow("blank kept inside") << "/rp [20261201] [20261212] [5001] [ VAT별도]"
                                           << QStringList {"20261201", "20261212", "5001", s(" VAT별도")};
        QTest::newRow("empty value") << "/rp [] [5001]" << QStringList {"", "5001"};
        QTest::newRow("none") << "/rp " << QStringList {};
    }
    void parameterString()
    {
        QFETCH(QString, parameters);
        QFETCH(QStringList, values);
        QCOMPARE(ReportDesign::splitParameters(parameters), values);
        // Building the string back from the values is checked for the rows that have values.
        if (!values.isEmpty())
            QCOMPARE(ReportParameters(values), parameters);
    }

    void brokenDesigns_data()
    {
        QTest::addColumn<QString>("text");
        // Each design breaks one rule: no TITLE, QUERY without END, no COLUMN, an unknown item, an
        // unknown format, parameter position 1 used twice, and a chart line the parser rejects.
        QTest::newRow("no title") << "QUERY\nSELECT 1\nEND\nCOLUMN A | a\n";
        QTest::newRow("query not closed") << "TITLE t\nQUERY\nSELECT 1\n";
        QTest::newRow("no columns") << "TITLE t\nQUERY\nSELECT 1\nEND\n";
        QTest::newRow("unknown item") << "TITLE t\nFOOTER x\nQUERY\nSELECT 1\nEND\nCOLUMN A | a\n";
        QTest::newRow("bad format") << "TITLE t\nQUERY\nSELECT 1\nEND\nCOLUMN A | a | 1 | L | money\n";
        QTest::newRow("parameter twice") << "TITLE t\nPARAM 1 A\nPARAM 1 B\nQUERY\nSELECT 1\nEND\nCOLUMN A | a\n";
        QTest::newRow("bad chart") << "TITLE t\nQUERY\nSELECT 1\nEND\nCOLUMN A | a\nCHART pie A B\n";
    }
    void brokenDesigns()
    {
        QFETCH(QString, text);
        QString error;
        // The result is ignored; only the error text filled through the pointer is checked.
        ReportDesign::parse(text, &error);
        QVERIFY(!error.isEmpty());
    }

    // Without a server in the INI the reports/ folder beside the program serves.
    void defaultLocationIsTheShippedFolder()
    {
        // With no server in the INI the location is the reports folder under ExeDir.
        QCOMPARE(ReportLocation(s("MENU_UPJANG.mrd")), Login::ExeDir + QStringLiteral("reports/MENU_UPJANG.mrd"));
        // A server ending in a slash yields a single slash before REPORT in the location.
        setServer(QStringLiteral("http://reports.resort.lan:8080/"));
        QCOMPARE(ReportLocation(s("MENU_UPJANG.mrd")), s("http://reports.resort.lan:8080/REPORT/스포츠관리/MENU_UPJANG.mrd"));
    }
};

QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"
