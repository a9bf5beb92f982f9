#pragma once
#include "EZI010.h"

class CodeCombo;
class NumEdit;
class QLabel;
class QLineEdit;

// Ski competitions of one day (EDI010): organiser, scale, slope and its fee,
// problems met. New competitions are numbered within the day by the server.
class TfrmEDI010 : public TfrmEZI010
{
    Q_OBJECT
public:
    explicit TfrmEDI010(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;

private:
    QLabel *m_wlbSqqNo = nullptr;
    QLineEdit *m_edtGameName = nullptr;
    CodeCombo *m_cboSlope = nullptr;
    NumEdit *m_wneSlopeAmt = nullptr;
};
