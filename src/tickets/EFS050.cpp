#include "EFS050.h"
#include "DateEdit.h"
#include "FormHelpers.h"
#include "ReportViewer.h"
#include <QLabel>
#include <QPushButton>

TfrmEFS050::TfrmEFS050(QWidget *parent) : TfrmEFS000(parent)
{
    setObjectName(QStringLiteral("frmEFS050"));
    setWindowTitle(QStringLiteral("곤도라 발권 및 게이트 통과 현황"));
    addPeriodPickers(QStringLiteral("영업일자 :"));
    m_dtpTo->hide();
    if (auto *tilde = findChild<QLabel *>(QStringLiteral("lblTilde")))
        tilde->hide();
    addViewer();
}

QStringList TfrmEFS050::reportValues() const
{
    // The hidden TO picker stays at the day the screen was shown; a report up to
    // it would sum every day from the chosen one, so the day goes twice.
    return {fromDate(), fromDate()};
}

bool TfrmEFS050::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    ShowReport(viewer(), QStringLiteral("곤도라발권및Gate통과현황.mrd"), reportValues());
    return true;
}
