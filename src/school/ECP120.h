#pragma once
#include "EZP000.h"

// Print template of the instructor attendance (ECS120); A4 portrait, the
// total under "합계".
class TfrmECP120 : public TfrmEZP000
{
    Q_OBJECT
public:
    explicit TfrmECP120(QWidget *parent = nullptr);
};
