#pragma once
#include "AccidentCrossTab.h"

// Accidents per hour of the day and month of the season.
class TfrmEES050 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES050(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
