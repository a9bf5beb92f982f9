/*
 * Checks that the statement and stored-procedure layer behaves the same on each test engine.
 * Covered are named and positional parameter binding, empty text stored as NULL, errors raised as
 * DbError with the engine's message, reuse of prepared statements, and statements that follow
 * schema changes. The transaction rules are covered as well: the Transaction guard, its
 * AllOrNothing mode, and rollback of procedure work. Most slots create a fresh TestDatabase per
 * row and add their own tables. The procedure tests register bodies in the process-wide
 * ProcCatalog and remove them again at the end.
 */
#include "DbError.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "TestSupport.h"
#include <QTest>

// The statement and procedure layer behaves the same on both engines.
class TestSession : public QObject
{
    Q_OBJECT
private slots:
    // addEngineRows fills the engine column for this slot; the same helper serves every slot below
    // that needs nothing but the engine.
    void namedParameters_data() { addEngineRows(); }
    void namedParameters()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QStringLiteral("CREATE TABLE T1 (A VARCHAR(10), B VARCHAR(10), N NUMERIC(10,2));"
                               "INSERT INTO T1 VALUES ('x', 'x', 12.5);"
                               "INSERT INTO T1 VALUES ('x', 'y', 3);"));
        // :P0 and :p0 are expected to be one parameter, and both the name after "--" and the "x:y"
        // inside the literal are expected to be ignored. So only ('x','x') matches, giving one
        // row, and only a single value needs setting.
        SqlQuery q(db.session(), QStringLiteral("SELECT a, b AS lower_name, n FROM T1 WHERE A = :P0 AND B = :p0 -- :NOTAPARAM\n AND 'x:y' = 'x:y'"));
        // Parameter names are reported in upper case however the SQL spelt them.
        QCOMPARE(q.paramNames(), QStringList{QStringLiteral("P0")});
        q.setParam(QStringLiteral("P0"), QStringLiteral("x"));
        const RowSet &r = q.open();
        QCOMPARE(r.rowCount(), 1);
        // Field names come back upper-cased, aliases included, whatever case the select list used.
        QCOMPARE(r.fields(), (QStringList{QStringLiteral("A"), QStringLiteral("LOWER_NAME"), QStringLiteral("N")}));
        // Looking up a field by the lower-case name "n" must still find N; NUMERIC(10,2) 12.5 must
        // read as "12.5", without trailing zeros.
        QCOMPARE(r.text(0, QStringLiteral("n")), QStringLiteral("12.5"));
    }

    // Row values bound by position beside named parameters: each placeholder
    // takes its own value in text order, "? IS NULL" is typed on PostgreSQL,
    // a "?" inside a literal is text, and a count that does not match stops.
    void unnamedValues_data() { addEngineRows(); }
    // Five positional values fill the five "?" placeholders in text order: a1, b1 and a2 go into
    // the VALUES rows, and two null strings follow. The first null lands in the second row's B
    // column; the second makes "? IS NULL" true, so both rows are inserted.
    void unnamedValues()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QStringLiteral("CREATE TABLE T3 (K VARCHAR(10), A VARCHAR(10), B VARCHAR(10));"));
        // The named :K sits alongside the positional values, and the call must report 2 affected
        // rows.
        QCOMPARE(SqlQuery::execute(db.session(), QStringLiteral("INSERT INTO T3 (K, A, B) SELECT :K, column1, column2 FROM "
                                                                "(VALUES (?, ?), (?, ?)) V WHERE ? IS NULL AND '?' = '?'"),
                                   {{QStringLiteral("K"), QStringLiteral("k")}},
                                   {QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("a2"), QString(), QString()}),
                 2);
        // Values are bound in text order (a2 then a1), but ORDER BY A returns a1 first, so row 0
        // is a1/b1 and row 1 is a2 with a null B.
        const RowSet r = SqlQuery::select(db.session(), QStringLiteral("SELECT K, A, B FROM T3 WHERE A IN (?, ?) ORDER BY A"), {},
                                          {QStringLiteral("a2"), QStringLiteral("a1")});
        QCOMPARE(r.rowCount(), 2);
        // The null QString bound for B must read back as a null text.
        QCOMPARE(QStringList({r.text(0, 0), r.text(0, 1), r.text(0, 2), r.text(1, 1), r.text(1, 2)}),
                 QStringList({QStringLiteral("k"), QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("a2"), QString()}));
        // Two values for one placeholder must throw rather than silently drop the extra value.
        QVERIFY_THROWS_EXCEPTION(DbError, SqlQuery::select(db.session(), QStringLiteral("SELECT K FROM T3 WHERE A = ?"), {},
                                                           {QStringLiteral("a1"), QStringLiteral("a2")}));
        // A placeholder with no value must throw as well.
        QVERIFY_THROWS_EXCEPTION(DbError, SqlQuery::select(db.session(), QStringLiteral("SELECT K FROM T3 WHERE A = ?")));
    }

    void emptyTextIsNull_data() { addEngineRows(); }
    // Both a null QString and an empty "" are bound, and the NULL count must be 2. Empty text is
    // therefore stored as NULL on every engine, not only on those that treat empty strings that
    // way natively.
    void emptyTextIsNull()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QStringLiteral("CREATE TABLE T2 (A VARCHAR(10));"));
        SqlQuery::execute(db.session(), QStringLiteral("INSERT INTO T2 VALUES (:A)"), {{QStringLiteral("A"), QString()}});
        SqlQuery::execute(db.session(), QStringLiteral("INSERT INTO T2 VALUES (:A)"), {{QStringLiteral("A"), QStringLiteral("")}});
        QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) FROM T2 WHERE A IS NULL")).scalarText(),
                 QStringLiteral("2"));
    }

    void missingParameterStops_data() { addEngineRows(); }
    // The statement names ZX010MS, so the test relies on a fresh TestDatabase already holding that
    // table. open() must throw when HEAD was never set, rather than running with a null value.
    void missingParameterStops()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        SqlQuery q(db.session(), QStringLiteral("SELECT HEAD FROM ZX010MS WHERE HEAD = :HEAD"));
        QCOMPARE(q.unsetParams(), QStringList{QStringLiteral("HEAD")});
        QVERIFY_THROWS_EXCEPTION(DbError, q.open());
    }

    void engineMessageReachesCaller_data() { addEngineRows(); }
    // The message only has to mention the bad column, in any letter case, since each engine words
    // its error differently.
    void engineMessageReachesCaller()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        try {
            SqlQuery::select(db.session(), QStringLiteral("SELECT NO_SUCH_COLUMN FROM ZX010MS"));
            QFAIL("expected an error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QLatin1String("NO_SUCH_COLUMN"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
    }

    void procedureErrorRollsBackWholeSave_data() { addEngineRows(); }
    // PR_TEST_01 inserts its row before it checks AV, so a "bad" call has already written data
    // when it fails. The procedure name and the parameter names are matched regardless of case
    // ("pr_test_01", "ak"). In the first part, rolling back after the failure must also remove the
    // earlier good row 1, leaving a count of 0.
    void procedureErrorRollsBackWholeSave()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QStringLiteral("CREATE TABLE T3 (K VARCHAR(10) PRIMARY KEY, V VARCHAR(10));"));
        ProcCatalog::instance().add(QStringLiteral("PR_TEST_01"), {QStringLiteral("AK"), QStringLiteral("AV")},
                                    [](ProcContext &c) {
                                        c.exec(QStringLiteral("INSERT INTO T3 (K, V) VALUES (:K, :V)"),
                                               {{QStringLiteral("K"), c.in(QStringLiteral("AK"))},
                                                {QStringLiteral("V"), c.in(QStringLiteral("AV"))}});
                                        if (c.in(QStringLiteral("AV")) == QLatin1String("bad"))
                                            ProcContext::fail(QStringLiteral("잘못된 값입니다."));
                                    });
        Session &s = db.session();
        QVERIFY(s.startTransaction());
        StoredProc p(s, QStringLiteral("pr_test_01"));
        p.setParam(QStringLiteral("ak"), QStringLiteral("1"));
        p.setParam(QStringLiteral("AV"), QStringLiteral("ok"));
        p.execProc();
        p.setParam(QStringLiteral("AK"), QStringLiteral("2"));
        p.setParam(QStringLiteral("AV"), QStringLiteral("bad"));
        try {
            p.execProc();
            QFAIL("expected the business rule to fail");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), QStringLiteral("잘못된 값입니다."));
            s.rollback();
        }
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM T3")).scalarText(), QStringLiteral("0"));

        // A transaction that keeps going after a failed call still commits the good rows.
        Transaction tx(s);
        p.setParam(QStringLiteral("AK"), QStringLiteral("3"));
        p.setParam(QStringLiteral("AV"), QStringLiteral("ok"));
        p.execProc();
        QVERIFY_THROWS_EXCEPTION(DbError, [&] {
            p.setParam(QStringLiteral("AK"), QStringLiteral("4"));
            p.setParam(QStringLiteral("AV"), QStringLiteral("bad"));
            p.execProc();
        }());
        tx.commit();
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT K FROM T3")).scalarText(), QStringLiteral("3"));
        // The catalog is a singleton shared by every test in the process, so the registered
        // procedure is taken out again at the end.
        ProcCatalog::instance().remove(QStringLiteral("PR_TEST_01"));
    }

    // A statement is prepared once per connection and run again with new values,
    // also after a run that failed.
    void preparedStatementIsReused_data() { addEngineRows(); }
    // Fifty runs of the same text must add exactly one prepared statement. On PostgreSQL the
    // server's own list must agree with the session's count.
    void preparedStatementIsReused()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        db.exec(QStringLiteral("CREATE TABLE T4 (K VARCHAR(10) PRIMARY KEY, V VARCHAR(10));"));
        const QString insert = QStringLiteral("INSERT INTO T4 (K, V) VALUES (:K, :V)");
        const int before = s.preparedCount();
        for (int i = 0; i < 50; ++i)
            SqlQuery::execute(s, insert, {{QStringLiteral("K"), QString::number(i)}, {QStringLiteral("V"), QStringLiteral("v")}});
        QCOMPARE(s.preparedCount(), before + 1);
        if (db.isPostgres())
            QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")).scalarText(),
                     QString::number(s.preparedCount()));

        // A refused run leaves the statement usable, outside and inside a transaction.
        QVERIFY_THROWS_EXCEPTION(DbError, SqlQuery::execute(s, insert, {{QStringLiteral("K"), QStringLiteral("1")}, {QStringLiteral("V"), QStringLiteral("dup")}}));
        SqlQuery::execute(s, insert, {{QStringLiteral("K"), QStringLiteral("a")}, {QStringLiteral("V"), QStringLiteral("x")}});
        {
            // This guard is never committed, so leaving the block rolls back row "b". That is why
            // V = 'x' counts only "a" and "c", giving 2.
            Transaction tx(s);
            SqlQuery::execute(s, insert, {{QStringLiteral("K"), QStringLiteral("b")}, {QStringLiteral("V"), QStringLiteral("x")}});
            QVERIFY_THROWS_EXCEPTION(DbError, SqlQuery::execute(s, insert, {{QStringLiteral("K"), QStringLiteral("b")}, {QStringLiteral("V"), QStringLiteral("dup")}}));
        }
        SqlQuery::execute(s, insert, {{QStringLiteral("K"), QStringLiteral("c")}, {QStringLiteral("V"), QStringLiteral("x")}});
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM T4 WHERE V = :V"), {{QStringLiteral("V"), QStringLiteral("x")}}).scalarText(),
                 QStringLiteral("2"));
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM T4 WHERE V = :V"), {{QStringLiteral("V"), QStringLiteral("dup")}}).scalarText(),
                 QStringLiteral("0"));
    }

    // A kept statement sees a table changed since it was prepared, whether this
    // connection or another desk changed it.
    void schemaChangeReachesKeptStatement_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("elsewhere");
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(" same connection"))) << e << false;
            QTest::newRow(qPrintable(e + QStringLiteral(" other connection"))) << e << true;
        }
    }
    // Column W must appear in the second result of the same kept statement. Otherwise a cached
    // column list of K and V would be served.
    void schemaChangeReachesKeptStatement()
    {
        QFETCH(QString, engine);
        QFETCH(bool, elsewhere);
        TestDatabase db(engine);
        Session &s = db.session();
        db.exec(QStringLiteral("CREATE TABLE T5 (K VARCHAR(10), V VARCHAR(10));"
                               "INSERT INTO T5 VALUES ('k', 'v');"));
        const QString sql = QStringLiteral("SELECT * FROM T5 WHERE K = :K");
        const QVariantHash k{{QStringLiteral("K"), QStringLiteral("k")}};
        QCOMPARE(SqlQuery::select(s, sql, k).fieldCount(), 2);
        const QString alter = QStringLiteral("ALTER TABLE T5 ADD W VARCHAR(10)");
        // openAnother() gives a separate connection, so in this row the change is made outside the
        // session that holds the prepared statement.
        if (elsewhere)
            db.openAnother()->execute(alter);
        else
            s.execute(alter);
        const RowSet after = SqlQuery::select(s, sql, k);
        QCOMPARE(after.fields(), (QStringList{QStringLiteral("K"), QStringLiteral("V"), QStringLiteral("W")}));
        QCOMPARE(after.rowCount(), 1);
    }

    // A save that fails as a whole takes no undo point per call: a failed call
    // leaves the transaction fit only for rollback, and commit refuses it.
    void allOrNothingSave_data() { addEngineRows(); }
    // In AllOrNothing mode a failed call spoils the whole transaction: commit() itself must throw,
    // and leaving the block rolls back the row with key "1" too.
    void allOrNothingSave()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QStringLiteral("CREATE TABLE T6 (K VARCHAR(10) PRIMARY KEY, V VARCHAR(10));"));
        ProcCatalog::instance().add(QStringLiteral("PR_TEST_02"), {QStringLiteral("AK"), QStringLiteral("AV")},
                                    [](ProcContext &c) {
                                        c.exec(QStringLiteral("INSERT INTO T6 (K, V) VALUES (:K, :V)"),
                                               {{QStringLiteral("K"), c.in(QStringLiteral("AK"))},
                                                {QStringLiteral("V"), c.in(QStringLiteral("AV"))}});
                                        if (c.in(QStringLiteral("AV")) == QLatin1String("bad"))
                                            ProcContext::fail(QStringLiteral("잘못된 값입니다."));
                                    });
        Session &s = db.session();
        StoredProc p(s, QStringLiteral("PR_TEST_02"));
        auto call = [&](const QString &k, const QString &v) {
            p.setParam(QStringLiteral("AK"), k);
            p.setParam(QStringLiteral("AV"), v);
            p.execProc();
        };
        {
            Transaction tx(s, Transaction::AllOrNothing);
            call(QStringLiteral("1"), QStringLiteral("ok"));
            QVERIFY_THROWS_EXCEPTION(DbError, call(QStringLiteral("2"), QStringLiteral("bad")));
            QVERIFY_THROWS_EXCEPTION(DbError, tx.commit());
        }
        // After a refused commit, the guard's scope end must leave no transaction open on the
        // session.
        QVERIFY(!s.inTransaction());
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM T6")).scalarText(), QStringLiteral("0"));

        // The next save on the same connection starts clean.
        {
            // Key "1" is used again, which only works because the earlier save left nothing
            // behind, so the second commit stores exactly 2 rows.
            Transaction tx(s, Transaction::AllOrNothing);
            call(QStringLiteral("1"), QStringLiteral("ok"));
            call(QStringLiteral("2"), QStringLiteral("ok"));
            tx.commit();
        }
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM T6")).scalarText(), QStringLiteral("2"));
        ProcCatalog::instance().remove(QStringLiteral("PR_TEST_02"));
    }

    void transactionGuardRollsBack_data() { addEngineRows(); }
    // The guard is destroyed without commit(), so the insert into ZX010MS must vanish and the
    // session must no longer be in a transaction.
    void transactionGuardRollsBack()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        {
            Transaction tx(db.session());
            db.session().execute(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL) VALUES ('T', '1')"));
        }
        QVERIFY(!db.session().inTransaction());
        QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'T'")).scalarText(),
                 QStringLiteral("0"));
    }
};

// Runs TestSession without creating a GUI application object.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
