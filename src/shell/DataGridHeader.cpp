/*
 * Paints a horizontal header whose column titles can sit under stacked group captions taken from
 * each column's groups list, one extra header line per group level. refresh counts the levels over
 * the shown columns in display order and sets the height from them. paintSection draws each
 * caption level as one box over the run of shown columns that TitleGroups::span reports for it,
 * then the column's own title below. A press records whether it hit a caption rather than a title.
 */
#include "DataGridHeader.h"
#include "DataGridModel.h"
#include "TitleGroups.h"
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

DataGridHeader::DataGridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Moving a section changes which neighbours a caption spans, so the whole header repaints.
    connect(this, &QHeaderView::sectionMoved, this, [this] { viewport()->update(); });
    connect(this, &QHeaderView::sectionResized, this, [this] {
        // A caption spans several sections: repaint all of it, not just the resized part.
        if (m_lines > 1)
            viewport()->update();
    });
}

const DataGridModel *DataGridHeader::gridModel() const
{
    return qobject_cast<const DataGridModel *>(model());
}

void DataGridHeader::setLineHeight(int height)
{
    // Negative heights become 0, which lineHeight reads as falling back to the platform's header
    // height.
    m_lineHeight = qMax(0, height);
    refresh();
}

int DataGridHeader::lineHeight() const
{
    return m_lineHeight > 0 ? m_lineHeight : QHeaderView::sizeHint().height();
}

// Hidden sections and indexes the model lacks are skipped; when logicals is given, it gets the
// logical index at the same position as each path.
QVector<QStringList> DataGridHeader::shownPaths(QVector<int> *logicals) const
{
    QVector<QStringList> paths;
    const DataGridModel *m = gridModel();
    if (!m)
        return paths;
    for (int v = 0; v < count(); ++v) {
        const int logical = logicalIndex(v);
        if (logical < 0 || logical >= m->columnCount() || isSectionHidden(logical))
            continue;
        paths.append(m->column(logical).groups);
        if (logicals)
            logicals->append(logical);
    }
    return paths;
}

void DataGridHeader::refresh()
{
    // One line per level from TitleGroups::depth plus one for titles; with a 20 px line height and
    // depth 2 the header is pinned to 60 px.
    m_lines = TitleGroups::depth(shownPaths(nullptr)) + 1;
    if (m_lineHeight > 0)
        setFixedHeight(m_lineHeight * m_lines);
    else
        updateGeometry();
    viewport()->update();
}

QSize DataGridHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(lineHeight() * m_lines);
    return s;
}

// Integer division spreads the rounding: height 50 over 3 lines gives tops 0, 16, 33, then 50.
int DataGridHeader::lineTop(int line) const
{
    // The last line takes what rounding leaves, so the title reaches the bottom.
    return line >= m_lines ? height() : height() * line / m_lines;
}

// The caption box runs from the left edge of the first section in the span to the right edge of
// the last, one line tall; a negative first from span gives an empty rect.
QRect DataGridHeader::groupRect(int logical, int level) const
{
    QVector<int> logicals;
    const QVector<QStringList> paths = shownPaths(&logicals);
    const auto [first, last] = TitleGroups::span(paths, int(logicals.indexOf(logical)), level);
    if (first < 0)
        return {};
    const int left = sectionViewportPosition(logicals.at(first));
    const int right = sectionViewportPosition(logicals.at(last)) + sectionSize(logicals.at(last));
    return QRect(left, lineTop(level), right - left, lineTop(level + 1) - lineTop(level));
}

QRect DataGridHeader::titleRect(int logical) const
{
    const DataGridModel *m = gridModel();
    if (!m || logical < 0 || logical >= m->columnCount() || isSectionHidden(logical))
        return {};
    // The title starts below the column's own levels, capped at the last line, so a column with
    // fewer groups gets a taller title reaching the bottom.
    const int top = lineTop(qMin(int(m->column(logical).groups.size()), m_lines - 1));
    return QRect(sectionViewportPosition(logical), top, sectionSize(logical), height() - top);
}

void DataGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const DataGridModel *m = gridModel();
    // With a single line or no grid model, stock painting is enough.
    if (m_lines <= 1 || !m || logicalIndex >= m->columnCount()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const QStringList &groups = m->column(logicalIndex).groups;
    const int levels = qMin(int(groups.size()), m_lines - 1);
    for (int level = 0; level < levels; ++level) {
        const QRect span = groupRect(logicalIndex, level);
        if (span.isEmpty())
            continue;
        // Every section paints its own slice of the caption, so a partial repaint
        // or a scrolled header still shows the caption whole.
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        // The span is offset by the painted rect's top so it lines up with the section being
        // drawn.
        opt.rect = span.translated(0, rect.top());
        opt.section = logicalIndex;
        opt.text = groups.at(level);
        opt.textAlignment = Qt::AlignCenter;
        opt.sortIndicator = QStyleOptionHeader::None;
        opt.position = QStyleOptionHeader::Middle;
        opt.selectedPosition = QStyleOptionHeader::NotAdjacent;
        opt.state |= QStyle::State_Raised;
        if (isEnabled())
            opt.state |= QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        painter->restore();
    }
    // The stock title is drawn in what remains below this column's caption levels.
    const int top = lineTop(levels);
    QHeaderView::paintSection(painter, QRect(rect.left(), rect.top() + top, rect.width(), rect.height() - top),
                              logicalIndex);
}

void DataGridHeader::mousePressEvent(QMouseEvent *event)
{
    const int logical = logicalIndexAt(event->position().toPoint());
    const QRect title = titleRect(logical);
    // Only a press above the column's title cell in a multi-line header counts as on a caption;
    // the base class still handles the press afterwards.
    m_pressedOnGroup = m_lines > 1 && logical >= 0 && !title.isEmpty() && event->position().y() < title.top();
    QHeaderView::mousePressEvent(event);
}
