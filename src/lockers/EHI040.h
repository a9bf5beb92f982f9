#pragma once
#include "ZZI090.h"

class QLineEdit;

// Penalties of cancelled season locker sales (EHI040): only the penalty payment
// date and the refund date are edited here.
class TfrmEHI040 : public TfrmZZI090
{
    Q_OBJECT
public:
    explicit TfrmEHI040(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool bbtSaveClick() override;
    bool SaveAll() override;

private:
    QLineEdit *m_edtSeasonYear = nullptr;
};
