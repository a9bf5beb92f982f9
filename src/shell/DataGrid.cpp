/*
 * Builds a table view over DataGridModel with per-column editors, link and button cells, a footer
 * row and word-wrapped rows. The delegate picks a combo, mask edit or validated line edit per
 * column, and hands navigation keys back to the grid. The grid keeps the record the user is on in
 * m_current, apart from Qt's current index. Moving to another record first asks rowExit, then
 * posts the pending edit through beforePost/afterPost, and either can veto the move. m_quiet makes
 * currentChanged skip this logic while the grid moves itself or reloads. Row heights are refitted
 * in a queued pass after changes.
 */
#include "DataGrid.h"
#include "DataGridHeader.h"
#include "MaskEdit.h"
#include "RowSet.h"
#include "ZZC000.h"
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QValidator>
#include <qdrawutil.h>

// ---------------------------------------------------------------- editors

namespace {
// Refuses a keystroke that would make the cell text unacceptable for its column
// (byte width, CP949, number form) and says why.
class CellTextValidator : public QValidator
{
public:
    CellTextValidator(const DataGridModel *model, int column, std::function<void(const QString &)> refuse,
                      QObject *parent)
        : QValidator(parent), m_model(model), m_column(column), m_refuse(std::move(refuse))
    {
    }
    // The whole proposed text is checked, not just the new key; any reason returns Invalid rather
    // than Intermediate, so the editor never holds unacceptable text, and the reason goes to the
    // callback.
    State validate(QString &input, int &) const override
    {
        const QString why = m_model->refusal(m_column, input);
        if (why.isEmpty())
            return Acceptable;
        m_refuse(why);
        return Invalid;
    }

private:
    const DataGridModel *m_model;
    int m_column;
    std::function<void(const QString &)> m_refuse;
};
} // namespace

// Creates, fills and reads cell editors, paints link and button cells, and routes editor
// keystrokes between the editor and the grid.
class DataGridDelegate : public QStyledItemDelegate
{
public:
    explicit DataGridDelegate(DataGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // The editor made last; the QPointer turns null once Qt deletes it, so callers get nullptr
    // after the editor is gone.
    QWidget *editor() const { return m_editor; }

    // A pick-list column gets a combo, a Mask column a MaskEdit with the column's mask, and any
    // other column a line edit that checks each keystroke against the model.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const DataGridModel *model = m_grid->gridModel();
        const DataGridColumn &c = model->column(index.column());
        QWidget *w = nullptr;
        if (c.isPickList()) {
            auto *combo = new QComboBox(parent);
            combo->setFrame(false);
            combo->addItems(c.pickItems);
            // A pick is written at once, as the user sees it chosen.
            connect(combo, &QComboBox::activated, this, [this, combo] {
                // createEditor is const, but commitData is a non-const signal, hence the cast.
                emit const_cast<DataGridDelegate *>(this)->commitData(combo);
            });
            w = combo;
        } else if (c.kind == DataGridColumn::Kind::Mask) {
            auto *edit = new MaskEdit(parent);
            edit->setFrame(false);
            edit->setEditMask(c.mask);
            edit->setAlignment(model->columnAlignment(index.column()));
            w = edit;
        } else {
            auto *edit = new QLineEdit(parent);
            edit->setFrame(false);
            edit->setAlignment(model->columnAlignment(index.column()));
            // The validator is parented to the edit and dies with it; a refused keystroke reaches
            // the grid's tooltip and inputRefused signal.
            edit->setValidator(new CellTextValidator(
                model, index.column(), [grid = m_grid](const QString &why) { grid->showRefusal(why); }, edit));
            w = edit;
        }
        // Kept so commitEditor() and closeEditorQuietly() can reach the open editor; the member is
        // mutable because this method is const.
        m_editor = w;
        return w;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const DataGridModel *model = m_grid->gridModel();
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(model->pickIndex(index.row(), index.column()));
        else if (auto *mask = qobject_cast<MaskEdit *>(editor))
            mask->setValue(model->text(index.row(), index.column()));
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(model->text(index.row(), index.column()));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const DataGridColumn &c = m_grid->gridModel()->column(index.column());
        QString value;
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const int i = combo->currentIndex();
            // The combo position maps to the column's stored value, e.g. position 1 with stored
            // values {"A","B"} writes "B"; no choice or a position past the list writes an empty
            // string.
            value = i >= 0 && i < c.storedValues().size() ? c.storedValues().at(i) : QString();
        } else if (auto *mask = qobject_cast<MaskEdit *>(editor)) {
            value = mask->value();
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            value = edit->text();
        }
        model->setData(index, value, Qt::EditRole);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const DataGridColumn &c = m_grid->gridModel()->column(index.column());
        // Plain columns are painted by the default delegate; only link and button columns are
        // drawn here.
        if (c.action == DataGridColumn::Action::None) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStyle *style = m_grid->style();
        // Link cells are underlined and take the link colour, except when selected, where the
        // highlight text colour keeps them readable.
        if (c.action == DataGridColumn::Action::Link) {
            opt.font.setUnderline(true);
            if (!(opt.state & QStyle::State_Selected))
                opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Link));
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid);
            return;
        }
        // The button caption is the column's buttonText, or the cell text when that is empty; the
        // text is cleared first so the cell paints only its background and selection.
        const QString caption = c.buttonText.isEmpty() ? opt.text : c.buttonText;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid); // the cell behind the button
        QStyleOptionButton button;
        // The button is inset by 2 pixels on each side so the cell border shows around it.
        button.rect = option.rect.adjusted(2, 2, -2, -2);
        button.text = caption;
        button.palette = m_grid->palette();
        button.fontMetrics = QFontMetrics(opt.font);
        button.direction = opt.direction;
        // The button looks sunken while it is the pressed action cell, from mouse press to
        // release.
        button.state = QStyle::State_Enabled
                       | (m_grid->m_pressedAction == index ? QStyle::State_Sunken : QStyle::State_Raised);
        // The painter font is saved and restored so the button caption's font does not leak into
        // later cells.
        painter->save();
        painter->setFont(opt.font);
        style->drawControl(QStyle::CE_PushButton, &button, painter, m_grid);
        painter->restore();
    }

