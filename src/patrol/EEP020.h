#pragma once
#include "EZP010.h"

// Print template of the accident lists (EES020, EES120): A4 landscape, one line
// per injured person, "건수:" under the rows. The period list prints the
// accident date first, since accident numbers restart every day.
class TfrmEEP020 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmEEP020(bool withDate = false, QWidget *parent = nullptr);
};
