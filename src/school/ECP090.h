#pragma once
#include "EZP010.h"

// Print template of the ski club trainees (ECS090); A4 landscape.
class TfrmECP090 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP090(QWidget *parent = nullptr);
};
