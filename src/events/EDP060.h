#pragma once
#include "EZP010.h"

// Print template of the judging report (EDS060): one line per participant with
// three examiner blocks under their own headings, then the total and average;
// the element headings are broken over three lines to fit; A4 landscape.
class TfrmEDP060 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmEDP060(QWidget *parent = nullptr);
};
