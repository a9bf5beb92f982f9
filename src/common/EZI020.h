#pragma once
#include "GridEntryForm.h"

// The sports layer's multi-row grid entry base: GridEntryForm with the sports
// layer's texts; its cancel also empties and disables every control of panMain
// (a screen's detail inputs included). See GridEntryForm for what a screen supplies.
class TfrmEZI020 : public GridEntryForm
{
    Q_OBJECT
public:
    explicit TfrmEZI020(QWidget *parent = nullptr);
};
