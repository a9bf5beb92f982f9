/*
 * Edits the season locker blocks of one season year in the grid and turns the current block into
 * lockers. The year edit feeds every step: the search binds it as :SEASON_YEAR, new rows get it in
 * their season cell, and SaveAll passes it to PR_EHI010_01. The query marks each row with BATCH
 * 'Y' when LockerRules::blockBatched holds for it. bbtBatchAddClick runs PR_EHI010_02 for the
 * current row only when nothing is unsaved and the row is not batched yet, then cancels and
 * searches again so the list shows the new state.
 */
#include "EHI010.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZC000.h"
#include "FormHelpers.h"
#include "LockerForm.h"
#include "LockerRules.h"
#include "Session.h"
#include "StoredProc.h"
#include "WaitCursor.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The order matches the SELECT fields and the SetGridColumns list; bbtBatchAddClick also walks
// ColSeason to ColLockerQty as parameter indexes.
enum Column { ColSeason, ColSeq, ColLocation, ColAreaZone, ColLockerType, ColUnitAmt, ColMemberAmt, ColBeginningNo, ColLockerQty, ColBatch };

// A number column shows thousands separators unless the caller turns them off afterwards.
DataGridColumn col(const QString &field, const QString &title, int width, bool readOnly, bool number = false)
{
    DataGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.readOnly = readOnly;
    if (number) {
        c.kind = DataGridColumn::Kind::Number;
        c.thousands = true;
    }
    return c;
}
} // namespace

TfrmEHI010::TfrmEHI010(QWidget *parent) : TfrmZZI090(parent)
{
    setObjectName(QStringLiteral("frmEHI010"));
    setWindowTitle(QStringLiteral("시즌락카 일괄생성"));
    m_edtSeasonYear = LockerForm::seasonEdit();
    addSearchField(LockerForm::caption(QStringLiteral("시즌년도"), m_edtSeasonYear));
    addSearchField(m_edtSeasonYear);

    qryQuery().setSql(QStringLiteral("SELECT SEASON_YEAR, SEQ_NO, LOCATION, AREA_ZONE, LOCKER_TYPE, UNIT_AMT, MEMBER_AMT, BEGINNING_NO, "
                                     "LOCKER_QTY, CASE WHEN ")
                      + LockerRules::blockBatched(QStringLiteral("A"))
                      + QStringLiteral(" THEN 'Y' END AS BATCH FROM EH010MS A WHERE SEASON_YEAR = :SEASON_YEAR ORDER BY SEQ_NO"));
    setSaveProcName(QStringLiteral("PR_EHI010_01"));
    DataGridColumn beginning = col(QStringLiteral("BEGINNING_NO"), QStringLiteral("시작락카번호"), 90, false);
    beginning.dataWidth = 4;
    DataGridColumn qty = col(QStringLiteral("LOCKER_QTY"), QStringLiteral("락카수량"), 70, false, true);
    // A quantity such as 1200 shows as "1200", not "1,200".
    qty.thousands = false;
    SetGridColumns({col(QStringLiteral("SEASON_YEAR"), QStringLiteral("시즌년도"), 60, true),
                    col(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 40, true),
                    col(QStringLiteral("LOCATION"), QStringLiteral("위치"), 80, false),
                    col(QStringLiteral("AREA_ZONE"), QStringLiteral("구역"), 80, false),
                    col(QStringLiteral("LOCKER_TYPE"), QStringLiteral("Type"), 80, false),
                    col(QStringLiteral("UNIT_AMT"), QStringLiteral("일반요금"), 90, false, true),
                    col(QStringLiteral("MEMBER_AMT"), QStringLiteral("회원요금"), 90, false, true), beginning, qty,
                    col(QStringLiteral("BATCH"), QStringLiteral("시즌락카일괄생성"), 110, true)});
    // If a code list fails, the error is shown and the form is still built, with that column left
    // unfilled.
    try {
        FillCodeColumn(rgrGrid(), ColLocation, QStringLiteral("E0017"), {QString(), QString(), QStringLiteral("Y")});
        FillCodeColumn(rgrGrid(), ColAreaZone, QStringLiteral("E0055"));
        FillCodeColumn(rgrGrid(), ColLockerType, QStringLiteral("E0056"));
    } catch (const DbError &e) {
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }

    m_bbtBatchAdd = MakeButton(QStringLiteral("시즌락카번호 일괄생성"), QStringLiteral("bbt_batchAdd"));
    m_bbtBatchAdd->setFixedWidth(160);
    addBarButtonLeft(m_bbtBatchAdd);
    connect(m_bbtBatchAdd, &QPushButton::clicked, this, &TfrmEHI010::bbtBatchAddClick);
    SetSearchMode(true);
}

