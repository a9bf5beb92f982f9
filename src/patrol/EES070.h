#pragma once
#include "AccidentCrossTab.h"

// Accidents per hour of the day and sex of the injured.
class TfrmEES070 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES070(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