protected:
    // Layers the grid's cellStyle over the default options; invalid colours leave the palette's
    // own colour in place.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const CellStyle s = m_grid->cellStyle(index.row(), index.column());
        if (s.background.isValid())
            option->backgroundBrush = s.background;
        if (s.foreground.isValid())
            option->palette.setColor(QPalette::Text, s.foreground);
        if (s.selectedBackground.isValid())
            option->palette.setColor(QPalette::Highlight, s.selectedBackground);
        if (s.selectedForeground.isValid())
            option->palette.setColor(QPalette::HighlightedText, s.selectedForeground);
        if (s.bold)
            option->font.setBold(true);
    }

    // Navigation keys (Return, Enter, Up, Down, Page keys, Insert, Ctrl+Delete) close the editor
    // and act as grid keys; all other keys first go to keyDown handlers, which may swallow them,
    // then to the editor.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool ctrl = key->modifiers() & Qt::ControlModifier;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Insert:
                break;
            // A plain Delete edits the text inside the editor; only Ctrl+Delete belongs to the
            // grid as row deletion.
            case Qt::Key_Delete:
                if (ctrl)
                    break;
                [[fallthrough]];
            default: {
                bool handled = false;
                emit m_grid->keyDown(key, handled);
                return handled || QStyledItemDelegate::eventFilter(object, event);
            }
            }
            // Keys that belong to the grid: write the cell, close the editor and
            // let the grid act as if the editor had not been there.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // The base class handler is called by name, skipping DataGrid::keyPressEvent, because
            // handleKey has already run for this key.
            if (!m_grid->handleKey(key))
                m_grid->QTableView::keyPressEvent(key);
            return true;
        }
        // Releases reach keyUp even while an editor has focus, matching keyReleaseEvent on the
        // grid.
        if (editor && event->type() == QEvent::KeyRelease)
            emit m_grid->keyUp(static_cast<QKeyEvent *>(event));
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DataGrid *m_grid;
    mutable QPointer<QWidget> m_editor;
};

// ---------------------------------------------------------------- footer

// The footer row: painted over the bottom of the viewport, one cell under every
// shown column, following the columns when they scroll, move or resize.
class DataGridFooter : public QWidget
{
public:
    // The footer is a child of the grid, not of the viewport, so it stays fixed while rows scroll
    // under it.
    explicit DataGridFooter(DataGrid *grid) : QWidget(grid), m_grid(grid) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const GridColors &colors = m_grid->colors();
        p.fillRect(rect(), colors.footer.isValid() ? colors.footer : palette().color(QPalette::Button));
        const DataGridModel *model = m_grid->gridModel();
        for (int c = 0; c < model->columnCount(); ++c) {
            // footerCellRect is in grid coordinates; subtracting the footer's position gives
            // painter coordinates.
            const QRect r = m_grid->footerCellRect(c).translated(-pos());
            // Hidden columns and columns scrolled out of view get an empty rectangle and are
            // skipped.
            if (r.isEmpty() || !r.intersects(rect()))
                continue;
            qDrawShadePanel(&p, r, palette(), true, 1);
            const QString text = model->footerText(c);
            if (text.isEmpty())
                continue;
            p.setPen(colors.footerText.isValid() ? colors.footerText : palette().color(QPalette::WindowText));
            // Footer text takes the column's alignment, so a sum lines up with the numbers above
            // it.
            p.drawText(r.adjusted(4, 1, -4, -1), int(model->columnAlignment(c)), text);
        }
    }

private:
    DataGrid *m_grid;
};

