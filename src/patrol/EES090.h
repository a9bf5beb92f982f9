#pragma once
#include "AccidentCrossTab.h"

// Accidents per hour of the day and age band of the injured.
class TfrmEES090 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES090(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
