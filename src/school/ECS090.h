#pragma once
#include "ECS000.h"

// Ski club trainees of a season within lecture numbers (ECS090).
class TfrmECS090 : public TfrmECS000
{
    Q_OBJECT
public:
    explicit TfrmECS090(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

protected:
    std::unique_ptr<TfrmZZP010> CreateReport() override;

private:
    QLineEdit *m_edtLectureNoFrom = nullptr;
    QLineEdit *m_edtLectureNoTo = nullptr;
};
