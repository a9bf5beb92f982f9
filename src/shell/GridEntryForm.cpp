/*
 * Base screen that edits a table of rows in a DataGrid and saves the changes through one stored
 * procedure. loadRows fills the grid from qryQuery, adds a hidden RowID column and numbers every
 * row from m_rowCounter. Posting a row (GridAfterPost) or deleting one (GridBeforeDelete) records
 * it in m_log under that number. bbtSaveClick posts the open edit, then sends the log entry by
 * entry inside one transaction through SaveAll and SaveRow, clears the log only after commit, and
 * reloads. Ctrl+Down and Ctrl+Right draw a block that fillDown copies from its anchor row, and an
 * event filter gives panel inputs Enter-to-next, F1 lookups and masked-key filtering.
 */
#include "GridEntryForm.h"
#include "DataGrid.h"
#include "DbError.h"
#include "Focus.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "PanelInputs.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "WaitCursor.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <tuple>

namespace {

// rowIdColumn recognises the RowID column by this title, and only when it is the last column.
const QString RowIdTitle = QStringLiteral("RowID");
// A dynamic property marks inputs that already carry the event filter, so repeated
// watchEntryInputs calls never install it twice.
const char *const WatchedProperty = "gridEntryWatched";

// Read-only cells: a light grey that still reads as part of the grid.
QColor readOnlyColor()
{
    return QColor(0xEC, 0xEC, 0xEC);
}

// The block highlight covers this range of rows and columns only.
constexpr int HighlightLimit = 255;

// Only these input kinds get the Enter, F1 and mask handling of eventFilter.
bool isEntryInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

// Keys a masked edit takes besides digits.
bool maskKeyAllowed(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return true; // arrows, Delete, function keys: not typed characters
    const QChar c = text.at(0);
    // Among printable keys, only digits, '-' and '.' pass; eventFilter swallows any other
    // printable key aimed at a MaskEdit.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

GridEntryForm::GridEntryForm(const GridEntryTexts &texts, QWidget *parent) : TfrmZZI010(parent), m_texts(texts)
{
    auto *mainLayout = new QVBoxLayout(m_panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    m_panMaster = new QFrame(m_panMain);
    m_panMaster->setObjectName(QStringLiteral("panMaster"));
    // The master panel is kept in the layout but hidden and one pixel high, so Panel1 with the
    // grid takes the body.
    m_panMaster->setFixedHeight(1);
    m_panMaster->hide();
    mainLayout->addWidget(m_panMaster);
    m_panel1 = new QFrame(m_panMain);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panelLayout = new QVBoxLayout(m_panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_panel1, 1);

    m_rgrGrid = new DataGrid(m_panel1);
    m_rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    m_rgrGrid->setOptions(DataGrid::Editing | DataGrid::Inserting | DataGrid::Deleting | DataGrid::ConfirmDelete
                          | DataGrid::EnterMovesNext | DataGrid::SkipReadOnly | DataGrid::AlwaysShowEditor
                          | DataGrid::ColumnSizing);
    m_rgrGrid->setRowHeight(25);
    m_rgrGrid->setTitleHeight(30);
    m_rgrGrid->setIndicatorWidth(30);
    m_rgrGrid->setDeleteQuestion(m_texts.deleteQuestion);
    GridColors colors = m_rgrGrid->colors();
    colors.footerText = QColor(0, 0, 255);
    m_rgrGrid->setColors(colors);
    // The model asks isCellLocked before an edit, so key columns of rows already on the server
    // cannot be changed.
    m_rgrGrid->gridModel()->setCellLock([this](int row, int column) { return isCellLocked(row, column); });
    // The fill-block highlight is checked first, so it paints over the grey of read-only and
    // locked cells.
    m_rgrGrid->setCellStyler([this](int row, int column, CellStyle &style) {
        if (inFillBlock(row, column)) {
            const QPalette p = m_rgrGrid->palette();
            style.background = style.selectedBackground = p.color(QPalette::Highlight);
            style.foreground = style.selectedForeground = p.color(QPalette::HighlightedText);
        } else if (m_rgrGrid->column(column).readOnly || isCellLocked(row, column)) {
            style.background = readOnlyColor();
        }
    });
    panelLayout->addWidget(m_rgrGrid);

    connect(m_rgrGrid, &DataGrid::afterPost, this, &GridEntryForm::GridAfterPost);
    // CheckRow returning false keeps the row from posting; the base version always allows it.
    connect(m_rgrGrid, &DataGrid::beforePost, this, [this](int row, bool &allow) { allow = CheckRow(row); });
    // The allow flag is left untouched, so this handler never vetoes a delete; it only logs the
    // row before it goes.
    connect(m_rgrGrid, &DataGrid::beforeDelete, this, [this](int row, bool &) { GridBeforeDelete(row); });
    connect(m_rgrGrid, &DataGrid::valueChanged, this, [this] { m_changed = true; });
    connect(m_rgrGrid, &DataGrid::titleClick, this, &GridEntryForm::GridColumnTitleClick);
    connect(m_rgrGrid, &DataGrid::keyDown, this,
            [this](QKeyEvent *event, bool &handled) { handled = GridKeyDown(event); });
    connect(m_rgrGrid, &DataGrid::keyUp, this, &GridEntryForm::GridKeyUp);
    // Footers are recomputed after any row removal, including the empty new row that GridAfterPost
    // deletes.
    connect(m_rgrGrid->gridModel(), &QAbstractItemModel::rowsRemoved, this, &GridEntryForm::refreshFooters);

    m_sbtFirst = addNavButton(QStringLiteral("sbtFirst"), QStringLiteral("처음 자료"), QStyle::SP_MediaSkipBackward, m_rgrGrid,
                              &DataGrid::first);
    m_sbtPrior = addNavButton(QStringLiteral("sbtPrior"), QStringLiteral("앞 자료"), QStyle::SP_MediaSeekBackward, m_rgrGrid,
                              &DataGrid::prior);
    m_sbtNext = addNavButton(QStringLiteral("sbtNext"), QStringLiteral("다음 자료"), QStyle::SP_MediaSeekForward, m_rgrGrid,
                             &DataGrid::next);
    m_sbtLast = addNavButton(QStringLiteral("sbtLast"), QStringLiteral("마지막 자료"), QStyle::SP_MediaSkipForward, m_rgrGrid,
                             &DataGrid::last);
    std::tie(m_bbtAdd, m_bbtDelete) = addAddDeleteButtons();
    connect(m_bbtAdd, &QPushButton::clicked, this, [this] { bbtAddClick(); });
    connect(m_bbtDelete, &QPushButton::clicked, this, [this] { bbtDeleteClick(); });
    // The F4 and F9 hotkeys call the same handlers as the buttons, so the ButtonUsable check
    // applies to them too.
    QAction *add = addHotkey(QStringLiteral("popHotkeyAdd"), QStringLiteral("신규"), QKeySequence(Qt::Key_F4));
    QAction *del = addHotkey(QStringLiteral("popHotkeyDelete"), QStringLiteral("삭제"), QKeySequence(Qt::Key_F9));
    connect(add, &QAction::triggered, this, [this] { bbtAddClick(); });
    connect(del, &QAction::triggered, this, [this] { bbtDeleteClick(); });

    SetSearchMode(true);
}

GridEntryForm::~GridEntryForm() = default;

void GridEntryForm::SetGridColumns(const QVector<DataGridColumn> &columns)
{
    m_rgrGrid->setColumns(columns);
    // With m_fields empty, the next loadRows takes the field list from its result set and passes
    // it on to the log again.
    m_fields.clear(); // the identity column comes back at the next search
}

void GridEntryForm::setSaveProcName(const QString &name)
{
    m_procName = name;
    // Dropping the cached procedure makes the next prcProc build a new one with the new name.
    m_prcProc.reset();
}

StoredProc &GridEntryForm::prcProc()
{
    if (!m_prcProc) {
        // Thrown as a DbError, so inside bbtSaveClick it ends in the save error message instead of
        // escaping.
        if (m_procName.isEmpty())
            throw DbError(QStringLiteral("no procedure name"));
        auto proc = std::make_unique<StoredProc>(Db());
        proc->setProcName(m_procName);
        m_prcProc = std::move(proc);
    }
    return *m_prcProc;
}

SqlQuery &GridEntryForm::qryTemp()
{
    if (!m_qryTemp)
        m_qryTemp = std::make_unique<SqlQuery>(Db());
    return *m_qryTemp;
}

int GridEntryForm::rowIdColumn() const
{
    const int last = m_rgrGrid->columnCount() - 1;
    // Gives -1 when the grid has no columns or its last column is not titled RowID.
    return last >= 0 && m_rgrGrid->column(last).title == RowIdTitle ? last : -1;
}

int GridEntryForm::rowId(int row) const
{
    const int c = rowIdColumn();
    if (c < 0 || row < 0 || row >= m_rgrGrid->rowCount())
        return 0;
    // A cell that is empty or not a number reads as 0; numbering starts at 1, so 0 means the row
    // has no number yet.
    return int(m_rgrGrid->cell(row, c).toDouble());
}

void GridEntryForm::ensureRowIdColumn()
{
    if (rowIdColumn() >= 0)
        return;
    DataGridColumn c;
    c.title = RowIdTitle;
    c.fieldName = RowIdTitle;
    c.kind = DataGridColumn::Kind::Number;
    c.visible = false;
    c.readOnly = true;
    m_rgrGrid->addColumn(c);
}

QStringList GridEntryForm::rowCells(int row) const
{
    QStringList cells;
    const int id = rowIdColumn();
    for (int c = 0; c < m_rgrGrid->columnCount(); ++c)
        if (c != id)
            cells << m_rgrGrid->cell(row, c);
    return cells;
}

bool GridEntryForm::isCellLocked(int row, int column) const
{
    // Key columns identify a row on the server; only a row not sent yet may change them.
    return m_rgrGrid->column(column).required && row < m_rgrGrid->rowCount()
           && m_rgrGrid->rowState(row) != RowState::Inserted;
}

bool GridEntryForm::loadRows()
{
    SqlQuery &q = qryQuery();
    const QStringList unset = q.unsetParams();
    // A query with a parameter still unset is not run; the status bar names the first such
    // parameter.
    if (!unset.isEmpty()) {
        ShowStatus(unset.first() + QStringLiteral(" 파라미터가 없습니다."));
        return false;
    }
    try {
        const RowSet &rows = q.open();
        // The RowID column is added before the fill when columns already exist, and checked again
        // after the fill, which covers a grid that had none before it.
        if (m_rgrGrid->columnCount() > 0)
            ensureRowIdColumn();
        // Repaints stay off during the fill and numbering, and are turned back on in the error
        // path too.
        m_rgrGrid->setUpdatesEnabled(false);
        m_rgrGrid->fill(rows, DataGridModel::FillMode::Positional);
        ensureRowIdColumn();
        if (m_fields.isEmpty()) {
            m_fields = rows.fields();
            m_log.setFields(m_fields);
        }
        const int id = rowIdColumn();
        for (int r = 0; r < m_rgrGrid->rowCount(); ++r)
            m_rgrGrid->setCell(r, id, QString::number(++m_rowCounter));
        m_rgrGrid->setUpdatesEnabled(true);
    } catch (const DbError &e) {
        m_rgrGrid->setUpdatesEnabled(true);
        ShowError(QStringLiteral("자료를 불러오지 못했습니다.\r\r에러내용:\r") + e.message());
        return false;
    }
    // The log is emptied after every successful load, so unsaved changes are dropped by a reload.
    m_log.clear();
    if (m_rgrGrid->rowCount() > 0)
        m_rgrGrid->setCurrentRow(0);
    refreshFooters();
    return true;
}

bool GridEntryForm::bbtSearchClick()
{
    if (!TfrmZZI010::bbtSearchClick())
        return false;
    WaitCursor wait;
    // The SQL is checked only after the base search check has passed.
    if (qryQuery().sql().isEmpty()) {
        ShowError(QStringLiteral("qryQuery의 쿼리문이 없습니다."));
        return false;
    }
    if (!loadRows())
        return false;
    m_rgrGrid->setFocus();
    m_changed = false;
    if (m_rgrGrid->rowCount() == 0)
        ShowStatus(QStringLiteral("조회할 내용이 없습니다."));
    return true;
}

bool GridEntryForm::CheckRow(int)
{
    return true;
}

void GridEntryForm::GridAfterPost(int row)
{
    if (row < 0 || row >= m_rgrGrid->rowCount())
        return;
    int id = rowId(row);
    // A RowID of 0 means this row was added in the grid and is being posted for the first time.
    if (id == 0) {
        // A new row the user left empty is no row at all.
        if (m_rgrGrid->isRowEmpty(row)) {
            m_rgrGrid->deleteRow(row);
            return;
        }
        id = ++m_rowCounter;
        m_rgrGrid->setCell(row, rowIdColumn(), QString::number(id));
    }
    // The row state is stored with the cells, so the log can tell an insert from an update.
    m_log.put(id, rowCells(row), int(m_rgrGrid->rowState(row)));
    m_changed = true;
    refreshFooters();
}

void GridEntryForm::GridBeforeDelete(int row)
{
    const int id = rowId(row);
    if (id == 0)
        return;
    if (m_rgrGrid->rowState(row) == RowState::Inserted)
        m_log.remove(id); // never sent, so nothing to undo on the server
    else
        m_log.put(id, rowCells(row), int(RowState::Deleted));
    m_changed = true;
}

bool GridEntryForm::bbtAddClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtAdd, this))
        return false;
    m_rgrGrid->setFocus();
    return m_rgrGrid->insertRow();
}

