#pragma once
#include "EAS000.h"

// Every observation of one measuring point on one day, the latest first, with
// the day's averages (the snowfall is the day's total); printable.
class TfrmEAS020 : public TfrmEAS000
{
    Q_OBJECT
public:
    explicit TfrmEAS020(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    static const QString Statement;
    static const QString FooterStatement;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
};
