#pragma once
#include "ECI000.h"

class QLineEdit;

// Instructor assignment (ECI030): for one day, which instructor teaches in which
// lesson area and detail kind, with the instructor's team and grade, the lesson
// and intake kinds and the trainees taken. Instructor, area and detail kind are
// the row's key.
class TfrmECI030 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI030(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;

    // The head's instructor: Enter goes to his first assignment of the day, or
    // starts a new one for him when he has none yet.
    bool headEmpNoEnter();

private:
    void pickInstructor();
    void instructorExit();
    // Team and grade names always from the personnel code table, as the list reads them.
    void showInstructor(const QString &empNo, const QString &name, const QString &team, const QString &grade);

    QLineEdit *m_edtHeadEmpNo = nullptr;
    QLineEdit *m_edtLecturerEmpNo = nullptr;
    QLineEdit *m_edtLecturerName = nullptr;
    QLineEdit *m_edtLecturerTeam = nullptr;
    QLineEdit *m_edtLecturerTeamName = nullptr;
    QLineEdit *m_edtLecturerGubun = nullptr;
    QLineEdit *m_edtLecturerGubunName = nullptr;
    QWidget *m_cboArea = nullptr;
    QWidget *m_cboLectureItem = nullptr;
};
