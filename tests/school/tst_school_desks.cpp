#include "SchoolFixture.h"
#include "TestSupport.h"
#include <QDate>
#include <QRandomGenerator>
#include <QTest>
#include <barrier>
#include <chrono>
#include <thread>

using namespace SchoolFixture;

namespace {
constexpr int kTrials = 100;

// The scope of trial i: its own season, booking or day, so that every trial
// starts a counter afresh and the next one continues it.
QString scopeOf(const QString &proc, int i)
{
    if (proc == QLatin1String("PR_ECI010_01"))
        return QStringLiteral("%1").arg(i, 2, 36, QLatin1Char('0')).toUpper();
    if (proc == QLatin1String("PR_ECI020_01"))
        return QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
    return QDate(2004, 12, 1).addDays(i).toString(QStringLiteral("yyyyMMdd"));
}

void pause(QRandomGenerator &random)
{
    std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
}
} // namespace

// Two desks, each on its own connection and thread, saving at the same moment.
class TestSchoolDesks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProcCatalog::instance(); // registered before any desk thread asks for it
    }

    // Each trial: both desks save a new row of the same scope in their own
    // transaction, with varied pauses before the call and before the commit;
    // the numbers given are 1 and 2, never the same one twice.
    void simultaneousNewRowsGetOneAndTwo_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QString>("scopeParam");
        QTest::addColumn<QString>("sql"); // the numbers of one scope, %1 the scope
        for (const QString &e : testEngines()) {
            const QByteArray n = e.toUtf8();
            QTest::newRow((n + ": lecture numbers").constData())
                << e << QStringLiteral("PR_ECI010_01") << QStringLiteral("ASEASON_GUBUN")
                << QStringLiteral("SELECT CAST(LECTURE_NO AS INTEGER) FROM EC010MS WHERE SEASON_GUBUN = '%1' ORDER BY 1");
            QTest::newRow((n + ": trainee rows of a booking").constData())
                << e << QStringLiteral("PR_ECI020_01") << QStringLiteral("ARECEIPT_NO")
                << QStringLiteral("SELECT CAST(RECEIPT_SEQ AS INTEGER) FROM EC020DT WHERE RECEIPT_NO = '%1' ORDER BY 1");
            QTest::newRow((n + ": private lessons of a day").constData())
                << e << QStringLiteral("PR_ECI060_01") << QStringLiteral("ALECTURE_DATE")
                << QStringLiteral("SELECT CAST(SEQ_NO AS INTEGER) FROM EC060MS WHERE LECTURE_DATE = '%1' ORDER BY 1");
            QTest::newRow((n + ": lesson accidents of a day").constData())
                << e << QStringLiteral("PR_ECI070_01") << QStringLiteral("ATROB_DATE")
                << QStringLiteral("SELECT CAST(SEQ_NO AS INTEGER) FROM EC070MS WHERE TROB_DATE = '%1' ORDER BY 1");
        }
    }
    void simultaneousNewRowsGetOneAndTwo()
    {
        QFETCH(QString, engine);
        QFETCH(QString, proc);
        QFETCH(QString, scopeParam);
        QFETCH(QString, sql);
        TestDatabase db(engine);
        QString setup = QString::fromUtf8(kScript);
        for (int i = 0; i < kTrials; ++i)
            setup += QStringLiteral("INSERT INTO EC020MS (SEASON_GUBUN, RECEIPT_NO, ENTER_DATE, RECEIPT_NAME) VALUES ('04', '%1', "
                                    "'20041210', '동시접수');")
                         .arg(scopeOf(QStringLiteral("PR_ECI020_01"), i));
        db.exec(setup);
        const ConnectionSettings settings = db.settings();

        std::barrier meet(2);
        QStringList errors[2];
        auto desk = [&](int n) {
            QRandomGenerator random(quint32(20041220 + n));
            try {
                Session s(settings);
                s.open();
                const QString ip = QStringLiteral("10.0.0.%1").arg(n + 1);
                for (int i = 0; i < kTrials; ++i) {
                    meet.arrive_and_wait();
                    try {
                        if (i % 3 != n)
                            pause(random);
                        Transaction tx(s);
                        call(s, proc, with(validRow(proc, QStringLiteral("2"), ip), {{scopeParam, scopeOf(proc, i)}}));
                        if (i % 2 == n)
                            pause(random); // the other desk is inside its save now
                        tx.commit();
                    } catch (const DbError &e) {
                        errors[n] << QStringLiteral("trial %1: %2").arg(i).arg(e.message());
                    }
                }
            } catch (const DbError &e) {
                errors[n] << QStringLiteral("connection: ") + e.message();
                meet.arrive_and_drop(); // the other desk goes on alone
            }
        };
        std::thread a(desk, 0), b(desk, 1);
        a.join();
        b.join();
        QCOMPARE(errors[0] + errors[1], QStringList());
        for (int i = 0; i < kTrials; ++i)
            QCOMPARE(column(db.session(), sql.arg(scopeOf(proc, i))), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    // Two desks assign the same instructor to the same area and detail kind at
    // once: one is saved, the other gets the duplicate message, not an engine error.
    void simultaneousSameAssignment_data() { addEngineRows(); }
    void simultaneousSameAssignment()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kScript));
        const ConnectionSettings settings = db.settings();
        const QString proc = QStringLiteral("PR_ECI030_01");
        std::barrier meet(2);
        QStringList results[2];
        auto desk = [&](int n) {
            QRandomGenerator random(quint32(30 + n));
            Session s(settings);
            s.open();
            for (int i = 0; i < kTrials; ++i) {
                meet.arrive_and_wait();
                try {
                    pause(random);
                    Transaction tx(s);
                    call(s, proc, with(validRow(proc, QStringLiteral("2"), QStringLiteral("10.0.0.%1").arg(n + 1)),
                                       {{QStringLiteral("ALECTURE_DATE"), scopeOf(proc, i)}}));
                    pause(random);
                    tx.commit();
                    results[n] << QString();
                } catch (const DbError &e) {
                    results[n] << e.message();
                }
            }
        };
        std::thread a(desk, 0), b(desk, 1);
        a.join();
        b.join();
        for (int i = 0; i < kTrials; ++i) {
            QStringList got{results[0].value(i), results[1].value(i)};
            got.sort();
            QCOMPARE(got, (QStringList{QString(), kDuplicate}));
        }
        QCOMPARE(scalar(db.session(), QStringLiteral("SELECT COUNT(*) FROM EC030MS")), QString::number(kTrials));
    }
};

QTEST_GUILESS_MAIN(TestSchoolDesks)
#include "tst_school_desks.moc"
