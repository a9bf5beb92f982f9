/*
 * Runs the sportsdb roles, backup and restore commands through SportsDbRun. rolesOnSharedServer
 * fills a PostgreSQL test database from EquipmentFixture's script, has the tool create a desk role
 * and a report role, then opens a session as each role to see what it may and may not do. The role
 * names go into m_roles, and cleanup() drops them through m_server after each slot. The SQLite
 * slots make files with createWithProbe and count rows through the tool itself with count().
 */
#include "../equipment/EquipmentFixture.h"
#include "DbError.h"
#include "Session.h"
#include "SqlQuery.h"
#include "SportsDbRun.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

// What the resort's IT staff do with the administrator's command line besides
// creating databases: login roles for the desks and reports on a shared server,
// and backups of an embedded database that desks keep using.
class TestSportsDbAdmin : public QObject
{
    Q_OBJECT

    using Run = SportsDbRun::Run;
    static QString tool() { return SportsDbRun::tool(); }
    static Run run(const QStringList &args) { return SportsDbRun::run(args); }

    static QStringList pgTarget(const ConnectionSettings &s)
    {
        // Builds the host:port/database form the tool takes, and adds --password only when one is
        // set.
        QStringList t{QStringLiteral("--pg"), QStringLiteral("%1:%2/%3").arg(s.host).arg(s.port).arg(s.database),
                      QStringLiteral("--user"), s.user};
        if (!s.password.isEmpty())
            t << QStringLiteral("--password") << s.password;
        return t;
    }

    // s is taken by value, so the caller's settings keep their own credentials.
    static ConnectionSettings as(ConnectionSettings s, const QString &user, const QString &password)
    {
        s.user = user;
        s.password = password;
        return s;
    }

    // The message of a statement the session is refused, empty when it ran.
    static QString refusal(Session &s, const QString &sql)
    {
        // The statement is expected to fail. A DbError message is returned, and an empty result
        // means it ran.
        try {
            s.execute(sql);
            return {};
        } catch (const DbError &e) {
            return e.message();
        }
    }

    static int count(const QString &file, const QString &sql)
    {
        const Run r = run({QStringLiteral("sql"), QStringLiteral("--sqlite"), file, sql});
        return r.exitCode == 0 ? r.out.section(QLatin1Char('\n'), 1, 1).toInt() : -1;
    }

    // Roles outlive the test's database; they are dropped through the server's
    // maintenance database once it is gone.
    QStringList m_roles;
    // The test database's settings with the database set to postgres. Roles are dropped from here
    // because they outlive the test's database.
    ConnectionSettings m_server;

