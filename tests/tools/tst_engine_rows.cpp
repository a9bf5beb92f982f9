/*
 * Runs this same executable again as a child process with SPORTS_ENGINE_ROWS_CHILD set, and main
 * then runs EngineRowsChild instead of TestEngineRows. The parent shapes the child's environment,
 * reads the child's Qt Test text output and exit code, and looks for the exact PASS, SKIP or FAIL
 * line of each engine row. postgresRowsWithServer checks the required case against a real server
 * and runs only where availableEngines lists postgres.
 */
#include "SqlQuery.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// A run without the PostgreSQL settings must not pass for one that covered both
// engines: the PostgreSQL rows show as skipped with the reason, and fail where
// the server is required (CI).
namespace {

// The test that the child process runs: one row per engine.
class EngineRowsChild : public QObject
{
    Q_OBJECT
private slots:
    void touchesTheDatabase_data() { addEngineRows(); }
    void touchesTheDatabase()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        // This is the single probe row: a fresh TestDatabase whose ZX010MS must be empty. The
        // parent reads this row's result lines per engine.
        QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) FROM ZX010MS")).scalarText(), QStringLiteral("0"));
    }
};

} // namespace

class TestEngineRows : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode;
        QString out;
    };
    // Only stdout is captured. The child gets no arguments, so it runs all of its own slots, and
    // the wait lasts up to 60 seconds.
    static Run child(const QProcessEnvironment &env)
    {
        QProcess p;
        QProcessEnvironment e = env;
        // Without this marker, main would run TestEngineRows again in the child instead of
        // EngineRowsChild.
        e.insert(QStringLiteral("SPORTS_ENGINE_ROWS_CHILD"), QStringLiteral("1"));
        p.setProcessEnvironment(e);
        p.start(QCoreApplication::applicationFilePath(), {});
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }

private slots:
    void postgresRowsWithoutServer_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("postgresLine");
        // The expected lines copy Qt Test's plain-text format, padding after the status word
        // included. The exit code is qExec's count of failed tests: 0 when the postgres row is
        // skipped, 1 when it fails.
        QTest::newRow("local run") << false << 0 << QStringLiteral("SKIP   : EngineRowsChild::touchesTheDatabase(postgres) no PostgreSQL test server");
        QTest::newRow("required by CI") << true << 1 << QStringLiteral("FAIL!  : EngineRowsChild::touchesTheDatabase(postgres) SPORTS_TEST_REQUIRE_PG is set");
    }
    void postgresRowsWithoutServer()
    {
        QFETCH(bool, required);
        QFETCH(int, exitCode);
        QFETCH(QString, postgresLine);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables are removed first, so the parent's own environment cannot turn the local
        // case into a server or required run.
        env.remove(QStringLiteral("SPORTS_TEST_PG_HOST"));
        env.remove(QStringLiteral("SPORTS_TEST_REQUIRE_PG"));
        if (required)
            env.insert(QStringLiteral("SPORTS_TEST_REQUIRE_PG"), QStringLiteral("1"));
        const Run r = child(env);
        // The sqlite row must still pass in both cases.
        QVERIFY2(r.out.contains(QStringLiteral("PASS   : EngineRowsChild::touchesTheDatabase(sqlite)")), qPrintable(r.out));
        QVERIFY2(r.out.contains(postgresLine), qPrintable(r.out));
        QCOMPARE(r.exitCode, exitCode);
    }

    void postgresRowsWithServer()
    {
        if (!availableEngines().contains(QStringLiteral("postgres")))
            QSKIP("no PostgreSQL test server: set SPORTS_TEST_PG_HOST, SPORTS_TEST_PG_PORT and SPORTS_TEST_PG_USER");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SPORTS_TEST_REQUIRE_PG"), QStringLiteral("1"));
        const Run r = child(env);
        QVERIFY2(r.out.contains(QStringLiteral("PASS   : EngineRowsChild::touchesTheDatabase(postgres)")), qPrintable(r.out));
        QCOMPARE(r.exitCode, 0);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The marker alone decides which class runs. Both branches take the same argc and argv.
    if (qEnvironmentVariableIsSet("SPORTS_ENGINE_ROWS_CHILD")) {
        EngineRowsChild child;
        return QTest::qExec(&child, argc, argv);
    }
    TestEngineRows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_rows.moc"