bool TfrmEHI010::bbtSearchClick()
{
    qryQuery().setParam(QStringLiteral("SEASON_YEAR"), m_edtSeasonYear->text().trimmed());
    return TfrmZZI090::bbtSearchClick();
}

bool TfrmEHI010::bbtAddClick()
{
    if (!TfrmZZI090::bbtAddClick())
        return false;
    // A new block belongs to the season year in the search field, not to one typed in the grid.
    rgrGrid()->setCell(rgrGrid()->currentRow(), ColSeason, m_edtSeasonYear->text().trimmed());
    return true;
}

bool TfrmEHI010::SaveAll()
{
    // The year comes from the search field, so it must still match the rows that were searched.
    prcProc().setParam(QStringLiteral("aSEASON_YEAR"), m_edtSeasonYear->text().trimmed());
    return TfrmZZI090::SaveAll();
}

void TfrmEHI010::bbtBatchAddClick()
{
    // The status line is cleared first, so an earlier "saved" message does not stay up when this
    // run stops early.
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtBatchAdd, this))
        return;
    const int row = rgrGrid()->currentRow();
    // With no current row nothing happens and no message is shown.
    if (row < 0)
        return;
    // The server batches the block as stored; a block edited or added on screen
    // is saved first, so that what is batched is what the user sees.
    if (isChanged() || !changeLog().isEmpty() || rgrGrid()->pendingRow() >= 0) {
        ShowInfo(QStringLiteral("변경된 자료가 있습니다. 먼저 저장하신 후 일괄생성하십시오."));
        return;
    }
    // BATCH is computed by the query, so it is only as fresh as the last search.
    if (rgrGrid()->cell(row, ColBatch) == QLatin1String("Y")) {
        ShowError(QStringLiteral("시즌락카 일괄처리 작업이 이미 완료되었습니다. 확인바랍니다."));
        return;
    }
    {
        // The wait cursor lives only in this block, so it is reset before any message box appears.
        WaitCursor wait;
        try {
            Transaction tx(Db());
            StoredProc proc(Db(), QStringLiteral("PR_EHI010_02"));
            // Entry c names the parameter for grid column c; the nine entries run from ColSeason
            // to ColLockerQty.
            const char *const params[] = {"aSEASON_YEAR", "aSEQ_NO", "aLOCATION", "aAREA_ZONE", "aLOCKER_TYPE",
                                          "aUNIT_AMT", "aMEMBER_AMT", "aBEGINNING_NO", "aLOCKER_QTY"};
            for (int c = ColSeason; c <= ColLockerQty; ++c)
                proc.setParam(QString::fromLatin1(params[c]), rgrGrid()->cell(row, c));
            proc.setParam(QStringLiteral("aU_EMP_NO"), Login::EmpNo);
            proc.setParam(QStringLiteral("aU_IP"), Login::LocalIP);
            proc.execProc();
            // tx.commit() is reached only after execProc() returns; an exception skips it.
            tx.commit();
        } catch (const DbError &e) {
            ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + e.message());
            return;
        }
    }
    ShowStatus(QStringLiteral("자료를 저장했습니다."));
    ShowInfo(QStringLiteral("시즌락카 일괄처리 작업이 끝났습니다."));
    // The new search runs only when the cancel succeeds, so the grid can show the BATCH 'Y' just
    // set.
    if (bbtCancelClick())
        bbtSearchClick();
}
