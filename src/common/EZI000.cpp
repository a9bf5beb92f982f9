/*
 * Implements the base entry screen, which edits records through a grid of rows on the left and
 * bound inputs on the right. An input is bound by a hint property that names a grid column title.
 * ShowRow copies the current row into the inputs while m_loading is set, and the inputs' change
 * signals mark the screen modified and write back through StoreControl. Leaving a modified row
 * posts it and logs it. A delete is logged before the row goes. Rows whose hidden TEMP cell lacks
 * the database marker are logged only when saving. Saving posts the open edit, runs SaveData in
 * one transaction to send the log to the stored procedure, then reloads and returns to the same
 * row position.
 */
#include "EZI000.h"
#include "ByteLimit.h"
#include "CodeCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "EZH999.h"
#include "Focus.h"
#include "FormHelpers.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include "PanelInputs.h"
#include "Session.h"
#include "SportsGrid.h"
#include "SqlQuery.h"
#include "StoredProc.h"
#include "WaitCursor.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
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

// Dynamic property that holds the bound column title; an empty value means the widget is not
// bound.
const char *const HintProperty = "sportsHint";
const QString TempTitle = QStringLiteral("TEMP");
// Written into the TEMP cell of every loaded row; any other value there, empty included, marks a
// row added on the screen.
const QString FromDatabase = QStringLiteral("Y");

// How many container levels below panBody ClearControls still reaches.
constexpr int BodyDepth = 4;

bool isMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

bool isBindable(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || isMemo(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QLabel *>(w);
}

// Inputs whose enabled state follows the key rule (labels only display).
bool isKeyInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || isMemo(w) || qobject_cast<const QComboBox *>(w);
}

void setMemoText(QWidget *w, const QString &text)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setPlainText(text);
}

