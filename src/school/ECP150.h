#pragma once
#include "EZP010.h"

// Print template of the lesson accidents (ECS150): five lines per accident
// (the accident with its time, the victim, the offender, outline and injuries,
// measures and witnesses); A4 landscape.
class TfrmECP150 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmECP150(QWidget *parent = nullptr);
};