    // A fresh database with the schema and a probe table the desks fill.
    static QString createWithProbe(const QString &file)
    {
        // Empty on success, otherwise the failing step's stderr, so comparing with QString()
        // prints the error.
        Run r = run({QStringLiteral("create"), QStringLiteral("--sqlite"), file});
        if (r.exitCode != 0)
            return r.err;
        r = run({QStringLiteral("sql"), QStringLiteral("--sqlite"), file, QStringLiteral("CREATE TABLE PROBE (N INTEGER PRIMARY KEY)")});
        return r.exitCode == 0 ? QString() : r.err;
    }

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(tool()), qPrintable(tool())); }

    void cleanup()
    {
        // Only rolesOnSharedServer fills m_roles, so every other slot returns here.
        if (m_roles.isEmpty())
            return;
        Session s(m_server);
        s.open();
        for (const QString &role : std::as_const(m_roles))
            s.execute(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(role));
        m_roles.clear();
    }

    // The desk role works the desk (a rental is saved through the procedures)
    // but can change no table; the report role only reads.
    void rolesOnSharedServer_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("postgres") << QStringLiteral("postgres");
    }
    void rolesOnSharedServer()
    {
        QFETCH(QString, engine);
        const QString stamp = QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch() % 100000);
        // The report name carries a capital, a space and a quote, and the desk password below
        // carries a quote, so the tool has to quote identifiers and literals for the roles to
        // work.
        const QString desk = QStringLiteral("desk_") + stamp, report = QStringLiteral("Report 's") + stamp;
        {
            TestDatabase db(engine);
            // The names are recorded before the tool runs, so roles made by a run that later fails
            // are still dropped.
            m_roles << desk << report;
            m_server = db.settings();
            m_server.database = QStringLiteral("postgres");
            db.exec(EquipmentFixture::script());
            const Run r = run(QStringList{QStringLiteral("roles")} + pgTarget(db.settings())
                              + QStringList{QStringLiteral("--desk-role"), desk, QStringLiteral("--desk-password"),
                                            QStringLiteral("pa'ss"), QStringLiteral("--report-role"), report});
            QVERIFY2(r.exitCode == 0, qPrintable(r.err + r.out));

            Session d(as(db.settings(), desk, QStringLiteral("pa'ss")));
            d.open();
            // Each DDL statement must be refused. Both "denied" and "owner" are accepted, since
            // PostgreSQL reports missing privileges and missing ownership in different words.
            for (const char *sql : {"DROP TABLE EB020MS", "ALTER TABLE EB020MS ADD COLUMN X INTEGER", "CREATE TABLE OWN_TABLE (X INTEGER)",
                                    "TRUNCATE EB040DT", "CREATE INDEX EB020MS_X ON EB020MS (EQUIP_NO)"}) {
                const QString refused = refusal(d, QLatin1String(sql));
                QVERIFY2(refused.contains(QLatin1String("denied")) || refused.contains(QLatin1String("owner")),
                         qPrintable(QLatin1String(sql) + QLatin1String(": ") + refused));
            }

            // A day rental of a free piece, saved as the desk saves it.
            using namespace EquipmentFixture;
            // The first procedure returns the new rent number, and an empty failure() from the
            // second means the detail row was saved by the desk role.
            const QString rentNo = call(d, QStringLiteral("PR_EBI040_01"), header(QStringLiteral("2"))).value(QStringLiteral("ANEW_RENT_NO")).toString();
            QVERIFY(!rentNo.isEmpty());
            QCOMPARE(failure(d, QStringLiteral("PR_EBI040_02"), row(QStringLiteral("2"), rentNo, {}, QStringLiteral("D"), QStringLiteral("00001"))),
                     QString());
            // The rental is counted through the owner's session, not the desk's.
            QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) FROM EB040DT WHERE EQUIP_NO = '00001' AND RENT_STAT = 'D'")).text(0, 0),
                     QStringLiteral("1"));

            // The report role was created without a password, so it logs in with an empty one.
            Session rep(as(db.settings(), report, {}));
            rep.open();
            // The report role may read all five equipment rows.
            QCOMPARE(SqlQuery::select(rep, QStringLiteral("SELECT COUNT(*) FROM EB020MS")).text(0, 0), QStringLiteral("5"));
            QVERIFY(!refusal(rep, QStringLiteral("UPDATE EB020MS SET EQUIP_RENT_YN = 'N'")).isEmpty());
            QVERIFY(!refusal(rep, QStringLiteral("DELETE FROM EB040DT")).isEmpty());
            // The owner still sees four rows at 'Y', not the zero that a successful UPDATE setting
            // every row to 'N' would leave.
            QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) FROM EB020MS WHERE EQUIP_RENT_YN = 'Y'")).text(0, 0),
                     QStringLiteral("4"));
        }
    }

    void refusesBadCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Role options are refused on a SQLite target.
        QTest::newRow("roles on sqlite") << QStringList{QStringLiteral("create"), QStringLiteral("--sqlite"), QStringLiteral("x.db"),
                                                        QStringLiteral("--desk-role"), QStringLiteral("desk")}
                                         << QStringLiteral("PostgreSQL");
        QTest::newRow("password without role")
            << QStringList{QStringLiteral("create"), QStringLiteral("--pg"), QStringLiteral("h/db"), QStringLiteral("--user"),
                           QStringLiteral("u"), QStringLiteral("--desk-password"), QStringLiteral("p")}
            << QStringLiteral("--desk-role이 필요");
        QTest::newRow("role is the owner") << QStringList{QStringLiteral("create"), QStringLiteral("--pg"), QStringLiteral("h/db"),
                                                          QStringLiteral("--user"), QStringLiteral("u"), QStringLiteral("--report-role"),
                                                          QStringLiteral("u")}
                                           << QStringLiteral("소유자");
        // A different spelling of the same path still counts as backing up onto itself.
        QTest::newRow("backup onto itself") << QStringList{QStringLiteral("backup"), QStringLiteral("--sqlite"), QStringLiteral("a.db"),
                                                           QStringLiteral("./a.db")}
                                            << QStringLiteral("달라야");
        QTest::newRow("backup without copy") << QStringList{QStringLiteral("backup"), QStringLiteral("--sqlite"), QStringLiteral("a.db")}
                                             << QStringLiteral("백업파일");
    }
    void refusesBadCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // A backup taken while another connection keeps committing: the copy passes
    // the integrity check and holds every row committed before the copy began,
    // with no gap (a consistent moment, not a mix of moments).
    void backupWhileDesksWrite()
    {
        QTemporaryDir dir;
        const QString live = dir.filePath(QStringLiteral("live.db")), copy = dir.filePath(QStringLiteral("copy.db"));
        QCOMPARE(createWithProbe(live), QString());

        // The writer is given enough rows to still be running when the backup ends, which the
        // after < kWrites check below confirms.
        constexpr int kWrites = 1000;
        // The writer stores the row number after each committed insert, so the main thread always
        // reads a count of rows already in the file.
        std::atomic<int> committed{0};
        QString writerError;
        // The writer uses its own in-process session, separate from the tool's process.
        std::thread writer([&] {
            ConnectionSettings s;
            s.engine = Dialect::Engine::Sqlite;
            s.file = live;
            try {
                Session session(s);
                session.open();
                for (int n = 1; n <= kWrites; ++n) {
                    SqlQuery::execute(session, QStringLiteral("INSERT INTO PROBE (N) VALUES (:N)"), {{QStringLiteral("N"), n}});
                    committed = n;
                }
            } catch (const DbError &e) {
                writerError = e.message();
            }
        });
        // The backup starts only after at least 100 rows, so an empty copy cannot pass. It also
        // starts if the writer fails early.
        while (committed < 100 && writerError.isEmpty())
            std::this_thread::yield();
        // before and after bracket the backup: the copy must hold between them, rows inclusive.
        const int before = committed;
        const Run r = run({QStringLiteral("backup"), QStringLiteral("--sqlite"), live, copy});
        const int after = committed;
        writer.join();
        QCOMPARE(writerError, QString());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(after < kWrites, "the writes ended before the backup did; the copy proves nothing");
        // No temporary .partial file may be left next to the finished copy.
        QVERIFY(!QFile::exists(copy + QStringLiteral(".partial")));

        const Run check = run({QStringLiteral("sql"), QStringLiteral("--sqlite"), copy, QStringLiteral("PRAGMA integrity_check")});
        // integrity_check prints "ok" as its first data line when the copy is sound.
        QCOMPARE(check.out.section(QLatin1Char('\n'), 1, 1), QStringLiteral("ok"));
        const int rows = count(copy, QStringLiteral("SELECT COUNT(*) FROM PROBE"));
        QVERIFY2(rows >= before && rows <= after, qPrintable(QStringLiteral("%1 rows, %2..%3 committed").arg(rows).arg(before).arg(after)));
        // N is inserted as 1, 2, 3 and so on, so MAX(N) equal to COUNT(*) means no gap: 350 rows
        // must end at 350.
        QCOMPARE(count(copy, QStringLiteral("SELECT COALESCE(MAX(N), 0) FROM PROBE")), rows);
        // After join, the live file holds all 1000 rows, so the backup blocked none of them.
        QCOMPARE(count(live, QStringLiteral("SELECT COUNT(*) FROM PROBE")), kWrites);
    }

    // Restore puts a good copy back and keeps what it replaced; a bad copy is
    // refused and the database stays as it was.
    void restore_data()
    {
        QTest::addColumn<QString>("copyKind");
        QTest::addColumn<QString>("message");
        QTest::newRow("good copy") << QStringLiteral("good") << QString();
        QTest::newRow("missing copy") << QStringLiteral("missing") << QStringLiteral("백업 파일이 없습니다");
        QTest::newRow("not a database") << QStringLiteral("text") << QStringLiteral("에러내용:");
        QTest::newRow("another program's database") << QStringLiteral("foreign") << QStringLiteral("백업이 아닙니다");
        QTest::newRow("damaged copy") << QStringLiteral("damaged") << QStringLiteral("에러내용:");
    }
    void restore()
    {
        QFETCH(QString, copyKind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString live = dir.filePath(QStringLiteral("live.db")), copy = dir.filePath(QStringLiteral("copy.db"));
        QCOMPARE(createWithProbe(live), QString());
        QCOMPARE(run({QStringLiteral("sql"), QStringLiteral("--sqlite"), live, QStringLiteral("INSERT INTO PROBE (N) VALUES (1)")}).exitCode, 0);
        // The "missing" case takes no backup, so the copy path does not exist.
        if (copyKind != QLatin1String("missing"))
            QCOMPARE(run({QStringLiteral("backup"), QStringLiteral("--sqlite"), live, copy}).exitCode, 0);
        if (copyKind == QLatin1String("text") || copyKind == QLatin1String("damaged")) {
            QFile f(copy);
            // WriteOnly truncates the copy down to the text. ReadWrite keeps the file, so the
            // damaged copy keeps its first 4096 bytes.
            QVERIFY(f.open(copyKind == QLatin1String("text") ? QIODevice::WriteOnly : QIODevice::ReadWrite));
            if (copyKind == QLatin1String("damaged")) {
                // Scribble over the pages after the header, keeping the file a database.
                f.seek(4096);
                // The rest of the file is filled with one repeated byte.
                f.write(QByteArray(f.size() - 4096, '\x5a'));
            } else {
                f.write("this is not a database");
            }
        } else if (copyKind == QLatin1String("foreign")) {
            QFile::remove(copy);
            QProcess p;
            // The sqlite3 shell must be on PATH. It makes a valid database holding only table T.
            p.start(QStringLiteral("sqlite3"), {copy, QStringLiteral("CREATE TABLE T (X)")});
            QVERIFY(p.waitForFinished() && p.exitCode() == 0);
        }
        // The desk goes on after the backup: this row exists only in the live file.
        QCOMPARE(run({QStringLiteral("sql"), QStringLiteral("--sqlite"), live, QStringLiteral("INSERT INTO PROBE (N) VALUES (2)")}).exitCode, 0);

        const Run r = run({QStringLiteral("restore"), QStringLiteral("--sqlite"), live, copy});
        // Files named live.db.before-restore-* are what restore kept of the replaced database.
        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("live.db.before-restore-*")}, QDir::Files);
        if (message.isEmpty()) {
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            // The copy was taken with row 1 only, so a good restore leaves 1 row, and the kept
            // file holds both rows of the replaced live file.
            QCOMPARE(count(live, QStringLiteral("SELECT COUNT(*) FROM PROBE")), 1);
            QCOMPARE(kept.size(), 1);
            QCOMPARE(count(dir.filePath(kept.first()), QStringLiteral("SELECT COUNT(*) FROM PROBE")), 2);
        } else {
            // A refused restore gives exit 1, leaves both rows in live and keeps no file.
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QCOMPARE(count(live, QStringLiteral("SELECT COUNT(*) FROM PROBE")), 2);
            QVERIFY(kept.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestSportsDbAdmin)
#include "tst_sportsdb_admin.moc"
