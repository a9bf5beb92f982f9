/*
 * Exercises the grid-entry protocol of TfrmZZI090 and TfrmEZI020 through one template screen over
 * TZ090MS, for each base on every test engine. Saves go through a registered procedure that
 * appends each call to g_calls and applies the row by its edit status: 2 inserts, 1 updates, 3
 * deletes. Setting g_refuseNextUpdate makes exactly one update fail. Each test opens a fresh table
 * through open(), which also resets both globals. It then drives buttons, grid edits and raw key
 * events, and checks the calls, the table through tableText and the texts recorded by
 * PresenterGuard. Texts that differ between the bases travel in BaseTexts rows.
 */
#include "DataGrid.h"
#include "DbError.h"
#include "EZI020.h"
#include "MaskEdit.h"
#include "PanelInputs.h"
#include "ProcCatalog.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include "ZZI090.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QKeyEvent>

namespace {

// Registered in initTestCase, removed in cleanupTestCase and given to every screen through
// setSaveProcName, so all saves in this file reach the lambda below.
const QString ProcName = QStringLiteral("PR_TZI090_01");
// Every call of the test procedure, as "status|K|NAME|QTY".
QStringList g_calls;
// The server refuses the next change of a saved row once (a lock timeout, say).
bool g_refuseNextUpdate = false;

// Three rows of group 01 with SEQ 1 to 3, ordered by K; the expected grid positions and tableText
// strings below rely on this order.
const QString ThreeRows = QStringLiteral("INSERT INTO TZ090MS VALUES ('01', 'A', '가', 1, 1);"
                                         "INSERT INTO TZ090MS VALUES ('01', 'B', '나', 2, 2);"
                                         "INSERT INTO TZ090MS VALUES ('01', 'C', '다', 3, 3);");

// Grid column indexes, in the same order as the columns passed to SetGridColumns.
enum Column { K, Name, Qty, Seq };

// A small grid-entry screen over TZ090MS on either base: the key K, a name the
// table requires, a quantity and a number the server gives each new row. Detail
// inputs sit on a tab page below the grid, one of them in a group box.
template <class Base>
class TestScreen : public Base
{
public:
    TestScreen()
    {
        this->setObjectName(QStringLiteral("frmTZI090"));
        m_edtGrp = new QLineEdit;
        m_edtGrp->setObjectName(QStringLiteral("edtGrp"));
        m_edtGrp->setText(QStringLiteral("01"));
        // The group edit is a search field, and its text binds :GRP at search and AGRP at save.
        this->addSearchField(m_edtGrp);
        this->qryQuery().setSql(
            QStringLiteral("SELECT K, NAME, QTY, SEQ FROM TZ090MS WHERE GRP = :GRP ORDER BY K"));
        DataGridColumn k, name, qty, seq;
        // K is the key column; the tests show it is editable only on rows not yet saved.
        k.title = QStringLiteral("코드"), k.fieldName = QStringLiteral("K"), k.required = true;
        name.title = QStringLiteral("이름"), name.fieldName = QStringLiteral("NAME");
        qty.title = QStringLiteral("수량"), qty.fieldName = QStringLiteral("QTY");
        // SEQ is assigned by the procedure on insert, so the grid never lets the user type it; the
        // fill-down test expects read-only cells drawn grey.
        seq.title = QStringLiteral("순번"), seq.fieldName = QStringLiteral("SEQ"), seq.readOnly = true;
        this->SetGridColumns({k, name, qty, seq});
        this->setSaveProcName(ProcName);

        // The detail tab lives inside m_panMain, so the panel enabling and clearing done by search
        // and cancel reaches the tab page and the group box.
        auto *tabs = new QTabWidget(this->m_panMain);
        tabs->setObjectName(QStringLiteral("pgcDetail"));
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        auto *edtMemo = new QLineEdit(page);
        edtMemo->setObjectName(QStringLiteral("edtMemo"));
        pageLayout->addWidget(edtMemo);
        auto *box = new QGroupBox(page);
        auto *boxLayout = new QVBoxLayout(box);
        auto *chkFlag = new QCheckBox(box);
        chkFlag->setObjectName(QStringLiteral("chkFlag"));
        boxLayout->addWidget(chkFlag);
        auto *mskDate = new MaskEdit(box);
        mskDate->setObjectName(QStringLiteral("mskDate"));
        mskDate->setEditMask(QStringLiteral("9999-99-99"));
        boxLayout->addWidget(mskDate);
        auto *wlbDate = new QLabel(box);
        wlbDate->setObjectName(QStringLiteral("wlbDate"));
        boxLayout->addWidget(wlbDate);
        auto *sbtMemo = new QToolButton(box);
        sbtMemo->setObjectName(QStringLiteral("sbtMemo"));
        // Counts lookups; inputConveniences expects F1 in edtMemo to raise this to 1.
        QObject::connect(sbtMemo, &QToolButton::clicked, this, [this] { ++lookups; });
        boxLayout->addWidget(sbtMemo);
        pageLayout->addWidget(box);
        tabs->addTab(page, QStringLiteral("상세"));
        this->m_panMain->layout()->addWidget(tabs);
        // The screen starts in search mode; the cancel test expects the detail inputs to be
        // enabled after a search and disabled again after cancel.
        this->SetSearchMode(true);
    }