// ---------------------------------------------------------------- grid

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent), m_model(new DataGridModel(this)), m_delegate(new DataGridDelegate(this)),
      m_footer(nullptr), m_header(new DataGridHeader(this)), m_deleteQuestion(QStringLiteral("현재 자료를 삭제하시겠습니까?"))
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The footer is created after the model and header are set, because updateGeometries checks
    // m_footer for null and skips footer layout until then.
    m_footer = new DataGridFooter(this);
    m_footer->hide();

    setSelectionMode(QAbstractItemView::SingleSelection);
    // Pixel scrolling lets the last rows scroll up above the footer.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // This is the grid's own setRowHeight, which also lowers the minimum section size; 22 is the
    // base height wrapped rows grow from.
    setRowHeight(22);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    // Column -1: no sort mark until a sort is made.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);

    connect(m_model, &DataGridModel::cellEdited, this, [this](int row, int column) {
        // Column 0 of the edited row is held as a persistent index, so the pending row is followed
        // through inserts, removals and sorts until it is posted.
        m_pending = m_model->index(row, 0);
        emit valueChanged(row, column);
    });
    connect(m_model, &DataGridModel::inputRefused, this, &DataGrid::showRefusal);
    connect(m_model, &DataGridModel::footerChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &DataGridModel::columnsChanged, this, &DataGrid::applyColumns);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // A width dragged by the user is written back to the model's column; wrapped rows are
        // remeasured because their height depends on the width.
        m_model->setColumnWidth(logical, size);
        m_footer->update();
        scheduleRowFit(true);
    });
    // Wrapped rows are measured when they are shown or their texts change.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { scheduleRowFit(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { scheduleRowFit(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { scheduleRowFit(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { scheduleRowFit(true); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scheduleRowFit(); });
    // Tracking makes mouseMoveEvent fire without a pressed button, which is how the pointing-hand
    // cursor follows action cells.
    viewport()->setMouseTracking(true); // the hand over action cells
    connect(horizontalHeader(), &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::onTitleClicked);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit cellDoubleClicked(i.row(), i.column()); });

    // Default behaviour: whole-row selection, resizable columns, sorting on a title click, and
    // Enter moving to the next cell.
    setOptions(RowSelect | ColumnSizing | SortOnTitleClick | EnterMovesNext);
}

DataGrid::~DataGrid() = default;

void DataGrid::setOptions(Options options)
{
    m_options = options;
    applyOptions();
}

void DataGrid::setOption(Option option, bool on)
{
    m_options.setFlag(option, on);
    applyOptions();
}

// Turns the option flags into model editability, edit triggers, selection behaviour and header
// behaviour.
void DataGrid::applyOptions()
{
    const bool editing = hasOption(Editing);
    m_model->setEditable(editing);
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                            : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(hasOption(RowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    horizontalHeader()->setSectionsMovable(hasOption(ColumnMoving));
    horizontalHeader()->setSectionResizeMode(hasOption(ColumnSizing) ? QHeaderView::Interactive
                                                                     : QHeaderView::Fixed);
    // Heights are refitted only when wrapping actually changes, because a refit touches every row.
    if (wordWrap() != hasOption(WordWrap)) {
        setWordWrap(hasOption(WordWrap));
        scheduleRowFit(true);
    }
}

// ---------------------------------------------------------------- columns

void DataGrid::setColumns(const QVector<DataGridColumn> &columns)
{
    // Any open editor is closed and the pending row is dropped before the model is reshaped;
    // m_quiet stops currentChanged from treating the reset as a user move; old sort marks no
    // longer match the new columns.
    closeEditorQuietly();
    m_pending = QPersistentModelIndex();
    ++m_quiet;
    m_model->setColumns(columns);
    --m_quiet;
    clearSortMarks();
}

int DataGrid::addColumn(const DataGridColumn &column)
{
    return m_model->addColumn(column);
}

void DataGrid::applyColumns()
{
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const DataGridColumn &c = m_model->column(i);
        setColumnHidden(i, !c.visible);
        // A column is never narrower than its title: a clipped title leaves the
        // clerk guessing what the column holds.
        const int width = c.visible ? qMax(c.width, titleWidth(i)) : c.width;
        if (columnWidth(i) != width)
            setColumnWidth(i, width);
    }
    m_header->refresh();
    updateGeometries();
    m_footer->update();
    scheduleRowFit(true);
}

int DataGrid::titleWidth(int column) const
{
    const QString title = m_model->column(column).title;
    if (title.isEmpty())
        return 0;
    const QHeaderView *header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The title's text width plus the header margin on both sides, plus 4 pixels of extra room.
    return header->fontMetrics().horizontalAdvance(title) + 2 * margin + 4;
}

void DataGrid::setColumnVisible(int column, bool visible)
{
    m_model->setColumnVisible(column, visible);
    setColumnHidden(column, !visible);
    // A column shown again is widened to its title, as applyColumns does.
    if (visible && columnWidth(column) < titleWidth(column))
        setColumnWidth(column, titleWidth(column));
    m_header->refresh();
    updateGeometries();
    m_footer->update();
    scheduleRowFit(true);
}

void DataGrid::setPickList(int column, const QStringList &items, const QStringList &values)
{
    // The column is copied, changed and handed back whole through setColumn.
    DataGridColumn c = m_model->column(column);
    c.pickItems = items;
    c.pickValues = values;
    m_model->setColumn(column, c);
}

QVector<int> DataGrid::visibleColumnsInDisplayOrder() const
{
    QVector<int> out;
    const QHeaderView *h = horizontalHeader();
    // Walks the header's visual positions, so the result follows columns the user moved; the
    // values are logical column numbers.
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical >= 0 && !isColumnHidden(logical))
            out.append(logical);
    }
    return out;
}

