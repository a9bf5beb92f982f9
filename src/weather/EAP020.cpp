/*
 * Lays out the weather printout: a first column chosen by the caller, then one right-aligned
 * column per measure. A summary band follows, with a line across the page, a 평균 label under the
 * first column and one empty label under each measure column. setAverages later writes the
 * averages into those labels by index.
 */
#include "EAP020.h"
#include "EAS000.h"
#include "PrintLayout.h"
#include "ReportBand.h"
#include "ReportDataSource.h"
#include "ZZC000.h"

TfrmEAP020::TfrmEAP020(const QString &firstField, const QString &firstTitle, QWidget *parent) : TfrmEZP000(parent)
{
    setObjectName(QStringLiteral("frmEAP020"));
    setTitle(QStringLiteral("기상정보 현황"));
    QList<PrintLayout::Column> columns{PrintLayout::Column(firstField, firstTitle, 100, Qt::AlignCenter)};
    const QStringList titles = measureTitles();
    // The titles pair with TfrmEAS000::measureFields() by index, so that list must hold at least
    // as many fields, in the same order.
    for (int i = 0; i < titles.size(); ++i)
        columns << PrintLayout::Column(TfrmEAS000::measureFields().at(i), titles.at(i), 80, Qt::AlignRight);
    PrintLayout::layoutColumns(*this, columns);
    // Days travel as yyyymmdd; the page shows them as the grid does.
    if (firstField == QLatin1String("OBSE_DATE"))
        if (ReportElement *day = item(QStringLiteral("qrdOBSE_DATE_0")))
            day->compute = [](const ReportContext &c) { return c.data ? ToDashedDate(c.data->text(QStringLiteral("OBSE_DATE"))) : QString(); };

    ReportBand &summary = qrbSummary();
    const qreal page = qrpReport().contentWidth();
    const QFont font = ReportFont(QStringLiteral("굴림"), 12, true);
    summary.addLine(QStringLiteral("qrsSummaryLine"), QPointF(0, 2), QPointF(page, 2));
    // The qrd<field>_0 item of each column must exist, since its rect is used to place the summary
    // labels directly under that column.
    const QRectF first = item(QStringLiteral("qrd") + firstField + QStringLiteral("_0"))->rect;
    summary.addLabel(QStringLiteral("qrlAverage"), QRectF(first.left(), 4, first.width(), 18), QStringLiteral("평균"), font,
                     Qt::AlignCenter);
    const QStringList labels = averageLabels();
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF under = item(QStringLiteral("qrd") + TfrmEAS000::measureFields().at(i) + QStringLiteral("_0"))->rect;
        summary.addLabel(labels.at(i), QRectF(under.left(), 4, under.width(), 18), QString(), font,
                         Qt::AlignRight | Qt::AlignVCenter);
    }
    summary.setHeight(26);
}

QStringList TfrmEAP020::measureTitles()
{
    return {QStringLiteral("온도"), QStringLiteral("습도"), QStringLiteral("풍속"), QStringLiteral("풍향"),
            QStringLiteral("일사량"), QStringLiteral("기압"), QStringLiteral("적설량")};
}

QStringList TfrmEAP020::averageLabels()
{
    return {QStringLiteral("qrlAvgTemperature"), QStringLiteral("qrlAvgHumidity"), QStringLiteral("qrlAvgWindVelocity"),
            QStringLiteral("qrlAvgWindDirection"), QStringLiteral("qrlAvgRadiation"), QStringLiteral("qrlAvgAtmospheric"),
            QStringLiteral("qrlAvgSnowfall")};
}

// Label i sits under measure i, since both lists share one order of seven. A missing value becomes
// an empty string through QStringList::value, so fewer values leave the last labels blank.
void TfrmEAP020::setAverages(const QStringList &values)
{
    const QStringList labels = averageLabels();
    for (int i = 0; i < labels.size(); ++i)
        item(labels.at(i))->text = values.value(i);
}
