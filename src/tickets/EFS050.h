#pragma once
#include "EFS000.h"

// Gondola ticketing and gate passages of one business day (EFS050), shown in
// the screen's own report viewer.
class TfrmEFS050 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS050(QWidget *parent = nullptr);
    bool bbtSearchClick() override;
    // The chosen day twice: the report covers that one day.
    QStringList reportValues() const;
};
