#pragma once
#include "EFS000.h"

class QPushButton;

// Menu and POS sales reports of a business place (EFS040): no search of its
// own; each button opens its report in a new viewer window.
class TfrmEFS040 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS040(QWidget *parent = nullptr);
    bool bbtMenuClick();
    bool bbtPosClick();
    // Business place, FROM, TO.
    QStringList reportValues() const;

private:
    QPushButton *m_bbtMenu = nullptr;
    QPushButton *m_bbtPos = nullptr;
};
