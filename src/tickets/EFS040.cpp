/*
 * Offers two buttons, each opening a report window with the place and period chosen on the screen:
 * EFR040 for sales by menu and EFR041 for sales by POS. The search, print, preview and Excel
 * buttons are all hidden.
 */
#include "EFS040.h"
#include "EFR040.h"
#include "EFR041.h"
#include <QPushButton>

TfrmEFS040::TfrmEFS040(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS040"));
    setWindowTitle(QStringLiteral("메뉴별 POS별 매출 현황"));
    addPeriodPickers();
    addUpjang(0, QStringLiteral("5001"));
    m_bbtMenu = new QPushButton(QStringLiteral("메뉴별 매출조회"));
    m_bbtMenu->setObjectName(QStringLiteral("bbtMenu"));
    m_bbtPos = new QPushButton(QStringLiteral("POS별 매출조회"));
    m_bbtPos->setObjectName(QStringLiteral("bbtPos"));
    addLabeled(0, QStringLiteral("lblReports"), QString(), {m_bbtMenu, m_bbtPos});
    // The lambdas drop the bool that the click methods return.
    connect(m_bbtMenu, &QPushButton::clicked, this, [this] { bbtMenuClick(); });
    connect(m_bbtPos, &QPushButton::clicked, this, [this] { bbtPosClick(); });
    // Nothing to search here: the reports are the screen.
    m_bbtSearch->hide();
    m_bbtPrint->hide();
    m_bbtPreview->hide();
    m_bbtExcel->hide();
}

QStringList TfrmEFS040::reportValues() const
{
    // The place comes first here, unlike the FROM, TO, place order of EFS030.
    return {upjangCode(), fromDate(), toDate()};
}

bool TfrmEFS040::bbtMenuClick()
{
    return openReportWindow<TfrmEFR040>(m_bbtMenu, reportValues());
}

bool TfrmEFS040::bbtPosClick()
{
    return openReportWindow<TfrmEFR041>(m_bbtPos, reportValues());
}