// ---------------------------------------------------------------- rows and cells

void DataGrid::fill(const RowSet &rows, DataGridModel::FillMode mode)
{
    // m_current is cleared too, so the next move emits no rowExit and posts nothing for a row of
    // the old contents.
    closeEditorQuietly();
    m_pending = QPersistentModelIndex();
    m_current = QPersistentModelIndex();
    ++m_quiet;
    m_model->fill(rows, mode);
    --m_quiet;
    clearSortMarks();
}

void DataGrid::clearRows()
{
    closeEditorQuietly();
    m_pending = QPersistentModelIndex();
    m_current = QPersistentModelIndex();
    ++m_quiet;
    m_model->clearRows();
    --m_quiet;
}

QString DataGrid::cell(int row, const QString &field) const
{
    return m_model->text(row, m_model->columnOfField(field));
}

void DataGrid::setCell(int row, int column, const QString &text)
{
    // Empty text is stored as a null value, not as an empty string.
    m_model->setValue(row, column, text.isEmpty() ? QVariant() : QVariant(text));
}

void DataGrid::setCell(int row, const QString &field, const QString &text)
{
    setCell(row, m_model->columnOfField(field), text);
}

// ---------------------------------------------------------------- current row

int DataGrid::currentRow() const
{
    // The record the grid has entered; inside currentChanged this can still be the old record
    // while Qt's current index already points at the new one.
    return m_current.isValid() ? m_current.row() : -1;
}

int DataGrid::currentColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

// The row argument is not used. With Editing and SkipReadOnly, this is the first shown column that
// is editable and not an action column; otherwise it is the first shown column; it is 0 when no
// column is shown.
int DataGrid::firstColumnFor(int) const
{
    const QVector<int> shown = visibleColumnsInDisplayOrder();
    if (hasOption(Editing) && hasOption(SkipReadOnly))
        for (int c : shown)
            if (!m_model->column(c).readOnly && !isActionColumn(c))
                return c;
    return shown.isEmpty() ? 0 : shown.first();
}

// A column that is out of range or hidden is replaced; m_quiet makes currentChanged return right
// after the base class work.
void DataGrid::moveQuietly(int row, int column)
{
    if (column < 0 || column >= m_model->columnCount() || isColumnHidden(column))
        column = firstColumnFor(row);
    ++m_quiet;
    setCurrentIndex(m_model->index(row, column));
    --m_quiet;
}

// Returns false when a rowExit handler vetoes or the post is vetoed. m_moving tells deleteRow that
// a handler removing a row during this post must not choose a new current row itself.
bool DataGrid::leaveRow()
{
    if (!m_current.isValid())
        return true;
    bool allow = true;
    emit rowExit(m_current.row(), allow);
    if (!allow)
        return false;
    ++m_moving;
    const bool posted = post();
    --m_moving;
    return posted;
}

// Column 0 of the row is held as a persistent index, so m_current follows the record when rows
// above it come or go.
void DataGrid::enterRow(int row, int oldRow)
{
    m_current = row >= 0 ? QPersistentModelIndex(m_model->index(row, 0)) : QPersistentModelIndex();
    if (row < 0)
        return;
    emit rowEnter(row);
    emit rowChange(oldRow, row);
    openEditorIfWanted();
}

// The base call runs first so an open editor's text reaches the model before the row is left.
void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous); // writes an open editor into its cell
    if (m_quiet > 0)
        return;
    const int oldRow = currentRow();
    // Only the column changed: no row events, no post.
    if (current.isValid() && current.row() == oldRow) {
        openEditorIfWanted();
        return;
    }
    const QPersistentModelIndex target(current);
    const int wantedRow = current.row();
    const int wantedColumn = current.column();
    // After a veto the grid moves back quietly to the old record, on the column that was current
    // before.
    if (!leaveRow()) {
        if (m_current.isValid())
            moveQuietly(m_current.row(), previous.isValid() ? previous.column() : -1);
        return;
    }
    // The post may have removed rows (an empty new row); follow the chosen record.
    int row = target.isValid() ? target.row() : qMin(wantedRow, rowCount() - 1);
    if (row >= 0)
        moveQuietly(row, wantedColumn);
    // m_current still names the record being left, or is invalid (-1) if that record was removed.
    enterRow(row, m_current.isValid() ? m_current.row() : -1);
}

