#pragma once
#include "AccidentCrossTab.h"

// Accidents per injury state and weekday.
class TfrmEES040 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES040(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
