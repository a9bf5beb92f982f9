#pragma once
#include "ZZI090.h"
#include <QList>
#include <memory>

class CodeCombo;
class MaskEdit;
class NumEdit;
class QFrame;
class QLineEdit;
class QToolButton;
class StoredProc;

// Season locker sales (EHI020): the season's lockers in the grid, the current
// one in the side panel, where a sale is registered (customer, price, payment)
// and the key is managed; Save sends the changed lockers. A sale is cancelled or
// moved to another locker at once, through the server, which decides from the
// stored locker whether it may.
class TfrmEHI020 : public TfrmZZI090
{
    Q_OBJECT
public:
    explicit TfrmEHI020(QWidget *parent = nullptr);
    ~TfrmEHI020() override;

    bool bbtSearchClick() override;
    bool bbtSaveClick() override;
    bool bbtCancelClick() override;

    void sbtSaleRegistClick();
    void sbtLockerKeyClick();
    void bbtSaleCancelClick();
    void bbtLockerChangeClick();
    void bbtSaleCloseClick();

private:
    void showRow(int row);
    void disableInputs();
    void writeBack(QWidget *input);
    void setAndWriteBack(QWidget *input, const QString &text);
    void lookUpPrice();
    void emptySaleColumns(int row);
    QVariantHash rowKey(int row) const;
    bool runChangeCancel(const QString &status, const QString &target);
    StoredProc &prcSaleAmt();
    StoredProc &prcChangeCancel();

    QLineEdit *m_edtSeasonYear = nullptr;
    CodeCombo *m_wcbLocation = nullptr;
    CodeCombo *m_wcbAreaZone = nullptr;
    CodeCombo *m_wcbLockerType = nullptr;
    QLineEdit *m_wcbLockerNo = nullptr;
    QLineEdit *m_wcbMname = nullptr;
    CodeCombo *m_wcbSaleYN = nullptr;

    QFrame *m_panTleft = nullptr;
    QFrame *m_panAskBox = nullptr;
    QLineEdit *m_edtMId = nullptr;
    QLineEdit *m_edtMName = nullptr;
    MaskEdit *m_edtMIdno = nullptr;
    QLineEdit *m_edtMTophone = nullptr;
    NumEdit *m_edtUnitAmt = nullptr;
    MaskEdit *m_edtSaleDate = nullptr;
    NumEdit *m_edtSaleAmt = nullptr;
    CodeCombo *m_wcbPayCode = nullptr;
    NumEdit *m_edtIpgumAmt = nullptr;
    NumEdit *m_edtAssuranceAmt = nullptr;
    MaskEdit *m_edtReceiptDate = nullptr;
    MaskEdit *m_edtRestoreDate = nullptr;
    CodeCombo *m_wcbUseYN = nullptr;
    QLineEdit *m_edtPreLocker = nullptr;
    QLineEdit *m_edtLockerChange = nullptr;
    // Side-panel input -> grid column it edits.
    QList<QPair<QWidget *, int>> m_inputs;
    bool m_showing = false;
    std::unique_ptr<StoredProc> m_prcSaleAmt;
    std::unique_ptr<StoredProc> m_prcChangeCancel;
};