    bool bbtSearchClick() override
    {
        // Bound before the base runs qryQuery, since the statement filters on :GRP.
        this->qryQuery().setParam(QStringLiteral("GRP"), m_edtGrp->text());
        return Base::bbtSearchClick();
    }

    bool SaveAll() override
    {
        // AGRP is the one procedure input set here rather than taken from a grid column; it must
        // be bound before the base sends the logged rows.
        this->prcProc().setParam(QStringLiteral("AGRP"), m_edtGrp->text());
        return Base::SaveAll();
    }

    int lookups = 0;

private:
    QLineEdit *m_edtGrp;
};

// Registers the save procedure with its input names. The lambda records every call and turns the
// edit status into one statement; any other status fails with the status appended to the message.
void registerProcedure()
{
    ProcCatalog::instance().add(
        ProcName,
        {QStringLiteral("AGRP"), QStringLiteral("AK"), QStringLiteral("ANAME"), QStringLiteral("AQTY"),
         QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP"), QStringLiteral("AEDITSTATUS")},
        [](ProcContext &c) {
            const QString status = c.in(QStringLiteral("AEDITSTATUS"));
            // The audit inputs must carry the login values set in initTestCase; a mismatch fails
            // the running test from inside the save.
            QCOMPARE(c.in(QStringLiteral("AU_EMP_NO")), QStringLiteral("20040001"));
            QCOMPARE(c.in(QStringLiteral("AU_IP")), QStringLiteral("10.1.2.3"));
            g_calls << QStringList{status, c.in(QStringLiteral("AK")), c.in(QStringLiteral("ANAME")),
                                   c.in(QStringLiteral("AQTY"))}
                           .join(QLatin1Char('|'));
            const QVariantHash p{{QStringLiteral("GRP"), c.value(QStringLiteral("AGRP"))},
                                 {QStringLiteral("K"), c.value(QStringLiteral("AK"))},
                                 {QStringLiteral("NAME"), c.value(QStringLiteral("ANAME"))},
                                 {QStringLiteral("QTY"), c.value(QStringLiteral("AQTY"))}};
            if (status == QLatin1String("2")) {
                // The new row's SEQ is one more than the group's current maximum. With SEQ 1 to 3
                // loaded, row D gets 4, which refusedRowIsSentAgain reads back after the reload.
                c.exec(QStringLiteral("INSERT INTO TZ090MS (GRP, K, NAME, QTY, SEQ) "
                                      "SELECT :GRP, :K, :NAME, TO_NUMBER(:QTY), COALESCE(MAX(SEQ), 0) + 1 "
                                      "FROM TZ090MS WHERE GRP = :GRP"),
                       p);
            } else if (status == QLatin1String("1")) {
                if (g_refuseNextUpdate) {
                    // Cleared before failing, so only the first update after the flag is set is
                    // refused and the retry goes through.
                    g_refuseNextUpdate = false;
                    ProcContext::fail(QStringLiteral("다른 작업자가 사용 중입니다."));
                }
                c.exec(QStringLiteral("UPDATE TZ090MS SET NAME = :NAME, QTY = TO_NUMBER(:QTY) "
                                      "WHERE GRP = :GRP AND K = :K"),
                       p);
            } else if (status == QLatin1String("3")) {
                c.exec(QStringLiteral("DELETE FROM TZ090MS WHERE GRP = :GRP AND K = :K"), p);
            } else {
                ProcContext::fail(QStringLiteral("편집 상태가 잘못되었습니다: ") + status);
            }
        });
}

// Reads the whole table, not one group, as "K,NAME,QTY,SEQ" rows joined by ';' in K order; the
// tests compare these strings to check what the server committed.
QString tableText(Session &s)
{
    const RowSet r = SqlQuery::select(s, QStringLiteral("SELECT K, NAME, QTY, SEQ FROM TZ090MS ORDER BY K"));
    QStringList rows;
    for (int i = 0; i < r.rowCount(); ++i)
        rows << QStringList{r.text(i, 0), r.text(i, 1), r.text(i, 2), r.text(i, 3)}.join(QLatin1Char(','));
    return rows.join(QLatin1Char(';'));
}

// Types into a cell as the user does (the row becomes pending).
void edit(DataGrid *grid, int row, int column, const QString &text)
{
    // The current cell is moved first so the edit lands on the row being edited and the grid posts
    // the previous row on leaving it.
    QVERIFY(grid->setCurrentCell(row, column));
    QVERIFY(grid->gridModel()->setData(grid->gridModel()->index(row, column), text));
}

// One key event as the keyboard sends it (QTest would also press or release the
// modifier keys themselves, which ends a block).
void sendKey(QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(to, &event);
}

// Texts and behaviour that differ per base; cancelClearsPanel says whether cancel also empties the
// detail inputs as well as disabling them.
struct BaseTexts
{
    QString deleteQuestion;
    QString nothingChanged;
    QString cancelQuestion;
    bool cancelClearsPanel;
};

} // namespace

// Lets BaseTexts be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(BaseTexts)

// The grid-entry protocol of both bases on a small test screen, on every engine.
class TestGridEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> open(const QString &engine, const QString &rows = ThreeRows)
    {
        // Every call creates the table from scratch, and the caller owns the returned database for
        // the length of the test.
        auto db = std::make_unique<TestDatabase>(engine);
        db->exec(QStringLiteral("CREATE TABLE TZ090MS (GRP VARCHAR(2) NOT NULL, K VARCHAR(10) NOT NULL, "
                                "NAME VARCHAR(50) NOT NULL, QTY NUMERIC(5), SEQ NUMERIC(5), PRIMARY KEY (GRP, K));")
                 + rows);
        db->attachToDataModule();
        // The globals outlive test functions and data rows, so each fresh database also clears the
        // recorded calls and the refusal flag.
        g_calls.clear();
        g_refuseNextUpdate = false;
        return db;
    }