bool GridEntryForm::bbtDeleteClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtDelete, this))
        return false;
    // Nothing happens on an empty grid or when the user answers no.
    if (m_rgrGrid->rowCount() == 0 || !AskYesNo(m_texts.deleteQuestion))
        return false;
    m_rgrGrid->setFocus();
    return m_rgrGrid->deleteRow();
}

bool GridEntryForm::SaveAll()
{
    StoredProc &proc = prcProc();
    // send calls the lambda once per log entry; m_currentSaveRow holds that entry's RowID for
    // SaveRow, and the base SaveRow only runs the procedure as it stands.
    m_log.send(proc, [this](const ChangeLog::Entry &entry) {
        m_currentSaveRow = entry.key;
        SaveRow();
    });
    return true;
}

void GridEntryForm::SaveRow()
{
    prcProc().execProc();
}

bool GridEntryForm::bbtSaveClick()
{
    if (!TfrmZZI010::bbtSaveClick())
        return false;
    // Posting first pushes the cell being edited through afterPost into the log, so the emptiness
    // check below sees it.
    if (!m_rgrGrid->post())
        return false;
    if (m_log.isEmpty()) {
        ShowError(m_texts.nothingChanged);
        return false;
    }
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?")))
        return false;
    {
        WaitCursor wait;
        m_saveDone = false;
        try {
            Transaction tx(Db());
            if (!SaveAll())
                return false; // the screen said why; the guard rolls back
            tx.commit();
        } catch (const DbError &e) {
            // Rolled back as a whole: the log stays, refused row included, for the next save.
            ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + e.message());
            return false;
        }
        // The log is cleared only after the commit, so any failure above keeps every change for
        // the next try.
        m_log.clear();
        m_saveDone = true;
        m_changed = false;
    }
    // Numbers and defaults the server gave show only after a reload.
    const int row = m_rgrGrid->currentRow();
    // The sort is captured because loadRows refills in query order; the current row is restored by
    // position, not by record.
    const int sortColumn = m_rgrGrid->sortColumn();
    const Qt::SortOrder sortOrder = m_rgrGrid->sortOrder();
    if (loadRows()) {
        if (sortColumn >= 0)
            m_rgrGrid->sortBy(sortColumn, sortOrder);
        if (row >= 0 && row < m_rgrGrid->rowCount())
            m_rgrGrid->setCurrentRow(row);
    }
    ShowStatus(QStringLiteral("자료를 저장했습니다."));
    return true;
}

