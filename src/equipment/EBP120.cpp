/*
 * Print layout of byStorageKind's rollup: storage kind name, equipment kind (소계 on subtotal rows)
 * and the right-aligned KEEP_COUNT, closed by a sum summary.
 */
#include "EBP120.h"
#include "PrintLayout.h"

TfrmEBP120::TfrmEBP120(QWidget *parent) : TfrmEZP000(parent)
{
    setObjectName(QStringLiteral("frmEBP120"));
    setTitle(QStringLiteral("보관 종류별 현황"));
    PrintLayout::layoutColumns(*this, {
        {QStringLiteral("KEEP_GUBUN_NAME"), QStringLiteral("보관구분"), 150},
        {QStringLiteral("EQUIP_GUBUN_NAME"), QStringLiteral("장비구분"), 150},
        {QStringLiteral("KEEP_COUNT"), QStringLiteral("보관현황"), 100, Qt::AlignRight},
    });
    PrintLayout::addSumSummary(*this);
}
