/*
 * Lays out the printed private lessons of one day: sequence, lesson codes, instructor with contact
 * and licence number, the amount and a remark, closed by a record count.
 */
#include "ECP140.h"
#include "PrintLayout.h"

TfrmECP140::TfrmECP140(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP140"));
    setTitle(QStringLiteral("사설강습 현황"));
    const auto col = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align);
    };
    // LECTURE_AMT comes already formatted as text with thousands separators, so it is only
    // right-aligned here.
    PrintLayout::layoutColumns(*this, {
        col("SEQ_NO", "순번", 40, Qt::AlignCenter),
        col("LECTURE_ITEM_GUBUN", "강습종목", 70),
        col("LECTURER_NAME", "강사명", 70),
        col("TEL_NO", "연락처", 100),
        col("ISSUE_NO", "자격증번호", 100),
        col("LECTURE_REC_GUBUN", "강습접수", 70),
        col("LECTURE_DETAIL_GUBUN", "강습세부", 70),
        col("LECTURE_AMT", "금액", 90, Qt::AlignRight),
        col("REMARK", "비고", 200),
    });
    PrintLayout::addCountSummary(*this);
}
