/*
 * Lays out the printed ski club trainee list. It has fourteen columns in print order: codes,
 * numbers and dates are centred, age is right-aligned and text is left-aligned. A record count
 * closes the list.
 */
#include "ECP090.h"
#include "PrintLayout.h"

TfrmECP090::TfrmECP090(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP090"));
    setTitle(QStringLiteral("스키클럽 수강현황"));
    // Left alignment is the default; titles are read as UTF-8.
    const auto col = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft) {
        return PrintLayout::Column(QLatin1String(field), QString::fromUtf8(title), width, align);
    };
    // Field names must equal the aliases clubTrainees selects, e.g. LECTURE_NO for the zero-padded
    // lecture number.
    PrintLayout::layoutColumns(*this, {
        col("LECTURE_NO", "수강번호", 62, Qt::AlignCenter),
        col("MEMBER_NO", "회원번호", 72, Qt::AlignCenter),
        col("TRAINER_NAME", "수강자명", 60),
        col("ENTER_DATE", "등록일자", 72, Qt::AlignCenter),
        col("SEX", "성별", 30, Qt::AlignCenter),
        col("AGE", "나이", 30, Qt::AlignRight),
        col("ID_NO", "주민등록번호", 100, Qt::AlignCenter),
        col("TEL_NO", "연락처(자택)", 86),
        col("MOBILE_NO", "연락처(핸드폰)", 86),
        col("EMAIL", "E-Mail", 100),
        col("LECTURE_ITEM_GUBUN", "강습종목", 56),
        col("LECTURER_EMP_NO", "담당강사사번", 76, Qt::AlignCenter),
        col("LECTURER_NAME", "담당강사명", 64),
        col("LECTURE_REC_GUBUN", "강습접수", 56),
    });
    PrintLayout::addCountSummary(*this);
}
