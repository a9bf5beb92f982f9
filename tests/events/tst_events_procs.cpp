/*
 * Drives the save procedures PR_EDI010_01, PR_EDI020_01 and PR_EDI030_01 on one connection per
 * engine and checks ED010MS, ED020MS and ED020DT afterwards. Parameters come from the fixture
 * builders game, entry and judging, whose first argument is the edit status: the tests use "2" to
 * add, "1" to change and "3" to delete a row. call expects success, failure returns the refusal
 * text, and scalar reads one value, which the queries build by joining columns with '/' so one
 * comparison checks several fields. Most tests first run the fixture script, which holds
 * application 1 with its participant.
 */
#include "EventsFixture.h"
#include "TestSupport.h"
#include <QTest>

using namespace EventsFixture;

// The save procedures of competitions, applications and judging on one desk.
class TestEventsProcs : public QObject
{
    Q_OBJECT
private slots:
    void competitionsNumberedPerDay_data() { addEngineRows(); }
    void competitionsNumberedPerDay()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        Session &s = db.session();
        // A competition written without the counter is not numbered again.
        db.exec(QStringLiteral("INSERT INTO ED010MS (GAME_DATE, SEQ_NO, GAME_NAME) VALUES ('20040111', 4, '기존');"));
        // The inserted 20040111 row with number 4 sets where that day's numbering continues: the
        // two adds here on the default day 20040110 get 1 and 2, and the add on 20040111 gets 5,
        // not 1.
        call(s, QStringLiteral("PR_EDI010_01"), game(QStringLiteral("2")));
        call(s, QStringLiteral("PR_EDI010_01"), game(QStringLiteral("2"), {}, QStringLiteral("모굴 대회")));
        QVariantHash nextDay = game(QStringLiteral("2"));
        nextDay.insert(QStringLiteral("AGAME_DATE"), QStringLiteral("20040111"));
        call(s, QStringLiteral("PR_EDI010_01"), nextDay);
        // Lists each competition as day/number/name/slope fee in day and number order, so one
        // comparison covers the whole table.
        const auto list = [&] {
            const RowSet r = SqlQuery::select(s, QStringLiteral("SELECT GAME_DATE || '/' || SEQ_NO || '/' || GAME_NAME || '/' || SLOPE_AMT "
                                                                "FROM ED010MS ORDER BY GAME_DATE, SEQ_NO"));
            QStringList out;
            for (int i = 0; i < r.rowCount(); ++i)
                out << r.text(i, 0);
            return out;
        };
        QCOMPARE(list(), (QStringList{QStringLiteral("20040110/1/회전 대회/1500000"), QStringLiteral("20040110/2/모굴 대회/1500000"),
                                      QStringLiteral("20040111/4/기존/0"), QStringLiteral("20040111/5/회전 대회/1500000")}));