bool GridEntryForm::bbtCancelClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtCancel, this))
        return false;
    // The question is asked only when something changed since the last search or save.
    if (m_changed && !AskYesNo(m_texts.cancelQuestion))
        return false;
    if (!TfrmZZI010::bbtCancelClick())
        return false;
    m_rgrGrid->clearSortMarks();
    m_log.clear();
    m_rgrGrid->clearRows();
    m_rgrGrid->clearFooter();
    // Resetting the counter makes the next search number its rows from 1 again.
    m_rowCounter = 0;
    m_changed = false;
    if (m_texts.cancelDisablesPanel)
        EnablePanel(m_panMain, false, false, true);
    return true;
}

void GridEntryForm::sbtFirstClick()
{
    // Pressing the navigation button runs the DataGrid move it is connected to, as a user click
    // would.
    m_sbtFirst->click();
}

void GridEntryForm::sbtPriorClick()
{
    m_sbtPrior->click();
}

void GridEntryForm::sbtNextClick()
{
    m_sbtNext->click();
}

void GridEntryForm::sbtLastClick()
{
    m_sbtLast->click();
}

void GridEntryForm::GridColumnTitleClick(int column)
{
    // Clicking the current ascending column turns it descending; any other click sorts ascending,
    // so a descending column goes back to ascending.
    const Qt::SortOrder order = m_rgrGrid->sortColumn() == column && m_rgrGrid->sortOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    m_rgrGrid->sortBy(column, order);
}

