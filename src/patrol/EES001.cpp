/*
 * Names the report screen and hides whichever of the print, preview and spreadsheet buttons exist.
 */
#include "EES001.h"
#include <QPushButton>

TfrmEES001::TfrmEES001(QWidget *parent) : TfrmEES000(parent)
{
    setObjectName(QStringLiteral("frmEES001"));
    setWindowTitle(QStringLiteral("사고 보고서 조회"));
    for (QPushButton *b : {m_bbtPrint, m_bbtPreview, m_bbtExcel})
        if (b)
            b->hide();
}
