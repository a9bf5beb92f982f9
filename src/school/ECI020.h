#pragma once
#include "ECI000.h"

class CodeCombo;
class MaskEdit;
class QLabel;
class QLineEdit;

// Ski school lesson records (ECI020): the trainees of one booking, each row
// completed with personal data, lesson codes, the test before the lessons, the
// instructor's evaluation and the next lesson's content. Rows come from the
// booking; they are neither added nor removed here, except that a booking
// without trainees offers one blank row.
class TfrmECI020 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI020(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;
    void bbtReceiptNoClick();

protected:
    void seasonPicked() override;

private:
    void receiptExit();

    QLineEdit *m_edtReceiptNo = nullptr;
    QLabel *m_wlbReceiptName = nullptr;
    QLabel *m_wlbReceiptEnterDate = nullptr;
    QLineEdit *m_edtTrainerName = nullptr;
    CodeCombo *m_cboSex = nullptr;
    CodeCombo *m_cboLectureItem = nullptr;
    CodeCombo *m_cboLectureRec = nullptr;
};
