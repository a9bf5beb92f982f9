#pragma once
#include "EZS010.h"

class QLineEdit;

// Judging of a season and examination day (EDS060): each examiner's scores and
// total, the total of all three and its average, one line per participant.
class TfrmEDS060 : public TfrmEZS010
{
    Q_OBJECT
public:
    explicit TfrmEDS060(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    QLineEdit *m_edtRecvNoFrom = nullptr;
    QLineEdit *m_edtRecvNoTo = nullptr;
};
