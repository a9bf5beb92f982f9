/*
 * Drives the locker screens against a test database on each engine. Each test opens a database
 * attached with codes(), most then build the small season through the stored procedures (blocks,
 * batch, sale, change or cancel), and then a form is shown, its buttons are clicked and its grid
 * cells, the presenter's messages and rows read back by SQL are compared. Some tests open a second
 * session with openAnother() to act as another desk between this desk's search and its action,
 * checking that what this desk shows from before is not acted on. PresenterGuard records the
 * messages the screens show, read through lastText() or texts().
 */
#include "CodeCombo.h"
#include "DataGrid.h"
#include "EHI010.h"
#include "EHI020.h"
#include "EHI040.h"
#include "EHS030.h"
#include "LockerFixture.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

using namespace LockerFixture;

namespace {

// Shown when the batch is run again on a block already batched; batchMarksItsOwnBlock expects it
// as the only message of that click.
const QString kBatchDone = QStringLiteral("시즌락카 일괄처리 작업이 이미 완료되었습니다. 확인바랍니다.");

// The form is shown and made active so that focus and the key clicks of retype() reach its
// widgets, and kSeason is put in its season field before any search so each list runs over the
// fixture's season. The template keyword is needed because findChild is called on a dependent
// type.
template <class Form>
std::unique_ptr<Form> show()
{
    auto form = std::make_unique<Form>();
    form->show();
    QApplication::setActiveWindow(form.get());
    form->template findChild<QLineEdit *>(QStringLiteral("edt_SeasonYear"))->setText(kSeason);
    return form;
}

// Reads one column of every row in grid order, so a comparison checks order as well as content; an
// empty grid gives an empty list.
QStringList cells(const DataGrid *grid, int column)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->cell(r, column);
    return out;
}

// Clears and types through focus and key events instead of setText, so handlers tied to editing
// run as at the desk; saleAtTheDesk relies on this for the price that follows the resident number.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
}

// Counts every row of EH020MS, whatever season or block, so it shows how many lockers the batches
// have created so far.
int lockerCount(Session &s)
{
    return SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM EH020MS")).scalarText().toInt();
}

} // namespace

// The locker screens over a small season: blocks and their batch, a sale at
// the desk, moves and cancels, the penalty dates and the list.
class TestLockerScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine)
    {
        return openAttached(engine, codes());
    }

    // Lockers 1-3 and 10 of type S, 101 of type L; 2 sold, 3 sold and cancelled.
    void season(Session &s)
    {
        // Listed by the desk in the order 1, 2, 3, 10, 101, which the row numbers used below
        // depend on: row 1 is locker 2, row 3 is locker 10.
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("1"), 3);
        addBatchedBlock(s, QStringLiteral("S"), QStringLiteral("10"), 1);
        addBatchedBlock(s, QStringLiteral("L"), QStringLiteral("101"), 1);
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("2"), QStringLiteral("이서연")));
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("3"), QStringLiteral("박도윤")));
        callProc(s, QStringLiteral("PR_EHI020_03"), changeCancel(s, QStringLiteral("3"), QStringLiteral("3")));
    }

    // The sales list over the small season with the locker at `row` current;
    // null when it did not list.
    std::unique_ptr<TfrmEHI020> salesListOn(Session &s, int row)
    {
        // Returns null when the search fails or the row cannot be made current; callers check it
        // with QVERIFY before use.
        season(s);
        auto form = show<TfrmEHI020>();
        if (!form->bbtSearchClick() || !form->rgrGrid()->setCurrentRow(row))
            return nullptr;
        return form;
    }

