#pragma once
#include "EZP010.h"

// Print template of the competition list (EDS040): three lines per competition; A4 landscape.
class TfrmEDP040 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmEDP040(QWidget *parent = nullptr);
};
