/*
 * Lays out the printed staff reservations of one day: employee, the three lesson codes as names,
 * the reserved head count right-aligned and a wide remark, closed by a record count.
 */
#include "ECP130.h"
#include "PrintLayout.h"

TfrmECP130::TfrmECP130(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP130"));
    setTitle(QStringLiteral("직원예약 현황"));
    const auto col = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align);
    };
    PrintLayout::layoutColumns(*this, {
        col("EMP_NO", "사번", 80, Qt::AlignCenter),
        col("EMP_NAME", "사원명", 80),
        col("LECTURE_ITEM_NAME", "강습종목", 90),
        col("LECTURE_REC_NAME", "강습접수", 90),
        col("LECTURE_DETAIL_NAME", "강습세부", 90),
        col("YAEYAK_CNT", "강습인원", 70, Qt::AlignRight),
        col("REMARK", "비고", 300),
    });
    PrintLayout::addCountSummary(*this);
}
