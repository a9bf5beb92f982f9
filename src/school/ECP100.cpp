/*
 * Lays out the printed ski school trainee list: sixteen columns, with the receipt's number, date,
 * name and sequence first, then the trainee, the three lesson codes and the instructor. A record
 * count closes the list.
 */
#include "ECP100.h"
#include "PrintLayout.h"

TfrmECP100::TfrmECP100(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP100"));
    setTitle(QStringLiteral("스키학교 수강생현황"));
    const auto col = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align);
    };
    // Each field must equal an alias from schoolTrainees, e.g. RECEIPT_NO, which arrives padded to
    // 10 digits and is printed centred.
    PrintLayout::layoutColumns(*this, {
        col("RECEIPT_NO", "접수번호", 76, Qt::AlignCenter),
        col("ENTER_DATE", "접수일자", 70, Qt::AlignCenter),
        col("RECEIPT_NAME", "접수자명", 56),
        col("RECEIPT_SEQ", "순번", 28, Qt::AlignRight),
        col("MEMBER_NO", "회원번호", 70, Qt::AlignCenter),
        col("TRAINER_NAME", "수강자명", 56),
        col("SEX", "성별", 28, Qt::AlignCenter),
        col("AGE", "나이", 28, Qt::AlignRight),
        col("ID_NO", "주민등록번호", 96, Qt::AlignCenter),
        col("TEL_NO", "연락처(자택)", 80),
        col("MOBILE_NO", "연락처(핸드폰)", 80),
        col("LECTURE_ITEM_GUBUN", "강습종목", 52),
        col("LECTURE_REC_GUBUN", "강습접수", 52),
        col("LECTURE_DETAIL_GUBUN", "강습세부", 52),
        col("LECTURER_EMP_NO", "담당강사사번", 70, Qt::AlignCenter),
        col("LECTURER_NAME", "담당강사명", 56),
    });
    PrintLayout::addCountSummary(*this);
}