QFrame *loweredPanel(const QString &name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

TfrmEZI000::TfrmEZI000(QWidget *parent) : TfrmZZI010(parent)
{
    auto *mainLayout = new QVBoxLayout(m_panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    m_panHead = new QFrame(m_panMain);
    m_panHead->setObjectName(QStringLiteral("panHead"));
    m_panHead->setFixedHeight(4);
    m_panHead->hide();
    mainLayout->addWidget(m_panHead);
    auto *split = new QHBoxLayout;
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);
    mainLayout->addLayout(split, 1);

    m_panGrid = loweredPanel(QStringLiteral("panGrid"), m_panMain);
    auto *gridLayout = new QVBoxLayout(m_panGrid);
    gridLayout->setContentsMargins(1, 1, 1, 1);
    m_rgrGrid = new DataGrid(m_panGrid);
    m_rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    m_rgrGrid->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    m_rgrGrid->setOptions(DataGrid::EnterMovesNext | DataGrid::RowSelect | DataGrid::ColumnSizing);
    m_rgrGrid->setColors(SportsGridColors());
    // Paints the current row white on blue in both the selected and unselected states, so the
    // highlight follows currentRow rather than the selection; onRowChange repaints the viewport to
    // move it.
    m_rgrGrid->setCellStyler([this](int row, int, CellStyle &style) {
        if (row == m_rgrGrid->currentRow()) {
            style.background = style.selectedBackground = QColor(0, 0, 255);
            style.foreground = style.selectedForeground = Qt::white;
        }
    });
    gridLayout->addWidget(m_rgrGrid);
    split->addWidget(m_panGrid, 1);

    m_panBody = loweredPanel(QStringLiteral("panBody"), m_panMain);
    m_panBody->setFixedWidth(514);
    split->addWidget(m_panBody);

    // rowExit can veto a move when posting fails, rowEnter applies key editability, and rowChange
    // reloads the inputs.
    connect(m_rgrGrid, &DataGrid::rowExit, this, &TfrmEZI000::onRowExit);
    connect(m_rgrGrid, &DataGrid::rowEnter, this, &TfrmEZI000::onRowEnter);
    connect(m_rgrGrid, &DataGrid::rowChange, this, &TfrmEZI000::onRowChange);
    connect(m_rgrGrid, &DataGrid::afterPost, this, &TfrmEZI000::onGridAfterPost);

    // Navigation at the left of the bar, add and delete before save.
    m_sbtFirst = addNavButton(QStringLiteral("sbtFirst"), QString(), QStyle::SP_MediaSkipBackward, m_rgrGrid, &DataGrid::first);
    m_sbtPrior = addNavButton(QStringLiteral("sbtPrior"), QString(), QStyle::SP_MediaSeekBackward, m_rgrGrid, &DataGrid::prior);
    m_sbtNext = addNavButton(QStringLiteral("sbtNext"), QString(), QStyle::SP_MediaSeekForward, m_rgrGrid, &DataGrid::next);
    m_sbtLast = addNavButton(QStringLiteral("sbtLast"), QString(), QStyle::SP_MediaSkipForward, m_rgrGrid, &DataGrid::last);
    std::tie(m_bbtAdd, m_bbtDelete) = addAddDeleteButtons();
    for (QPushButton *b : {m_bbtAdd, m_bbtDelete, m_bbtSave, m_bbtCancel, m_bbtClose})
        b->setFocusPolicy(Qt::ClickFocus); // the bar's buttons are not tab stops
    connect(m_bbtAdd, &QPushButton::clicked, this, [this] { bbtAddClick(); });
    connect(m_bbtDelete, &QPushButton::clicked, this, [this] { bbtDeleteClick(); });

    m_popHotkeyAdd = addHotkey(QStringLiteral("popHotkeyAdd"), QStringLiteral("신규"), QKeySequence(Qt::Key_F4));
    m_popHotkeyDelete = addHotkey(QStringLiteral("popHotkeyDelete"), QStringLiteral("삭제"), QKeySequence(Qt::Key_F9));
    m_popGridBack = addHotkey(QStringLiteral("popGridBack"), QStringLiteral("rgrGridBack DisPlay"),
                              QKeySequence(Qt::CTRL | Qt::Key_F2));
    connect(m_popHotkeyAdd, &QAction::triggered, this, [this] {
        if (m_bbtAdd->isEnabled()) {
            m_bbtAdd->setFocus();
            bbtAddClick();
        }
    });
    connect(m_popHotkeyDelete, &QAction::triggered, this, [this] {
        if (m_bbtDelete->isEnabled()) {
            m_bbtDelete->setFocus();
            bbtDeleteClick();
        }
    });
    connect(m_popGridBack, &QAction::triggered, this, &TfrmEZI000::ShowChangeLog);

    // Starts in search mode; showEvent repeats this once so that inputs added by a derived screen
    // after this constructor take part too.
    m_workDate = TodayText();
    SetSearchMode(true);
}

TfrmEZI000::~TfrmEZI000() = default;

void TfrmEZI000::SetHint(QWidget *control, const QString &title)
{
    control->setProperty(HintProperty, title);
}

QString TfrmEZI000::HintOf(const QWidget *control)
{
    return control->property(HintProperty).toString();
}

void TfrmEZI000::BindControl(QWidget *control, const QString &title)
{
    SetHint(control, title);
    limitToColumn(control, title);
    // NumEdit is tested before QLineEdit because the first matching cast wins; combos and numbers
    // report through edtValueChange, which ends in the same edtChange as text inputs.
    if (auto *num = qobject_cast<NumEdit *>(control))
        connect(num, &NumEdit::valueChanged, this, [this, control] { edtValueChange(control); });
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        connect(edit, &QLineEdit::textChanged, this, [this, control] { edtChange(control); });
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, [this, control] { edtChange(control); });
    else if (auto *memo2 = qobject_cast<QTextEdit *>(control))
        connect(memo2, &QTextEdit::textChanged, this, [this, control] { edtChange(control); });
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, [this, control] { edtValueChange(control); });
    // Only editable inputs get the Enter and arrow key filter and watchInput; a bound label only
    // displays.
    if (isKeyInput(control)) {
        control->installEventFilter(this);
        watchInput(control);
    }
}