    // Any base name other than ZZI090 yields the EZI020 screen.
    static std::unique_ptr<GridEntryForm> screen(const QString &base)
    {
        if (base == QLatin1String("ZZI090"))
            return std::make_unique<TestScreen<TfrmZZI090>>();
        return std::make_unique<TestScreen<TfrmEZI020>>();
    }

    // Both bases on every engine.
    static void addRows()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<BaseTexts>("texts");
        const BaseTexts framework{QStringLiteral("현재 자료를 삭제하시겠습니까?"),
                                  QStringLiteral("변경된 데이타가 존재하지 않습니다."),
                                  QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?"), false};
        const BaseTexts sports{QStringLiteral("자료를 삭제하시겠습니까?"), QStringLiteral("변경된 자료가 없습니다."),
                               QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?"), true};
        // One row per base and engine, named "base engine", so every protocol test runs on each
        // combination.
        for (const QString &engine : testEngines()) {
            QTest::newRow(qPrintable(QStringLiteral("ZZI090 ") + engine)) << QStringLiteral("ZZI090") << engine << framework;
            QTest::newRow(qPrintable(QStringLiteral("EZI020 ") + engine)) << QStringLiteral("EZI020") << engine << sports;
        }
    }

private slots:
    void initTestCase()
    {
        registerProcedure();
        // These values must match what the procedure checks in AU_EMP_NO and AU_IP.
        Login::EmpNo = QStringLiteral("20040001");
        Login::LocalIP = QStringLiteral("10.1.2.3");
    }
    void cleanupTestCase() { ProcCatalog::instance().remove(ProcName); }

    void layout_data() { addRows(); }
    void layout()
    {
        QFETCH(QString, base);
        // Only sqlite is used because no query runs; the test checks just the widget names and
        // navigation hints both bases must provide.
        TestDatabase db(QStringLiteral("sqlite"));
        db.attachToDataModule();
        auto form = screen(base);
        for (const char *name : {"rgrGrid", "panSearch", "bbtSearch", "bbtAdd", "bbtDelete", "bbtSave", "bbtCancel",
                                 "bbtClose", "panMain", "panMaster", "Panel1"})
            QVERIFY2(form->findChild<QWidget *>(QLatin1String(name)), name);
        const QList<QPair<QString, QString>> hints{{QStringLiteral("sbtFirst"), QStringLiteral("처음 자료")},
                                                   {QStringLiteral("sbtPrior"), QStringLiteral("앞 자료")},
                                                   {QStringLiteral("sbtNext"), QStringLiteral("다음 자료")},
                                                   {QStringLiteral("sbtLast"), QStringLiteral("마지막 자료")}};
        for (const auto &[name, hint] : hints) {
            auto *b = form->findChild<QToolButton *>(name);
            QVERIFY2(b, qPrintable(name));
            QCOMPARE(b->toolTip(), hint);
        }
    }

    // Loaded rows carry a running identity; a row edited twice goes once with its
    // last values; after the commit the grid is loaded again.
    void rowEditedTwiceIsSentOnce_data() { addRows(); }
    void rowEditedTwiceIsSentOnce()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = screen(base);
        DataGrid *grid = form->rgrGrid();
        QVERIFY(form->bbtSearchClick());
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(form->fieldNames(), (QStringList{"K", "NAME", "QTY", "SEQ"}));
        // The bases add a hidden RowID column after the four declared fields.
        QCOMPARE(grid->column(form->rowIdColumn()).title, QStringLiteral("RowID"));
        QVERIFY(!grid->isColumnVisible(form->rowIdColumn()));
        // Identities count from 1 in load order.
        QCOMPARE(form->rowId(0), 1);
        QCOMPARE(form->rowId(2), 3);

        // Row 1 is edited, left, and edited twice more before leaving it again; the log still
        // holds one entry for it.
        edit(grid, 1, Name, QStringLiteral("첫수정"));
        QVERIFY(grid->setCurrentRow(2));
        edit(grid, 1, Name, QStringLiteral("둘째수정"));
        edit(grid, 1, Qty, QStringLiteral("7"));
        QVERIFY(grid->setCurrentRow(0));
        QCOMPARE(form->changeLog().size(), 1);
        QVERIFY(form->isChanged());

        QVERIFY(form->bbtSaveClick());
        QCOMPARE(presenter->questions, QStringList{QStringLiteral("저장 하시겠습니까?")});
        // Only the row's last values go, as a single update.
        QCOMPARE(g_calls, QStringList{QStringLiteral("1|B|둘째수정|7")});
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,1,1;B,둘째수정,7,2;C,다,3,3"));
        QVERIFY(form->saveDone());
        QVERIFY(!form->isChanged());
        QVERIFY(form->changeLog().isEmpty());
        QCOMPARE(form->statusText(), QStringLiteral("자료를 저장했습니다."));

        // A row a screen changed from code still has no state of its own: it exists
        // on the server and must be sent as a change, never as a new row.
        QCOMPARE(grid->rowState(2), RowState::None);
        grid->setCell(2, Name, QStringLiteral("코드에서"));
        form->GridAfterPost(2);
        g_calls.clear();
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(g_calls, QStringList{QStringLiteral("1|C|코드에서|3")});
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,1,1;B,둘째수정,7,2;C,코드에서,3,3"));
    }

