/*
 * Keeps grid cells in a row-major main table, which fill takes from a RowSet or resetLayout sizes
 * at one slot per column, and a row-aligned side table for columns that need their own cells. Each
 * column's m_slot entry says which table and offset its cell uses, and cell/cellRef decode it.
 * m_states sets the row count, so every row operation must resize both tables, the states and the
 * tags together. Display text, sorting and edit checks all read through text() and displayText(),
 * so numbers filled from a RowSet are formatted and compared from their text form or value.
 */
#include "DataGridModel.h"
#include <QDate>
#include "Cp949.h"
#include "ByteLimit.h"
#include "RowSet.h"
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace {
// The first non-null cell of a column is tested here by detectNumericColumns; only these six
// integer and floating metatypes count, so numbers held as strings do not.
bool isNumericType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

DataGridModel::DataGridModel(QObject *parent) : QAbstractTableModel(parent)
{
}

// ---------------------------------------------------------------- columns

void DataGridModel::setColumns(const QVector<DataGridColumn> &columns)
{
    // m_columns must be assigned before resetLayout, which sizes the slot map from it. Clearing
    // m_states is what drops every row, because rowCount is the size of m_states.
    beginResetModel();
    m_columns = columns;
    m_numericData = QVector<bool>(columns.size(), false);
    resetLayout();
    m_states.clear();
    m_tags.clear();
    m_footer = QStringList(QVector<QString>(columns.size()));
    endResetModel();
    emit columnsChanged();
}

int DataGridModel::addColumn(const DataGridColumn &column)
{
    const int oldCount = int(m_columns.size());
    const int rows = rowCount();
    // A new column always gets a side-table slot, so the main table, which may be a RowSet's,
    // keeps its shape.
    beginInsertColumns({}, oldCount, oldCount);
    // The new column's cells go to the side table, so the main one stays as filled.
    if (rows > 0) {
        QVector<QVariant> extra;
        // Each row is rebuilt as its old side cells plus one null. Example: 2 rows, stride 1: [a0,
        // a1] becomes [a0, null, a1, null]. With no rows m_extra stays empty.
        extra.reserve(qsizetype(rows) * (m_extraStride + 1));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < m_extraStride; ++c)
                extra.append(m_extra.at(qsizetype(r) * m_extraStride + c));
            extra.append(QVariant());
        }
        m_extra = std::move(extra);
    }
    // The slot encodes the old stride as the new offset: old stride 1 gives slot -2, and -1-(-2) =
    // 1, the last cell of each widened row.
    m_slot.append(-1 - m_extraStride);
    ++m_extraStride;
    m_columns.append(column);
    m_numericData.append(false);
    m_footer.append(QString());
    endInsertColumns();
    emit columnsChanged();
    return oldCount;
}

void DataGridModel::setColumn(int index, const DataGridColumn &column)
{
    // index must be a valid column. Every row is reported changed because pick lists, masks or
    // colours change what the cells show although their values stay.
    m_columns[index] = column;
    emit headerDataChanged(Qt::Horizontal, index, index);
    if (rowCount() > 0)
        emit dataChanged(this->index(0, index), this->index(rowCount() - 1, index));
    emit columnsChanged();
}

