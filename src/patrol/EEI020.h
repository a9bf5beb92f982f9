#pragma once
#include "EEI000.h"

// Patrol accident entry (EEI020, also opened for EEI010): the accidents of one
// date, numbered by the server within the date.
class TfrmEEI020 : public TfrmEEI000
{
    Q_OBJECT
public:
    explicit TfrmEEI020(QWidget *parent = nullptr);
};
