#pragma once
#include "ECS000.h"

class CodeCombo;
class MaskEdit;
class QStackedWidget;

// Ski school trainees of a season (ECS100): all of them, by receipt date or by
// receipt number, the chosen condition showing its own page of inputs.
class TfrmECS100 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS100(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    SchoolReports::TraineeFilter filter() const;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    // The third condition line: the chosen range, blank for all.
    QString filterCondition() const;

    CodeCombo *m_cboCondition = nullptr;
    QStackedWidget *m_pages = nullptr;
    MaskEdit *m_wmeEnterDateFrom = nullptr;
    MaskEdit *m_wmeEnterDateTo = nullptr;
    QLineEdit *m_edtReceiptNoFrom = nullptr;
    QLineEdit *m_edtReceiptNoTo = nullptr;
};