    void blankNewRowIsDropped_data() { addRows(); }
    void blankNewRowIsDropped()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        QFETCH(BaseTexts, texts);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = screen(base);
        QVERIFY(form->bbtSearchClick());
        QVERIFY(form->bbtAddClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 4);

        // The only pending row is a blank appended one: the save drops it, reports nothing
        // changed, asks no question and calls nothing.
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 3);
        QCOMPARE(presenter->texts(), QStringList{texts.nothingChanged});
        QVERIFY(presenter->questions.isEmpty());
        QVERIFY(g_calls.isEmpty());
    }

    // A refused save rolls back and keeps every logged row, the refused one
    // included; once the cause is gone the next save sends each row once, and the
    // numbers the server gave appear in the grid.
    void refusedRowIsSentAgain_data() { addRows(); }
    void refusedRowIsSentAgain()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = screen(base);
        DataGrid *grid = form->rgrGrid();
        QVERIFY(form->bbtSearchClick());
        edit(grid, 0, Qty, QStringLiteral("5"));
        QVERIFY(grid->appendRow());
        const int added = 3;
        QCOMPARE(grid->currentRow(), added);
        QCOMPARE(grid->rowState(added), RowState::Inserted);
        edit(grid, added, K, QStringLiteral("D"));
        // NAME is NOT NULL, so the insert fails on the server and the whole save fails.
        edit(grid, added, Qty, QStringLiteral("4")); // no name: the table refuses the row
        QVERIFY(grid->setCurrentRow(0));
        QCOMPARE(form->changeLog().size(), 2);

        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->messages.size(), 2); // the question, then the error
        QVERIFY(presenter->lastText().startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
        QVERIFY(presenter->lastText().size() > QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r").size());
        // The update of A, logged before D, is rolled back too: the table is unchanged.
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,1,1;B,나,2,2;C,다,3,3"));
        // Both logged rows survive the failure, so the next save sends them again.
        QCOMPARE(form->changeLog().size(), 2);
        QVERIFY(!form->saveDone());
        QVERIFY(form->isChanged());
        QCOMPARE(grid->rowCount(), 4); // the user's rows stay

        // The user names the row; each row goes once in the committed save.
        edit(grid, added, Name, QStringLiteral("라"));
        QVERIFY(grid->setCurrentRow(0));
        g_calls.clear();
        presenter->clear();
        QVERIFY(form->bbtSaveClick());
        // Calls go in log order: the update of A, then the insert of D.
        QCOMPARE(g_calls, (QStringList{QStringLiteral("1|A|가|5"), QStringLiteral("2|D|라|4")}));
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,5,1;B,나,2,2;C,다,3,3;D,라,4,4"));
        // Reloaded: the server's number shows and the new row's key is now locked.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->cell(3, K), QStringLiteral("D"));
        // SEQ 4 comes from the procedure and shows only because the grid was reloaded after the
        // commit.
        QCOMPARE(grid->cell(3, Seq), QStringLiteral("4"));
        // After the reload D is a saved row, so its key is locked while NAME stays editable.
        QVERIFY(!(grid->gridModel()->flags(grid->gridModel()->index(3, K)) & Qt::ItemIsEditable));
        QVERIFY(grid->gridModel()->flags(grid->gridModel()->index(3, Name)) & Qt::ItemIsEditable);

        // A refused change of a saved row goes again at the next save.
        edit(grid, 1, Name, QStringLiteral("고침"));
        QVERIFY(grid->setCurrentRow(0));
        g_refuseNextUpdate = true;
        g_calls.clear();
        // The update of B is refused once; the following save must resend it with the same values.
        QVERIFY(!form->bbtSaveClick());
        QCOMPARE(presenter->lastText(),
                 QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r다른 작업자가 사용 중입니다."));
        g_calls.clear();
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(g_calls, QStringList{QStringLiteral("1|B|고침|2")});
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,5,1;B,고침,2,2;C,다,3,3;D,라,4,4"));
    }

    void keyColumnsOnlyOnNewRows_data() { addRows(); }
    void keyColumnsOnlyOnNewRows()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = screen(base);
        DataGrid *grid = form->rgrGrid();
        QVERIFY(form->bbtSearchClick());
        DataGridModel *m = grid->gridModel();
        // Changing the key of a loaded row is refused and the cell keeps its value.
        QVERIFY(!m->setData(m->index(0, K), QStringLiteral("Z")));
        QCOMPARE(grid->cell(0, K), QStringLiteral("A"));
        QVERIFY(!(m->flags(m->index(0, Seq)) & Qt::ItemIsEditable));
        QVERIFY(grid->appendRow());
        QVERIFY(m->flags(m->index(3, K)) & Qt::ItemIsEditable);
    }

    // Deleting a loaded row sends it once as deleted; a row added and deleted
    // before saving is never sent.
    void deletes_data() { addRows(); }
    void deletes()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        QFETCH(BaseTexts, texts);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = screen(base);
        DataGrid *grid = form->rgrGrid();
        QVERIFY(form->bbtSearchClick());
        QVERIFY(grid->appendRow());
        edit(grid, 3, K, QStringLiteral("N"));
        edit(grid, 3, Name, QStringLiteral("새줄"));
        QVERIFY(grid->setCurrentRow(0)); // posted and logged as new
        QCOMPARE(form->changeLog().size(), 1);
        QVERIFY(grid->setCurrentRow(3));
        // Deleting a row that was added but never saved removes its log entry, so it is never
        // sent.
        QVERIFY(form->bbtDeleteClick());
        QVERIFY(form->changeLog().isEmpty());
        QVERIFY(grid->setCurrentRow(1));
        // A refused confirmation leaves the row in place.
        presenter->answers = {false};
        QVERIFY(!form->bbtDeleteClick());
        QCOMPARE(grid->rowCount(), 3);
        QVERIFY(form->bbtDeleteClick());
        QCOMPARE(grid->rowCount(), 2);
        // Three questions: the new row, the refused delete and the accepted one.
        QCOMPARE(presenter->questions, QStringList(3, texts.deleteQuestion));

        presenter->clear();
        QVERIFY(form->bbtSaveClick());
        // Only B goes, as one delete with its loaded values.
        QCOMPARE(g_calls, QStringList{QStringLiteral("3|B|나|2")});
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,1,1;C,다,3,3"));
    }

    // Ctrl held, Down pressed three times and released: the anchor's values go into
    // every row of the block, each logged once.
    void fillDownLogsEveryRow_data() { addRows(); }
    void fillDownLogsEveryRow()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        auto db = open(engine, ThreeRows + QStringLiteral("INSERT INTO TZ090MS VALUES ('01', 'D', '라', 4, 4);"));
        PresenterGuard presenter;
        auto form = screen(base);
        DataGrid *grid = form->rgrGrid();
        QVERIFY(form->bbtSearchClick());
        QVERIFY(grid->setCurrentCell(0, Name));
        // Ctrl is pressed once and held; the later events carry the modifier without a press of
        // their own, as sendKey explains.
        sendKey(grid, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        // Moving right with Ctrl held widens the block to Name..Qty, so both values of row 0 are
        // copied.
        sendKey(grid, QEvent::KeyPress, Qt::Key_Right);
        sendKey(grid, QEvent::KeyRelease, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), int(Qty));
        for (int i = 0; i < 3; ++i)
            sendKey(grid, QEvent::KeyPress, Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 3);
        sendKey(grid, QEvent::KeyRelease, Qt::Key_Down);
        // While Ctrl is held, the block runs from anchor row 0 to target row 3.
        QCOMPARE(form->fillAnchorRow(), 0);
        QCOMPARE(form->fillTargetRow(), 3);
        // The block is drawn in the highlight colours; read-only cells are grey.
        QCOMPARE(grid->cellStyle(2, Qty).background, grid->palette().color(QPalette::Highlight));
        // Read-only SEQ cells inside the block keep the grey read-only colour instead of the
        // highlight.
        QCOMPARE(grid->cellStyle(2, Seq).background, QColor(0xEC, 0xEC, 0xEC));
        // Releasing Ctrl ends the block: the anchor returns to -1 and the highlight goes.
        sendKey(grid, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(form->fillAnchorRow(), -1);
        QVERIFY(grid->cellStyle(2, Qty).background != grid->palette().color(QPalette::Highlight));

        // Rows 1 to 3 are each logged once and sent as updates carrying row 0's name and quantity.
        QCOMPARE(form->changeLog().size(), 3);
        QVERIFY(form->isChanged());
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(g_calls, (QStringList{QStringLiteral("1|B|가|1"), QStringLiteral("1|C|가|1"),
                                       QStringLiteral("1|D|가|1")}));
        QCOMPARE(tableText(db->session()), QStringLiteral("A,가,1,1;B,가,1,2;C,가,1,3;D,가,1,4"));
    }

    void fillDownSkipsUnpostedRow()
    {
        auto db = open(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        TestScreen<TfrmZZI090> form;
        DataGrid *grid = form.rgrGrid();
        QVERIFY(form.bbtSearchClick());
        QVERIFY(grid->setCurrentCell(2, Name));
        // Down on the last row does not move, so the anchor is row 2 with no target yet.
        sendKey(grid, QEvent::KeyPress, Qt::Key_Down); // the last row: nowhere to go
        QVERIFY(grid->appendRow());
        QCOMPARE(grid->currentRow(), 3);
        // The row appended meanwhile is not posted, so the fill leaves it empty and logs nothing.
        sendKey(grid, QEvent::KeyRelease, Qt::Key_Down);
        QCOMPARE(form.fillAnchorRow(), 2);
        QCOMPARE(grid->cell(3, Name), QString());
        QVERIFY(form.changeLog().isEmpty());
    }

    // Cancel asks only after a change; the sports base then leaves every control of
    // the main panel empty and disabled, tab pages and group boxes included.
    void cancel_data() { addRows(); }
    void cancel()
    {
        QFETCH(QString, base);
        QFETCH(QString, engine);
        QFETCH(BaseTexts, texts);
        auto db = open(engine);
        PresenterGuard presenter;
        auto form = screen(base);
        DataGrid *grid = form->rgrGrid();
        QVERIFY(form->bbtSearchClick());
        auto *edtMemo = form->findChild<QLineEdit *>(QStringLiteral("edtMemo"));
        auto *chkFlag = form->findChild<QCheckBox *>(QStringLiteral("chkFlag"));
        QVERIFY(edtMemo && chkFlag);
        QVERIFY(edtMemo->isEnabled());
        edtMemo->setText(QStringLiteral("메모"));
        chkFlag->setChecked(true);
        edit(grid, 0, Name, QStringLiteral("바뀜"));
        // A sort is set so the test can check that cancel resets it.
        grid->sortBy(Qty, Qt::DescendingOrder);

        // Refusing the question keeps edit mode and all three rows.
        presenter->answers = {false};
        QVERIFY(!form->bbtCancelClick());
        QVERIFY(!form->isSearchMode());
        QCOMPARE(grid->rowCount(), 3);

        QVERIFY(form->bbtCancelClick());
        QCOMPARE(presenter->questions, QStringList(2, texts.cancelQuestion));
        QVERIFY(form->isSearchMode());
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(grid->sortColumn(), -1);
        QVERIFY(form->changeLog().isEmpty());
        QVERIFY(!form->isChanged());
        QVERIFY(!edtMemo->isEnabled());
        QVERIFY(!chkFlag->isEnabled());
        // Both bases disable the detail inputs, but only the base whose cancelClearsPanel is true
        // also empties them.
        QCOMPARE(edtMemo->text().isEmpty(), texts.cancelClearsPanel);
        QCOMPARE(!chkFlag->isChecked(), texts.cancelClearsPanel);
        QVERIFY(g_calls.isEmpty());

        // Without a change there is no question; the identities start afresh.
        presenter->clear();
        QVERIFY(form->bbtSearchClick());
        QVERIFY(edtMemo->isEnabled());
        // Row identities restart at 1 after a cancel and a new search.
        QCOMPARE(form->rowId(0), 1);
        QVERIFY(form->bbtCancelClick());
        QVERIFY(presenter->questions.isEmpty());
    }

    void titleClickToggles()
    {
        auto db = open(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        TestScreen<TfrmEZI020> form;
        QVERIFY(form.bbtSearchClick());
        DataGrid *grid = form.rgrGrid();
        // The first click on a column sorts ascending, the second descending and the third
        // ascending again; clicking another column starts ascending on that column.
        form.GridColumnTitleClick(Qty);
        QCOMPARE(grid->cell(0, K), QStringLiteral("A"));
        form.GridColumnTitleClick(Qty);
        QCOMPARE(grid->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(grid->cell(0, K), QStringLiteral("C"));
        form.GridColumnTitleClick(Qty);
        QCOMPARE(grid->cell(0, K), QStringLiteral("A"));
        form.GridColumnTitleClick(Name);
        QCOMPARE(grid->sortColumn(), int(Name));
        QCOMPARE(grid->sortOrder(), Qt::AscendingOrder);
    }

    void searchMessages()
    {
        // An empty table: the search succeeds and reports that nothing was found.
        auto db = open(QStringLiteral("sqlite"), QString());
        PresenterGuard presenter;
        TestScreen<TfrmZZI090> form;
        QVERIFY(form.bbtSearchClick());
        QCOMPARE(form.statusText(), QStringLiteral("조회할 내용이 없습니다."));
        QVERIFY(form.bbtCancelClick());
        // An empty statement makes the search fail with a message instead of running.
        form.qryQuery().setSql(QString());
        QVERIFY(!form.bbtSearchClick());
        QCOMPARE(presenter->texts(), QStringList{QStringLiteral("qryQuery의 쿼리문이 없습니다.")});
    }

    void footers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("thousands") << QStringLiteral("1234567") << QStringLiteral("1,234,567");
        // The fraction is cut, not rounded: 1234.9 shows as 1,234.
        QTest::newRow("fraction cut") << QStringLiteral("1234.9") << QStringLiteral("1,234");
        QTest::newRow("negative") << QStringLiteral("-4500") << QStringLiteral("-4,500");
        // A blank or non-numeric value shows as 0.
        QTest::newRow("blank") << QString() << QStringLiteral("0");
        QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("0");
    }
    void footers()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        TestDatabase db(QStringLiteral("sqlite"));
        db.attachToDataModule();
        TestScreen<TfrmZZI090> form;
        form.setFooterValue(Qty, value);
        QCOMPARE(form.rgrGrid()->footerText(Qty), shown);
    }

    // Weekday beside a date, F1 on a field, Enter to the next input, digits only
    // in a masked edit.
    void inputConveniences()
    {
        auto db = open(QStringLiteral("sqlite"));
        PresenterGuard presenter;
        TestScreen<TfrmEZI020> form;
        // The form must be shown and exposed for focus changes and key clicks to reach its
        // widgets.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.bbtSearchClick());
        auto *mskDate = form.findChild<MaskEdit *>(QStringLiteral("mskDate"));
        auto *wlbDate = form.findChild<QLabel *>(QStringLiteral("wlbDate"));
        auto *edtMemo = form.findChild<QLineEdit *>(QStringLiteral("edtMemo"));
        mskDate->setValue(QStringLiteral("20240105"));
        // A valid date fills the weekday label; an impossible day clears it.
        QCOMPARE(wlbDate->text(), QStringLiteral("금요일"));
        mskDate->setValue(QStringLiteral("20240230"));
        QCOMPARE(wlbDate->text(), QString());

        QTest::keyClick(edtMemo, Qt::Key_F1);
        QCOMPARE(form.lookups, 1);
        edtMemo->setFocus();
        QTest::keyClick(edtMemo, Qt::Key_Return);
        // Return moves focus from the edit to another input.
        QVERIFY(QApplication::focusWidget() != edtMemo);

        mskDate->clear();
        mskDate->setFocus();
        // Non-digits are dropped, leaving only the eight digits as the value.
        QTest::keyClicks(mskDate, QStringLiteral("2024x01a05"));
        QCOMPARE(mskDate->value(), QStringLiteral("20240105"));
    }

    // Clearing reaches five container levels below the panel, tab pages counting
    // as the inside of their tab widget; caption labels keep their text.
    void enablePanelDepth()
    {
        QWidget panel;
        QWidget *parent = &panel;
        QList<QLineEdit *> edits;
        for (int level = 1; level <= 6; ++level) {
            // Level 3 is a tab widget whose page becomes the next parent; the other levels are
            // group boxes. Each edit is created in the current parent before descending, so edit n
            // sits in container n-1, and the first edit sits in the panel itself.
            QWidget *container = level == 3 ? static_cast<QWidget *>(new QTabWidget(parent)) : new QGroupBox(parent);
            auto *e = new QLineEdit(QStringLiteral("x"), parent);
            edits << e;
            if (auto *tabs = qobject_cast<QTabWidget *>(container)) {
                auto *page = new QWidget;
                tabs->addTab(page, QStringLiteral("p"));
                parent = page;
            } else {
                parent = container;
            }
        }
        auto *caption = new QLabel(QStringLiteral("이름"), &panel);
        auto *shown = new QLabel(QStringLiteral("값"), &panel);
        shown->setObjectName(QStringLiteral("lblShown"));
        auto *combo = new QComboBox(&panel);
        combo->addItems({QStringLiteral("가"), QStringLiteral("나")});
        combo->setCurrentIndex(1);

        // The edits in the panel and in the first four containers end up empty and disabled, while
        // the one in the fifth container keeps its text. A label without an object name keeps its
        // caption, the named label is emptied, and the combo returns to index 0.
        EnablePanel(&panel, false, true, true);
        for (int level = 0; level < 5; ++level) {
            QVERIFY2(edits.at(level)->text().isEmpty(), qPrintable(QString::number(level + 1)));
            QVERIFY(!edits.at(level)->isEnabled());
        }
        QCOMPARE(edits.at(5)->text(), QStringLiteral("x"));
        QCOMPARE(caption->text(), QStringLiteral("이름"));
        QCOMPARE(shown->text(), QString());
        QCOMPARE(combo->currentIndex(), 0);

        EnablePanel(&panel, true, false, false);
        QVERIFY(edits.at(4)->isEnabled());
        // isEnabledTo also checks every ancestor up to the panel, so this proves the containers
        // were re-enabled too.
        QVERIFY(edits.at(4)->isEnabledTo(&panel));
    }
};

QTEST_MAIN(TestGridEntry)
#include "tst_gridentry.moc"
