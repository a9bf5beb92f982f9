#pragma once
#include "EZS010.h"

class CodeCombo;
class QLineEdit;

// Season lockers list (EHS030): the season's lockers with their sale, payment
// and key data, filtered by location, zone, type and sale.
class TfrmEHS030 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEHS030(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

private:
    QLineEdit *m_edtSeasonYear = nullptr;
    CodeCombo *m_wcbLocation = nullptr;
    CodeCombo *m_wcbAreaZone = nullptr;
    CodeCombo *m_wcbLockerType = nullptr;
    CodeCombo *m_wcbSaleYN = nullptr;
};