int DataGridModel::columnOfField(const QString &fieldName) const
{
    // A linear scan where the first match wins, so the lowest column reading a field is returned
    // when several do.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DataGridModel::columnOfTitle(const QString &title) const
{
    // Unlike field names, titles must match exactly, case included.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).title == title)
            return i;
    return -1;
}

bool DataGridModel::isRightAligned(int column) const
{
    const DataGridColumn &c = m_columns.at(column);
    // An explicit horizontal alignment wins; only its AlignRight bit makes it right, so
    // AlignHCenter answers false.
    if (c.alignment & Qt::AlignHorizontal_Mask)
        return (c.alignment & Qt::AlignRight) != 0;
    // value() returns false for a column past the vector, such as one added before any fill.
    return c.kind == DataGridColumn::Kind::Number || m_numericData.value(column);
}

Qt::Alignment DataGridModel::columnAlignment(int column) const
{
    const DataGridColumn &c = m_columns.at(column);
    Qt::Alignment h = c.alignment & Qt::AlignHorizontal_Mask;
    if (!h)
        h = isRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}

// ---------------------------------------------------------------- rows and cells

void DataGridModel::clearRows()
{
    // Nothing to remove also avoids beginRemoveRows(0, -1). Columns, slots and strides stay, so
    // later inserts use the same layout.
    if (m_states.isEmpty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_cells.clear();
    m_extra.clear();
    m_states.clear();
    m_tags.clear();
    endRemoveRows();
}

void DataGridModel::insertEmptyRow(int row, RowState state)
{
    // An out-of-range position is pulled to the nearest end, so -5 inserts first and any value
    // above rowCount appends.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    // Both tables get one row of nulls at the same row offset so the main and side tables stay
    // row-aligned.
    m_cells.insert(qsizetype(row) * m_stride, m_stride, QVariant());
    m_extra.insert(qsizetype(row) * m_extraStride, m_extraStride, QVariant());
    m_states.insert(row, quint8(state));
    m_tags.insert(row, 0);
    endInsertRows();
}

void DataGridModel::removeRowAt(int row)
{
    // Out-of-range rows are ignored silently.
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_cells.remove(qsizetype(row) * m_stride, m_stride);
    m_extra.remove(qsizetype(row) * m_extraStride, m_extraStride);
    m_states.remove(row);
    m_tags.remove(row);
    endRemoveRows();
}

QVariant DataGridModel::value(int row, int column) const
{
    // Unlike cell, value checks both indexes and returns an invalid variant outside them.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return {};
    return cell(row, column);
}

const QVariant &DataGridModel::cell(int row, int column) const
{
    // A slot of 0 or more is an offset in a main row; slot s below 0 is offset -1-s in a side row,
    // so slot -1 is side offset 0 and slot -3 is side offset 2. No bounds are checked here.
    const int slot = m_slot.at(column);
    return slot >= 0 ? m_cells.at(qsizetype(row) * m_stride + slot)
                     : m_extra.at(qsizetype(row) * m_extraStride - 1 - slot);
}

QVariant &DataGridModel::cellRef(int row, int column)
{
    const int slot = m_slot.at(column);
    return slot >= 0 ? m_cells[qsizetype(row) * m_stride + slot] : m_extra[qsizetype(row) * m_extraStride - 1 - slot];
}

void DataGridModel::resetLayout()
{
    // Identity mapping, column k in main slot k with stride n and no side table; both tables are
    // emptied, so the caller must drop the rows as well.
    const int n = int(m_columns.size());
    m_slot.resize(n);
    std::iota(m_slot.begin(), m_slot.end(), 0);
    m_cells.clear();
    m_stride = n;
    m_extra.clear();
    m_extraStride = 0;
}

QString DataGridModel::text(int row, int column) const
{
    return RowSet::toText(value(row, column));
}

void DataGridModel::setValue(int row, int column, const QVariant &value)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return;
    cellRef(row, column) = value;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
    // A repeated value shown once depends on the row above.
    if (m_columns.at(column).suppressRepeats && row + 1 < rowCount())
        emit dataChanged(index(row + 1, column), index(row + 1, column));
}

bool DataGridModel::isRowEmpty(int row) const
{
    // A row counts as empty when every column's text form is empty, whatever non-null values it
    // holds.
    for (int c = 0; c < m_columns.size(); ++c)
        if (!text(row, c).isEmpty())
            return false;
    return true;
}

int DataGridModel::pickIndex(int row, int column) const
{
    // Exact text match against the stored values, not the shown items.
    const QString v = text(row, column);
    return int(m_columns.at(column).storedValues().indexOf(v));
}

void DataGridModel::setPickIndex(int row, int column, int index)
{
    const QStringList &values = m_columns.at(column).storedValues();
    setValue(row, column, index >= 0 && index < values.size() ? QVariant(values.at(index)) : QVariant());
}

QString DataGridModel::displayText(int row, int column) const
{
    const DataGridColumn &c = m_columns.at(column);
    const QString t = text(row, column);
    // Suppression compares the raw texts of this row and the one above, before any pick-list or
    // mask formatting.
    if (c.suppressRepeats && row > 0 && text(row - 1, column) == t)
        return {};
    if (c.isPickList()) {
        const int i = int(c.storedValues().indexOf(t));
        // An item is shown only when the list has one at that position; a value in pickValues
        // beyond the end of pickItems shows as itself. Pick-list columns never get mask or
        // thousands formatting.
        return i >= 0 && i < c.pickItems.size() ? c.pickItems.at(i) : t;
    }
    switch (c.kind) {
    case DataGridColumn::Kind::Mask:
        return applyMask(c.mask, t);
    case DataGridColumn::Kind::Number:
        return c.thousands ? groupThousands(t) : t;
    case DataGridColumn::Kind::Text:
        break;
    }
    return t;
}

void DataGridModel::setRowState(int row, RowState state)
{
    // No bounds check and no signal; views are not told of state changes.
    m_states[row] = quint8(state);
}

void DataGridModel::resetRowStates(RowState state)
{
    m_states.fill(quint8(state));
}

void DataGridModel::fill(const RowSet &rows, FillMode mode)
{
    beginResetModel();
    // Columns are created only for a model with none; otherwise existing definitions, widths and
    // footers are kept.
    const bool createColumns = m_columns.isEmpty();
    if (createColumns) {
        for (const QString &f : rows.fields()) {
            DataGridColumn c;
            c.title = f;
            c.fieldName = f;
            m_columns.append(c);
        }
        m_numericData = QVector<bool>(m_columns.size(), false);
        m_footer = QStringList(QVector<QString>(m_columns.size()));
    }
    const int nRows = rows.rowCount();
    const int nCols = int(m_columns.size());
    const int nFields = rows.fieldCount();

    // Each column reads its field in place; a column without one, or naming a
    // field another column already reads, gets a cell of its own in the side table.
    m_cells = rows.values();
    m_stride = nFields;
    m_slot = QVector<int>(nCols, 0);
    QVector<int> copyFrom; // per side-table slot: the field to copy, -1 none
    QVector<bool> taken(nFields, false);
    for (int c = 0; c < nCols; ++c) {
        // Positional takes field c for column c when it exists; ByFieldName looks the name up, and
        // an empty name reads no field.
        const int f = mode == FillMode::Positional ? (c < nFields ? c : -1)
                                                   : (m_columns.at(c).fieldName.isEmpty()
                                                          ? -1
                                                          : rows.fieldIndex(m_columns.at(c).fieldName));
        // The first column to claim a field reads it in place; a later column naming the same
        // field, or one without a field, gets a side slot. Example: fields {A,B}, columns A, A, C:
        // slots 0, -1 (copy of A), -2 (no field), side stride 2.
        if (f >= 0 && !taken.at(f)) {
            taken[f] = true;
            m_slot[c] = f;
        } else {
            m_slot[c] = -1 - int(copyFrom.size());
            copyFrom.append(f);
        }
    }
    m_extraStride = int(copyFrom.size());
    m_extra = QVector<QVariant>(qsizetype(nRows) * m_extraStride);
    for (int e = 0; e < m_extraStride; ++e) {
        const int f = copyFrom.at(e);
        // Side cells of columns without a field stay null.
        if (f < 0)
            continue;
        for (int r = 0; r < nRows; ++r)
            m_extra[qsizetype(r) * m_extraStride + e] = m_cells.at(qsizetype(r) * nFields + f);
    }
    m_states = QVector<quint8>(nRows, quint8(RowState::None));
    m_tags = QVector<int>(nRows, 0);
    // Numeric detection runs on the new cells whether or not columns were created.
    detectNumericColumns();
    endResetModel();
    if (createColumns)
        emit columnsChanged();
}

void DataGridModel::detectNumericColumns()
{
    const int nRows = rowCount();
    m_numericData = QVector<bool>(m_columns.size(), false);
    for (int c = 0; c < m_columns.size(); ++c) {
        // The first non-null cell decides alone: a column whose first value is an integer counts
        // as numeric even if later cells are strings, and a column of nulls counts as not numeric.
        for (int r = 0; r < nRows; ++r) {
            const QVariant &v = cell(r, c);
            if (v.isNull() || !v.isValid())
                continue;
            m_numericData[c] = isNumericType(v);
            break;
        }
    }
}

// ---------------------------------------------------------------- footer

void DataGridModel::setFooterText(int column, const QString &text)
{
    // No signal when the text is unchanged or the column is out of range.
    if (column < 0 || column >= m_footer.size() || m_footer.at(column) == text)
        return;
    m_footer[column] = text;
    emit footerChanged();
}

void DataGridModel::clearFooter()
{
    for (QString &t : m_footer)
        t.clear();
    emit footerChanged();
}

// ---------------------------------------------------------------- editing

QString DataGridModel::refusal(int column, const QString &text) const
{
    const DataGridColumn &c = m_columns.at(column);
    // The byte-width refusal is checked first, so its message wins over the others.
    if (QString why = ByteLimitRefusal(text, c.dataWidth); !why.isEmpty())
        return why;
    if (c.isPickList()) {
        // An empty text is allowed in a pick list; any other text must be a stored value, not a
        // shown item.
        if (!text.isEmpty() && !c.storedValues().contains(text))
            return QStringLiteral("목록에 있는 값만 고를 수 있습니다.");
    } else if (c.kind == DataGridColumn::Kind::Number) {
        // With decimals 2 the pattern is -?\d*(\.\d{0,2})?, accepting "", "-", "12." and "-3.45"
        // and refusing "1.234" and "1e3", as text is checked while typed.
        const QString pattern = c.decimals > 0 ? QStringLiteral("-?\\d*(\\.\\d{0,%1})?").arg(c.decimals)
                                               : QStringLiteral("-?\\d*");
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch())
            return QStringLiteral("숫자만 입력할 수 있습니다.");
    } else if (c.kind == DataGridColumn::Kind::Mask && c.mask == QLatin1String("9999-99-99") && !text.trimmed().isEmpty()
               && !QDate::fromString(QString(text).remove(QLatin1Char('-')), QStringLiteral("yyyyMMdd")).isValid()) {
        // Never stored as typed, never turned into another date.
        return c.title + QStringLiteral("을(를) 정확히 입력하십시오.");
    }
    return {};
}