private slots:
    void batchMarksItsOwnBlock_data() { addEngineRows(); }
    void batchMarksItsOwnBlock()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        Session &s = db->session();
        // Two blocks of type S, three lockers from 1 and two from 10, registered but not batched,
        // so column 9 is empty on both rows and no locker exists yet.
        callProc(s, QStringLiteral("PR_EHI010_01"), block(QStringLiteral("2"), {}, QStringLiteral("S"), QStringLiteral("1"), 3));
        callProc(s, QStringLiteral("PR_EHI010_01"), block(QStringLiteral("2"), {}, QStringLiteral("S"), QStringLiteral("10"), 2));
        auto form = show<TfrmEHI010>();
        QVERIFY(form->bbtSearchClick());
        DataGrid *grid = form->rgrGrid();
        QCOMPARE(cells(grid, 9), (QStringList{QString(), QString()}));

        // A change not saved yet stops the batch.
        QVERIFY(grid->setCurrentCell(0, 5));
        // An edit of the price left in the model and not saved, which is what the next batch click
        // must refuse.
        QVERIFY(grid->gridModel()->setData(grid->gridModel()->index(0, 5), QStringLiteral("160000")));
        form->bbtBatchAddClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("변경된 자료가 있습니다. 먼저 저장하신 후 일괄생성하십시오."));
        QCOMPARE(lockerCount(s), 0);
        QVERIFY(form->bbtSaveClick());

        // After the save, the batch of row 0 creates its three lockers and marks column 9, and the
        // saved price 160000 stays on row 0 while row 1 keeps 150000.
        QVERIFY(grid->setCurrentRow(0));
        form->bbtBatchAddClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("시즌락카 일괄처리 작업이 끝났습니다."));
        QCOMPARE(cells(grid, 9), (QStringList{QStringLiteral("Y"), QString()}));
        QCOMPARE(cells(grid, 5), (QStringList{QStringLiteral("160000"), QStringLiteral("150000")}));

        QVERIFY(grid->setCurrentRow(0));
        // Cleared so that texts() holds only the messages of this click.
        presenter->clear();
        form->bbtBatchAddClick();
        QCOMPARE(presenter->texts(), QStringList{kBatchDone});
        QCOMPARE(lockerCount(s), 3);

        // Row 1 has two lockers, so the count goes from 3 to 5 and both rows are marked.
        QVERIFY(grid->setCurrentRow(1));
        form->bbtBatchAddClick();
        QCOMPARE(lockerCount(s), 5);
        QCOMPARE(cells(grid, 9), (QStringList{QStringLiteral("Y"), QStringLiteral("Y")}));
    }

    // Registering, the price from the resident number, and Save.
    void saleAtTheDesk_data() { addEngineRows(); }
    void saleAtTheDesk()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        Session &s = db->session();
        season(s);
        // A member whose resident number and far use end make that number get the member price
        // below.
        db->exec(QStringLiteral("INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, ID_NO, USE_DATE_TO) VALUES ('2000000001', '김민준', "
                                "'8001011234567', '29991231');"));
        auto form = show<TfrmEHI020>();
        QVERIFY(form->bbtSearchClick());
        DataGrid *grid = form->rgrGrid();
        QCOMPARE(cells(grid, 4), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("10"),
                                               QStringLiteral("101")}));
        auto *name = form->findChild<QLineEdit *>(QStringLiteral("edt_M_NAME"));
        auto *idNo = form->findChild<MaskEdit *>(QStringLiteral("edt_M_IDNO"));
        auto *price = form->findChild<NumEdit *>(QStringLiteral("edt_SALE_AMT"));
        // The detail fields stay disabled until a sale is registered.
        QVERIFY(!name->isEnabled());

        form->sbtSaleRegistClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("고객정보와 판매정보를 등록하신 후 Save 버튼을 누르세요"));
        QVERIFY(name->isEnabled());
        QCOMPARE(form->findChild<MaskEdit *>(QStringLiteral("edt_SALE_DATE"))->value(), TodayText());
        // The member's price, then the general one when the number is corrected.
        retype(idNo, QStringLiteral("8001011234567"));
        QCOMPARE(price->value(), 120000.0);
        retype(idNo, QStringLiteral("9001011234567"));
        QCOMPARE(price->value(), 150000.0);
        retype(name, QStringLiteral("정하준"));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(buyer(s, QStringLiteral("1")), QStringLiteral("정하준"));
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT SALE_AMT FROM EH020MS WHERE LOCKER_NO = '1'")).scalarText(), QStringLiteral("150000"));

        // Registering on a sold locker offers cancel and move instead.
        QVERIFY(grid->setCurrentRow(1));
        form->sbtSaleRegistClick();
        QVERIFY(form->findChild<QFrame *>(QStringLiteral("panAskBox"))->isHidden() == false);
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("edt_PreLocker"))->text(), QStringLiteral("2"));
        QVERIFY(!name->isEnabled());

        // The key: a deposit already taken is not set back to 30000.
        auto *deposit = form->findChild<NumEdit *>(QStringLiteral("edt_ASSURANCE_AMT"));
        // The first click fills the deposit with 30000; once 50000 is typed, a second click keeps
        // it.
        form->sbtLockerKeyClick();
        QCOMPARE(deposit->value(), 30000.0);
        retype(deposit, QStringLiteral("50000"));
        form->sbtLockerKeyClick();
        QCOMPARE(deposit->value(), 50000.0);
    }

    // A sale another desk made after this desk read the list.
    void registeringALockerSoldElsewhere_data() { addEngineRows(); }
    void registeringALockerSoldElsewhere()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        Session &s = db->session();
        season(s);
        auto form = show<TfrmEHI020>();
        QVERIFY(form->bbtSearchClick());
        // The other desk sells locker 1 after this desk listed it as free, yet registering shows
        // the ask box and keeps the fields disabled, as for a locker this desk saw sold.
        auto other = db->openAnother();
        callProc(*other, QStringLiteral("PR_EHI020_01"), sale(*other, QStringLiteral("1"), QStringLiteral("최지우")));
        form->sbtSaleRegistClick();
        QVERIFY(form->findChild<QFrame *>(QStringLiteral("panAskBox"))->isHidden() == false);
        QVERIFY(!form->findChild<QLineEdit *>(QStringLiteral("edt_M_NAME"))->isEnabled());
    }

    // Per engine, one row per target: 12 is not a locker of the season, 2 is sold and of type S,
    // 101 is of type L, 10 is free and of type S; the move starts from locker 1, which is of type
    // S.
    void moveFromTheDesk_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        for (const QString &e : testEngines()) {
            const auto row = [&](const char *name, const QString &t, const QString &m) {
                QTest::newRow(qPrintable(e + QStringLiteral(": ") + QString::fromUtf8(name))) << e << t << m;
            };
            row("no such number", QStringLiteral("12"), QStringLiteral("변경 락카번호 입력을 확인하세요."));
            row("sold, same type", QStringLiteral("2"), QStringLiteral("이미 판매된 락카번호로는 변경이 불가합니다."));
            row("another type", QStringLiteral("101"), QStringLiteral("변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"));
            row("free, same type", QStringLiteral("10"), QStringLiteral("락카가 변경되었습니다."));
        }
    }
    void moveFromTheDesk()
    {
        QFETCH(QString, engine);
        QFETCH(QString, target);
        QFETCH(QString, message);
        PresenterGuard presenter;
        auto db = open(engine);
        Session &s = db->session();
        season(s);
        // Locker 1 is sold before the search so that the desk's registering and move start from a
        // sold locker.
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("1"), QStringLiteral("김민준")));
        auto form = show<TfrmEHI020>();
        QVERIFY(form->bbtSearchClick());
        form->sbtSaleRegistClick();
        form->findChild<QLineEdit *>(QStringLiteral("edt_LockerChange"))->setText(target);
        form->bbtLockerChangeClick();
        QCOMPARE(presenter->lastText(), message);
        // Only the success message moves the guest; otherwise locker 1 keeps 김민준 and the target
        // keeps what it had, 이서연 on 2 and an empty buyer for 12 and 101.
        const bool moved = message == QStringLiteral("락카가 변경되었습니다.");
        QCOMPARE(buyer(s, QStringLiteral("1")), moved ? QString() : QStringLiteral("김민준"));
        QCOMPARE(buyer(s, target), moved ? QStringLiteral("김민준") : target == QLatin1String("2") ? QStringLiteral("이서연") : QString());
        // Row 3 is locker 10 in the listing order, so its column 9 shows the moved guest.
        if (moved) // listed again, the guest in the new locker
            QCOMPARE(form->rgrGrid()->cell(3, 9), QStringLiteral("김민준"));
    }

    void cancelFromTheDesk_data() { addEngineRows(); }
    void cancelFromTheDesk()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        Session &s = db->session();
        auto form = salesListOn(s, 1);
        QVERIFY(form);
        form->sbtSaleRegistClick();
        // Another desk cancels first: this desk is told and its row stays.
        auto other = db->openAnother();
        callProc(*other, QStringLiteral("PR_EHI020_03"), changeCancel(*other, QStringLiteral("2"), QStringLiteral("3")));
        form->bbtSaleCancelClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("판매취소 오류\r\r에러내용:\r판매되지 않은 락카입니다."));
        QCOMPARE(form->rgrGrid()->cell(1, 9), QStringLiteral("이서연"));

        // Sold again elsewhere: the sale this desk shows is gone, so its cancel
        // would hit the new guest; it is refused until the desk queries again.
        callProc(s, QStringLiteral("PR_EHI020_01"), sale(s, QStringLiteral("2"), QStringLiteral("최지우")));
        form->bbtSaleCancelClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("판매취소 오류\r\r에러내용:\r") + changedElsewhere(QStringLiteral("2")));
        QCOMPARE(buyer(s, QStringLiteral("2")), QStringLiteral("최지우"));

        // Cancelling the edit and searching again reads the new sale, so this cancel succeeds and
        // empties column 9.
        QVERIFY(form->bbtCancelClick());
        QVERIFY(form->bbtSearchClick());
        QVERIFY(form->rgrGrid()->setCurrentRow(1));
        form->sbtSaleRegistClick();
        form->bbtSaleCancelClick();
        QCOMPARE(presenter->lastText(), QStringLiteral("판매가 취소되었습니다."));
        QCOMPARE(form->rgrGrid()->cell(1, 9), QString());
        QCOMPARE(buyer(s, QStringLiteral("2")), QString());
        // Three rows, matching the three cancels run so far: locker 3 in season(), the other
        // desk's and this one.
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COUNT(*) FROM EH030MS")).scalarText(), QStringLiteral("3"));

        // The row goes on from what the cancel left: sold again at this desk
        // without querying first.
        form->sbtSaleRegistClick();
        retype(form->findChild<MaskEdit *>(QStringLiteral("edt_M_IDNO")), QStringLiteral("9001011234567"));
        retype(form->findChild<QLineEdit *>(QStringLiteral("edt_M_NAME")), QStringLiteral("정하준"));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(buyer(s, QStringLiteral("2")), QStringLiteral("정하준"));
    }

    // A key handed over on a sale that another desk has cancelled meanwhile:
    // the save is refused and the cancelled sale does not come back.
    void keyEditOfASaleCancelledElsewhere_data() { addEngineRows(); }
    void keyEditOfASaleCancelledElsewhere()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        Session &s = db->session();
        auto form = salesListOn(s, 1);
        QVERIFY(form);
        // The other desk cancels locker 2 after this desk listed it, before the key edit.
        auto other = db->openAnother();
        callProc(*other, QStringLiteral("PR_EHI020_03"), changeCancel(*other, QStringLiteral("2"), QStringLiteral("3")));

        form->sbtLockerKeyClick();
        retype(form->findChild<NumEdit *>(QStringLiteral("edt_ASSURANCE_AMT")), QStringLiteral("50000"));
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(), QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + changedElsewhere(QStringLiteral("2")));
        // COALESCE turns empty columns into '-' so that the concatenation is not null; '-/-/0'
        // shows no sale date, no buyer and a deposit of 0 after the refused save.
        QCOMPARE(SqlQuery::select(s, QStringLiteral("SELECT COALESCE(SALE_DATE, '-') || '/' || COALESCE(M_NAME, '-') || '/' || "
                                                    "ASSURANCE_AMT FROM EH020MS WHERE LOCKER_NO = '2'"))
                     .scalarText(),
                 QStringLiteral("-/-/0"));
    }

    // Filter index per row: 0 all, 1 sold, 2 not sold, 3 cancelled; locker 3 counts as cancelled
    // and not sold, locker 1 as not sold despite the flag set below.
    void saleFilter_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("expected");
        for (const QString &e : testEngines()) {
            QTest::newRow(qPrintable(e + QStringLiteral(": all"))) << e << 0
                << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("101")};
            QTest::newRow(qPrintable(e + QStringLiteral(": sold"))) << e << 1 << QStringList{QStringLiteral("2")};
            QTest::newRow(qPrintable(e + QStringLiteral(": not sold"))) << e << 2
                << QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("101")};
            QTest::newRow(qPrintable(e + QStringLiteral(": cancelled"))) << e << 3 << QStringList{QStringLiteral("3")};
        }
    }
    void saleFilter()
    {
        QFETCH(QString, engine);
        QFETCH(int, filter);
        QFETCH(QStringList, expected);
        PresenterGuard presenter;
        auto db = open(engine);
        season(db->session());
        // A locker in use but not sold is listed by its sale, not by the flag.
        db->exec(QStringLiteral("UPDATE EH020MS SET USE_YN = 'Y' WHERE LOCKER_NO = '1';"));
        // The desk and the list screen TfrmEHS030 with the same filter must list the same lockers;
        // the list's search result is not checked.
        auto desk = show<TfrmEHI020>();
        desk->findChild<CodeCombo *>(QStringLiteral("wcb_SaleYN"))->setCurrentIndex(filter);
        QVERIFY(desk->bbtSearchClick());
        QCOMPARE(cells(desk->rgrGrid(), 4), expected);
        auto list = show<TfrmEHS030>();
        list->findChild<CodeCombo *>(QStringLiteral("wcb_SaleYN"))->setCurrentIndex(filter);
        list->bbtSearchClick();
        QCOMPARE(cells(list->rgrGrid(), 4), expected);
    }

    void listStartsAtTheCurrentSeason_data() { addEngineRows(); }
    void listStartsAtTheCurrentSeason()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        TfrmEHS030 form;
        // Constructed without show() or search, the list starts at the year of TodayText().
        QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("edt_SeasonYear"))->text(), TodayText().left(4));
    }

    void penaltyDatesSaved_data() { addEngineRows(); }
    void penaltyDatesSaved()
    {
        QFETCH(QString, engine);
        PresenterGuard presenter;
        auto db = open(engine);
        season(db->session());
        auto form = show<TfrmEHI040>();
        QVERIFY(form->bbtSearchClick());
        DataGrid *grid = form->rgrGrid();
        // One row, matching the one cancelled sale of season(), locker 3.
        QCOMPARE(grid->rowCount(), 1);
        // Every column but the last is checked: only columns 9 and 13 are editable.
        for (int c = 0; c < grid->columnCount() - 1; ++c)
            QCOMPARE(grid->column(c).readOnly, c != 9 && c != 13);
        QVERIFY(grid->setCurrentCell(0, 13));
        // A return date set in the model and saved is written to EH030MS and still shown in the
        // grid after the save.
        QVERIFY(grid->gridModel()->setData(grid->gridModel()->index(0, 13), QStringLiteral("20261215")));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(SqlQuery::select(db->session(), QStringLiteral("SELECT RETURN_DATE FROM EH030MS")).scalarText(), QStringLiteral("20261215"));
        QCOMPARE(grid->cell(0, 13), QStringLiteral("20261215"));
    }
};

QTEST_MAIN(TestLockerScreens)
#include "tst_locker_screens.moc"
