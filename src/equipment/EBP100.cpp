/*
 * Print layout of the stored-items list that the EBS100 screen prints, on the TfrmEZP010 base,
 * ending in a count summary after the rows.
 */
#include "EBP100.h"
#include "PrintLayout.h"

TfrmEBP100::TfrmEBP100(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmEBP100"));
    setTitle(QStringLiteral("장비보관 현황"));
    // Only eight of storedItems' columns are printed; the guest, pole, date, address and contact
    // columns the screen shows stay off the page.
    PrintLayout::layoutColumns(*this, {
        {QStringLiteral("KEEP_NO"), QStringLiteral("보관번호"), 90},
        {QStringLiteral("KEEP_STAT_NAME"), QStringLiteral("보관상태"), 60},
        {QStringLiteral("KEEP_GUBUN_NAME"), QStringLiteral("보관구분"), 80},
        {QStringLiteral("EQUIP_GUBUN_NAME"), QStringLiteral("장비구분"), 80},
        {QStringLiteral("EQUIP_NAME_GUBUN_NAME"), QStringLiteral("장비명"), 80},
        {QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 90},
        {QStringLiteral("KEEP_NAME"), QStringLiteral("보관자명"), 80},
        {QStringLiteral("KEEP_BOX_NO"), QStringLiteral("보관함번호"), 80},
    });
    PrintLayout::addCountSummary(*this);
}
