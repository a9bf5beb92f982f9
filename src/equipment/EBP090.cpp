/*
 * Print layout of the rentals-by-date summary: rental date, equipment kind and the right-aligned
 * RENT_COUNT that periodRentals returns per date and kind, closed by a sum summary.
 */
#include "EBP090.h"
#include "PrintLayout.h"

TfrmEBP090::TfrmEBP090(QWidget *parent) : TfrmEZP000(parent)
{
    setObjectName(QStringLiteral("frmEBP090"));
    setTitle(QStringLiteral("기간별 장비대여 현황"));
    PrintLayout::layoutColumns(*this, {
        {QStringLiteral("RENT_DATE"), QStringLiteral("대여일자"), 150},
        {QStringLiteral("EQUIP_GUBUN_NAME"), QStringLiteral("장비구분"), 150},
        {QStringLiteral("RENT_COUNT"), QStringLiteral("대여현황"), 100, Qt::AlignRight},
    });
    PrintLayout::addSumSummary(*this);
}
