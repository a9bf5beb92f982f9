#pragma once
#include "ECS000.h"

// The instructor assignments of a day (ECS110).
class TfrmECS110 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS110(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
};
