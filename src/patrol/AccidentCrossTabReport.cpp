#include "AccidentCrossTabReport.h"
#include "AccidentCrossTab.h"
#include "PrintLayout.h"
#include "ReportBand.h"
#include <QFontMetricsF>

namespace {
constexpr qreal kRow = 20;
} // namespace

TfrmAccidentCrossTabReport::TfrmAccidentCrossTabReport(const AccidentCrossTabLayout &layout, QWidget *parent)
    : TfrmEZP000(parent)
{
    setObjectName(QStringLiteral("frm") + layout.report);
    // Shares need room: only the two sex columns fit a portrait page.
    if (layout.columns.size() > 2)
        setOrientation(QPageLayout::Landscape);
    setTitle(layout.reportTitle);

    QList<PrintLayout::Column> columns{
        PrintLayout::Column(layout.rowNameField(), layout.reportRowTitle, 110, Qt::AlignCenter)};
    for (const AccidentCrossTabLayout::Column &c : layout.columns)
        columns << PrintLayout::Column(c.field, c.title, c.width, Qt::AlignRight);
    columns << PrintLayout::Column(layout.totalField, QStringLiteral("계( %)"), 120, Qt::AlignRight);
    PrintLayout::layoutColumns(*this, columns);

    // Cell edges: each field sits 4 pixels into its cell; the last cell ends at the page edge.
    const qreal page = qrpReport().contentWidth();
    QList<qreal> edges;
    QList<QRectF> cells;
    for (const PrintLayout::Column &c : columns) {
        const QRectF field = item(QStringLiteral("qrd") + c.field + QStringLiteral("_0"))->rect;
        edges << field.left() - 4;
    }
    edges << page;
    for (int i = 0; i + 1 < edges.size(); ++i)
        cells << QRectF(edges.at(i), 0, edges.at(i + 1) - edges.at(i), kRow);

    // A ruled table: the header's columns, every record framed, the totals framed.
    ReportBand &header = qrbColumnHeader();
    const qreal headerBottom = header.height() - 3;
    ReportBand &detail = qrbDetail();
    detail.setHeight(kRow);
    for (const auto &e : detail.elements())
        e->rect.setHeight(kRow);
    for (int i = 0; i < edges.size(); ++i) {
        const qreal x = qMin(edges.at(i), page - 0.5);
        header.addLine(QStringLiteral("qrsHeaderEdge%1").arg(i), QPointF(x, 1), QPointF(x, headerBottom));
        detail.addLine(QStringLiteral("qrsDetailEdge%1").arg(i), QPointF(x, 0), QPointF(x, kRow));
    }
    detail.addLine(QStringLiteral("qrsDetailBottom"), QPointF(0, kRow), QPointF(page, kRow));

    ReportBand &summary = qrbSummary();
    const QFont font = ReportFont(QStringLiteral("굴림"), 12, true);
    summary.addFrame(QStringLiteral("qrsSummaryFrame"), QRectF(0, 0, page - 0.5, kRow + 2));
    summary.addLabel(QStringLiteral("qrlSumCaption"), cells.at(0), QStringLiteral("계( %)"), font, Qt::AlignCenter);
    for (int i = 1; i < cells.size(); ++i) {
        const QRectF cell = cells.at(i);
        summary.addLine(QStringLiteral("qrsSummaryEdge%1").arg(i), QPointF(cell.left(), 0),
                        QPointF(cell.left(), kRow + 2));
        summary.addLabel(QStringLiteral("qrlSum%1").arg(i), cell.adjusted(2, 1, -4, 1), QString(), font,
                         Qt::AlignRight | Qt::AlignVCenter);
    }
    summary.setHeight(kRow + 6);
}

void TfrmAccidentCrossTabReport::setSums(const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        if (ReportElement *sum = item(QStringLiteral("qrlSum%1").arg(i + 1))) {
            sum->text = values.at(i);
            // A share wider than its cell would wrap out of the ruled row: the
            // narrow month columns get a smaller type instead.
            while (sum->font.pixelSize() > 8 && QFontMetricsF(sum->font).horizontalAdvance(sum->text) > sum->rect.width())
                sum->font.setPixelSize(sum->font.pixelSize() - 1);
        }
}