void TfrmEZI000::limitToColumn(QWidget *control, const QString &title)
{
    // A limit the screen gave the input itself wins; otherwise the bound column's
    // data width, in bytes as the database holds it.
    if (ByteLimitOf(control) >= 0)
        return;
    // A title with no grid column gives a width of 0, which is what binding before SetGridColumns
    // passes to the limit helpers.
    const int column = m_rgrGrid->columnOfTitle(title);
    const int width = column >= 0 ? m_rgrGrid->column(column).dataWidth : 0;
    if (auto *p = qobject_cast<QPlainTextEdit *>(control)) {
        LimitMemoBytes(p, width);
    } else if (auto *t = qobject_cast<QTextEdit *>(control)) {
        LimitMemoBytes(t, width);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Numbers, dates and masked codes check their own input.
        if (edit->validator() || !edit->inputMask().isEmpty())
            return;
        // An edit given setMaxLength(10) gets a 10-byte limit even when the column is wider; an
        // edit left at the default takes the column width.
        const int chars = edit->maxLength() < 32767 ? edit->maxLength() : 0; // 32767: no setMaxLength
        LimitBytes(edit, chars > 0 ? chars : width);
    }
}

void TfrmEZI000::SetGridColumns(const QVector<DataGridColumn> &columns)
{
    m_rgrGrid->setColumns(columns);
    ensureTempColumn();
}

void TfrmEZI000::ensureTempColumn()
{
    const int n = m_rgrGrid->columnCount();
    // Only the last column is examined, so repeated calls add TEMP once and keep it at the end.
    if (n > 0 && m_rgrGrid->column(n - 1).title == TempTitle)
        return;
    DataGridColumn temp;
    temp.title = TempTitle;
    temp.fieldName = TempTitle;
    temp.dataWidth = 1;
    temp.visible = false;
    m_rgrGrid->addColumn(temp);
}

// Callers read -1 as no TEMP column: LogRow then drops changed and deleted rows, SaveData logs no
// new rows, and isBlankRow and hasUnsavedChanges answer false.
int TfrmEZI000::tempColumn() const
{
    const int n = m_rgrGrid->columnCount();
    return n > 0 && m_rgrGrid->column(n - 1).title == TempTitle ? n - 1 : -1;
}

void TfrmEZI000::setSaveProcName(const QString &name)
{
    // Resetting the cached procedure makes the next prcSaveData build one for the new name.
    m_procName = name;
    m_prcSaveData.reset();
}

StoredProc &TfrmEZI000::prcSaveData()
{
    // Built on first use, so a name set any time before saving takes effect.
    if (!m_prcSaveData)
        m_prcSaveData = std::make_unique<StoredProc>(Db(), m_procName);
    return *m_prcSaveData;
}

// Any descendant of the form with a non-empty hint counts, wherever it sits; the search runs on
// every call.
QList<QWidget *> TfrmEZI000::boundControls() const
{
    QList<QWidget *> out;
    for (QWidget *w : findChildren<QWidget *>())
        if (isBindable(w) && !HintOf(w).isEmpty())
            out << w;
    return out;
}

QList<QWidget *> TfrmEZI000::controlsFor(const QString &title) const
{
    QList<QWidget *> out;
    for (QWidget *w : boundControls())
        if (HintOf(w) == title)
            out << w;
    return out;
}

bool TfrmEZI000::searchUsable() const
{
    return ButtonUsable(m_bbtSearch, this);
}

