/*
 * Keeps a record-entry screen's row checks in front of every way of leaving a row. The constructor
 * swaps the base's rowExit handler for onRowExit. onRowExit silently drops an untouched new row;
 * otherwise it runs CheckRow and then PostRow on modified rows. bbtAddClick and bbtSaveClick run
 * the same checks before handing over to the base. fail, missing and wrong let a CheckRow override
 * report a failure, focus the field and return false in one statement.
 */
#include "EZI010.h"
#include "DataGrid.h"
#include "FormHelpers.h"
#include "ZZC000.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>

TfrmEZI010::TfrmEZI010(QWidget *parent) : TfrmEZI000(parent)
{
    // The row checks come before the base posts the row.
    disconnect(m_rgrGrid, &DataGrid::rowExit, this, nullptr);
    // onRowExit takes over the base's posting (PostRow), so a failed check stops the row before
    // anything is posted.
    connect(m_rgrGrid, &DataGrid::rowExit, this, &TfrmEZI010::onRowExit);
}

// Every column built here is read-only.
DataGridColumn TfrmEZI010::column(const QString &field, const QString &title, int dataWidth, int width)
{
    DataGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.dataWidth = dataWidth;
    // A column without a width still gets 80 pixels but stays hidden, e.g. column("X", "x", 10) is
    // invisible with width 80.
    c.width = width > 0 ? width : 80;
    c.visible = width > 0;
    c.readOnly = true;
    return c;
}

bool TfrmEZI010::fail(const QString &message, QWidget *focus)
{
    ShowInfo(message);
    if (focus && focus->isEnabled())
        focus->setFocus();
    // Always false, so an override can end with `return missing(...)`.
    return false;
}

bool TfrmEZI010::missing(const QString &caption, QWidget *focus)
{
    return fail(caption + QStringLiteral("을(를) 먼저 입력하십시오."), focus);
}

bool TfrmEZI010::wrong(const QString &caption, QWidget *focus)
{
    return fail(caption + QStringLiteral("을(를) 정확히 입력하십시오."), focus);
}

bool TfrmEZI010::isBlankRow(int row) const
{
    // The last column is a flag column; a row flagged "Y" never counts as blank, and the loop
    // below never looks at it.
    const int temp = m_rgrGrid->columnCount() - 1;
    if (row < 0 || row >= m_rgrGrid->rowCount() || temp < 0 || m_rgrGrid->cell(row, temp) == QLatin1String("Y"))
        return false;
    for (int c = 0; c < temp; ++c) {
        const DataGridColumn &col = m_rgrGrid->column(c);
        const QString cell = m_rgrGrid->cell(row, c).trimmed();
        // Pick lists count as touched only once moved past entry 0; a "0" counts as empty in
        // number columns only, so "0" in a text column makes the row non-blank.
        if (col.isPickList()) {
            if (m_rgrGrid->pickIndex(row, c) > 0)
                return false;
        } else if (!cell.isEmpty() && !(col.kind == DataGridColumn::Kind::Number && cell == QLatin1String("0"))) {
            return false;
        }
    }
    return true;
}

void TfrmEZI010::onRowExit(int row, bool &allow)
{
    QWidget *focus = QApplication::focusWidget();
    // With the focus on Cancel, Delete or Save the checks are skipped; bbtSaveClick runs CheckRow
    // itself.
    const bool byButton = focus == m_bbtCancel || focus == m_bbtDelete || focus == m_bbtSave;
    if (!byButton) {
        if (isBlankRow(row)) {
            // Removed once the grid has moved on, without a message.
            m_modified = false;
            // A persistent index follows the row if rows shift before the deferred delete runs.
            const QPersistentModelIndex blank(m_rgrGrid->gridModel()->index(row, 0));
            QTimer::singleShot(0, this, [this, blank] {
                // Rechecked at run time: the user may have come back to the row or typed into it
                // meanwhile.
                if (blank.isValid() && blank.row() != m_rgrGrid->currentRow() && isBlankRow(blank.row()))
                    m_rgrGrid->deleteRow(blank.row());
            });
            // allow stays true, so the grid moves on.
            return;
        }
        if (!CheckRow()) {
            allow = false;
            return;
        }
    }
    // Button exits still post; a failed post keeps the user on the row.
    if (m_modified && !PostRow())
        allow = false;
}

bool TfrmEZI010::bbtAddClick()
{
    if (!ButtonUsable(m_bbtAdd, this))
        return false;
    // A New on a blank row is refused without a message, so blank rows never pile up.
    if (isBlankRow(m_rgrGrid->currentRow()))
        return false;
    if (m_rgrGrid->rowCount() > 0 && !CheckRow())
        return false;
    return TfrmEZI000::bbtAddClick();
}

bool TfrmEZI010::bbtSaveClick()
{
    if (!ButtonUsable(m_bbtSave, this))
        return false;
    if (m_rgrGrid->rowCount() > 0 && !CheckRow())
        return false;
    const bool saved = TfrmEZI000::bbtSaveClick();
    // A save that leaves no rows gets a fresh empty row, so the screen stays ready for entry.
    if (saved && m_rgrGrid->rowCount() == 0) {
        ClearControls();
        m_rgrGrid->appendRow();
        ShowRow();
    }
    return saved;
}
