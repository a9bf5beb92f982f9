/*
 * Turns the Column descriptions of a code-built template into the shell's report columns and adds
 * the summary band's rule and labels. layoutColumns maps each Column to a ReportColumn and hands
 * the whole list, with one shared style of print face and kLine line height, to
 * LayoutReportColumns. addCountSummary and addSumSummary each draw a rule across the content width
 * and place their labels below it. setSum later fills the qrlSum label that addSumSummary created.
 */
#include "PrintLayout.h"
#include "ReportColumns.h"
#include "ZZP010.h"

namespace PrintLayout {

namespace {
// Line height shared by the column layout and the summary labels, so a summary label is as tall as
// a detail line.
constexpr qreal kLine = 18;
const QString kFace = QStringLiteral("굴림");
} // namespace

// Converts the field view to a QString and decodes the title as UTF-8, leaving the sub-title empty
// so the column has one header level.
Column onLine(QAnyStringView field, const char *title, qreal width, int line, Qt::Alignment alignment)
{
    return Column(field.toString(), QString::fromUtf8(title), width, alignment, QString(), line);
}

void layoutColumns(TfrmZZP010 &report, const QList<Column> &columns)
{
    QList<ReportColumn> out;
    for (const Column &c : columns) {
        ReportColumn r;
        r.field = c.field;
        r.width = c.width;
        r.alignment = c.alignment;
        r.line = c.line;
        // A sub-title puts the title above it as a caption shared with its neighbours.
        r.title = c.subTitle.isEmpty() ? c.title : c.subTitle;
        // Only a sub-titled column gets a group, which is its title; a plain column has no group
        // level.
        if (!c.subTitle.isEmpty())
            r.groups = QStringList{c.title};
        out << r;
    }
    ReportColumnStyle style;
    style.face = kFace;
    style.lineHeight = kLine;
    style.ruleUnderGroups = false;
    LayoutReportColumns(report, out, style);
}

void addCountSummary(TfrmZZP010 &report)
{
    const qreal page = report.qrpReport().contentWidth();
    ReportBand &summary = report.qrbSummary();
    summary.addLine(QStringLiteral("qrsSummaryLine"), QPointF(0, 2), QPointF(page, 2));
    // The label sits in the last 200 units of the page, 4 below the rule at y 2; its text starts
    // empty and is computed at print time from the context's record count.
    summary.addLabel(QStringLiteral("qrlCount"), QRectF(page - 200, 4, 200, kLine), QString(), ReportFont(kFace, 12, true),
                     Qt::AlignRight | Qt::AlignVCenter)
        .compute = [](const ReportContext &c) { return QStringLiteral("건수: ") + QString::number(c.recordCount); };
}

void addSumSummary(TfrmZZP010 &report)
{
    const qreal page = report.qrpReport().contentWidth();
    ReportBand &summary = report.qrbSummary();
    const QFont font = ReportFont(kFace, 12, true);
    summary.addLine(QStringLiteral("qrsSummaryLine"), QPointF(0, 2), QPointF(page, 2));
    summary.addLabel(QStringLiteral("qrlSumLabel"), QRectF(0, 4, 120, kLine), QStringLiteral("합계"), font, Qt::AlignCenter);
    // The total starts as "0" and ends 4 units short of the right edge; setSum replaces this text
    // by looking up the element's name.
    summary.addLabel(QStringLiteral("qrlSum"), QRectF(page - 160, 4, 156, kLine), QStringLiteral("0"), font,
                     Qt::AlignRight | Qt::AlignVCenter);
}

void setSum(TfrmZZP010 &report, const QString &total)
{
    // The label is looked up by name, so the call does nothing on a report that never had
    // addSumSummary applied.
    if (ReportElement *sum = report.item(QStringLiteral("qrlSum")))
        sum->text = total;
}

} // namespace PrintLayout