bool TfrmEZI000::LoadData()
{
    SqlQuery &q = qryQuery();
    RowSet rows;
    // With SQL set, every parameter must have a value before the query opens; without SQL the
    // query's existing result is used as it stands.
    if (!q.sql().isEmpty()) {
        const QStringList missing = q.unsetParams();
        if (!missing.isEmpty()) {
            ShowStatus(missing.first() + QStringLiteral(" 파라미터가 없습니다."));
            return false;
        }
        try {
            rows = q.open();
        } catch (const DbError &e) {
            ShowError(e.message());
            return false;
        }
    } else {
        rows = q.result();
    }
    WaitCursor wait;
    ShowStatus(QStringLiteral("자료를 불러오고 있습니다. 잠시 기다리십시오."));

    // The log's fields follow the result's fields, and the grid fills by position, so log cell i
    // is grid column i.
    m_log.setFields(rows.fields());
    m_log.clear();

    m_rgrGrid->setUpdatesEnabled(false);
    // Checked before the fill when columns already exist and again after it, so the grid ends with
    // TEMP last either way.
    if (m_rgrGrid->columnCount() > 0)
        ensureTempColumn();
    m_rgrGrid->fill(rows, DataGridModel::FillMode::Positional);
    ensureTempColumn();
    const int temp = tempColumn();
    const int n = m_rgrGrid->rowCount();
    // Only pick-list columns that the result supplies are normalized, never TEMP.
    for (int c = 0; c < temp && c < rows.fieldCount(); ++c) {
        if (!m_rgrGrid->column(c).isPickList())
            continue;
        // A code missing from the pick list has no position: the cell stays empty.
        for (int r = 0; r < n; ++r)
            if (m_rgrGrid->pickIndex(r, c) < 0)
                m_rgrGrid->setPickIndex(r, c, -1);
    }
    // Each loaded row gets the database marker and its 1-based load position as a tag, which
    // LogRow stores with each entry; the third row gets tag 3.
    for (int r = 0; r < n; ++r) {
        m_rgrGrid->setCell(r, temp, FromDatabase);
        m_rgrGrid->setRowTag(r, r + 1);
    }
    m_rgrGrid->setUpdatesEnabled(true);

    if (n > 0)
        m_rgrGrid->setCurrentRow(0);
    // Cleared again so that nothing logged while filling and selecting the first row survives; the
    // modified flag is reset with it.
    m_log.clear();
    m_modified = false;
    ShowStatus(QString());
    return true;
}

bool TfrmEZI000::bbtSearchClick()
{
    // The base search step runs only after the rows have loaded.
    if (!searchUsable())
        return false;
    if (!LoadData())
        return false;
    if (!TfrmZZI010::bbtSearchClick())
        return false;
    m_rgrGrid->setFocus();
    m_addingRow = false;
    // With no rows, a blank row is appended and its key inputs open for entry; otherwise the keys
    // stay locked.
    if (m_rgrGrid->rowCount() > 0) {
        SetKeyEditable(false);
    } else {
        m_rgrGrid->appendRow();
        SetKeyEditable(true);
    }
    ShowRow();
    focusAfterGrid();
    return true;
}

void TfrmEZI000::focusAfterGrid()
{
    if (QWidget *w = NextTabStop(m_rgrGrid))
        w->setFocus(Qt::TabFocusReason);
}

void TfrmEZI000::onRowExit(int, bool &allow)
{
    // A modified row must post before the cursor leaves it; if GridBeforePost refuses, allow is
    // cleared and the grid keeps the row.
    if (m_modified && !PostRow())
        allow = false;
}

void TfrmEZI000::onRowEnter(int)
{
    // Keys open only on the row bbtAddClick just appended; the flag is consumed here, so any other
    // row entered later opens locked.
    SetKeyEditable(m_addingRow);
    m_addingRow = false;
}

void TfrmEZI000::onRowChange(int, int)
{
    ShowRow();
    focusAfterGrid();
    m_rgrGrid->viewport()->update();
}

void TfrmEZI000::onGridAfterPost(int row)
{
    // m_selfPost is nonzero while PostRow calls post(), so that row is logged once by PostRow's
    // own GridAfterPost call instead of twice.
    if (m_selfPost == 0)
        GridAfterPost(row);
}

bool TfrmEZI000::GridBeforePost(int)
{
    return true;
}

void TfrmEZI000::GridAfterPost(int row)
{
    LogRow(1, row);
}

