#pragma once
#include "EES000.h"

// Accident reports (EES001): any of the fourteen reports of the list for the
// period. The viewer prints, so the screen's own print, preview and
// spreadsheet buttons are not offered.
class TfrmEES001 : public TfrmEES000
{
    Q_OBJECT
public:
    explicit TfrmEES001(QWidget *parent = nullptr);
};
