#pragma once
#include "EFS000.h"

class QComboBox;

// Sales lines of a business place with their customer classes (EFS070),
// filtered by class, ticket kind and discount rate; print and preview open the
// discount-rate report in a viewer window.
class TfrmEFS070 : public TfrmEFS000
{
    Q_OBJECT
public:
    explicit TfrmEFS070(QWidget *parent = nullptr);
    bool bbtSearchClick() override;
    bool bbtPrintClick() override;
    bool bbtPreviewClick() override;

    static QString statement();
    QStringList reportValues() const;
    // The rates sold in the period at the place, after a blank entry.
    void fillRates();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillTickets();

    QComboBox *m_cboMemGubun = nullptr;
    QComboBox *m_cboTicket = nullptr;
    QComboBox *m_cboDcRate = nullptr;
    bool m_filled = false;
};