bool GridEntryForm::ErrFocus(DataGrid *grid, int column)
{
    // A column of -1 keeps the current column; the result is always false so validation code can
    // return it directly.
    if (column != -1)
        grid->setCurrentCell(grid->currentRow(), column);
    grid->setFocus();
    return false;
}

void GridEntryForm::EnablePanel(QWidget *panel, bool enabled, bool recolour, bool clear)
{
    ::EnablePanel(panel, enabled, recolour, clear);
}

// ---------------------------------------------------------------- footers

void GridEntryForm::setFooterValue(int column, const QString &value)
{
    bool ok = false;
    // Text that is not a finite number shows 0; fractions are cut toward zero, e.g. "-1234.9"
    // becomes -1234 before the thousands grouping.
    const double number = value.trimmed().toDouble(&ok);
    const qint64 whole = ok && std::isfinite(number) ? qint64(std::trunc(number)) : 0;
    m_rgrGrid->setFooterText(column, DataGridModel::groupThousands(QString::number(whole)));
}

double GridEntryForm::columnSum(int column) const
{
    double sum = 0;
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r)
        sum += m_rgrGrid->cell(r, column).toDouble();
    return sum;
}

void GridEntryForm::refreshFooters()
{
    // CalcFooters runs only while the footer row is shown.
    if (m_rgrGrid->isFooterVisible())
        CalcFooters();
}

