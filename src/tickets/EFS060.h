#pragma once
#include "EFS000.h"

class QCheckBox;
class QRadioButton;

// Sales of a business place in one of three finished reports (EFS060): in
// detail by customer class and ticket kind (optionally without VAT), by ticket
// kind, or by customer class; shown in the screen's own viewer.
class TfrmEFS060 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS060(QWidget *parent = nullptr);
    bool bbtSearchClick() override;

    // The design and the values the search opens.
    QString reportFile() const;
    QStringList reportValues() const;

private:
    void kindChanged();

    QRadioButton *m_rbtDetail = nullptr;
    QRadioButton *m_rbtTicket = nullptr;
    QRadioButton *m_rbtCustomer = nullptr;
    QCheckBox *m_chkVat = nullptr;
};
