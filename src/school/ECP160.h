#pragma once
#include "EZP010.h"

// Print template of the partner-group lessons (ECS160): the count matrix under
// three levels of titles; A4 landscape.
class TfrmECP160 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP160(QWidget *parent = nullptr);
};