bool TfrmEZI000::PostRow()
{
    const int row = m_rgrGrid->currentRow();
    if (row >= 0) {
        if (!GridBeforePost(row))
            return false;
        // Counter rather than flag, so nested posts restore the previous level.
        ++m_selfPost;
        m_rgrGrid->post();
        --m_selfPost;
        GridAfterPost(row);
    }
    // Reached also when there is no current row, which discards the modified state.
    m_modified = false;
    return true;
}

void TfrmEZI000::edtChange(QWidget *control)
{
    // m_loading is set while ShowRow and ClearControls write into inputs, so writes made by code
    // never count as edits.
    if (m_loading)
        return;
    ShowStatus(QString());
    m_modified = true;
    StoreControl(control);
}

void TfrmEZI000::StoreControl(QWidget *control)
{
    const int row = m_rgrGrid->currentRow();
    // Writes only while modified; edtChange sets the flag just before calling.
    if (!m_modified || m_rgrGrid->rowCount() == 0 || row < 0)
        return;
    const QString hint = HintOf(control);
    if (hint.isEmpty())
        return;
    // Every column with that title receives the value, not only the first.
    for (int c = 0; c < m_rgrGrid->columnCount(); ++c) {
        if (m_rgrGrid->column(c).title != hint)
            continue;
        if (auto *mask = qobject_cast<MaskEdit *>(control)) {
            m_rgrGrid->setCell(row, c, mask->value());
        } else if (auto *num = qobject_cast<NumEdit *>(control)) {
            // Truncated toward zero: 12.9 is stored as "12" and -12.9 as "-12".
            m_rgrGrid->setCell(row, c, QString::number(qint64(std::trunc(num->value()))));
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            m_rgrGrid->setCell(row, c, edit->text());
        } else if (isMemo(control)) {
            m_rgrGrid->setCell(row, c, MemoText(control));
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // A pick-list column takes the combo position as its pick index; any other column
            // takes the position as decimal text, so position 2 becomes "2".
            if (m_rgrGrid->column(c).isPickList())
                m_rgrGrid->setPickIndex(row, c, combo->currentIndex());
            else
                m_rgrGrid->setCell(row, c, QString::number(combo->currentIndex()));
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            m_rgrGrid->setCell(row, c, label->text());
        }
    }
}

void TfrmEZI000::ShowRow()
{
    const int row = m_rgrGrid->currentRow();
    if (m_rgrGrid->rowCount() == 0 || row < 0)
        return;
    const QList<QWidget *> bound = boundControls();
    m_loading = true;
    for (int c = 0; c < m_rgrGrid->columnCount(); ++c) {
        const DataGridColumn &column = m_rgrGrid->column(c);
        for (QWidget *w : bound) {
            if (HintOf(w) != column.title)
                continue;
            const QString cell = m_rgrGrid->cell(row, c);
            if (auto *mask = qobject_cast<MaskEdit *>(w)) {
                mask->setValue(cell);
            } else if (auto *num = qobject_cast<NumEdit *>(w)) {
                // An empty number cell is rewritten as "0" in the grid itself, not only in the
                // input.
                if (cell.isEmpty())
                    m_rgrGrid->setCell(row, c, QStringLiteral("0"));
                num->setValue(double(TextToInt64(cell)));
            } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                edit->setText(cell);
            } else if (isMemo(w)) {
                setMemoText(w, cell);
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                // A missing or negative position becomes 0 in both grid and combo. A position at
                // or past the combo's item count clears the combo's selection but leaves the grid
                // value. Pick index -1 with 3 items sets both to 0; text "5" with 3 items shows
                // nothing and keeps 5.
                int position = column.isPickList() ? m_rgrGrid->pickIndex(row, c) : (cell.isEmpty() ? -1 : cell.toInt());
                if (position < 0) {
                    position = 0;
                    if (column.isPickList())
                        m_rgrGrid->setPickIndex(row, c, 0);
                    else
                        m_rgrGrid->setCell(row, c, QStringLiteral("0"));
                }
                combo->setCurrentIndex(position < combo->count() ? position : -1);
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                label->setText(cell);
            }
        }
    }
    m_loading = false;
}

