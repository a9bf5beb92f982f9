/*
 * Lays out a tabular report's column header and detail bands from a list of columns. Columns are
 * grouped by the detail line they belong to, and each line is handled in turn. Within a line,
 * column widths are scaled to fill the page, and each group caption is drawn once over the columns
 * that TitleGroups::span says share it. Titles take the header height the captions leave, and each
 * column gets one field in the detail band. Header rows stack downward line by line, and the
 * detail band gets one step per line.
 */
#include "ReportColumns.h"
#include "ReportBand.h"
#include "TitleGroups.h"
#include "ZZP010.h"

void LayoutReportColumns(ReportBand &header, ReportBand &detail, qreal pageWidth, const QList<ReportColumn> &columns,
                         const ReportColumnStyle &style)
{
    const QFont titleFont = ReportFont(style.face, style.fontSize, true);
    const QFont cellFont = ReportFont(style.face, style.fontSize);
    const qreal step = style.lineHeight;

    int lines = 0;
    for (const ReportColumn &c : columns)
        lines = qMax(lines, c.line + 1);
    // Header rows start just below the top rule, which is drawn at y 1.
    qreal top = 2;
    for (int line = 0; line < lines; ++line) {
        QList<ReportColumn> cols;
        QVector<QStringList> paths;
        QVector<qreal> lefts;
        qreal sum = 0;
        for (const ReportColumn &c : columns) {
            if (c.line != line)
                continue;
            cols << c;
            // Free room never shares a caption.
            paths << (c.field.isEmpty() ? QStringList() : c.groups);
            sum += c.width;
        }
        const int depth = TitleGroups::depth(paths);
        // A header row is one step tall per caption level plus one step for the title. For
        // example, depth 2 with step 18 gives a row 54 high.
        const qreal rowHeight = (depth + 1) * step;
        qreal x = 0;
        for (const ReportColumn &c : cols) {
            lefts << x;
            // Widths are relative to their line's sum. For example, a page 600 wide with widths 1
            // and 2 gives lefts 0, 200 and 600. If a line's widths sum to zero, every column in it
            // starts at x 0 with no width.
            x += sum > 0 ? pageWidth * c.width / sum : 0;
        }
        // The extra entry is the right edge of the last column, so lefts.at(i + 1) exists for
        // every column.
        lefts << x;
        for (int i = 0; i < cols.size(); ++i) {
            const ReportColumn &c = cols.at(i);
            if (c.field.isEmpty())
                continue;
            const QString id = c.field + QStringLiteral("_%1").arg(line);
            const qreal left = lefts.at(i);
            const qreal w = lefts.at(i + 1) - left;
            const int levels = int(paths.at(i).size());
            for (int level = 0; level < levels; ++level) {
                // The caption's rectangle runs from this column's left edge to the right edge of
                // column last.
                const auto [first, last] = TitleGroups::span(paths, i, level);
                if (first != i)
                    continue; // the caption once, from the first column it spans
                const QRectF r(left, top + level * step, lefts.at(last + 1) - left, step);
                header.addLabel(QStringLiteral("qrlGroup%1_").arg(level) + id, r, c.groups.at(level), titleFont,
                                Qt::AlignCenter);
                if (style.ruleUnderGroups)
                    header.addLine(QStringLiteral("qrsGroup%1_").arg(level) + id, QPointF(r.left() + 2, r.bottom()),
                                   QPointF(r.right() - 2, r.bottom()), 0.5);
            }
            // The title takes whatever height the captions leave. For example, a column with one
            // caption in a row of depth 2 and step 18 gets a title 36 high.
            header.addLabel(QStringLiteral("qrlTitle_") + id, QRectF(left, top + levels * step, w, rowHeight - levels * step),
                            c.title, titleFont, Qt::AlignCenter);
            // Detail fields are one step tall at y line * step, so each record line stacks under
            // the one before. They are inset 4 on the left and 6 on the right.
            detail.addField(QStringLiteral("qrd") + id, QRectF(left + 4, line * step, w - 10, step), c.field, cellFont,
                            c.alignment | Qt::AlignVCenter);
        }
        top += rowHeight;
    }
    header.addLine(QStringLiteral("qrsHeaderTop"), QPointF(0, 1), QPointF(pageWidth, 1));
    header.addLine(QStringLiteral("qrsHeaderBottom"), QPointF(0, top + 1), QPointF(pageWidth, top + 1));
    // The header band ends 3 below its bottom rule.
    header.setHeight(top + 4);
    // When there are two or more detail lines, the detail band gets 4 extra at the bottom.
    detail.setHeight(lines * step + (lines > 1 ? 4 : 0));
}

void LayoutReportColumns(TfrmZZP010 &report, const QList<ReportColumn> &columns, const ReportColumnStyle &style)
{
    LayoutReportColumns(report.qrbColumnHeader(), report.qrbDetail(), report.qrpReport().contentWidth(), columns, style);
}
