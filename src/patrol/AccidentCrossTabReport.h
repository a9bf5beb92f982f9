#pragma once
#include "EZP000.h"

struct AccidentCrossTabLayout;

// Print template of the accident cross-tabulations (EEP030 ... EEP090): the
// row label, the column buckets and the total in a ruled table, and the
// footer's column totals in the summary (qrlSum1 on). Landscape when the
// columns would not fit a portrait page.
class TfrmAccidentCrossTabReport : public TfrmEZP000
{
    Q_OBJECT
public:
    explicit TfrmAccidentCrossTabReport(const AccidentCrossTabLayout &layout, QWidget *parent = nullptr);

    // The footer's fields in order into qrlSum1, qrlSum2, ...
    void setSums(const QStringList &values);
};
