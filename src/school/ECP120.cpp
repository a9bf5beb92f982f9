#include "ECP120.h"
#include "PrintLayout.h"

// Lays out the printed instructor attendance over a period. It uses the portrait base layout and
// closes with a sum summary instead of a record count.
TfrmECP120::TfrmECP120(QWidget *parent) : TfrmEZP000(parent)
{
    setObjectName(QStringLiteral("frmECP120"));
    setTitle(QStringLiteral("기간별 강사출역현황"));
    const auto col = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align);
    };
    // On a subtotal row DIS_LECTURER_EMP_NO is blank, 강습종목 shows 소계 and 강습접수 shows that
    // instructor's day count, which is why that last column is right-aligned.
    PrintLayout::layoutColumns(*this, {
        col("DIS_LECTURER_EMP_NO", "강사사번", 80, Qt::AlignCenter),
        col("LECTURER_NAME", "강사명", 70),
        col("TEAM_NAME", "조", 60),
        col("LECTURER_GUBUN_NAME", "강사구분", 70),
        col("AREA_GUBUN_NAME", "강습지역", 70),
        col("LECTURE_DETAIL_GUBUN_NAME", "강습세부", 80),
        col("LECTURE_ITEM_GUBUN_NAME", "강습종목", 70),
        col("LECTURE_REC_GUBUN_NAME", "강습접수", 70, Qt::AlignRight),
    });
    PrintLayout::addSumSummary(*this);
}