// ---------------------------------------------------------------- fill down

bool GridEntryForm::GridKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down)
        ShowStatus(QString());
    // Keys without Ctrl, and any key on an empty grid, are left to the grid.
    if (!(event->modifiers() & Qt::ControlModifier) || m_rgrGrid->rowCount() == 0)
        return false;
    const int row = m_rgrGrid->currentRow();
    const int column = m_rgrGrid->currentColumn();
    if (event->key() == Qt::Key_Down) {
        // The first Ctrl+Down anchors the block at the current cell; later presses only move the
        // cursor down.
        if (m_fillAnchorRow < 0) {
            m_fillAnchorRow = row;
            m_fillFirstColumn = m_fillLastColumn = column;
        }
        // At the last row the cursor stays, but the key is still taken.
        if (row + 1 < m_rgrGrid->rowCount())
            m_rgrGrid->setCurrentCell(row + 1, column);
    } else if (event->key() == Qt::Key_Right) {
        if (m_fillFirstColumn < 0) {
            m_fillAnchorRow = row;
            m_fillFirstColumn = column;
        }
        // Right moves in display order, so hidden columns such as RowID are stepped over.
        const QVector<int> shown = m_rgrGrid->visibleColumnsInDisplayOrder();
        const int at = int(shown.indexOf(column));
        if (at >= 0 && at + 1 < shown.size())
            m_rgrGrid->setCurrentCell(row, shown.at(at + 1));
    } else {
        return false;
    }
    m_rgrGrid->viewport()->update();
    return true; // the grid and its editor leave the key alone while a block is drawn
}

void GridEntryForm::GridKeyUp(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control) {
        // Releasing Ctrl clears the whole block and its highlight.
        m_fillAnchorRow = m_fillFirstColumn = m_fillLastColumn = m_fillTargetRow = -1;
        m_rgrGrid->viewport()->update();
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier) || m_rgrGrid->rowCount() == 0 || m_fillAnchorRow < 0)
        return;
    // Releasing Right sets the block's last column; releasing Down fills every row from the anchor
    // through the current row.
    if (event->key() == Qt::Key_Right) {
        m_fillLastColumn = m_rgrGrid->currentColumn();
    } else if (event->key() == Qt::Key_Down) {
        m_fillTargetRow = m_rgrGrid->currentRow();
        fillDown();
    }
    m_rgrGrid->viewport()->update();
}

