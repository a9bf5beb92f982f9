#pragma once
#include "EES000.h"

// Injured persons against the year before (EES004): of the list only the
// first report opens, at a fixed zoom of 90%.
class TfrmEES004 : public TfrmEES000
{
    Q_OBJECT
public:
    explicit TfrmEES004(QWidget *parent = nullptr);
    bool openReport(const QString &detail) override;
};
