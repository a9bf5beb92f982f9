/*
 * Sales summary screen whose search feeds the two picked sale dates to the report design named by
 * ReportFile and shows the result in a viewer placed first in the splitter, with the grid hidden.
 */
#include "EHS040.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "FormHelpers.h"
#include "ReportViewer.h"
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

const QString TfrmEHS040::ReportFile = QStringLiteral("시즌락카판매집계.mrd");

TfrmEHS040::TfrmEHS040(QWidget *parent) : TfrmEZS010(parent)
{
    setObjectName(QStringLiteral("frmEHS040"));
    setWindowTitle(QStringLiteral("시즌락카 판매집계"));
    const QString caption = QStringLiteral("판매일자 :");
    const auto label = [](const QString &name, const QString &text) {
        auto *l = new QLabel(text);
        l->setObjectName(name);
        return l;
    };
    m_dtpFromDate = todayPicker(QStringLiteral("dtpFromDate"), caption);
    m_dtpToDate = todayPicker(QStringLiteral("dtpToDate"), caption);
    addLabeled(0, QStringLiteral("lblSaleDate"), caption,
               {label(QStringLiteral("lblFrom"), QStringLiteral("FROM")), m_dtpFromDate,
                label(QStringLiteral("lblTo"), QStringLiteral("TO")), m_dtpToDate});

    // The viewer pages, prints and saves the report itself: the screen keeps
    // only its search.
    m_viewer = new ReportViewer;
    m_splSplitter->insertWidget(0, m_viewer);
    m_rgrGrid->hide();
    // Skips any of these four button pointers that is null.
    for (QWidget *w : {static_cast<QWidget *>(m_bbtPrint), static_cast<QWidget *>(m_bbtPreview),
                       static_cast<QWidget *>(m_bbtExcel), static_cast<QWidget *>(m_bbtCancel)})
        if (w)
            w->hide();
}

QStringList TfrmEHS040::reportValues() const
{
    // FROM comes first and TO second, and ShowReport receives them in this list order.
    return {m_dtpFromDate->date().toString(QStringLiteral("yyyyMMdd")),
            m_dtpToDate->date().toString(QStringLiteral("yyyyMMdd"))};
}

bool TfrmEHS040::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    // Returns true once the report is requested; nothing here checks what ShowReport did.
    ShowReport(m_viewer, ReportFile, reportValues());
    return true;
}
