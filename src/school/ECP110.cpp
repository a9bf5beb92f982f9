/*
 * Lays out the printed instructor assignments of one day: ten columns from the instructor's number
 * and name, through team, grade and the lesson codes, to the head count and remark, closed by a
 * record count.
 */
#include "ECP110.h"
#include "PrintLayout.h"

TfrmECP110::TfrmECP110(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP110"));
    setTitle(QStringLiteral("강사배정 현황"));
    const auto col = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align);
    };
    // TEAM_NAME and LECTURER_GUBUN_NAME come from the personnel code joins in assignments(); the
    // code fields carry names under the codes' own aliases.
    PrintLayout::layoutColumns(*this, {
        col("LECTURER_EMP_NO", "강사사번", 80, Qt::AlignCenter),
        col("LECTURER_NAME", "강사명", 70),
        col("TEAM_NAME", "조", 60),
        col("LECTURER_GUBUN_NAME", "강사구분", 70),
        col("AREA_GUBUN", "강습지역", 70),
        col("LECTURE_DETAIL_GUBUN", "강습세부", 80),
        col("LECTURE_ITEM_GUBUN", "강습종목", 70),
        col("LECTURE_REC_GUBUN", "강습접수", 70),
        col("LECTURE_CNT", "강습인원", 60, Qt::AlignRight),
        col("REMARK", "비고", 200),
    });
    PrintLayout::addCountSummary(*this);
}
