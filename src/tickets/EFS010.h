#pragma once
#include "EFS000.h"

// Daily sales of the rental side (EFS010): rental sets of the two rental
// counters, clothing rental, ski repairs and storage, the children's room and
// coin lockers, per sales day with a total row. No printout.
class TfrmEFS010 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS010(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    static QString statement();
};
