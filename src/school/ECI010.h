#pragma once
#include "ECI000.h"

class CodeCombo;
class MaskEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Ski club register (ECI010): one record per club trainee and season, numbered
// by the server (lecture number), with the trainee's personal data, the lesson
// kind, wishes, experience and the instructor in charge.
class TfrmECI010 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI010(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;
    void ShowRow() override;

    // The head's lecture number: Enter brings that trainee of the list up.
    bool lectureNoEnter();
    // "기록정보등록": on to the record part (racing experience, ability,
    // motive, remarks) of a trainee whose enrolment passes its checks.
    bool bbtRecordInfoClick();

protected:
    void seasonPicked() override;

private:
    QLineEdit *m_edtLectureNo = nullptr;
    QPushButton *m_bbtRecordInfo = nullptr;
    QLineEdit *m_edtPlayerExp = nullptr;
    QLabel *m_wlbLectureNo = nullptr;
    QLineEdit *m_edtTrainerName = nullptr;
    MaskEdit *m_wmeEnterDate = nullptr;
    CodeCombo *m_cboSex = nullptr;
    QLineEdit *m_edtAge = nullptr;
    MaskEdit *m_wmeIdNo = nullptr;
    QLineEdit *m_edtTel = nullptr;
};
