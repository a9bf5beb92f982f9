#pragma once
#include <QPoint>
#include <QWidget>
#include <memory>

// A picture drawn from one of the patrol's own vector drawings (a resource of
// lines "kind attributes | points | text": rect, poly, line, ellipse, text). Its
// size is the drawing's.
class VectorPicture : public QWidget
{
    Q_OBJECT
public:
    VectorPicture(const QString &resource, QWidget *parent = nullptr);
    ~VectorPicture() override;
    QSize sizeHint() const override;
    // Number of drawing steps read (0: the resource was missing or unreadable).
    int stepCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Drawing;
    std::unique_ptr<Drawing> m_drawing;
};

// A marker on a picture. A left-button press starts a drag; while dragging it
// follows the mouse by the distance from the press point, kept inside its
// parent; any button released ends the drag. Only a drag emits dragged().
class DragMarker : public QWidget
{
    Q_OBJECT
public:
    explicit DragMarker(QWidget *parent = nullptr);
    // Places the marker by its top-left corner, inside the parent.
    void place(const QPoint &topLeft);

signals:
    void dragged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressAt;
};