void TfrmEZI000::LogRow(int status, int row)
{
    if (m_rgrGrid->rowCount() == 0)
        return;
    if (row < 0)
        row = m_rgrGrid->currentRow();
    if (row < 0 || row >= m_rgrGrid->rowCount())
        return;
    const int temp = tempColumn();
    // Status 1 (posted) and 3 (deleted) are kept only for rows carrying the database marker;
    // SaveData logs new rows with status 2.
    if ((status == 1 || status == 3) && (temp < 0 || m_rgrGrid->cell(row, temp) != FromDatabase))
        return;
    QStringList entry;
    // One cell per log field, padded with empty text when the grid has fewer columns.
    const int fields = int(m_log.fields().size());
    for (int c = 0; c < fields; ++c)
        entry << (c < m_rgrGrid->columnCount() ? m_rgrGrid->cell(row, c) : QString());
    m_log.append(entry, status, m_rgrGrid->rowTag(row));
}

bool TfrmEZI000::bbtAddClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtAdd, this))
        return false;
    const int row = m_rgrGrid->currentRow();
    if (row >= 0 && m_rgrGrid->isRowEmpty(row))
        return false; // no second blank row
    // The new row becomes current at once; its row-enter reads AddingRow.
    m_addingRow = true;
    // If appendRow fails, the flag is reset so that no later row opens its keys.
    if (!m_rgrGrid->appendRow()) {
        m_addingRow = false;
        return false;
    }
    return true;
}

bool TfrmEZI000::bbtDeleteClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtDelete, this))
        return false;
    bool deleted = false;
    if (m_rgrGrid->rowCount() > 0 && AskYesNo(QStringLiteral("현재 자료를 삭제하시겠습니까?"))) {
        // Logged before the removal because LogRow copies the current row; a row not from the
        // database leaves no entry.
        LogRow(3, -1);
        // The edits of the deleted row went into its log entry; they belong to no other row.
        m_modified = false;
        deleted = m_rgrGrid->deleteRow();
    }
    m_rgrGrid->setFocus();
    return deleted;
}

bool TfrmEZI000::bbtSaveClick()
{
    if (!TfrmZZI010::bbtSaveClick())
        return false;
    m_bbtSave->setFocus();
    // The open edit is posted and logged before the question, so declining keeps that entry in the
    // log.
    if (m_modified && !PostRow())
        return false;
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?")))
        return false;
    if (m_procName.isEmpty()) {
        ShowStatus(QStringLiteral("스토어드 프로시져가 지정되지 않았습니다."));
        return false;
    }
    {
        WaitCursor wait;
        try {
            Session &session = Db();
            {
                Transaction tx(session, Transaction::AllOrNothing);
                if (!SaveData())
                    return false; // the screen said why; the guard rolls back
                tx.commit();
            }
            // AfterSave runs after the commit and outside the transaction, but within the same
            // catch.
            AfterSave();
            ShowStatus(QStringLiteral("자료를 저장했습니다."));
            m_modified = false;
        } catch (const DbError &e) {
            ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + e.message());
            return false;
        }
    }
    // The row is restored by position, not by record, after the grid is emptied and reloaded.
    const int row = m_rgrGrid->currentRow();
    ClearGrid();
    if (LoadData())
        m_rgrGrid->setCurrentRow(row);
    else
        ShowInfo(QStringLiteral("자료를 불러오는중에 문제가 발생했습니다. 취소후 다시 조회하십시요"));
    // True even when the reload fails, because the data was committed.
    return true;
}

