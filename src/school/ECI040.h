#pragma once
#include "ECI000.h"

class CodeCombo;

// Staff reservation slots (ECI040): for one day, the lessons staff may book and
// how many places each takes. Lesson, intake and detail kind are the row's key;
// a saved slot keeps its codes, only its capacity and remark change.
class TfrmECI040 : public TfrmECI000
{
    Q_OBJECT
public:
    explicit TfrmECI040(QWidget *parent = nullptr);

    bool bbtSearchClick() override;
    bool SaveData() override;
    bool CheckRow() override;

private:
    CodeCombo *m_cboLectureItem = nullptr;
};