bool DataGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only edit-role writes to cells flags() marks editable are taken; anything else returns false
    // with no signal.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString t = value.toString();
    const QString why = refusal(index.column(), t);
    if (!why.isEmpty()) {
        emit inputRefused(why);
        return false;
    }
    // Re-entering the same text reports success without touching the row state or emitting
    // cellEdited.
    if (text(index.row(), index.column()) == t)
        return true;
    setValue(index.row(), index.column(), t.isEmpty() ? QVariant() : QVariant(t));
    // Only None becomes Modified; Inserted rows keep their state.
    if (rowState(index.row()) == RowState::None)
        setRowState(index.row(), RowState::Modified);
    emit cellEdited(index.row(), index.column());
    return true;
}

// ---------------------------------------------------------------- sorting

void DataGridModel::sort(int column, Qt::SortOrder order)
{
    const int n = rowCount();
    if (column < 0 || column >= m_columns.size() || n < 2)
        return;
    // The numeric choice matches the default alignment rule but ignores an explicit alignment.
    const bool numeric = m_columns.at(column).kind == DataGridColumn::Kind::Number || m_numericData.value(column);
    QVector<int> perm(n);
    std::iota(perm.begin(), perm.end(), 0);
    if (numeric) {
        // Empty cells sort before every number.
        QVector<std::pair<bool, double>> keys(n);
        for (int r = 0; r < n; ++r) {
            bool ok = false;
            const double d = value(r, column).toDouble(&ok);
            // Keys compare validity first, so empty or unparsable cells (false) come before every
            // number ascending and after them descending. Example: "", 5, 2 ascending gives "", 2,
            // 5.
            keys[r] = {ok && !text(r, column).isEmpty(), d};
        }
        std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
        });
    } else {
        QVector<QString> keys(n);
        for (int r = 0; r < n; ++r)
            keys[r] = m_columns.at(column).isPickList() ? displayText(r, column) : text(r, column);
        std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
        });
    }

    // perm[r] is the old row that lands at new row r; newRowOf is its inverse. Example: perm
    // {2,0,1} gives newRowOf[2] = 0. All four per-row vectors are moved together so rows stay
    // whole.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<QVariant> cells(m_cells.size());
    QVector<QVariant> extra(m_extra.size());
    QVector<quint8> states(n);
    QVector<int> tags(n);
    QVector<int> newRowOf(n);
    for (int r = 0; r < n; ++r) {
        const int from = perm.at(r);
        newRowOf[from] = r;
        for (int c = 0; c < m_stride; ++c)
            cells[qsizetype(r) * m_stride + c] = m_cells.at(qsizetype(from) * m_stride + c);
        for (int c = 0; c < m_extraStride; ++c)
            extra[qsizetype(r) * m_extraStride + c] = m_extra.at(qsizetype(from) * m_extraStride + c);
        states[r] = m_states.at(from);
        tags[r] = m_tags.at(from);
    }
    m_cells = std::move(cells);
    m_extra = std::move(extra);
    m_states = std::move(states);
    m_tags = std::move(tags);
    // Persistent indexes such as the current cell and selection follow their rows to the new
    // positions.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after.append(index(newRowOf.at(i.row()), i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---------------------------------------------------------------- QAbstractItemModel

