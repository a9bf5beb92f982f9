#pragma once
#include "ECI000.h"

class QLineEdit;

// Private lessons (ECI060): lessons given on the slopes on one day by outside
// instructors, with the licence number, the lesson codes and the amount charged;
// the server numbers them within the day.
class TfrmECI060 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI060(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;

private:
    QLineEdit *m_edtLecturerName = nullptr;
};
