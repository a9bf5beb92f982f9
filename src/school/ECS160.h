#pragma once
#include "ECS000.h"

class QLabel;

// Lesson days of a partner group (ECS160): trainees and instructors by
// discipline and part of the day under grouped titles, with their sums.
class TfrmECS160 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS160(QWidget *parent = nullptr);
    bool bbtSearchClick() override;
    void bbtEventNoClick();

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void eventNoExit();

    QLineEdit *m_edtEventNo = nullptr;
    QLabel *m_wlbEventNo = nullptr;
};
