#pragma once
#include "ZZI090.h"

class QLineEdit;
class QPushButton;

// Season locker blocks (EHI010): per location, zone and type the prices and a
// run of locker numbers, edited in the grid; "시즌락카번호 일괄생성" turns the
// current stored block into its lockers.
class TfrmEHI010 : public TfrmZZI090
{
    Q_OBJECT
public:
    explicit TfrmEHI010(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool bbtAddClick() override;
    bool SaveAll() override;
    void bbtBatchAddClick();

private:
    QLineEdit *m_edtSeasonYear = nullptr;
    QPushButton *m_bbtBatchAdd = nullptr;
};
