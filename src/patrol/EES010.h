#pragma once
#include "EEI000.h"

// Patrol accident record inquiry (EES010): every page of the records of one
// injured person, with the markers on the slope map and the body pictures.
class TfrmEES010 : public TfrmEEI000
{
    Q_OBJECT
public:
    explicit TfrmEES010(QWidget *parent = nullptr);
};