int DataGridModel::rowCount(const QModelIndex &parent) const
{
    // The state vector alone sets the row count.
    return parent.isValid() ? 0 : int(m_states.size());
}

int DataGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_columns.size())
        return {};
    const DataGridColumn &c = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(index.column()));
    case Qt::BackgroundRole:
        // An invalid colour returns an invalid variant, letting the view use its own palette.
        return c.background.isValid() ? QVariant(c.background) : QVariant();
    case Qt::ForegroundRole:
        return c.foreground.isValid() ? QVariant(c.foreground) : QVariant();
    default:
        return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section).title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editing needs all three: an editable model, a column that is not read-only, and a cell the
    // lock does not claim.
    if (m_editable && !m_columns.at(index.column()).readOnly && !isCellLocked(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------- texts

QString DataGridModel::applyMask(const QString &mask, const QString &value)
{
    if (mask.isEmpty() || value.isEmpty())
        return value;
    QString out;
    int vi = 0;
    // '9' takes the next value character without checking that it is a digit. A literal is written
    // and also consumed when the value has it, so values stored with dashes are not doubled. The
    // loop stops when the value runs out: "202401" in "9999-99-99" gives "2024-01" without the
    // trailing dash.
    for (int i = 0; i < mask.size() && vi < value.size(); ++i) {
        const QChar m = mask.at(i);
        if (m == QLatin1Char('9')) {
            out += value.at(vi++);
        } else {
            out += m;
            if (value.at(vi) == m) // a value stored with its literals
                ++vi;
        }
    }
    return out + value.mid(vi);
}

QString DataGridModel::groupThousands(const QString &number)
{
    // Only an optional minus, digits and an optional fraction match; "+5", " 5" and "1e3" come
    // back unchanged.
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d+)(\\.\\d*)?$"));
    const QRegularExpressionMatch m = re.match(number);
    if (!m.hasMatch())
        return number;
    const QString digits = m.captured(2);
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        // A comma goes before digit i when the digits left from i are a multiple of three: "1234"
        // puts one at i = 1, giving "1,234". The fraction is never grouped.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return m.captured(1) + grouped + m.captured(3);
}
