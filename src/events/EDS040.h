#pragma once
#include "EZS010.h"

// Competitions of a day (EDS040), listed and printed three lines each.
class TfrmEDS040 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEDS040(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
};
