#pragma once
#include "EEI000.h"

// Patrol accidents by the injured person's name (EEI021): the entry screen's
// record, read only.
class TfrmEEI021 : public TfrmEEI000
{
    Q_OBJECT
public:
    explicit TfrmEEI021(QWidget *parent = nullptr);
};
