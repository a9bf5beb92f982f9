/*
 * Paints a drawing described in a small text file, and provides a draggable marker. VectorPicture
 * parses the file once, in its constructor, into Drawing steps and a fixed size, then paints the
 * steps in file order on every paint event. DragMarker is a 16 by 16 circle with a cross that
 * follows the left-button drag inside its parent and emits dragged().
 */
#include "PatrolPictures.h"
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

struct VectorPicture::Drawing
{
    struct Step
    {
        QString kind;
        QColor fill, stroke;
        qreal width = 1;
        bool dash = false;
        int fontSize = 10;
        QPolygonF points;
        QString text;
    };
    // This size is used when the file has no valid size line or cannot be opened.
    QSize size{100, 100};
    QList<Step> steps;
};

namespace {

// Reads 'x,y' pairs separated by spaces, so '0,0 10,5' gives two points. A pair without exactly
// one comma is skipped, and unreadable numbers become 0.
QPolygonF parsePoints(const QString &text)
{
    QPolygonF out;
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2)
            out << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return out;
}

} // namespace

VectorPicture::VectorPicture(const QString &resource, QWidget *parent) : QWidget(parent), m_drawing(std::make_unique<Drawing>())
{
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            // A line has the form 'kind key=value ... | points | text'; blank lines and lines
            // starting with # are skipped.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // A size line needs both numbers; otherwise the current size stays.
            if (line.startsWith(QLatin1String("size "))) {
                const QStringList wh = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (wh.size() == 2)
                    m_drawing->size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
                continue;
            }
            // Missing parts read as empty, so a step may have no points or no text.
            const QStringList parts = line.split(QLatin1Char('|'));
            const QStringList head = parts.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (head.isEmpty())
                continue;
            Drawing::Step step;
            step.kind = head.first();
            for (const QString &attr : head.mid(1)) {
                // The key ends at the first '=' and the value is everything after it, so
                // 'fill=red' sets the fill. An unknown key is ignored.
                const QString key = attr.section(QLatin1Char('='), 0, 0);
                const QString value = attr.section(QLatin1Char('='), 1);
                if (key == QLatin1String("fill"))
                    step.fill = QColor(value);
                else if (key == QLatin1String("stroke") || key == QLatin1String("color"))
                    step.stroke = QColor(value);
                else if (key == QLatin1String("w"))
                    step.width = value.toDouble();
                else if (key == QLatin1String("dash"))
                    step.dash = value == QLatin1String("1");
                else if (key == QLatin1String("size"))
                    step.fontSize = value.toInt();
            }
            step.points = parsePoints(parts.value(1));
            step.text = parts.value(2).trimmed();
            m_drawing->steps << step;
        }
    }
    setFixedSize(m_drawing->size);
}

// Defined here, where Drawing is complete, so that the unique_ptr can delete it.
VectorPicture::~VectorPicture() = default;

QSize VectorPicture::sizeHint() const
{
    return m_drawing->size;
}

int VectorPicture::stepCount() const
{
    return int(m_drawing->steps.size());
}

void VectorPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Drawing::Step &s : m_drawing->steps) {
        // A step without a stroke gets a transparent pen, so only its fill shows.
        QPen pen(s.stroke.isValid() ? s.stroke : QColor(Qt::transparent), s.width);
        pen.setStyle(s.dash ? Qt::DashLine : Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        // rect fills the box between two corners with the fill colour only, and ellipse takes its
        // second point as a size. poly closes its outline, line stays open, and text draws at its
        // first point. Other kinds, and rect or ellipse steps without exactly two points, draw
        // nothing.
        if (s.kind == QLatin1String("rect") && s.points.size() == 2) {
            p.fillRect(QRectF(s.points.at(0), s.points.at(1)), s.fill);
        } else if (s.kind == QLatin1String("poly")) {
            p.drawPolygon(s.points);
        } else if (s.kind == QLatin1String("line")) {
            p.drawPolyline(s.points);
        } else if (s.kind == QLatin1String("ellipse") && s.points.size() == 2) {
            p.drawEllipse(QRectF(s.points.at(0), QSizeF(s.points.at(1).x(), s.points.at(1).y())));
        } else if (s.kind == QLatin1String("text") && !s.points.isEmpty()) {
            QFont f = font();
            f.setPixelSize(s.fontSize);
            f.setBold(true);
            p.setFont(f);
            p.drawText(s.points.first(), s.text);
        }
    }
}

DragMarker::DragMarker(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    setCursor(Qt::SizeAllCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Clamps the marker into the parent, so in a parent 200 wide x stays within 0 to 184. qMax keeps
// the range valid when the parent is smaller than the marker.
void DragMarker::place(const QPoint &topLeft)
{
    QPoint at = topLeft;
    if (QWidget *p = parentWidget()) {
        at.setX(qBound(0, at.x(), qMax(0, p->width() - width())));
        at.setY(qBound(0, at.y(), qMax(0, p->height() - height())));
    }
    move(at);
}

void DragMarker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.setBrush(QColor(255, 60, 40, 120));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

// Only the left button starts a drag, and it remembers the grab point inside the marker.
void DragMarker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressAt = event->position().toPoint();
    }
}

void DragMarker::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Keeps the grab point under the cursor. dragged() is emitted even when clamping leaves the
    // marker where it was.
    place(pos() + event->position().toPoint() - m_pressAt);
    emit dragged();
}

void DragMarker::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
