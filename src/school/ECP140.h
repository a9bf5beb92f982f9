#pragma once
#include "EZP010.h"

// Print template of the private lessons (ECS140); A4 landscape.
class TfrmECP140 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP140(QWidget *parent = nullptr);
};
