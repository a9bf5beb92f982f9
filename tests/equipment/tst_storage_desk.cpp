/*
 * Drives the storage desk screen TfrmEBI050 against a small code fixture, with each test building
 * its own database and most opening the screen through openDesk, already searched to season 04.
 * The screen is driven by focus changes and synthetic key events. initTestCase starts socat with
 * two linked pseudo-terminals in a temporary directory, writes the printer end into the screen's
 * INI file and opens the other end as m_reader. Tickets the screen prints can then be read back
 * and compared byte for byte with ticketBytes. drain runs before a save so old bytes are
 * discarded, and readPrinted keeps listening past the expected size so surplus bytes fail the
 * comparison.
 */
#include "CodeCombo.h"
#include "Cp949.h"
#include "DataGrid.h"
#include "EBI050.h"
#include "MaskEdit.h"
#include "SqlQuery.h"
#include "TestSupport.h"
#include "ZZC000.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The storage desk on a small fixture: release dates from the storage kind, the
// row checks, saving with the server's numbers, and the tickets as a serial
// printer receives them (a socat pair stands in for the port).
namespace {

// Code rows keyed by HEAD: season '04', area 'M', states 'K' and 'R', storage kinds '03' (ITEM1 3)
// and '99' (ITEM1 NULL), and two equipment types. The one member row gives rowChecks a guest
// number that exists.
const char *const kCodes = R"sql(
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0004', '04', '2004-2005 시즌', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0017', 'M', '솔빛', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0015', 'K', '보관', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0015', 'R', '불출', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, SORT_SEQ) VALUES ('E0016', '03', '3일보관', '3', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, SORT_SEQ) VALUES ('E0016', '99', '기간없음', NULL, 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0009', 'NS', '일반스키', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0009', 'SB', '스노보드', 2);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0021', '01', '스키', 1);
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, SORT_SEQ) VALUES ('E0021', '02', '스노보드', 2);
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE) VALUES ('0000000101', '김철수', '00');
)sql";

// The three per-item values that both fill and ticketBytes use, so a ticket can be predicted from
// what was typed.
struct Item
{
    QString serial;
    QString owner;
    QString box;
};

// The printer's bytes for one storage ticket, spelled out command by command so
// that the layout itself is checked, not only that the desk sends it.
QByteArray ticketBytes(const QString &ticketNo, const Item &item, const QString &equipName, const QString &kind,
                       const QString &date)
{
    // The serial is printed on a line of its own, wrapped in parentheses, under the equipment
    // name.
    const QString serial = QLatin1Char('(') + item.serial + QLatin1Char(')');
    // Each field appears twice: once after a label at the left column and once bare at the right
    // column. Commands are joined with no separator, so a missing or reordered command changes the
    // byte string.
    const QStringList commands = {
        QStringLiteral("<CB>"),
        QStringLiteral("<NR>"),
        QStringLiteral("<RC5,150><HW2,2><F3>장비보관증"),
        QStringLiteral("<RC70,400><HW1,1><F5>NO: ") + ticketNo,
        QStringLiteral("<RC110,10><HW2,2><F2>보관함번호: ") + item.box,
        QStringLiteral("<RC150,10><HW2,2><F2>고객명    : ") + item.owner,
        QStringLiteral("<RC190,10><HW2,2><F2>장비명    : ") + equipName,
        QStringLiteral("<RC230,10><HW2,2><F2>          ") + serial,
        QStringLiteral("<RC270,10><HW2,2><F2>보관종류  : ") + kind,
        QStringLiteral("<RC310,10><HW2,2><F2>보관일자  : ") + date,
        QStringLiteral("<RC70,690><HW1,1><F3>") + ticketNo,
        QStringLiteral("<RC110,690><HW1,1><F3>") + item.box,
        QStringLiteral("<RC150,690><HW1,1><F3>") + item.owner,
        QStringLiteral("<RC190,690><HW1,1><F3>") + equipName,
        QStringLiteral("<RC230,690><HW1,1><F3>") + serial,
        QStringLiteral("<RC270,690><HW1,1><F3>") + kind,
        QStringLiteral("<RC310,690><HW1,1><F3>") + date,
        QStringLiteral("<p>"),
    };
    // Each command is encoded to CP949 separately and the pieces are concatenated, matching what
    // the serial reader receives.
    QByteArray out;
    for (const QString &c : commands)
        out += Cp949::encode(c);
    return out;
}

} // namespace

