#pragma once
#include "ECS000.h"

// The private lessons of a day (ECS140).
class TfrmECS140 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS140(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
};
