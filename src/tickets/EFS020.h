#pragma once
#include "EFS000.h"

// Ticket sales of a business place by customer class and adult/child (EFS020):
// per day one row per adult/child class, a day total and a grand total. No
// printout of its own.
class TfrmEFS020 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS020(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    static QString statement();
};