bool TfrmEZI000::SaveData()
{
    StoredProc &proc = prcSaveData();
    const int temp = tempColumn();
    if (m_rgrGrid->rowCount() > 0 && temp >= 0) {
        // A failed save leaves the new rows it logged behind; they are taken from
        // the grid afresh so that each is sent exactly once, with its latest values.
        for (int i = m_log.size() - 1; i >= 0; --i)
            if (m_log.at(i).state == int(RowState::Inserted))
                m_log.removeAt(i);
        // New rows are appended with status 2 in grid order, after the posted and deleted entries
        // already logged.
        for (int r = 0; r < m_rgrGrid->rowCount(); ++r)
            if (m_rgrGrid->cell(r, temp) != FromDatabase)
                LogRow(2, r);
    }
    // A change the server refused stays logged and goes again, unless a later post
    // of its row took its place.
    m_log.send(proc);
    // Reached only when send does not throw; a DbError passes to bbtSaveClick with the log intact.
    m_log.clear();
    return true;
}

bool TfrmEZI000::bbtCancelClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtCancel, this))
        return false;
    m_bbtCancel->setFocus();
    if (hasUnsavedChanges() && !AskYesNo(QStringLiteral("변경된 자료가 있습니다.\r정말 취소하시겠습니까?")))
        return false;
    if (!BeforeCancel())
        return false;
    if (!ClearLog())
        return false;
    // Clearing starts only after BeforeCancel and ClearLog both return true; either returning
    // false stops before any input or row is touched.
    ClearControls();
    ClearGrid();
    m_modified = false;
    m_addingRow = false;
    return TfrmZZI010::bbtCancelClick();
}

bool TfrmEZI000::canClose()
{
    // Every way out (button, F12, the main window closing) comes through here, so
    // a new row or an unposted edit is never dropped without the question.
    if (hasUnsavedChanges() && !AskYesNo(QStringLiteral("변경된 자료가 있습니다.\r정말 종료하시겠습니까?")))
        return false;
    if (!BeforeClose())
        return false;
    return TfrmZZI010::canClose();
}

bool TfrmEZI000::hasUnsavedChanges() const
{
    // In search mode the body is locked: whatever a default put there is no edit.
    if (isSearchMode())
        return !m_log.isEmpty();
    if (!m_log.isEmpty() || m_modified)
        return true;
    const int temp = tempColumn();
    if (temp < 0)
        return false;
    // Outside search mode, a new row counts only if something was entered, so a freshly appended
    // empty row asks nothing.
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r)
        if (m_rgrGrid->cell(r, temp) != FromDatabase && !isBlankRow(r))
            return true;
    return false;
}

bool TfrmEZI000::isBlankRow(int row) const
{
    const int temp = tempColumn();
    if (row < 0 || row >= m_rgrGrid->rowCount() || temp < 0 || m_rgrGrid->cell(row, temp) == FromDatabase)
        return false;
    // Scans only the data columns before TEMP. A new row with pick index 0, a number cell "0" and
    // a text of spaces is blank.
    for (int c = 0; c < temp; ++c) {
        const DataGridColumn &col = m_rgrGrid->column(c);
        const QString cell = m_rgrGrid->cell(row, c).trimmed();
        if (col.isPickList()) {
            if (m_rgrGrid->pickIndex(row, c) > 0)
                return false;
        } else if (!cell.isEmpty() && !(col.kind == DataGridColumn::Kind::Number && cell == QLatin1String("0"))) {
            return false;
        }
    }
    return true;
}

bool TfrmEZI000::ClearLog()
{
    m_log.clear();
    return true;
}

void TfrmEZI000::ClearGrid()
{
    m_rgrGrid->clearRows();
}

void TfrmEZI000::ClearControls()
{
    m_loading = true;
    // Only bound controls within BodyDepth container levels under panBody are cleared; bound
    // inputs elsewhere keep their values.
    const QList<QWidget *> below = ControlsBelow(m_panBody, BodyDepth);
    for (QWidget *w : boundControls()) {
        if (!below.contains(w))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            label->clear(); // a bound label shows a field, never a caption
        else
            ClearInput(w, ComboClear::NoEntry); // the item lists stay for the next search
    }
    m_loading = false;
}

