#pragma once
#include "EZP010.h"

// Print template of the badge-test applicants (EDS050): five lines per
// applicant (the application, skiing experience, home, office, e-mail); A4 landscape.
class TfrmEDP050 : public TfrmEZP010
{
    Q_OBJECT
public:
    explicit TfrmEDP050(QWidget *parent = nullptr);
};
