#pragma once
#include "AccidentCrossTab.h"

// Accidents per hour of the day and weekday.
class TfrmEES030 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES030(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