        QVariantHash change = game(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("모굴 결승"));
        // An empty slope fee on a change is stored as 0, as the next list shows.
        change.insert(QStringLiteral("ASLOPE_AMT"), QString());
        call(s, QStringLiteral("PR_EDI010_01"), change);
        // Deleting number 1 leaves number 2 unchanged; numbers are not closed up.
        call(s, QStringLiteral("PR_EDI010_01"), game(QStringLiteral("3"), QStringLiteral("1")));
        QCOMPARE(list(), (QStringList{QStringLiteral("20040110/2/모굴 결승/0"), QStringLiteral("20040111/4/기존/0"),
                                      QStringLiteral("20040111/5/회전 대회/1500000")}));
        // A row another desk removed is not reported as saved.
        QVERIFY(failure(s, QStringLiteral("PR_EDI010_01"), game(QStringLiteral("1"), QStringLiteral("1"))).startsWith(QStringLiteral("수정할 대회가 없습니다.")));
        // Number 1 is already deleted, so both the change above and this delete must report a
        // missing row instead of success.
        QVERIFY(failure(s, QStringLiteral("PR_EDI010_01"), game(QStringLiteral("3"), QStringLiteral("1"))).startsWith(QStringLiteral("삭제할 대회가 없습니다.")));
    }

    void badInputRefused_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QVariantHash>("params");
        QTest::addColumn<QString>("message");
        // Copies a valid parameter set and overwrites one field, so each row breaks a single
        // input.
        const auto with = [](QVariantHash p, const QString &name, const QString &value) {
            p.insert(name, value);
            return p;
        };
        const QString e10 = QStringLiteral("PR_EDI010_01"), e20 = QStringLiteral("PR_EDI020_01"), e30 = QStringLiteral("PR_EDI030_01");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *name, const QString &proc, const QVariantHash &p, const QString &message) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name))) << e << proc << p << message;
            };
            row("competition without a name", e10, with(game(QStringLiteral("2")), QStringLiteral("AGAME_NAME"), QStringLiteral("  ")),
                QStringLiteral("*대회명을(를) 먼저 입력하십시오."));
            row("slope fee with letters", e10, with(game(QStringLiteral("2")), QStringLiteral("ASLOPE_AMT"), QStringLiteral("12a")),
                QStringLiteral("슬로프사용료을(를) 정확히 입력하십시오."));
            // 30 February and, below, 29 February 2023 are well-formed digits but not calendar
            // days, since 2023 is not a leap year.
            row("competition day 30 February", e10, with(game(QStringLiteral("2")), QStringLiteral("AGAME_DATE"), QStringLiteral("20040230")),
                QStringLiteral("*대회일자을(를) 정확히 입력하십시오."));
            row("application on 29 February 2023", e20, with(entry(QStringLiteral("2")), QStringLiteral("AAPPLY_DATE"), QStringLiteral("20230229")),
                QStringLiteral("*신청일을(를) 정확히 입력하십시오."));
            row("application without a mobile number", e20, with(entry(QStringLiteral("2")), QStringLiteral("AMOBILE_NO"), QString()),
                QStringLiteral("*핸드폰번호을(를) 먼저 입력하십시오."));
            row("application without a name", e20, with(entry(QStringLiteral("2")), QStringLiteral("AENTRY_NAME_KOR"), QString()),
                QStringLiteral("참가자명을(를) 먼저 입력하십시오."));
            // Receipt text that is not all digits is refused, here and for the quoted receipt
            // below.
            row("receipt number that is not digits", e20,
                with(entry(QStringLiteral("1")), QStringLiteral("ARECV_NO"), QStringLiteral("1 OR 1=1")),
                QStringLiteral("접수번호을(를) 정확히 입력하십시오."));
            row("judging without examiner C", e30, with(judging(QStringLiteral("2"), QStringLiteral("1")), QStringLiteral("AEXAMINER_C"), QString()),
                QStringLiteral("심사자 C을(를) 먼저 입력하십시오."));
            // A score is limited to three digits, so 1000 is refused.
            row("score of four digits", e30,
                with(judging(QStringLiteral("2"), QStringLiteral("1")), QStringLiteral("ASTEM_TURN_B"), QStringLiteral("1000")),
                QStringLiteral("심사자 B을(를) 정확히 입력하십시오."));
            // 000077 is well formed but matches no application in the script.
            row("judging of an unknown receipt", e30, judging(QStringLiteral("2"), QStringLiteral("000077")),
                QStringLiteral("*접수번호을(를) 정확히 입력하십시오."));
            row("judging receipt with a quote", e30, judging(QStringLiteral("2"), QStringLiteral("1'")),
                QStringLiteral("*접수번호을(를) 정확히 입력하십시오."));
        }
    }
    void badInputRefused()
    {
        QFETCH(QString, engine);
        QFETCH(QString, proc);
        QFETCH(QVariantHash, params);
        QFETCH(QString, message);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // The whole message must match, including whether it begins with '*'.
        QCOMPARE(failure(s, proc, params), message);
        // After any refusal nothing has been written: there is no competition, application 1 keeps
        // its name, and there is no judging.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM ED010MS")), QStringLiteral("0"));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) || '/' || MAX(ENTRY_NAME_KOR) FROM ED020MS WHERE RECV_NO = 1")),
                 QStringLiteral("1/김철수"));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM ED020DT")), QStringLiteral("0"));
    }

    void applicationsNumberedPerSeason_data() { addEngineRows(); }
    void applicationsNumberedPerSeason()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // Numbering is per season: this add in season 03 follows the script's applications and
        // gets 3, while the same add in season 04 below gets 1.
        call(s, QStringLiteral("PR_EDI020_01"), entry(QStringLiteral("2")));
        QVariantHash other = entry(QStringLiteral("2"));
        other.insert(QStringLiteral("ASEASON_GUBUN"), QStringLiteral("04"));
        call(s, QStringLiteral("PR_EDI020_01"), other);
        QCOMPARE(scalar(s, QStringLiteral("SELECT SEASON_GUBUN || '/' || RECV_NO FROM ED020MS WHERE ENTRY_NAME_KOR = '박민수' AND SEASON_GUBUN = '03'")),
                 QStringLiteral("03/3"));
        QCOMPARE(scalar(s, QStringLiteral("SELECT SEASON_GUBUN || '/' || RECV_NO FROM ED020MS WHERE SEASON_GUBUN = '04'")), QStringLiteral("04/1"));

        // The screen sends the receipt number as it shows it.
        QVariantHash change = entry(QStringLiteral("1"), QStringLiteral("000003"), QStringLiteral("박민철"));
        // The padded "000003" must find the stored receipt 3; the change is then read back by
        // season and number.
        change.insert(QStringLiteral("AEMAIL"), QStringLiteral("park@example.com"));
        call(s, QStringLiteral("PR_EDI020_01"), change);
        QCOMPARE(scalar(s, QStringLiteral("SELECT ENTRY_NAME_KOR || '/' || EMAIL || '/' || APPLY_AMT FROM ED020MS WHERE SEASON_GUBUN = '03' AND RECV_NO = 3")),
                 QStringLiteral("박민철/park@example.com/60000"));
        // Receipt 9 does not exist, so the change is refused rather than silently affecting no
        // row.
        QVERIFY(failure(s, QStringLiteral("PR_EDI020_01"), entry(QStringLiteral("1"), QStringLiteral("000009")))
                    .startsWith(QStringLiteral("수정할 참가자가 없습니다.")));
    }

    // An application with judging stays; once its judging is gone it can go.
    void judgedApplicationNotDeleted_data() { addEngineRows(); }
    void judgedApplicationNotDeleted()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        call(s, QStringLiteral("PR_EDI030_01"), judging(QStringLiteral("2"), QStringLiteral("000001")));
        // The refusal quotes the receipt in its six-digit padded form.
        QCOMPARE(failure(s, QStringLiteral("PR_EDI020_01"), entry(QStringLiteral("3"), QStringLiteral("000001"))),
                 QStringLiteral("심사자료가 등록된 참가자는 삭제할 수 없습니다. (접수번호: 000001)"));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM ED020MS")), QStringLiteral("2"));
        // Deleting the judging with status "3" is what lets the same application delete succeed
        // next.
        call(s, QStringLiteral("PR_EDI030_01"), judging(QStringLiteral("3"), QStringLiteral("000001")));
        call(s, QStringLiteral("PR_EDI020_01"), entry(QStringLiteral("3"), QStringLiteral("000001")));
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM ED020MS")), QStringLiteral("1"));
    }

    void judgingKeepsTheApplication_data() { addEngineRows(); }
    void judgingKeepsTheApplication()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(script());
        Session &s = db.session();
        // The shown participant fields travel with the call but are not written back.
        QVariantHash p = judging(QStringLiteral("2"), QStringLiteral("000001"));
        // The name, apply date, ID number and class name all differ from the stored application.
        p.insert(QStringLiteral("AENTRY_NAME_KOR"), QStringLiteral("바뀐이름"));
        p.insert(QStringLiteral("AAPPLY_DATE"), QStringLiteral("19990101"));
        p.insert(QStringLiteral("AID_NO"), QStringLiteral("0000000000000"));
        p.insert(QStringLiteral("AAPPLY_CLASS_GUBUN_NAME"), QStringLiteral("2급"));
        call(s, QStringLiteral("PR_EDI030_01"), p);
        // The same parameters, sent again as a change with MIDDLE_TURN_A empty, store NULL there,
        // which COALESCE shows as '-'.
        p.insert(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
        p.insert(QStringLiteral("AMIDDLE_TURN_A"), QString());
        call(s, QStringLiteral("PR_EDI030_01"), p);
        const QString application = QStringLiteral("SELECT ENTRY_NAME_KOR || '/' || APPLY_DATE || '/' || ID_NO || '/' || APPLY_CLASS FROM ED020MS "
                                                   "WHERE RECV_NO = 1");
        // The application still has its scripted values after both calls.
        QCOMPARE(scalar(s, application), QStringLiteral("김철수/20040102/7001011234567/01"));
        QCOMPARE(scalar(s, QStringLiteral("SELECT EXAMINER_A || '/' || COALESCE(CAST(MIDDLE_TURN_A AS VARCHAR(3)), '-') || '/' || "
                                          "STEM_TURN_C FROM ED020DT")),
                 QStringLiteral("심사A/-/5"));

        // The same participant twice on one day is refused, on another day accepted.
        QCOMPARE(failure(s, QStringLiteral("PR_EDI030_01"), judging(QStringLiteral("2"), QStringLiteral("1"))), kDuplicate);
        // The refusal above is the fixture's kDuplicate text, the one the desk race expects from
        // the losing desk; a different examine date for the same receipt is accepted, so the rule
        // is per participant and day.
        QVariantHash nextDay = judging(QStringLiteral("2"), QStringLiteral("1"));
        nextDay.insert(QStringLiteral("AEXAMINE_DATE"), QStringLiteral("20040111"));
        call(s, QStringLiteral("PR_EDI030_01"), nextDay);
        // An update that finds no row is not a success.
        QVERIFY(failure(s, QStringLiteral("PR_EDI030_01"), judging(QStringLiteral("1"), QStringLiteral("2")))
                    .startsWith(QStringLiteral("수정할 심사자료가 없습니다.")));
        // Two rows remain: the first judging and the next-day one; each refused call added none.
        QCOMPARE(scalar(s, QStringLiteral("SELECT COUNT(*) FROM ED020DT")), QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(TestEventsProcs)
#include "tst_events_procs.moc"