bool DataGrid::setCurrentRow(int row)
{
    return setCurrentCell(row, currentColumn());
}

bool DataGrid::setCurrentCell(int row, int column)
{
    if (row < 0 || row >= rowCount())
        return false;
    // A bad or hidden column keeps the current column when staying on the same row, and otherwise
    // falls back to firstColumnFor().
    if (column < 0 || column >= m_model->columnCount() || isColumnHidden(column))
        column = row == currentRow() && currentColumn() >= 0 ? currentColumn() : firstColumnFor(row);
    if (row == currentRow() && column == currentColumn())
        return true;
    const QPersistentModelIndex before = m_current;
    setCurrentIndex(m_model->index(row, column));
    // Moved when the current record changed (a veto keeps it) or only the column did.
    return m_current != before || (row == currentRow() && column == currentColumn());
}

bool DataGrid::first()
{
    // These four return false at an edge, on an empty grid or when a move is vetoed.
    return rowCount() > 0 && setCurrentRow(0);
}

bool DataGrid::prior()
{
    return currentRow() > 0 && setCurrentRow(currentRow() - 1);
}

bool DataGrid::next()
{
    const int row = currentRow();
    return row + 1 < rowCount() && setCurrentRow(row + 1);
}

bool DataGrid::last()
{
    return rowCount() > 0 && setCurrentRow(rowCount() - 1);
}

bool DataGrid::insertRow(int row)
{
    // Without columns there is nothing to enter into, so no row is made.
    if (m_model->columnCount() == 0)
        return false;
    bool allow = true;
    emit beforeInsert(allow);
    if (!allow)
        return false;
    const int count = rowCount();
    // A negative row inserts before the current row, or at the end when there is none; larger rows
    // are clamped to the end.
    const int wanted = row < 0 ? (currentRow() < 0 ? count : currentRow()) : qMin(row, count);
    // The anchor keeps the insert position on the same record if leaving the current row removes
    // rows above it, e.g. inserting at 3 while row 1 is removed by a post puts the new row at 2.
    const QPersistentModelIndex anchor = wanted < count ? QPersistentModelIndex(m_model->index(wanted, 0))
                                                        : QPersistentModelIndex();
    if (!leaveRow())
        return false;
    closeEditorQuietly();
    const int at = anchor.isValid() ? anchor.row() : qMin(wanted, rowCount());
    ++m_quiet;
    // The new row counts as pending at once, so leaving it posts it even when nothing was typed.
    m_model->insertEmptyRow(at, RowState::Inserted);
    --m_quiet;
    m_pending = m_model->index(at, 0);
    moveQuietly(at, currentColumn());
    enterRow(at, m_current.isValid() ? m_current.row() : -1);
    return true;
}

bool DataGrid::appendRow()
{
    return insertRow(rowCount());
}

bool DataGrid::deleteRow(int row)
{
    if (row < 0)
        row = currentRow();
    if (row < 0 || row >= rowCount())
        return false;
    bool allow = true;
    emit beforeDelete(row, allow);
    if (!allow)
        return false;
    // The current column is kept so the row that takes the deleted row's place keeps the cursor in
    // the same column.
    const bool wasCurrent = row == currentRow();
    const int column = currentColumn();
    if (wasCurrent)
        closeEditorQuietly();
    // A deleted row must not be posted later.
    if (pendingRow() == row)
        m_pending = QPersistentModelIndex();
    ++m_quiet;
    m_model->removeRowAt(row);
    --m_quiet;
    if (!wasCurrent || m_moving > 0)
        return true; // removed by a post inside a move: the move decides where to go
    m_current = QPersistentModelIndex();
    // The row that slides up takes the cursor, or the new last row when the deleted row was last,
    // e.g. deleting row 4 of 5 rows makes row 3 current.
    const int next = qMin(row, rowCount() - 1);
    if (next >= 0) {
        moveQuietly(next, column);
        // The deleted row's number is passed as the old row to rowChange.
        enterRow(next, row);
    }
    return true;
}

bool DataGrid::post()
{
    // Committing first lets a typed value reach the model, where cellEdited marks the row pending.
    commitEditor();
    if (!m_pending.isValid())
        return true;
    const int row = m_pending.row();
    bool allow = true;
    emit beforePost(row, allow);
    // After a veto the row stays pending and callers keep the cursor where it is.
    if (!allow)
        return false;
    // Pending is cleared before afterPost, so a handler there sees the row as already posted.
    m_pending = QPersistentModelIndex();
    emit afterPost(row);
    return true;
}

// ---------------------------------------------------------------- editing

void DataGrid::commitEditor()
{
    // Acts only while an editor is open; a leftover editor pointer outside editing state is
    // ignored.
    if (QWidget *editor = m_delegate->editor(); editor && state() == QAbstractItemView::EditingState)
        commitData(editor);
}

