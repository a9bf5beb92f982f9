#pragma once
#include "EZP000.h"

// Print template of the weather reports (A4 portrait, "기상정보 현황"): the
// time of each observation (EAS020) or the day (EAS030) and the seven measures;
// the summary carries the averages the screen hands over.
class TfrmEAP020 : public TfrmEZP000
{
    Q_OBJECT
public:
    explicit TfrmEAP020(const QString &firstField = QStringLiteral("OBSE_TIME"),
                        const QString &firstTitle = QStringLiteral("관측시간"), QWidget *parent = nullptr);

    // Column titles of the measures, as on the screens.
    static QStringList measureTitles();
    // The summary labels qrlAvgTemperature ... qrlAvgSnowfall, in measure order.
    static QStringList averageLabels();
    void setAverages(const QStringList &values);
};
