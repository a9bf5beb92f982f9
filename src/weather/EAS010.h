#pragma once
#include "EZS010.h"

// Every measuring point side by side, hour by hour, for one day, with the
// day's extremes and averages in the footer. No printout.
class TfrmEAS010 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEAS010(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    static QString statement();
    static QString footerStatement();
};
