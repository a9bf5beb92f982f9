#pragma once
#include "ECS000.h"

// Instructor attendance within a period (ECS120): each instructor's
// assignments by date, a yellow subtotal row after them and the total in the
// footer.
class TfrmECS120 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS120(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
};
