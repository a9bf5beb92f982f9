/*
 * Penalty screen for cancelled season locker sales: it lists one season's rows from EH030MS in
 * sequence-number order, and only the two date columns can be edited. The search binds the season
 * edit into the query, and SaveAll binds it into the PR_EHI040_01 call; in both cases the base
 * class then does the work. After a successful save the form runs its cancel and, if that goes
 * through, searches again.
 */
#include "EHI040.h"
#include "DataGrid.h"
#include "LockerForm.h"
#include "StoredProc.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEHI040::TfrmEHI040(QWidget *parent) : TfrmZZI090(parent)
{
    setObjectName(QStringLiteral("frmEHI040"));
    setWindowTitle(QStringLiteral("시즌락카 위약금 관리"));
    m_bbtAdd->hide();
    m_bbtDelete->hide();
    m_edtSeasonYear = LockerForm::seasonEdit();
    addSearchField(LockerForm::caption(QStringLiteral("시즌년도"), m_edtSeasonYear));
    addSearchField(m_edtSeasonYear);

    qryQuery().setSql(QStringLiteral("SELECT SEQ_NO, CANCEL_DATE, SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, M_NAME, "
                                     "PENALTY_AMT, IPGUM_DATE, PAY_CODE, IPGUM_AMT, PENALTY_YN, RETURN_DATE, RETURN_AMT FROM EH030MS "
                                     "WHERE SEASON_YEAR = :SEASON_YEAR ORDER BY SEQ_NO"));
    setSaveProcName(QStringLiteral("PR_EHI040_01"));
    // Builds one column. Only date columns are editable (readOnly is !date) and they get the
    // 9999-99-99 mask. Number columns show thousands separators. With both flags false, as for
    // LOCATION, the column is plain read-only text.
    const auto col = [](const char *field, const QString &title, int width, bool number = false, bool date = false) {
        DataGridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = title;
        c.width = width;
        c.readOnly = !date;
        if (number) {
            c.kind = DataGridColumn::Kind::Number;
            c.thousands = true;
        }
        if (date) {
            c.kind = DataGridColumn::Kind::Mask;
            c.mask = QStringLiteral("9999-99-99");
        }
        return c;
    };
    SetGridColumns({col("SEQ_NO", QStringLiteral("순번"), 40), col("CANCEL_DATE", QStringLiteral("취소일자"), 80),
                    col("SEASON_YEAR", QStringLiteral("시즌년도"), 60), col("LOCATION", QStringLiteral("위치"), 40),
                    col("AREA_ZONE", QStringLiteral("구역"), 40), col("LOCKER_TYPE", QStringLiteral("타입"), 40),
                    col("LOCKER_NO", QStringLiteral("락카번호"), 60), col("M_NAME", QStringLiteral("이름"), 80),
                    col("PENALTY_AMT", QStringLiteral("위약금액"), 80, true),
                    col("IPGUM_DATE", QStringLiteral("위약금 입금일자"), 100, false, true),
                    col("PAY_CODE", QStringLiteral("결제구분"), 70), col("IPGUM_AMT", QStringLiteral("위약입금금액"), 90, true),
                    col("PENALTY_YN", QStringLiteral("위약금 입금여부"), 90),
                    col("RETURN_DATE", QStringLiteral("환불일자"), 90, false, true),
                    col("RETURN_AMT", QStringLiteral("환불금"), 80, true)});
    // Rows come only from the query: the grid neither inserts nor deletes, in line with the hidden
    // Add and Delete buttons.
    rgrGrid()->setOption(DataGrid::Inserting, false);
    rgrGrid()->setOption(DataGrid::Deleting, false);
    SetSearchMode(true);
}

bool TfrmEHI040::bbtSearchClick()
{
    qryQuery().setParam(QStringLiteral("SEASON_YEAR"), m_edtSeasonYear->text().trimmed());
    return TfrmZZI090::bbtSearchClick();
}

bool TfrmEHI040::SaveAll()
{
    // The season goes in as aSEASON_YEAR, trimmed as in the search, before the base save binds and
    // runs the rest.
    prcProc().setParam(QStringLiteral("aSEASON_YEAR"), m_edtSeasonYear->text().trimmed());
    return TfrmZZI090::SaveAll();
}

// The season is listed again after a save; a refused save keeps the user's
// dates on screen for another try instead of reloading over them.
bool TfrmEHI040::bbtSaveClick()
{
    if (!TfrmZZI090::bbtSaveClick())
        return false;
    // The search runs only when the cancel returns true, so a refused cancel leaves the grid as it
    // is; the save still returns true.
    if (bbtCancelClick())
        bbtSearchClick();
    return true;
}
