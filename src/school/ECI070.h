#pragma once
#include "ECI000.h"

class MaskEdit;
class QLineEdit;

// Lesson accidents (ECI070): accidents during lessons on one day - what, when
// and where, the instructor in charge, the injured person and the one who caused
// it, injuries, measures and witnesses; the server numbers them within the day.
class TfrmECI070 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI070(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;

private:
    // One person's group box: name, job, telephone, resident number, address.
    void addPerson(const QString &caption, const QString &prefix, const QString &addr2Name);

    QLineEdit *m_edtTrobName = nullptr;
    MaskEdit *m_edtTrobTime = nullptr;
    QLineEdit *m_edtTrobPlace = nullptr;
    QLineEdit *m_edtLecturerEmpNo = nullptr;
    QLineEdit *m_edtLecturerName = nullptr;
    QLineEdit *m_edtLossName = nullptr;
};
