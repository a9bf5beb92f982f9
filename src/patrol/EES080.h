#pragma once
#include "AccidentCrossTab.h"

// Accidents per injury state and sex of the injured.
class TfrmEES080 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES080(QWidget *parent = nullptr);

    static AccidentCrossTabLayout accidentLayout();
};
