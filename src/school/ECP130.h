#pragma once
#include "EZP010.h"

// Print template of the staff reservations (ECS130); A4 landscape.
class TfrmECP130 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP130(QWidget *parent = nullptr);
};
