#include "EDP050.h"
#include "PrintLayout.h"
#include "ReportBand.h"

TfrmEDP050::TfrmEDP050(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmEDP050"));
    setTitle(QStringLiteral("뱃지테스트 참가자 현황"));
    using PrintLayout::onLine;
    // The first room of lines 2 to 4 carries the caption of what follows.
    PrintLayout::layoutColumns(*this, {
        onLine("RECV_NO", "접수번호", 70, 0, Qt::AlignCenter),
        onLine("APPLY_DATE", "신청일", 90, 0, Qt::AlignCenter),
        onLine("ENTRY_NAME_KOR", "참가자명", 90, 0),
        onLine("ENTRY_NAME_CHI", "한문", 90, 0),
        onLine("ENTRY_NAME_ENG", "영문", 130, 0),
        onLine("ID_NO", "주민등록번호", 120, 0, Qt::AlignCenter),
        onLine("MOBILE_NO", "핸드폰", 110, 0),
        onLine("APPLY_CLASS", "신청급수", 70, 0),
        onLine("APPLY_AMT", "참가비", 80, 0, Qt::AlignRight),
        onLine("", "", 70, 1),
        onLine("SKI_SKILL", "스키경력", 780, 1),
        onLine("", "", 70, 2),
        onLine("HOME_TEL_NO", "전화번호", 110, 2),
        onLine("HOME_FAX_NO", "FAX번호", 110, 2),
        onLine("HOME_ZIP_CODE", "우편번호", 70, 2, Qt::AlignCenter),
        onLine("HOME_ADDR1", "주소", 250, 2),
        onLine("HOME_ADDR2", "", 240, 2),
        onLine("", "", 70, 3),
        onLine("OFFICE_TEL_NO", "전화번호", 110, 3),
        onLine("OFFICE_FAX_NO", "FAX번호", 110, 3),
        onLine("OFFICE_ZIP_CODE", "우편번호", 70, 3, Qt::AlignCenter),
        onLine("OFFICE_ADDR1", "주소", 250, 3),
        onLine("OFFICE_ADDR2", "", 240, 3),
        onLine("", "", 70, 4),
        onLine("EMAIL", "", 780, 4),
    });
    ReportBand &detail = qrbDetail();
    const qreal room = qrpReport().contentWidth() * 70 / 850;
    const QFont font = ReportFont(QStringLiteral("굴림"), 12, true);
    const char *captions[] = {"[자택정보]", "[직장정보]", "E-MAIL"};
    for (int i = 0; i < 3; ++i)
        detail.addLabel(QStringLiteral("qrlCaption%1").arg(i + 2), QRectF(0, (i + 2) * 18, room, 18), QString::fromUtf8(captions[i]), font);
    PrintLayout::addCountSummary(*this);
}
