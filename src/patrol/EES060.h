#pragma once
#include "AccidentCrossTab.h"

// Accidents per injury state and month of the season.
class TfrmEES060 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES060(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
