/*
 * Drives the sportsdb command line as a separate process through SportsDbRun and checks its
 * stdout, stderr and exit code: 0 on success, 1 when the database or a decoding step fails, 2 when
 * the command line is refused before any database work. Engine rows get fresh target arguments
 * from target(). For PostgreSQL, target() names a new database and records it in m_pgDatabase, and
 * cleanup() drops it after each slot. The password slots check that what password --write stores
 * in QVUpdate.ini is read back both by TfrmZZD000 and by password --check.
 */
#include "DbError.h"
#include "IniFile.h"
#include "Session.h"
#include "SportsDbRun.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The administrator's command line, run as the built executable.
class TestSportsDb : public QObject
{
    Q_OBJECT

    using Run = SportsDbRun::Run;
    static QString tool() { return SportsDbRun::tool(); }
    static Run run(const QStringList &args) { return SportsDbRun::run(args); }

    // Target arguments of a fresh database on the engine; PostgreSQL databases
    // are dropped in cleanup().
    QStringList target(const QString &engine, const QTemporaryDir &dir)
    {
        // The SQLite file lives in the slot's QTemporaryDir and goes away with it, so SQLite rows
        // need no cleanup.
        if (engine == QLatin1String("sqlite"))
            return {QStringLiteral("--sqlite"), dir.filePath(QStringLiteral("demo.db"))};
        // The name joins the process id and the current milliseconds modulo 100000. Process 4321
        // at a time ending in 12345 ms gives sports_tool_4321_12345.
        m_pgDatabase = QStringLiteral("sports_tool_%1_%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch() % 100000);
        // The port defaults to 5432, the user to postgres, and the host has no default.
        const QString port = qEnvironmentVariable("SPORTS_TEST_PG_PORT", QStringLiteral("5432"));
        QStringList t{QStringLiteral("--pg"),
                      QStringLiteral("%1:%2/%3").arg(qEnvironmentVariable("SPORTS_TEST_PG_HOST"), port, m_pgDatabase),
                      QStringLiteral("--user"), qEnvironmentVariable("SPORTS_TEST_PG_USER", QStringLiteral("postgres"))};
        // --password is passed only when the variable is non-empty.
        if (!qEnvironmentVariableIsEmpty("SPORTS_TEST_PG_PASSWORD"))
            t << QStringLiteral("--password") << qEnvironmentVariable("SPORTS_TEST_PG_PASSWORD");
        return t;
    }

    // Set only by target() for PostgreSQL, so its emptiness tells cleanup() whether a database was
    // made.
    QString m_pgDatabase;

private slots:
    // Every slot runs the built tool, so a missing executable stops the run here, with its path
    // printed.
    void initTestCase() { QVERIFY2(QFile::exists(tool()), qPrintable(tool())); }

    void cleanup()
    {
        if (m_pgDatabase.isEmpty())
            return;
        ConnectionSettings admin;
        admin.engine = Dialect::Engine::Postgres;
        admin.host = qEnvironmentVariable("SPORTS_TEST_PG_HOST");
        // qEnvironmentVariableIntValue returns 0 when the variable is unset or not a number, and
        // either case falls back to 5432.
        admin.port = qEnvironmentVariableIntValue("SPORTS_TEST_PG_PORT") ? qEnvironmentVariableIntValue("SPORTS_TEST_PG_PORT") : 5432;
        admin.user = qEnvironmentVariable("SPORTS_TEST_PG_USER", QStringLiteral("postgres"));
        admin.password = qEnvironmentVariable("SPORTS_TEST_PG_PASSWORD");
        // A database cannot be dropped from a connection to itself, so the drop goes through the
        // maintenance database.
        admin.database = QStringLiteral("postgres");
        try {
            Session s(admin);
            s.open();
            // FORCE ends any sessions still open on the database. A DbError is ignored so a failed
            // drop does not fail the slot, and the name is cleared either way.
            s.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
        } catch (const DbError &) {
        }
        m_pgDatabase.clear();
    }

    // create --demo, then statements through the tool: rows with a header, the
    // count of a change, and a failing statement with the engine's message.
    void createDemoAndQuery_data() { addEngineRows(); }
    void createDemoAndQuery()
    {
        QFETCH(QString, engine);
        QTemporaryDir dir;
        const QStringList db = target(engine, dir);

        // --demo loads the members and rows that the query and the counts below rely on.
        Run r = run(QStringList{QStringLiteral("create")} + db + QStringList{QStringLiteral("--demo")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        // :NAME binds to the NAME=value argument. Output is a tab-separated header line, then one
        // line per row, each ending in a newline.
        r = run(QStringList{QStringLiteral("sql")} + db
                + QStringList{QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BB010VE WHERE MEMBER_NAME LIKE :NAME AND "
                                             "CANCEL_DATE IS NULL ORDER BY MEMBER_NO"),
                              QStringLiteral("NAME=%김%")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("MEMBER_NO\tMEMBER_NAME\n0000000101\t김철수\n0000000537\t김수진\n20040002\t김영희\n"));

        r = run(QStringList{QStringLiteral("sql")} + db
                + QStringList{QStringLiteral("UPDATE BB010MS SET REMARK = :R WHERE MEMBER_GROUP_CODE = '44'"),
                              QStringLiteral("R=제휴 갱신")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // For a statement that returns no rows, the tool prints only the number of affected rows.
        QCOMPARE(r.out.trimmed(), QStringLiteral("4"));

        // A second create on the same database is refused and changes nothing.
        r = run(QStringList{QStringLiteral("create")} + db);
        QVERIFY(r.exitCode != 0);
        // The count equals what create --demo left, showing that the refused create touched no
        // data.
        r = run(QStringList{QStringLiteral("sql")} + db + QStringList{QStringLiteral("SELECT COUNT(*) AS N FROM ZA050MS")});
        QCOMPARE(r.out, QStringLiteral("N\n67\n"));

        // An engine error gives exit 1 and the engine's message after the tool's prefix. The
        // column name is matched without regard to case, since engines may fold it. stdout stays
        // empty.
        r = run(QStringList{QStringLiteral("sql")} + db + QStringList{QStringLiteral("SELECT NO_SUCH_COLUMN FROM ZX010MS")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("에러내용:")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QLatin1String("no_such_column"), Qt::CaseInsensitive), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // Command lines the tool refuses before touching a database (exit code 2).
    void refusesBadCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Each row expects exit code 2 and this fragment in stderr.
        QTest::newRow("no command") << QStringList() << QStringLiteral("사용법");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("drop")} << QStringLiteral("알 수 없는 명령");
        QTest::newRow("two targets") << QStringList{QStringLiteral("demo"), QStringLiteral("--sqlite"), QStringLiteral("a.db"),
                                                    QStringLiteral("--pg"), QStringLiteral("h/db"), QStringLiteral("--user"),
                                                    QStringLiteral("u")}
                                     << QStringLiteral("하나로");
        QTest::newRow("pg without user") << QStringList{QStringLiteral("create"), QStringLiteral("--pg"), QStringLiteral("localhost/x")}
                                         << QStringLiteral("--user");
        QTest::newRow("pg address without database")
            << QStringList{QStringLiteral("create"), QStringLiteral("--pg"), QStringLiteral("localhost:5432"), QStringLiteral("--user"),
                           QStringLiteral("u")}
            << QStringLiteral("형식");
        // 0 and 65536 lie just outside 1..65535, and the third value overflows a 32-bit int. All
        // three give the same range message.
        for (const char *port : {"0", "65536", "99999999999"})
            QTest::addRow("port %s", port) << QStringList{QStringLiteral("sql"), QStringLiteral("--pg"),
                                                          QStringLiteral("localhost:%1/x").arg(QLatin1String(port)),
                                                          QStringLiteral("--user"), QStringLiteral("u"), QStringLiteral("SELECT 1")}
                                            << QStringLiteral("포트 번호는 1에서 65535 사이");
        // A missing SQLite file is refused rather than created.
        QTest::newRow("missing sqlite file") << QStringList{QStringLiteral("sql"), QStringLiteral("--sqlite"),
                                                            QStringLiteral("/nonexistent/x.db"), QStringLiteral("SELECT 1")}
                                             << QStringLiteral("파일이 없습니다");
        // x.db does not exist, so only a refusal made before opening it can give exit 2 with the
        // procedure name.
        QTest::newRow("unknown procedure") << QStringList{QStringLiteral("call"), QStringLiteral("--sqlite"), QStringLiteral("x.db"),
                                                          QStringLiteral("PR_NOPE_01")}
                                           << QStringLiteral("PR_NOPE_01");
        // Seventeen characters, one over the sixteen limit. The next row uses non-ASCII text, and
        // both get the same message.
        QTest::newRow("password too long") << QStringList{QStringLiteral("password"), QStringLiteral("--write"),
                                                          QDir::tempPath(), QStringLiteral("abcdefghijklmnopq")}
                                           << QStringLiteral("16자");
        QTest::newRow("password not ASCII") << QStringList{QStringLiteral("password"), QStringLiteral("--write"),
                                                           QDir::tempPath(), QStringLiteral("비밀번호")}
                                            << QStringLiteral("16자");
    }
    void refusesBadCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // "sql" runs exactly one statement: a text with two is refused before any
    // of it runs; a ";" inside a text, a comment or at the end does not count.
    void sqlRunsOneStatement_data() { addEngineRows(); }
    void sqlRunsOneStatement()
    {
        QFETCH(QString, engine);
        QTemporaryDir dir;
        const QStringList db = target(engine, dir);
        Run r = run(QStringList{QStringLiteral("create")} + db);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Each call passes the text as a single argument after the target.
        const auto sql = [&](const QString &text) { return run(QStringList{QStringLiteral("sql")} + db + QStringList{text}); };

        // Two statements. The count of 0 that follows shows the INSERT before the ";" never ran.
        r = sql(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0001', '01', 'a'); DELETE FROM ZX010MS"));
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("하나만")), qPrintable(r.err));
        r = sql(QStringLiteral("SELECT COUNT(*) AS N FROM ZX010MS WHERE HEAD = 'Z0001'"));
        QCOMPARE(r.out, QStringLiteral("N\n0\n"));

        // The ";" inside the string, the one in the block comment, the one in the line comment
        // (which ends at \n) and the trailing one all leave a single statement. "1" is the
        // inserted row count.
        r = sql(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0001', '01', 'a;b') /* ; */ -- ;\n;"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("1\n"));
        // A ";" inside a quoted identifier does not split the statement either.
        r = sql(QStringLiteral("SELECT DETAIL_NAME AS \"X;Y\" FROM ZX010MS WHERE HEAD = 'Z0001' ;"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Upper-casing the output lets the stored lowercase value a;b match A;B.
        QCOMPARE(r.out.toUpper(), QStringLiteral("X;Y\nA;B\n"));

        // A lone separator and a comment hold no statement, so the text is refused with exit 2.
        r = sql(QStringLiteral(" ; -- nothing"));
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("문장이 없습니다")), qPrintable(r.err));
    }

    void sqlParameterErrors()
    {
        QTemporaryDir dir;
        const QStringList db{QStringLiteral("--sqlite"), dir.filePath(QStringLiteral("p.db"))};
        QCOMPARE(run(QStringList{QStringLiteral("create")} + db).exitCode, 0);
        const QString sql = QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = :HEAD");
        // :HEAD has no binding, and the refusal names it.
        Run r = run(QStringList{QStringLiteral("sql")} + db + QStringList{sql});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QLatin1String("HEAD")), qPrintable(r.err));
        // A binding the statement does not use is refused too, named as OTHER.
        r = run(QStringList{QStringLiteral("sql")} + db + QStringList{sql, QStringLiteral("HEAD=Z9999"), QStringLiteral("OTHER=1")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QLatin1String("OTHER")), qPrintable(r.err));
        // N carries a real tab character, and I= with no value is stored as NULL, which the IS
        // NULL filter below depends on.
        r = run(QStringList{QStringLiteral("sql")} + db
                + QStringList{QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES (:H, :D, :N, :I)"),
                              QStringLiteral("H=Z9999"), QStringLiteral("D=ADMIN"), QStringLiteral("N=관리\t자"),
                              QStringLiteral("I=")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("1\n"));
        // Names without regard to case; an empty value is NULL; a tab inside a value is escaped.
        r = run(QStringList{QStringLiteral("sql")} + db
                + QStringList{QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND ITEM1 IS NULL"),
                              QStringLiteral("head=Z9999")});
        QCOMPARE(r.exitCode, 0);
        // The tab comes out as backslash-t, so the value stays in one tab-separated column.
        QCOMPARE(r.out, QStringLiteral("DETAIL\tDETAIL_NAME\nADMIN\t관리\\t자\n"));
    }

    // What "password --write" puts into QVUpdate.ini is what the client reads back.
    void passwordReachesTheDataModule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QStringLiteral("tluser01");
        QTest::newRow("sixteen characters") << QStringLiteral("Abcdefghij123456");
        QTest::newRow("symbols") << QStringLiteral("p@ss!w0rd#=;");
        QTest::newRow("one character") << QStringLiteral("x");
    }
    void passwordReachesTheDataModule()
    {
        QFETCH(QString, password);
        QTemporaryDir dir;
        // --write takes a directory and writes QVUpdate.ini into it.
        Run r = run({QStringLiteral("password"), QStringLiteral("--write"), dir.path(), password});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        // The guard collects presenter messages, and an empty list afterwards shows the read
        // raised none.
        PresenterGuard presenter;
        TfrmZZD000 module;
        const QString savedExeDir = Login::ExeDir;
        // ExeDir is switched to the temporary directory and restored before any check, because a
        // failing QVERIFY returns at once and would leave ExeDir pointing there for later slots.
        Login::ExeDir = dir.path() + QLatin1Char('/');
        const std::optional<QString> read = module.ReadLauncherPassword();
        Login::ExeDir = savedExeDir;
        QVERIFY(read.has_value());
        QCOMPARE(*read, password);
        QVERIFY(presenter->messages.isEmpty());

        // The raw stored value goes back through --check, which must decode it and print the
        // password followed by a newline.
        const QString stored = IniFile(dir.filePath(QStringLiteral("QVUpdate.ini"))).readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
        r = run({QStringLiteral("password"), QStringLiteral("--check"), stored});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, password + QLatin1Char('\n'));
    }

    // Writing the password keeps the rest of an existing QVUpdate.ini.
    void passwordKeepsOtherSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVUpdate.ini"));
        IniFile before(path);
        before.writeString(QStringLiteral("PROGRAM"), QStringLiteral("VERSION"), QStringLiteral("1.2.3"));
        before.writeString(QStringLiteral("SERVER"), QStringLiteral("HOST"), QStringLiteral("10.0.0.5"));
        // save must succeed, or the tool would start from an empty file and the checks below would
        // prove nothing.
        QVERIFY(before.save());
        QCOMPARE(run({QStringLiteral("password"), QStringLiteral("--write"), dir.path(), QStringLiteral("abc")}).exitCode, 0);
        const IniFile after(path);
        QCOMPARE(after.readString(QStringLiteral("PROGRAM"), QStringLiteral("VERSION")), QStringLiteral("1.2.3"));
        QCOMPARE(after.readString(QStringLiteral("SERVER"), QStringLiteral("HOST")), QStringLiteral("10.0.0.5"));
        // The stored value is also decoded in-process with DecipherPassword and LauncherStartKey.
        QCOMPARE(DecipherPassword(after.readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS")), LauncherStartKey),
                 std::optional<QString>(QStringLiteral("abc")));
    }

    void checkRefusesMalformedValues()
    {
        // A malformed value gives exit 1, unlike the 2 of a refused command line, with an error on
        // stderr and nothing on stdout.
        const Run r = run({QStringLiteral("password"), QStringLiteral("--check"), QStringLiteral("12AB")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSportsDb)
#include "tst_sportsdb.moc"