class TestStorageDesk : public QObject
{
    Q_OBJECT
private slots:
    // Any failed step here fails the whole test case, since every ticket check depends on the
    // serial pair and the INI.
    void initTestCase()
    {
        // Checked first so a machine without socat gets a clear message rather than a later
        // timeout.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty(), "socat is needed for the serial pair");
        QVERIFY(m_dir.isValid());
        m_printerEnd = m_dir.filePath(QStringLiteral("printer"));
        m_readerEnd = m_dir.filePath(QStringLiteral("reader"));
        // raw,echo=0 passes bytes through unchanged and without echo. link= puts a stable name in
        // the temporary directory for each pseudo-terminal.
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=%1").arg(m_printerEnd),
                                                QStringLiteral("pty,raw,echo=0,link=%1").arg(m_readerEnd)});
        // waitForStarted only shows the process launched. The links appear a little later, hence
        // the poll below.
        QVERIFY(m_socat.waitForStarted());
        // Polls for up to 5000 ms until socat has created both link files. Without this, open() on
        // the reader could race their creation.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_printerEnd) && QFile::exists(m_readerEnd), 5000);
        // The desk finds its printer in the executable's INI file.
        Login::ExeDir = m_dir.path() + QLatin1Char('/');
        Login::EmpNo = QStringLiteral("E001");
        // Saved rows record this as their INPUT_IP, which savingPrintsTicketsWithServerNumbers
        // checks for KEEP_NO 9.
        Login::LocalIP = QStringLiteral("10.0.0.7");
        QFile ini(TfrmZZI000::screenIniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Written before any screen opens, so the screen reads this port when it first prints.
        ini.write(QStringLiteral("[TicketPrinter]\r\nPort=%1\r\n").arg(m_printerEnd).toLocal8Bit());
        ini.close();
        // The reader end stays open for the whole case. Every test that prints reads from this one
        // port.
        m_reader.setPortName(m_readerEnd);
        QVERIFY2(m_reader.open(QIODevice::ReadWrite), qPrintable(m_reader.errorString()));
    }

    // Closes the port before stopping socat, and kills socat if it ignores terminate for 3
    // seconds.
    void cleanupTestCase()
    {
        m_reader.close();
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000))
            m_socat.kill();
    }

    // Leaving the intake date proposes the release date of the storage kind, each
    // time it is left with a date, whether typed since entering or already there.
    void releaseDateFromStorageKind_data()
    {
        // kind is a combo index, not a code. Rows 0 and 1 expect the behaviour of '03' (3 days)
        // and '99' (no days).
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("intake");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("release");
        // 27 Feb 2004 plus 3 days: 28 Feb, 29 Feb, 1 Mar, since 2004 is a leap year.
        QTest::newRow("3 days over the leap day") << 0 << "20040227" << true << "20040301";
        // 2003 has no 29 Feb, so 27 Feb plus 3 days reaches 2 Mar.
        QTest::newRow("3 days in a common year") << 0 << "20030227" << true << "20030302";
        QTest::newRow("a kind without days leaves it empty") << 1 << "20040227" << true << "";
        // The intake is set without key presses and then focused, so only leaving the field can
        // change the release date.
        QTest::newRow("passed through without typing") << 0 << "20040227" << false << "20040301";
    }
    void releaseDateFromStorageKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, intake);
        QFETCH(bool, typed);
        QFETCH(QString, release);
        const auto db = openAttached(QStringLiteral("sqlite"), QString::fromUtf8(kCodes));
        PresenterGuard presenter;
        auto form = openDesk();
        QVERIFY(form);
        form->findChild<CodeCombo *>(QStringLiteral("cboKeep"))->setCurrentIndex(kind);
        auto *out = form->findChild<MaskEdit *>(QStringLiteral("wmeKeepOutDate"));
        // The release date is preset far in the future, so an unchanged 20991231 shows the
        // proposal did not run. It also shows an empty expected value was written, not simply
        // left.
        out->setValue(QStringLiteral("20991231"));
        if (typed) {
            type(form.get(), QStringLiteral("wmeKeepInDate"), intake);
        } else {
            auto *in = form->findChild<MaskEdit *>(QStringLiteral("wmeKeepInDate"));
            in->setValue(intake);
            in->setFocus();
        }
        leave(form.get());
        QCOMPARE(out->value(), release);
        // The proposal must reach both the edit and column 3 of the current grid row.
        QCOMPARE(form->rgrGrid()->cell(0, 3), release);
    }

    // The thirteen checks in their order; the first failure is the message.
    void rowChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Unlike the later rows, this message has no leading '*'. The texts are compared exactly.
        QTest::newRow("a guest number nobody has")
            << "edtKeepWoodaeNo" << "0000009999" << "K" << "우대번호을(를) 정확히 입력하십시오." << "edtKeepWoodaeNo";
        QTest::newRow("no serial number") << "edtKeepEquipID" << "" << "K" << "*고유번호을(를) 먼저 입력하십시오." << "edtKeepEquipID";
        QTest::newRow("no intake date") << "wmeKeepInDate" << "" << "K" << "*입고일을(를) 먼저 입력하십시오." << "wmeKeepInDate";
        QTest::newRow("30 February") << "wmeKeepInDate" << "20040230" << "K" << "*입고일을(를) 정확히 입력하십시오."
                                     << "wmeKeepInDate";
        QTest::newRow("no owner") << "edtKeepName" << "" << "K" << "*보관자명을(를) 먼저 입력하십시오." << "edtKeepName";
        QTest::newRow("no home telephone") << "edtKeepTel" << "" << "K" << "*연락처(자택)을(를) 먼저 입력하십시오." << "edtKeepTel";
        QTest::newRow("no storage box") << "edtKeepBoxNo" << "" << "K" << "*보관함번호을(를) 먼저 입력하십시오." << "edtKeepBoxNo";
        QTest::newRow("released without a release date")
            << "wmeKeepOutDate" << "" << "R" << "보관상태가 [불출]일 경우 출고일을 입력하십시요" << "wmeKeepOutDate";
        QTest::newRow("a release date that is no date")
            << "wmeKeepOutDate" << "20041301" << "K" << "출고일을(를) 정확히 입력하십시오." << "wmeKeepOutDate";
        QTest::newRow("stored with a valid release date passes") << "wmeKeepOutDate" << "20040305" << "K" << "" << "";
        QTest::newRow("a member's number as guest number passes") << "edtKeepWoodaeNo" << "0000000101" << "K" << "" << "";
    }
    // Starts from a row that passes every check, then spoils one field. The message shows which
    // check fired first.
    void rowChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, state);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const auto db = openAttached(QStringLiteral("sqlite"), QString::fromUtf8(kCodes));
        PresenterGuard presenter;
        auto form = openDesk();
        QVERIFY(form);
        fill(form.get(), {QStringLiteral("SN-1"), QStringLiteral("홍길동"), QStringLiteral("B-01")});
        auto *edit = form->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        // Cleared before typing so an empty value really leaves the field empty.
        edit->clear();
        type(form.get(), field, value);
        leave(form.get());
        // Set after leave, so the focus-out handlers have already run on the edited field.
        form->SelectState(state);
        // Cleared so lastText reflects only CheckRow, not anything said while filling.
        presenter->clear();
        // CheckRow returns true exactly when no message is expected.
        QCOMPARE(form->CheckRow(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), form->findChild<QWidget *>(focus));
    }

    // Two new items: the server numbers them and each gets its ticket, in the
    // order they were entered, carrying the season and the number given.
    void savingPrintsTicketsWithServerNumbers_data() { addEngineRows(); }
    // KEEP_NO 7 is already saved in season 04, so the two new items must be numbered 8 and 9.
    void savingPrintsTicketsWithServerNumbers()
    {
        QFETCH(QString, engine);
        TestDatabase db(engine);
        db.exec(QString::fromUtf8(kCodes));
        // An item saved earlier: the new ones are numbered after it.
        db.exec(QStringLiteral("INSERT INTO EB050MS (SEASON_GUBUN, AREA_GUBUN, KEEP_NO, KEEP_STAT, IPGO_DATE, KEEP_GUBUN, "
                               "EQUIP_GUBUN, EQUIP_NAME_GUBUN, NATIVE_NO, KEEP_NAME, TEL_NO, KEEP_BOX_NO) VALUES "
                               "('04', 'M', 7, 'K', '20040220', '03', 'NS', '01', 'OLD-1', '이전객', '02-1', 'A-01');"));
        // Attached only after the fixture rows exist, so the search in openDesk finds the old
        // item.
        db.attachToDataModule();
        PresenterGuard presenter;
        auto form = openDesk();
        QVERIFY(form);
        // The old item is the only row before anything is added.
        QCOMPARE(form->rgrGrid()->rowCount(), 1);
        QVERIFY(form->bbtAddClick());
        const Item first{QStringLiteral("SN-1001"), QStringLiteral("홍길동"), QStringLiteral("B-01")};
        fill(form.get(), first);
        QVERIFY(form->bbtAddClick());
        const Item second{QStringLiteral("SB-77"), QStringLiteral("김순이"), QStringLiteral("B-02")};
        // Index 1 picks the second equipment entries, which is why the second ticket names the
        // snowboard.
        fill(form.get(), second, 1);
        // Discards any bytes already on the port, so the reads below see only what this save
        // prints.
        drain();
        presenter->clear();
        QVERIFY(form->bbtSaveClick());
        // Exactly one question, the save confirmation, is asked. The presenter answers it and the
        // save proceeds.
        QCOMPARE(presenter->questions, QStringList{QStringLiteral("저장 하시겠습니까?")});

        // Ticket numbers are season, a dash, then KEEP_NO padded to ten digits, e.g. 8 →
        // 04-0000000008. The intake 20040227 prints as 2004/02/27.
        const QByteArray expected =
            ticketBytes(QStringLiteral("04-0000000008"), first, QStringLiteral("스키"), QStringLiteral("3일보관"), QStringLiteral("2004/02/27"))
            + ticketBytes(QStringLiteral("04-0000000009"), second, QStringLiteral("스노보드"), QStringLiteral("3일보관"),
                          QStringLiteral("2004/02/27"));
        // One read of the combined size also checks the order, since the first entered item must
        // come first.
        QCOMPARE(readPrinted(expected.size()), expected);
        // Guards the expected bytes themselves: the encoded 'NO: ' line for item 9 must be in
        // them.
        QVERIFY(expected.contains(Cp949::encode(QStringLiteral("NO: 04-0000000009"))));

        DataGrid *grid = form->rgrGrid();
        // The old row plus the two saved items. Row 2 takes number 0000000009, state K and a
        // release three days after intake.
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->cell(2, 0), QStringLiteral("0000000009"));
        QCOMPARE(grid->cell(2, 1), QStringLiteral("K"));
        QCOMPARE(grid->cell(2, 3), QStringLiteral("20040301"));
        QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT INPUT_IP FROM EB050MS WHERE KEEP_NO = 9")).scalarText(),
                 QStringLiteral("10.0.0.7"));

        // Reissue prints the current saved row again; an unsaved row prints nothing.
        grid->setCurrentRow(1);
        // Row 1 is the first new item, saved as number 8, so its ticket is printed again
        // unchanged.
        form->bbtReissueClick();
        const QByteArray again = ticketBytes(QStringLiteral("04-0000000008"), first, QStringLiteral("스키"),
                                             QStringLiteral("3일보관"), QStringLiteral("2004/02/27"));
        QCOMPARE(readPrinted(again.size()), again);
        QVERIFY(form->bbtAddClick());
        fill(form.get(), {QStringLiteral("SN-2"), QStringLiteral("박새로"), QStringLiteral("B-03")}, 1);
        form->bbtReissueClick();
        // Waits up to 500 ms for even one byte. An empty result shows an unsaved row prints
        // nothing.
        QCOMPARE(readPrinted(1, 500), QByteArray());
    }

    // Released with a release date, the item keeps its number and gets no ticket.
    void releasingAnItem()
    {
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kCodes));
        // The stored item already has release date 20040223, which must survive the intake pass
        // below.
        db.exec(QStringLiteral("INSERT INTO EB050MS (SEASON_GUBUN, AREA_GUBUN, KEEP_NO, KEEP_STAT, IPGO_DATE, CHULGO_DATE, KEEP_GUBUN, "
                               "EQUIP_GUBUN, EQUIP_NAME_GUBUN, NATIVE_NO, KEEP_NAME, TEL_NO, KEEP_BOX_NO) VALUES "
                               "('04', 'M', 3, 'K', '20040220', '20040223', '03', 'NS', '01', 'OLD-1', '이전객', '02-1', 'A-01');"));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto form = openDesk();
        QVERIFY(form);
        // Discards bytes from earlier tests before checking that this save prints none.
        drain();
        // Passing through the intake date does not replace the release date.
        form->findChild<QWidget *>(QStringLiteral("wmeKeepInDate"))->setFocus();
        leave(form.get());
        QCOMPARE(form->findChild<MaskEdit *>(QStringLiteral("wmeKeepOutDate"))->value(), QStringLiteral("20040223"));
        form->SelectState(QStringLiteral("R"));
        QVERIFY(form->bbtSaveClick());
        QCOMPARE(readPrinted(1, 500), QByteArray());
        // State and release date are read back as one string, so both are checked in a single
        // comparison.
        QCOMPARE(SqlQuery::select(db.session(), QStringLiteral("SELECT KEEP_STAT || CHULGO_DATE FROM EB050MS WHERE KEEP_NO = 3"))
                     .scalarText(),
                 QStringLiteral("R20040223"));
    }

    // A released item's release date is the day it went out: passing through the
    // intake date proposes nothing over it.
    void releasedItemKeepsItsReleaseDate()
    {
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kCodes));
        // Stored already released ('R') with release date 20040228.
        db.exec(QStringLiteral("INSERT INTO EB050MS (SEASON_GUBUN, AREA_GUBUN, KEEP_NO, KEEP_STAT, IPGO_DATE, CHULGO_DATE, KEEP_GUBUN, "
                               "EQUIP_GUBUN, EQUIP_NAME_GUBUN, NATIVE_NO, KEEP_NAME, TEL_NO, KEEP_BOX_NO) VALUES "
                               "('04', 'M', 3, 'R', '20040220', '20040228', '03', 'NS', '01', 'OLD-1', '이전객', '02-1', 'A-01');"));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto form = openDesk();
        QVERIFY(form);
        drain();
        QCOMPARE(form->keepState(), QStringLiteral("R"));
        form->findChild<QWidget *>(QStringLiteral("wmeKeepInDate"))->setFocus();
        leave(form.get());
        QCOMPARE(form->findChild<MaskEdit *>(QStringLiteral("wmeKeepOutDate"))->value(), QStringLiteral("20040228"));
        // Passing through the intake date must not mark the loaded row as changed.
        QVERIFY(!form->hasUnsavedChanges());
    }

    // A new row left untouched goes away when the clerk moves to another row,
    // without a message; New on it adds nothing.
    void untouchedNewRowIsDropped()
    {
        TestDatabase db(QStringLiteral("sqlite"));
        db.exec(QString::fromUtf8(kCodes));
        db.exec(QStringLiteral("INSERT INTO EB050MS (SEASON_GUBUN, AREA_GUBUN, KEEP_NO, KEEP_STAT, IPGO_DATE, KEEP_GUBUN, "
                               "EQUIP_GUBUN, EQUIP_NAME_GUBUN, NATIVE_NO, KEEP_NAME, TEL_NO, KEEP_BOX_NO) VALUES "
                               "('04', 'M', 1, 'K', '20040220', '03', 'NS', '01', 'OLD-1', '이전객', '02-1', 'A-01');"));
        db.attachToDataModule();
        PresenterGuard presenter;
        auto form = openDesk();
        QVERIFY(form);
        // The first New adds an empty row, giving two rows.
        QVERIFY(form->bbtAddClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 2);
        // New on an untouched new row is refused and adds nothing.
        QVERIFY(!form->bbtAddClick());
        QCOMPARE(form->rgrGrid()->rowCount(), 2);
        QVERIFY(form->rgrGrid()->setCurrentRow(0));
        // QTRY gives the removal time, in case it happens after the row change returns.
        QTRY_COMPARE(form->rgrGrid()->rowCount(), 1);
        QCOMPARE(presenter->messages.size(), 0);
    }

    // Search refuses a missing or unknown season; a known one typed just before
    // F3 is looked up rather than refused.
    void seasonChecks_data()
    {
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("message");
        QTest::newRow("no season") << "" << "*시즌을(를) 먼저 입력하십시오.";
        QTest::newRow("a season the code list does not know") << "99" << "*시즌을(를) 정확히 입력하십시오.";
        QTest::newRow("a known season typed just before F3") << "04" << "";
    }
    void seasonChecks()
    {
        QFETCH(QString, season);
        QFETCH(QString, message);
        // The screen is built directly rather than through openDesk, because openDesk would
        // already have searched.
        const auto db = openAttached(QStringLiteral("sqlite"), QString::fromUtf8(kCodes));
        PresenterGuard presenter;
        TfrmEBI050 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *edit = form.findChild<QLineEdit *>(QStringLiteral("edtSeason"));
        edit->setFocus();
        // Real key clicks with the focus still in the field, so the search runs before the season
        // field is left.
        QTest::keyClicks(edit, season);
        QCOMPARE(form.bbtSearchClick(), message.isEmpty());
        QCOMPARE(presenter->lastText(), message);
        if (message.isEmpty())
            QCOMPARE(form.findChild<QLabel *>(QStringLiteral("wlbSeasonName"))->text(), QStringLiteral("2004-2005 시즌"));
    }

