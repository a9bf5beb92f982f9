#pragma once
#include "EDI000.h"

class CodeCombo;
class MaskEdit;
class QLabel;
class QLineEdit;

// Badge-test applications of one season (EDI020): the participant, home and
// office contacts, the grade applied for and the fee. New applications get
// their receipt number from the server.
class TfrmEDI020 : public TfrmEDI000
{
    Q_OBJECT
public:
    explicit TfrmEDI020(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool CheckRow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zipCodeExit(MaskEdit *zip, QLineEdit *address);
    void pickZipCode(MaskEdit *zip, QLineEdit *address, QWidget *next);

    QLabel *m_wlbRecvNo = nullptr;
    MaskEdit *m_wmeApplyDate = nullptr;
    QLineEdit *m_edtEntryNameKor = nullptr;
    MaskEdit *m_wmeIdNo = nullptr;
    MaskEdit *m_wmeHomeZipCode = nullptr;
    QLineEdit *m_edtHomeAddr1 = nullptr;
    QLineEdit *m_wlbHomeAddr2 = nullptr;
    MaskEdit *m_wmeOfficeZipCode = nullptr;
    QLineEdit *m_edtOfficeAddr1 = nullptr;
    QLineEdit *m_edtOfficeAddr2 = nullptr;
    QLineEdit *m_edtMobileNo = nullptr;
    CodeCombo *m_cboApplyClass = nullptr;
};
