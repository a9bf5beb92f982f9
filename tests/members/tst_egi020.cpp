/*
 * Tests member registration, both the procedure PR_EGI020_01 called directly and the screen
 * TfrmEGI020, on each engine over the members of members(). Procedure tests pass a parameter hash
 * from member() with fields added or overridden and read BA040MS back, or compare the failure
 * text. Screen tests show the form, pick a cboSearch filter by its text and search by name, then
 * edit detail fields by index through detail() and save. PresenterGuard records the messages shown
 * and supplies the answers to the screen's questions.
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EGI020.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Dates are relative to today, so the members ending today and yesterday stay so whenever the
// tests run.
QString day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(QStringLiteral("yyyyMMdd"));
}

// Members ending today, ending yesterday and without an end; a number outside
// this screen's range; one with a guest type of its own.
QString members()
{
    // %1 is today, %2 yesterday; the Z0008 rows give the sex codes 1, 2 and Z names, and
    // 2000000007 holds group, guest type, golf code, room type and birthday values that the change
    // tests read back.
    return QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0008', '1', '남');"
                          "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0008', '2', '여');"
                          "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0008', 'Z', '구분없슴');"
                          "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_TO) VALUES ('2000000001', '오늘끝', '1', '%1');"
                          "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_TO) VALUES ('2000000002', '어제끝', '2', '%2');"
                          "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('2000000003', '기한없음');"
                          "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_TO) VALUES ('1900000001', '다른회원', '%1');"
                          "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_TO, MEMBER_GROUP_CODE, GUEST_TYPE, GOLF_CODE, "
                          "USE_ROOM_TYPE, BIRTH_DAY) VALUES ('2000000007', '우대회원', '%1', '31', '300', '12', '05', 'CARD');")
        .arg(day(0), day(-1));
}

QVariantHash member(const QString &status, const QString &no, const QString &name)
{
    // The base parameters of one procedure call, with a fixed employee number and IP; tests pass
    // "2" with no number for a new member and "1" with a number for a change of it.
    return {{QStringLiteral("AEDITSTATUS"), status}, {QStringLiteral("AMEMBER_NO"), no}, {QStringLiteral("AMEMBER_NAME"), name},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("20040001")}, {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.1")}};
}

// Goes through focus and key events instead of setText, so the screen sees the field as edited, as
// leavingUnsavedDetailAsks relies on.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
}

} // namespace

// Member registration: numbering and defaults of the procedure, and the
// screen's filter, detail and save.
class TestEgi020 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        return openAttached(engine, members());
    }

    static std::unique_ptr<TfrmEGI020> show()
    {
        auto form = std::make_unique<TfrmEGI020>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Column 0 holds the member number of each row, in grid order.
    static QStringList listed(TfrmEGI020 &form)
    {
        QStringList out;
        for (int r = 0; r < form.rgrGrid()->rowCount(); ++r)
            out << form.rgrGrid()->cell(r, 0);
        return out;
    }

    // findText needs the combo entry exactly, blanks included, as in "전     체"; the name goes into
    // edt_Member_No, and the search's result is not checked here.
    static void search(TfrmEGI020 &form, const QString &filter, const QString &name = {})
    {
        auto *cbo = form.findChild<QComboBox *>(QStringLiteral("cboSearch"));
        cbo->setCurrentIndex(cbo->findText(filter));
        form.findChild<QLineEdit *>(QStringLiteral("edt_Member_No"))->setText(name);
        form.bbtSearchClick();
    }

    // detail() is cast to QLineEdit, so a field that is not a line edit gives null.
    static QLineEdit *edit(TfrmEGI020 &form, int field) { return qobject_cast<QLineEdit *>(form.detail(field)); }

private slots:
    void newMembersNumberedOnce_data() { addEngineRows(); }
    void newMembersNumberedOnce()
    {
        QFETCH(QString, engine);
        auto db = open(engine);
        Session &s = db->session();
        // Each call numbers its new member once: 2000000007 is the highest in this screen's range,
        // so the next are 2000000008 and 2000000009, and 1900000001 is not counted.
        const QString first = callProc(s, QStringLiteral("PR_EGI020_01"), member(QStringLiteral("2"), {}, QStringLiteral("신규일")))
                                  .value(QStringLiteral("ANEW_MEMBER_NO")).toString();
        const QString second = callProc(s, QStringLiteral("PR_EGI020_01"), member(QStringLiteral("2"), {}, QStringLiteral("신규이")))
                                   .value(QStringLiteral("ANEW_MEMBER_NO")).toString();
        QCOMPARE(first, QStringLiteral("2000000008"));
        QCOMPARE(second, QStringLiteral("2000000009"));
        // A new member gets this screen's kind; a changed one keeps its own.
        QVariantHash change = member(QStringLiteral("1"), QStringLiteral("2000000007"), QStringLiteral("우대회원"));
        change.insert(QStringLiteral("AGUEST_TYPE"), QStringLiteral("300"));
        change.insert(QStringLiteral("AMEMBER_GROUP_CODE"), QStringLiteral("31"));
        callProc(s, QStringLiteral("PR_EGI020_01"), change);
        QCOMPARE(column(s, QStringLiteral("SELECT MEMBER_NO || '/' || MEMBER_GROUP_CODE || '/' || GUEST_TYPE || '/' || COALESCE(GOLF_CODE, '-') "
                                        "FROM BA040MS WHERE MEMBER_NO IN ('2000000007', '2000000008') ORDER BY MEMBER_NO")),
                 (QStringList{QStringLiteral("2000000007/31/300/-"), QStringLiteral("2000000008/20/250/99")}));
    }

    void badMembersRefused_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *name, const QString &f, const QString &v, const QString &m) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name))) << e << f << v << m;
            };
            // Each row overrides one field of an otherwise valid new member with a bad value and
            // gives the message expected.
            row("no name", QStringLiteral("AMEMBER_NAME"), QStringLiteral(" "), QStringLiteral("회원명을(를) 먼저 입력하십시오."));
            row("short resident number", QStringLiteral("AID_NO"), QStringLiteral("800101123"), QStringLiteral("주민번호을(를) 정확히 입력하십시오."));
            row("no such day", QStringLiteral("AUSE_DATE_TO"), QStringLiteral("20270230"),
                QStringLiteral("사용종료일자을(를) 정확히 입력하십시오. (없는 날짜: 20270230)"));
            // A start of 29990101 after the end of 20271231 set in the test.
            row("ends before it starts", QStringLiteral("AUSE_DATE_FROM"), QStringLiteral("29990101"),
                QStringLiteral("사용종료일자가 사용시작일자보다 앞섭니다."));
        }
    }
    void badMembersRefused()
    {
        QFETCH(QString, engine);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        auto db = open(engine);
        QVariantHash p = member(QStringLiteral("2"), {}, QStringLiteral("신규"));
        // A valid end date first, so that only the overridden field is wrong.
        p.insert(QStringLiteral("AUSE_DATE_TO"), QStringLiteral("20271231"));
        p.insert(field, value);
        QCOMPARE(procFailure(db->session(), QStringLiteral("PR_EGI020_01"), p), message);
        // Still the five seeded members: a refused call inserts nothing.
        QCOMPARE(column(db->session(), QStringLiteral("SELECT COUNT(*) FROM BA040MS")), QStringList{QStringLiteral("5")});
    }

    void filterByUsePeriod_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("sexCode"); // of the first member listed
        for (const QString &e : testEngines()) {
            // 1900000001 is outside this screen's range and never listed; 2000000003, with no end,
            // is neither in use nor ended; the sex code is that of the first member listed.
            QTest::newRow(qPrintable(e + QStringLiteral(": all"))) << e << QStringLiteral("전     체")
                << QStringList{QStringLiteral("2000000001"), QStringLiteral("2000000002"), QStringLiteral("2000000003"), QStringLiteral("2000000007")}
                << QStringLiteral("1");
            QTest::newRow(qPrintable(e + QStringLiteral(": in use"))) << e << QStringLiteral("정상회원")
                << QStringList{QStringLiteral("2000000001"), QStringLiteral("2000000007")} << QStringLiteral("1");
            QTest::newRow(qPrintable(e + QStringLiteral(": ended"))) << e << QStringLiteral("만료회원") << QStringList{QStringLiteral("2000000002")}
                << QStringLiteral("2");
        }
    }
    void filterByUsePeriod()
    {
        QFETCH(QString, engine);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QFETCH(QString, sexCode);
        PresenterGuard presenter;
        auto db = open(engine);
        auto form = show();
        search(*form, filter);
        QCOMPARE(listed(*form), expected);
        // The first member is shown beside the list, its sex code beside the combo.
        QCOMPARE(edit(*form, 1)->text(), form->rgrGrid()->cell(0, 1));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("wlbSexCode"))->text(), sexCode);
    }

    // Add, a name, Save, Save: one member, the second save a change of it.
    void saveTwiceStoresOneMember_data() { addEngineRows(); }
    void saveTwiceStoresOneMember()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        auto form = show();
        // Searching for a name no one has leaves the grid empty before Add.
        search(*form, QStringLiteral("전     체"), QStringLiteral("없는이름"));
        QVERIFY(form->bbtAddClick());
        // A new member's field 28 starts at today.
        QCOMPARE(edit(*form, 28)->text(), TodayText());
        retype(edit(*form, 1), QStringLiteral("새회원"));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 정상적으로 저장했습니다."));
        // The first save numbers the member 2000000008; the second, after editing field 21,
        // changes that row instead of adding one, leaving one row with sex code 1 and guest type
        // 250.
        QCOMPARE(edit(*form, 0)->text(), QStringLiteral("2000000008"));
        retype(edit(*form, 21), QStringLiteral("010-1234-5678"));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(column(db->session(), QStringLiteral("SELECT MEMBER_NO || '/' || MEMBER_NAME || '/' || MOBILE_TEL || '/' || SEX_CODE || '/' "
                                                     "|| GUEST_TYPE FROM BA040MS WHERE MEMBER_NAME = '새회원'")),
                 QStringList{QStringLiteral("2000000008/새회원/010-1234-5678/1/250")});
    }

    // Saving a listed member keeps the fields this screen does not show.
    void changeKeepsHiddenFields_data() { addEngineRows(); }
    void changeKeepsHiddenFields()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        auto form = show();
        search(*form, QStringLiteral("전     체"), QStringLiteral("우대"));
        // Only 2000000007 has that name; field 17 is its home phone, and the save keeps the group,
        // guest, golf, room and birthday values it was seeded with.
        QCOMPARE(listed(*form), QStringList{QStringLiteral("2000000007")});
        retype(edit(*form, 17), QStringLiteral("02-555-1212"));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(column(db->session(), QStringLiteral("SELECT HOME_TEL || '/' || MEMBER_GROUP_CODE || '/' || GUEST_TYPE || '/' || GOLF_CODE "
                                                     "|| '/' || USE_ROOM_TYPE || '/' || BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = '2000000007'")),
                 QStringList{QStringLiteral("02-555-1212/31/300/12/05/CARD")});
    }

    void badDetailRefusedBeforeSaving_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        for (const QString &e : testEngines()) {
            // Fields by index: 1 the name, 3 the resident number, 29 the end date, given month 13.
            QTest::newRow(qPrintable(e + QStringLiteral(": no name"))) << e << 1 << QString() << QStringLiteral("회원명을(를) 먼저 입력하십시오.");
            QTest::newRow(qPrintable(e + QStringLiteral(": resident number"))) << e << 3 << QStringLiteral("12345")
                                                                              << QStringLiteral("주민번호을(를) 정확히 입력하십시오.");
            QTest::newRow(qPrintable(e + QStringLiteral(": end date"))) << e << 29 << QStringLiteral("20271301")
                                                                       << QStringLiteral("사용종료일자을(를) 정확히 입력하십시오.");
        }
    }
    void badDetailRefusedBeforeSaving()
    {
        QFETCH(QString, engine);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        PresenterGuard presenter;
        auto db = open(engine);
        auto form = show();
        search(*form, QStringLiteral("전     체"), QStringLiteral("오늘"));
        // The bad value is set directly, and the screen refuses the save itself, so the stored
        // name stays 오늘끝.
        edit(*form, field)->setText(value);
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), message);
        QCOMPARE(column(db->session(), QStringLiteral("SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = '2000000001'")),
                 QStringList{QStringLiteral("오늘끝")});
    }

    // What the server refuses is shown with its reason.
    void refusedSaveShowsTheReason_data() { addEngineRows(); }
    void refusedSaveShowsTheReason()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        auto form = show();
        search(*form, QStringLiteral("전     체"), QStringLiteral("오늘"));
        // The listed member is deleted under the screen, so the save reaches the server, which
        // refuses it with this reason.
        SqlQuery::execute(db->session(), QStringLiteral("DELETE FROM BA040MS WHERE MEMBER_NO = '2000000001'"));
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 저장하지 못했습니다\r\r에러내용:\r수정할 회원이 없습니다. 다른 곳에서 "
                                                       "삭제되었는지 확인하십시오. (회원번호: 2000000001)"));
    }

    // Leaving a member with unsaved detail edits asks first; "no" stays.
    void leavingUnsavedDetailAsks_data() { addEngineRows(); }
    void leavingUnsavedDetailAsks()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        auto form = show();
        search(*form, QStringLiteral("전     체"));
        retype(edit(*form, 17), QStringLiteral("02-111-2222"));
        QVERIFY(form->hasUnsavedDetail());
        // A "no" answer keeps row 0 current, asks once and keeps the edit; a "yes" moves to row 1,
        // 2000000002, and drops the edit.
        presenter->answers = {false};
        QVERIFY(!form->rgrGrid()->setCurrentRow(1));
        QCOMPARE(presenter->questions.size(), 1);
        QCOMPARE(edit(*form, 17)->text(), QStringLiteral("02-111-2222"));
        presenter->answers = {true};
        QVERIFY(form->rgrGrid()->setCurrentRow(1));
        QCOMPARE(edit(*form, 1)->text(), QStringLiteral("어제끝"));
        QVERIFY(!form->hasUnsavedDetail());
    }
};

QTEST_MAIN(TestEgi020)
#include "tst_egi020.moc"