void TfrmEZI000::SetKeyEditable(bool on)
{
    // Only inputs of required columns, the same key columns HasDuplicateKey compares, are
    // switched.
    for (int c = 0; c < m_rgrGrid->columnCount(); ++c) {
        if (!m_rgrGrid->column(c).required)
            continue;
        for (QWidget *w : controlsFor(m_rgrGrid->column(c).title))
            if (isKeyInput(w))
                w->setEnabled(on);
    }
}

bool TfrmEZI000::HasDuplicateKey() const
{
    QVector<int> keys;
    for (int c = 0; c < m_rgrGrid->columnCount(); ++c)
        if (m_rgrGrid->column(c).required)
            keys << c;
    const int current = m_rgrGrid->currentRow();
    if (keys.isEmpty() || current < 0)
        return false;
    // The current row matches itself, so a count above 1 means another row shares every key value.
    // Keys (A,1) on rows 0 and 3, with row 3 current, give 2.
    int same = 0;
    for (int r = 0; r < m_rgrGrid->rowCount(); ++r) {
        bool equal = true;
        for (int c : keys)
            equal = equal && m_rgrGrid->cell(r, c) == m_rgrGrid->cell(current, c);
        if (equal)
            ++same;
    }
    return same > 1;
}

void TfrmEZI000::sbtFirstClick()
{
    // Keyboard navigation goes through the bar buttons, so it does exactly what a click on them
    // does.
    m_sbtFirst->click();
}

void TfrmEZI000::sbtPriorClick()
{
    m_sbtPrior->click();
}

void TfrmEZI000::sbtNextClick()
{
    m_sbtNext->click();
}

void TfrmEZI000::sbtLastClick()
{
    m_sbtLast->click();
}

void TfrmEZI000::ShowChangeLog()
{
    // Modal; the log is shown as it is at this moment.
    TfrmEZH999 dialog(m_log, this);
    dialog.exec();
}

void TfrmEZI000::WatchDatePicker(QDateEdit *picker)
{
    // Replaces any earlier picker; the date is set before the connect, so WorkDate is stored
    // directly here.
    m_dtpDate = picker;
    watchInput(picker);
    picker->setDate(QDate::currentDate());
    m_workDate = TodayText();
    connect(picker, &QDateEdit::dateChanged, this, &TfrmEZI000::dtpChange);
}

void TfrmEZI000::buildDateSearch(const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("lblDate"));
    auto *dtpDate = new QDateEdit;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy년 M월 d일 dddd"));
    addSearchField(label);
    addSearchField(dtpDate);
    WatchDatePicker(dtpDate);
}

void TfrmEZI000::dtpChange()
{
    // Goes through the yyyy-MM-dd text to the compact form kept in WorkDate; with no picker,
    // nothing changes.
    if (m_dtpDate)
        m_workDate = ToCompactDate(m_dtpDate->date().toString(QStringLiteral("yyyy-MM-dd")));
}

void TfrmEZI000::showEvent(QShowEvent *event)
{
    // Inputs a screen added after the base was built take part in the mode too.
    if (!m_shown && isSearchMode())
        SetSearchMode(true);
    m_shown = true;
    // A picker named dtpDate that was never passed to WatchDatePicker is found and watched when
    // the screen is first shown.
    if (!m_dtpDate)
        if (auto *picker = findChild<QDateEdit *>(QStringLiteral("dtpDate")))
            WatchDatePicker(picker);
    TfrmZZI010::showEvent(event);
}

bool TfrmEZI000::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *control = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter without modifiers moves to the next tab stop and is consumed; landing on the
        // search button also clicks it.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (QWidget *next = NextTabStop(control)) {
                next->setFocus(Qt::TabFocusReason);
                if (next == m_bbtSearch)
                    m_bbtSearch->click();
            }
            return true;
        }
        // Up and Down in any key input move the grid row; the key is consumed only for combos, and
        // other inputs pass it on to the base filter.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            if (key->key() == Qt::Key_Up)
                sbtPriorClick();
            else
                sbtNextClick();
            // Arrows never change a combo's value.
            if (qobject_cast<QComboBox *>(control))
                return true;
        }
    }
    return TfrmZZI010::eventFilter(watched, event);
}
