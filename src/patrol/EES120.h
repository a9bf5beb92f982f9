#pragma once
#include "EES020.h"

// Accidents of a period (EES120): the day list of EES020 between two dates.
class TfrmEES120 : public TfrmEES020
{
    Q_OBJECT
public:
    explicit TfrmEES120(QWidget *parent = nullptr);
};
