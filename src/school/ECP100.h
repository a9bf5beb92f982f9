#pragma once
#include "EZP010.h"

// Print template of the ski school trainees (ECS100); A4 landscape.
class TfrmECP100 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP100(QWidget *parent = nullptr);
};
