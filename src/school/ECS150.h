#pragma once
#include "ECS000.h"
#include <QList>
#include <QPair>

// Lesson accidents of a day (ECS150): the accidents in the list, the victim,
// the offender and the rest of the current one in a read-only panel below it.
class TfrmECS150 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS150(QWidget *parent = nullptr);
    bool bbtSearchClick() override;
    bool bbtCancelClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    void showDetails();

    QList<QPair<QLineEdit *, QString>> m_details;
};
