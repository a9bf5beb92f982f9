#pragma once
#include "ECS000.h"

// The staff lesson reservations of a day (ECS130).
class TfrmECS130 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS130(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
};