void DataGrid::closeEditorQuietly()
{
    if (QWidget *editor = m_delegate->editor(); editor && state() == QAbstractItemView::EditingState)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::openEditorIfWanted()
{
    // With AlwaysShowEditor and Editing, the current editable cell opens its editor by itself;
    // action cells and cells already being edited are skipped.
    if (!hasOption(AlwaysShowEditor) || !hasOption(Editing) || !isVisible())
        return;
    const QModelIndex i = currentIndex();
    if (!i.isValid() || !(m_model->flags(i) & Qt::ItemIsEditable) || isActionColumn(i.column())
        || state() == QAbstractItemView::EditingState)
        return;
    edit(i);
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    openEditorIfWanted();
}

void DataGrid::showRefusal(const QString &message)
{
    emit inputRefused(message);
    const QRect r = visualRect(currentIndex());
    // The tip appears under the current cell, or at the viewport's top-left when there is no
    // current cell.
    QToolTip::showText(viewport()->mapToGlobal(r.isValid() ? r.bottomLeft() : QPoint()), message, this);
}

void DataGrid::moveToNextCell()
{
    const int row = currentRow();
    if (row < 0) {
        first();
        return;
    }
    // Without Editing, Enter moves down one row.
    if (!hasOption(Editing)) {
        next();
        return;
    }
    QVector<int> order;
    // Cells are visited in display order; with SkipReadOnly, read-only and action columns are
    // passed over.
    for (int c : visibleColumnsInDisplayOrder())
        if (!hasOption(SkipReadOnly) || (!m_model->column(c).readOnly && !isActionColumn(c)))
            order.append(c);
    if (order.isEmpty())
        return;
    const int pos = int(order.indexOf(currentColumn()));
    // At the last cell the cursor wraps to the next row's first cell. On the last row, Inserting
    // appends a row, unless the current row is itself an empty new row. A current column outside
    // the order also goes to the next row.
    if (pos >= 0 && pos + 1 < order.size())
        setCurrentCell(row, order.at(pos + 1));
    else if (row + 1 < rowCount())
        setCurrentCell(row + 1, order.first());
    else if (hasOption(Inserting) && !(rowState(row) == RowState::Inserted && isRowEmpty(row)))
        appendRow();
}

bool DataGrid::appendOnDown() const
{
    if (!hasOption(Inserting))
        return false;
    const int row = currentRow();
    // An empty grid with Inserting always takes a first row on Down.
    if (rowCount() == 0)
        return true;
    // No second blank row under a new row that is still empty.
    return row == rowCount() - 1 && !(rowState(row) == RowState::Inserted && isRowEmpty(row));
}

void DataGrid::askDelete()
{
    if (currentRow() < 0)
        return;
    // With ConfirmDelete, nothing is deleted unless the user answers yes.
    if (hasOption(ConfirmDelete) && !AskYesNo(m_deleteQuestion))
        return;
    deleteRow();
}

bool DataGrid::handleKey(QKeyEvent *event)
{
    bool handled = false;
    emit keyDown(event, handled);
    if (handled)
        return true;
    // The keypad flag is ignored, so keypad Enter and Insert count as plain keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (hasOption(EnterMovesNext)) {
            moveToNextCell();
            return true;
        }
        break;
    case Qt::Key_Insert:
        if (hasOption(Inserting) && mods == Qt::NoModifier) {
            insertRow();
            return true;
        }
        break;
    case Qt::Key_Delete:
        // Row deletion needs exactly Ctrl+Delete.
        if (hasOption(Deleting) && mods == Qt::ControlModifier) {
            askDelete();
            return true;
        }
        break;
    case Qt::Key_Down:
        if (mods == Qt::NoModifier && appendOnDown()) {
            appendRow();
            return true;
        }
        break;
    case Qt::Key_Space:
        // Space on an action cell acts as a click on it.
        if (mods == Qt::NoModifier && currentRow() >= 0 && isActionColumn(currentColumn())) {
            emit cellClick(currentRow(), currentColumn());
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    // Keys the grid acted on do not reach the base class, which would move the cursor again.
    if (handleKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::keyReleaseEvent(QKeyEvent *event)
{
    emit keyUp(event);
    QTableView::keyReleaseEvent(event);
}

// ---------------------------------------------------------------- sorting

void DataGrid::onTitleClicked(int logical)
{
    // A click on a group caption restores the old mark, because the header has already flipped it.
    if (m_header->pressedOnGroup()) {
        // A group caption is no title: no sorting, no title click.
        horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    if (hasOption(SortOnTitleClick)) {
        // A second click on the ascending column sorts descending; any other click sorts
        // ascending.
        const Qt::SortOrder order = m_sortColumn == logical && m_sortOrder == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        // A vetoed post refuses the sort, and the mark goes back to the current order.
        if (!sortBy(logical, order))
            horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    } else {
        // The header flips its mark by itself; without sorting there is none.
        horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    }
    // titleClick is emitted whether or not sorting is on.
    emit titleClick(logical);
}

bool DataGrid::sortBy(int column, Qt::SortOrder order)
{
    // The pending row is posted first, so an unposted row is not carried away by the sort; a veto
    // cancels the sort.
    if (column < 0 || column >= m_model->columnCount() || !post())
        return false;
    closeEditorQuietly();
    ++m_quiet;
    m_model->sort(column, order);
    --m_quiet;
    m_sortColumn = column;
    m_sortOrder = order;
    horizontalHeader()->setSortIndicator(column, order);
    // The current cell is scrolled back into view after rows were reordered.
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    return true;
}

void DataGrid::clearSortMarks()
{
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

// ---------------------------------------------------------------- footer and look

void DataGrid::setFooterVisible(bool visible)
{
    m_footerVisible = visible;
    updateGeometries();
    m_footer->update();
}

void DataGrid::setFooterHeight(int height)
{
    m_footerHeight = height;
    updateGeometries();
}

QRect DataGrid::footerCellRect(int column) const
{
    if (!m_footerVisible || column < 0 || column >= m_model->columnCount() || isColumnHidden(column))
        return {};
    // The column's left edge in grid coordinates. The rectangle returned keeps the column's full
    // width; painting clips any part outside the viewport.
    const int x = viewport()->x() + horizontalHeader()->sectionViewportPosition(column);
    const int left = qMax(x, viewport()->x());
    const int right = qMin(x + columnWidth(column), viewport()->geometry().right() + 1);
    if (right <= left)
        return {};
    return QRect(x, m_footer->y(), columnWidth(column), m_footerHeight);
}

void DataGrid::updateGeometries()
{
    // The base class lays out headers and scroll bars first; this also runs while m_footer is
    // still null.
    QTableView::updateGeometries();
    if (!m_footer)
        return;
    m_footer->setVisible(m_footerVisible);
    if (!m_footerVisible)
        return;
    const QRect vp = viewport()->geometry();
    const int left = verticalHeader()->isVisible() ? verticalHeader()->geometry().left() : vp.left();
    // The footer spans the viewport's bottom strip and starts under the row indicator when that is
    // shown.
    m_footer->setGeometry(left, vp.bottom() + 1 - m_footerHeight, vp.right() + 1 - left, m_footerHeight);
    m_footer->raise();
    // The footer covers the bottom of the viewport: let the last rows scroll above it.
    QScrollBar *bar = verticalScrollBar();
    // E.g. a 300-pixel viewport with a 24-pixel footer shows 276 pixels of rows; with 500 pixels
    // of rows the scroll maximum becomes 224.
    const int shown = qMax(0, vp.height() - m_footerHeight);
    const int max = qMax(0, verticalHeader()->length() - shown);
    if (bar->maximum() != max)
        bar->setRange(0, max);
    bar->setPageStep(qMax(1, shown));
}

void DataGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!m_footerVisible || !index.isValid())
        return;
    const QRect r = visualRect(index);
    const int limit = viewport()->height() - m_footerHeight;
    // A row partly under the footer is scrolled up just enough, e.g. limit 276 and row bottom 290
    // scrolls 15 more pixels. Rows taller than the visible area are left alone.
    if (r.bottom() >= limit && r.height() < limit)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.bottom() - limit + 1);
}

void DataGrid::setColors(const GridColors &colors)
{
    m_colors = colors;
    QPalette p = palette();
    if (colors.cell.isValid())
        p.setColor(QPalette::Base, colors.cell);
    // Selection colours are set for the inactive group too, so the selection looks the same when
    // the grid lacks focus.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        if (colors.selected.isValid())
            p.setColor(g, QPalette::Highlight, colors.selected);
        if (colors.selectedText.isValid())
            p.setColor(g, QPalette::HighlightedText, colors.selectedText);
    }
    setPalette(p);
    if (colors.title.isValid() || colors.titleText.isValid()) {
        const QString bg = colors.title.isValid() ? colors.title.name() : palette().color(QPalette::Button).name();
        const QString fg = colors.titleText.isValid() ? colors.titleText.name()
                                                      : palette().color(QPalette::ButtonText).name();
        // The header takes its colours through a style sheet; its borders use the title colour
        // darkened, or grey without one.
        horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; color: %2; border: none;"
                           " border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 2px; }")
                .arg(bg, fg, colors.title.isValid() ? colors.title.darker(130).name() : QStringLiteral("#808080")));
    }
    m_footer->update();
    viewport()->update();
}

