#pragma once
#include <QHeaderView>

class DataGridModel;

// The grid's column titles, with the group captions of DataGridColumn::groups in
// lines above them: a caption spans the neighbouring shown columns that share
// it. Every line is one title height tall; without groups the header is the
// plain one. Clicks on a caption do not count as title clicks (no sorting by a
// group).
class DataGridHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit DataGridHeader(QWidget *parent = nullptr);

    // Height of one line of titles; 0 follows the style.
    void setLineHeight(int height);
    int lineHeight() const;
    // Lines of titles: the deepest group path of a shown column plus the titles.
    int lines() const { return m_lines; }
    // Where the caption of a column's group at `level` is drawn, in header
    // coordinates (empty when the column has no caption there or is hidden).
    QRect groupRect(int logical, int level) const;
    // Where the title itself is drawn (below the column's captions).
    QRect titleRect(int logical) const;
    // True when the last press landed on a group caption rather than a title.
    bool pressedOnGroup() const { return m_pressedOnGroup; }
    // Recounts the lines after columns, their groups or their visibility changed.
    void refresh();

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const DataGridModel *gridModel() const;
    // Group paths of the shown columns in display order, and their logical indexes.
    QVector<QStringList> shownPaths(QVector<int> *logicals) const;
    int lineTop(int line) const;

    int m_lineHeight = 0;
    int m_lines = 1;
    bool m_pressedOnGroup = false;
};