private:
    // The desk after a search of season 04, area M.
    std::unique_ptr<TfrmEBI050> openDesk()
    {
        // Returns nullptr on any failure, so each caller must QVERIFY the result before use.
        auto form = openScreen<TfrmEBI050>();
        if (!form)
            return nullptr;
        form->findChild<QLineEdit *>(QStringLiteral("edtSeason"))->setText(QStringLiteral("04"));
        if (!form->bbtSearchClick())
            return nullptr;
        // Selects the last row, the newest after the search, so fill and the checks act on a known
        // row.
        form->rgrGrid()->setCurrentRow(form->rgrGrid()->rowCount() - 1);
        return form;
    }

    // Clears by selecting all and pressing Backspace, then delivers the whole text in one key
    // event. For empty text only the clearing happens.
    static void type(QWidget *form, const QString &name, const QString &text)
    {
        auto *w = form->findChild<QLineEdit *>(name);
        w->setFocus();
        w->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        // Hangul arrives whole, as an input method commits it.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &key);
    }

    // Moves the focus on, as Tab would.
    static void leave(QWidget *form)
    {
        // A fixed target outside the edited fields. processEvents lets focus-out handlers finish
        // before the caller checks anything.
        form->findChild<QWidget *>(QStringLiteral("edtKeepRemark"))->setFocus();
        QApplication::processEvents();
    }

    // Always uses storage kind index 0 and intake 20040227 with a fixed telephone. equip selects
    // both equipment combos at the same index.
    static void fill(TfrmEBI050 *form, const Item &item, int equip = 0)
    {
        form->findChild<CodeCombo *>(QStringLiteral("cboKeep"))->setCurrentIndex(0);
        form->findChild<CodeCombo *>(QStringLiteral("cboKeepEquip"))->setCurrentIndex(equip);
        form->findChild<CodeCombo *>(QStringLiteral("cboKeepEquipName"))->setCurrentIndex(equip);
        type(form, QStringLiteral("wmeKeepInDate"), QStringLiteral("20040227"));
        type(form, QStringLiteral("edtKeepEquipID"), item.serial);
        type(form, QStringLiteral("edtKeepName"), item.owner);
        type(form, QStringLiteral("edtKeepTel"), QStringLiteral("02-555-1234"));
        type(form, QStringLiteral("edtKeepBoxNo"), item.box);
        leave(form);
    }

    // Reads until the port is quiet for 100 ms, then takes anything still buffered.
    void drain()
    {
        while (m_reader.waitForReadyRead(100))
            m_reader.readAll();
        m_reader.readAll();
    }

    // Collects bytes until size is reached or waitMs passes, then waits another 200 ms. Any
    // trailing bytes are appended, so they fail the caller's comparison.
    QByteArray readPrinted(qsizetype size, int waitMs = 5000)
    {
        QByteArray received;
        QElapsedTimer clock;
        clock.start();
        while (received.size() < size && clock.elapsed() < waitMs) {
            // bytesAvailable catches data that was already buffered when waitForReadyRead timed
            // out.
            if (m_reader.waitForReadyRead(100) || m_reader.bytesAvailable() > 0)
                received += m_reader.readAll();
        }
        m_reader.waitForReadyRead(200); // nothing more may follow
        return received + m_reader.readAll();
    }

    // Holds the INI file and both pseudo-terminal links, and is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QProcess m_socat;
    QString m_printerEnd, m_readerEnd;
    QSerialPort m_reader;
};

// QTEST_MAIN gives the full QApplication that the screen's widgets and focus handling need.
QTEST_MAIN(TestStorageDesk)
#include "tst_storage_desk.moc"
