#pragma once
#include "EDS000.h"
#include "EZS010.h"

class CodeCombo;
class MaskEdit;
class QLineEdit;
class QStackedWidget;

// Badge-test applicants of a season (EDS050), all of them or by receipt
// numbers, a part of the Korean name or application dates; the rest of the
// current applicant beside the list; five printed lines each.
class TfrmEDS050 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEDS050(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    EventReports::ApplicantFilter filter() const;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    // The condition of the chosen filter as printed ("" for all).
    QString filterCondition() const;

    CodeCombo *m_cboCondition = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_edtRecvNoFrom = nullptr;
    QLineEdit *m_edtRecvNoTo = nullptr;
    QLineEdit *m_edtEntryNameKor = nullptr;
    MaskEdit *m_wmeApplyDateFrom = nullptr;
    MaskEdit *m_wmeApplyDateTo = nullptr;
};
