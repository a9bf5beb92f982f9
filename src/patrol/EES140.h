#pragma once
#include "AccidentCrossTab.h"

// Accidents per injury state and weekday, opened from a second menu entry.
class TfrmEES140 : public TfrmAccidentCrossTab
{
    Q_OBJECT
public:
    explicit TfrmEES140(QWidget *parent = nullptr);
};