void GridEntryForm::fillDown()
{
    const int anchor = m_fillAnchorRow;
    if (anchor < 0 || anchor >= m_rgrGrid->rowCount() || m_fillTargetRow <= anchor)
        return;
    // A last column of -1 means the block is a single column wide; min and max make a leftward
    // block work as well.
    const int first = qMin(m_fillFirstColumn, m_fillLastColumn < 0 ? m_fillFirstColumn : m_fillLastColumn);
    const int last = qMax(m_fillFirstColumn, m_fillLastColumn);
    bool filled = false;
    // Every row the block covers is filled and logged, not only the one the key left on.
    for (int row = anchor + 1; row <= m_fillTargetRow && row < m_rgrGrid->rowCount(); ++row) {
        if (rowId(row) == 0)
            continue; // added but never posted: nothing to copy into yet
        for (int c = first; c <= last; ++c)
            if (c != rowIdColumn() && !m_rgrGrid->column(c).readOnly && !isCellLocked(row, c))
                m_rgrGrid->setCell(row, c, m_rgrGrid->cell(anchor, c));
        // Rows already on the server are marked Modified so the log records an update, while
        // Inserted rows stay inserts.
        if (m_rgrGrid->rowState(row) != RowState::Inserted)
            m_rgrGrid->setRowState(row, RowState::Modified);
        // GridAfterPost writes the filled row into the log and refreshes the footers.
        GridAfterPost(row);
        filled = true;
    }
    if (filled)
        m_changed = true;
}

bool GridEntryForm::inFillBlock(int row, int column) const
{
    // Cells past HighlightLimit in either direction are never painted as part of the block.
    if (m_fillAnchorRow < 0 || m_fillFirstColumn < 0 || row > HighlightLimit || column > HighlightLimit)
        return false;
    const int lastColumn = m_fillLastColumn < 0 ? m_fillFirstColumn : m_fillLastColumn;
    const int lastRow = m_fillTargetRow < 0 ? m_fillAnchorRow : m_fillTargetRow;
    return row >= m_fillAnchorRow && row <= lastRow && column >= qMin(m_fillFirstColumn, lastColumn)
           && column <= qMax(m_fillFirstColumn, lastColumn);
}

// ---------------------------------------------------------------- input conveniences

void GridEntryForm::prepareForm()
{
    // The base preparation runs first, so the panels hold their inputs before they are watched.
    TfrmZZI010::prepareForm();
    watchEntryInputs(m_panSearch);
    watchEntryInputs(m_panMain);
}

void GridEntryForm::watchEntryInputs(QWidget *root)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Inputs inside the grid are its own editors and are left to the grid's key handling.
        if (!isEntryInput(w) || m_rgrGrid->isAncestorOf(w) || w->property(WatchedProperty).toBool())
            continue;
        // The edit inside a combo box belongs to the combo.
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        w->setProperty(WatchedProperty, true);
        // The form filters the input's events; eventFilter checks the watched property before
        // acting.
        w->installEventFilter(this);
        if (auto *mask = qobject_cast<MaskEdit *>(w))
            connect(mask, &QLineEdit::textChanged, this, [this, mask] { showWeekday(mask); });
    }
}

void GridEntryForm::showWeekday(QWidget *maskEdit)
{
    // The stem is the name from the fourth character on; for an edit named "xyzDate" the label
    // looked up is "wlbDate".
    const QString stem = maskEdit->objectName().mid(3);
    if (stem.isEmpty() || !m_texts.weekdayName)
        return;
    if (auto *label = findChild<QLabel *>(QStringLiteral("wlb") + stem))
        label->setText(m_texts.weekdayName(static_cast<MaskEdit *>(maskEdit)->value()));
}

bool GridEntryForm::clickLookupButton(QWidget *control)
{
    const QString stem = control->objectName().mid(3);
    if (stem.isEmpty())
        return false;
    // An "sbt" button with the same stem is tried before a "bbt" one.
    for (const QString &prefix : {QStringLiteral("sbt"), QStringLiteral("bbt")})
        if (auto *button = findChild<QAbstractButton *>(prefix + stem)) {
            button->click();
            return true;
        }
    return false;
}

bool GridEntryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->property(WatchedProperty).toBool()) {
        auto *control = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter with no modifier moves to the next tab stop; multi-line text edits keep Enter for
        // new lines.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier
            && !qobject_cast<QPlainTextEdit *>(control) && !qobject_cast<QTextEdit *>(control)) {
            if (QWidget *next = NextTabStop(control))
                next->setFocus(Qt::TabFocusReason);
            // Enter is consumed even when there is no next stop, so the input never receives it.
            return true;
        }
        // F1 is consumed only when a lookup button was found and clicked.
        if (key->key() == Qt::Key_F1 && clickLookupButton(control))
            return true;
        if (qobject_cast<MaskEdit *>(control) && !maskKeyAllowed(key))
            return true;
    }
    // All other events, and keys on unwatched widgets, go on to the base filter.
    return TfrmZZI010::eventFilter(watched, event);
}
