#pragma once
#include "EZP010.h"

// Print template of the instructor assignments (ECS110); A4 landscape.
class TfrmECP110 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP110(QWidget *parent = nullptr);
};
