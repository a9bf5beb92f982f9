/*
 * Limits the report screen to row 01 and fixes the viewer's zoom before the report opens.
 */
#include "EES004.h"
#include "ReportViewer.h"

TfrmEES004::TfrmEES004(QWidget *parent) : TfrmEES000(parent)
{
    setObjectName(QStringLiteral("frmEES004"));
    setWindowTitle(QStringLiteral("전년대비 부상자 현황"));
}

bool TfrmEES004::openReport(const QString &detail)
{
    // Any other row returns false without touching the viewer.
    if (detail != QLatin1String("01"))
        return false;
    viewer()->setAutoAdjust(0);
    viewer()->setZoomRatio(90);
    return TfrmEES000::openReport(detail);
}
