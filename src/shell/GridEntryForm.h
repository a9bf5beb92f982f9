#pragma once
#include "ChangeLog.h"
#include "DataGrid.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "ZZI010.h"
#include <QStringList>
#include <functional>
#include <memory>

class QKeyEvent;
class QPushButton;
class QToolButton;

// What tells one grid-entry base from the other: its questions and messages, what
// its cancel leaves behind and the weekday names it shows beside a date.
struct GridEntryTexts
{
    QString deleteQuestion;
    QString nothingChanged;
    QString cancelQuestion;
    // After cancel: every control of panMain disabled and emptied (else only the
    // grid is emptied).
    bool cancelDisablesPanel = false;
    std::function<QString(const QString &)> weekdayName;
};

// The shared engine of the multi-row grid entry bases (TfrmZZI090, TfrmEZI020):
// rows are edited directly in `rgrGrid` and every changed row is sent to one
// stored procedure, once per row, in one transaction.
//
// How it works. A search loads qryQuery into the grid; each row gets a running
// identity in the hidden last column "RowID". Posting a row logs it in the change
// log under that identity (a row posted again overwrites its entry; a new row left
// empty is dropped); deleting a row logs it as deleted, or forgets it when it was
// new. Save sends the log: for every entry, each procedure parameter "A" + field
// takes the row's cell, AU_EMP_NO / AU_IP / AEDITSTATUS the user, the address and
// the row's edit status. After the commit the grid is loaded again, so numbers the
// server gave appear; when the server refuses a row everything is rolled back and
// the whole log stays for the next save.
//
// What a descendant supplies, in its constructor:
//  - qryQuery().setSql(...): the select; its fields in order are the grid columns;
//  - SetGridColumns({...}): one column per query field, in field order (titles,
//    widths, pick lists, readOnly). Columns marked `required` are the row's key:
//    editable on new rows only;
//  - setSaveProcName(...): the procedure, with input parameters "A" + field for
//    every field it stores, and AU_EMP_NO, AU_IP, AEDITSTATUS as it needs them;
//  - search conditions with addSearchField(), other inputs on panMaster.
// And, where it needs them, overrides:
//  - bbtSearchClick(): set qryQuery's parameters, then call the base;
//  - SaveAll(): set extra prcProc parameters (they stay for every row unless a
//    column overwrites them), then call the base;
//  - SaveRow(): per row, currentSaveRow() names the row; the base executes prcProc;
//  - CheckRow(row): validation before a row is posted; `return ErrFocus(grid,
//    column)` puts the user on the offending cell and keeps the row;
//  - CalcFooters(): put sums with setFooterValue() (footer shown by
//    rgrGrid()->setFooterVisible(true)); they show as "#,##0".
class GridEntryForm : public TfrmZZI010
{
    Q_OBJECT
public:
    GridEntryForm(const GridEntryTexts &texts, QWidget *parent = nullptr);
    ~GridEntryForm() override;

    // --- what a descendant sets up
    void SetGridColumns(const QVector<DataGridColumn> &columns);
    void setSaveProcName(const QString &name);
    // Throws DbError when no procedure or an unknown one was named.
    StoredProc &prcProc();
    SqlQuery &qryTemp();

    DataGrid *rgrGrid() const { return m_rgrGrid; }
    QWidget *panMaster() const { return m_panMaster; }
    QWidget *Panel1() const { return m_panel1; }

    // --- overridable steps
    // Sends the change log through prcProc, inside the save transaction.
    virtual bool SaveAll();
    // One procedure call for the change-log entry of currentSaveRow().
    virtual void SaveRow();
    // Before a row is posted; false keeps the user on the row.
    virtual bool CheckRow(int row);
    virtual void CalcFooters() {}

    // --- handlers (buttons, hotkeys F3 F4 F9 F2 F8)
    bool bbtSearchClick() override;
    virtual bool bbtAddClick();
    virtual bool bbtDeleteClick();
    bool bbtSaveClick() override;
    bool bbtCancelClick() override;
    void sbtFirstClick();
    void sbtPriorClick();
    void sbtNextClick();
    void sbtLastClick();
    void GridColumnTitleClick(int column);

    // Logs a posted row (see the class comment); descendants that set cells from
    // code call it to have the row sent.
    void GridAfterPost(int row);
    // Logs a row about to be deleted.
    void GridBeforeDelete(int row);

    // For validation: makes `column` current (unless -1), focuses the grid and
    // returns false, so that `return ErrFocus(...)` ends the action silently.
    bool ErrFocus(DataGrid *grid, int column);
    // See PanelInputs.h.
    void EnablePanel(QWidget *panel, bool enabled, bool recolour, bool clear);

    // Enter moves on, masked edits take only digits and "-.", F1 clicks the
    // field's lookup button ("sbt"/"bbt" + the rest of its name), a masked edit
    // shows its date's weekday in the label "wlb" + its stem. Applied to panSearch
    // and panMain on first show; call it for inputs added later.
    void watchEntryInputs(QWidget *root);

    // A footer value, shown as a whole number "#,##0" (blank or bad text as 0).
    void setFooterValue(int column, const QString &value);
    // Sum of a column over the grid rows, as CalcFooters needs it.
    double columnSum(int column) const;

    // --- state
    const ChangeLog &changeLog() const { return m_log; }
    bool isChanged() const { return m_changed; }
    int currentSaveRow() const { return m_currentSaveRow; }
    bool saveDone() const { return m_saveDone; }
    const QStringList &fieldNames() const { return m_fields; }
    int rowIdColumn() const;
    // The row identity of a grid row, 0 when it has none.
    int rowId(int row) const;
    // The fill-down block: anchor row, first and last column, target row; -1 idle.
    int fillAnchorRow() const { return m_fillAnchorRow; }
    int fillTargetRow() const { return m_fillTargetRow; }

protected:
    void prepareForm() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    const GridEntryTexts m_texts;
    QWidget *m_panMaster = nullptr;
    QWidget *m_panel1 = nullptr;
    DataGrid *m_rgrGrid = nullptr;
    QToolButton *m_sbtFirst = nullptr;
    QToolButton *m_sbtPrior = nullptr;
    QToolButton *m_sbtNext = nullptr;
    QToolButton *m_sbtLast = nullptr;
    QPushButton *m_bbtAdd = nullptr;
    QPushButton *m_bbtDelete = nullptr;

private:
    bool loadRows();
    void ensureRowIdColumn();
    QStringList rowCells(int row) const;
    bool isCellLocked(int row, int column) const;
    void refreshFooters();
    bool GridKeyDown(QKeyEvent *event);
    void GridKeyUp(QKeyEvent *event);
    void fillDown();
    bool inFillBlock(int row, int column) const;
    void showWeekday(QWidget *maskEdit);
    bool clickLookupButton(QWidget *control);

    ChangeLog m_log;
    std::unique_ptr<StoredProc> m_prcProc;
    std::unique_ptr<SqlQuery> m_qryTemp;
    QString m_procName;
    QStringList m_fields;
    int m_rowCounter = 0;
    bool m_changed = false;
    int m_currentSaveRow = 0;
    bool m_saveDone = true;
    int m_fillAnchorRow = -1;
    int m_fillFirstColumn = -1;
    int m_fillLastColumn = -1;
    int m_fillTargetRow = -1;
};
