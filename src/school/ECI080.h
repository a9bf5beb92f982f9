#pragma once
#include "ECI000.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// Partner-group lessons (ECI080): for one partner group, one record per lesson
// day with the trainees and instructors by discipline (ski, board, children) and
// part of the day (morning, afternoon, night, dawn). The day is the row's key.
class TfrmECI080 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI080(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;
    void bbtEventNoClick();

private:
    void eventNoExit();

    QLineEdit *m_edtEventNo = nullptr;
    QLabel *m_wlbEventNo = nullptr;
    MaskEdit *m_wmeLectureDate = nullptr;
};
