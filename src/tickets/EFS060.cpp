/*
 * Picks one of four report designs from a radio choice and a VAT box, then shows that report with
 * the period and place in the screen's own viewer. The kind buttons sit in one group, so only one
 * is checked at a time. kindChanged clears the VAT box and shows it only under the detail choice,
 * so reportFile and reportValues find it checked only when detail is chosen.
 */
#include "EFS060.h"
#include "FormHelpers.h"
#include "ReportViewer.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

TfrmEFS060::TfrmEFS060(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS060"));
    setWindowTitle(QStringLiteral("영업장별 판매 집계"));
    addPeriodPickers();
    addUpjang(0);
    m_rbtDetail = new QRadioButton(QStringLiteral("상세집계"));
    m_rbtDetail->setObjectName(QStringLiteral("rbtDetail"));
    m_rbtTicket = new QRadioButton(QStringLiteral("권종별집계"));
    m_rbtTicket->setObjectName(QStringLiteral("rbtTicket"));
    m_rbtCustomer = new QRadioButton(QStringLiteral("고객구분별집계"));
    m_rbtCustomer->setObjectName(QStringLiteral("rbtCustomer"));
    auto *kinds = new QButtonGroup(this);
    for (QRadioButton *b : {m_rbtDetail, m_rbtTicket, m_rbtCustomer})
        kinds->addButton(b);
    m_rbtDetail->setChecked(true);
    m_chkVat = new QCheckBox(QStringLiteral("부가세별도"));
    m_chkVat->setObjectName(QStringLiteral("chkVat"));
    addLabeled(1, QStringLiteral("lblKind"), QStringLiteral("집계구분 :"), {m_rbtDetail, m_rbtTicket, m_rbtCustomer, m_chkVat});
    // buttonToggled fires for the button turned off as well as for the one turned on; the on test
    // makes one change call kindChanged only once.
    connect(kinds, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            kindChanged();
    });
    addViewer();
    // Sets the VAT box's first state; it is visible, since detail starts checked.
    kindChanged();
}

void TfrmEFS060::kindChanged()
{
    // The VAT box belongs to the detailed report only; it starts cleared.
    m_chkVat->setChecked(false);
    m_chkVat->setVisible(m_rbtDetail->isChecked());
}

QString TfrmEFS060::reportFile() const
{
    if (m_rbtTicket->isChecked())
        return QStringLiteral("영업장별권종별판매집계.mrd");
    if (m_rbtCustomer->isChecked())
        return QStringLiteral("영업장별고객구분별판매집계.mrd");
    return m_chkVat->isChecked() ? QStringLiteral("영업장별고객구분별권종별판매집계(VAT별도).mrd")
                                 : QStringLiteral("영업장별고객구분별권종별판매집계.mrd");
}

QStringList TfrmEFS060::reportValues() const
{
    // Example: detail with the VAT box checked gives four values, the fourth being " VAT별도"; every
    // other choice gives three.
    QStringList values {fromDate(), toDate(), upjangCode()};
    // The remark belongs to the report without VAT only; the full-amount report
    // must not say " VAT별도".
    if (m_rbtDetail->isChecked() && m_chkVat->isChecked())
        values << QStringLiteral(" VAT별도");
    return values;
}

bool TfrmEFS060::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    ShowReport(viewer(), reportFile(), reportValues());
    return true;
}
