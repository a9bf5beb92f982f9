#pragma once
#include "GridEntryForm.h"

// The framework's multi-row grid entry base: GridEntryForm with the framework's
// texts. Never opened as a program itself; screens derive from it (see
// GridEntryForm for what a screen supplies).
class TfrmZZI090 : public GridEntryForm
{
    Q_OBJECT
public:
    explicit TfrmZZI090(QWidget *parent = nullptr);
};