void DataGrid::setRowHeight(int height)
{
    // The minimum section size is lowered when needed, so heights below it are possible; the
    // default size is also the base height wrapped rows grow from.
    verticalHeader()->setMinimumSectionSize(qMin(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
}

void DataGrid::setTitleHeight(int height)
{
    m_header->setLineHeight(height);
    updateGeometries();
}

void DataGrid::setIndicatorWidth(int width)
{
    // Width 0 or less hides the row indicator.
    verticalHeader()->setVisible(width > 0);
    if (width > 0)
        verticalHeader()->setFixedWidth(width);
}

CellStyle DataGrid::cellStyle(int row, int column) const
{
    CellStyle s;
    const DataGridColumn &c = m_model->column(column);
    s.background = c.background;
    s.foreground = c.foreground;
    // The styler runs after the column colours and may override any of them per cell.
    if (m_styler)
        m_styler(row, column, s);
    return s;
}

// ---------------------------------------------------------------- action cells

bool DataGrid::isActionColumn(int column) const
{
    return column >= 0 && column < m_model->columnCount()
           && m_model->column(column).action != DataGridColumn::Action::None;
}

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Action cells are clicked, never edited.
    if (index.isValid() && isActionColumn(index.column()))
        return false;
    return QTableView::edit(index, trigger, event);
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    // Only a left press on an action cell is remembered; that drives the sunken button look.
    m_pressedAction = event->button() == Qt::LeftButton && at.isValid() && isActionColumn(at.column())
                          ? QPersistentModelIndex(at)
                          : QPersistentModelIndex();
    QTableView::mousePressEvent(event);
    if (m_pressedAction.isValid())
        viewport()->update(visualRect(m_pressedAction));
}

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPersistentModelIndex pressed = m_pressedAction;
    m_pressedAction = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    if (!pressed.isValid())
        return;
    viewport()->update(visualRect(pressed));
    // Released elsewhere cancels; a vetoed move onto the row cancels too.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) == QModelIndex(pressed)
        && currentRow() == pressed.row())
        emit cellClick(pressed.row(), pressed.column());
}

void DataGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    const bool hand = at.isValid() && isActionColumn(at.column());
    // The cursor is set or unset only when the hand state changes, not on every move.
    if (hand != (viewport()->cursor().shape() == Qt::PointingHandCursor)) {
        if (hand)
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
    }
}

// ---------------------------------------------------------------- wrapped rows

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    scheduleRowFit();
}

void DataGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    scheduleRowFit();
}

void DataGrid::scheduleRowFit(bool remeasureAll)
{
    // Without wrapping only rows grown before need going back to the row height.
    if (!hasOption(WordWrap) && !(remeasureAll && m_rowsGrown))
        return;
    // Requests until the queued call runs are merged into one call; a single full-remeasure
    // request makes the whole call a full one.
    m_refitAll = m_refitAll || remeasureAll;
    if (m_fitPending)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(this, &DataGrid::fitShownRows, Qt::QueuedConnection);
}

void DataGrid::fitShownRows()
{
    m_fitPending = false;
    QHeaderView *rows = verticalHeader();
    const int base = rows->defaultSectionSize();
    // A full refit first brings every grown row back to the base height, since widths or texts may
    // have changed.
    if (m_refitAll && m_rowsGrown) {
        for (int r = 0; r < rows->count(); ++r)
            if (rows->sectionSize(r) != base)
                rows->resizeSection(r, base);
        m_rowsGrown = false;
    }
    m_refitAll = false;
    if (!hasOption(WordWrap) || !isVisible() || rowCount() == 0)
        return;
    const QModelIndex current = currentIndex();
    const QRect shown = viewport()->rect();
    const bool currentInView = current.isValid() && shown.contains(visualRect(current));
    // Growing a row pushes the rows below it down: measure until the bottom is reached.
    bool resized = false;
    // Only rows in view are measured; the loop condition is re-read after each resize, because a
    // grown row pushes later rows down.
    for (int r = qMax(0, rowAt(0)); r < rowCount() && rowViewportPosition(r) < shown.height(); ++r) {
        const int h = qMax(base, wrappedHeight(r));
        if (rows->sectionSize(r) != h) {
            rows->resizeSection(r, h);
            resized = true;
        }
        m_rowsGrown = m_rowsGrown || h != base;
    }
    if (!resized)
        return;
    // The scroll range is updated now, so scrollTo can reach rows that are now lower.
    updateGeometries(); // the scroll range now, not at the next layout, so scrollTo reaches the row
    // A current cell that was fully visible is scrolled back into view if growth pushed it out.
    if (currentInView && !shown.contains(visualRect(current)))
        scrollTo(current);
}

// The row's height is the tallest delegate size hint over shown, non-action columns, measured at
// each column's width with wrapping on; it has no height limit.
int DataGrid::wrappedHeight(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::WrapText;
    int h = 0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (isColumnHidden(c) || isActionColumn(c))
            continue;
        const QModelIndex i = m_model->index(row, c);
        option.rect = QRect(0, 0, columnWidth(c), QWIDGETSIZE_MAX);
        h = qMax(h, itemDelegateForIndex(i)->sizeHint(option, i).height());
    }
    // Some air above and below the text, and the grid line.
    return h + 4 + (showGrid() ? 1 : 0);
}
