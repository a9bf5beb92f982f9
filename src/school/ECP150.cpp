#include "ECP150.h"
#include "PrintLayout.h"
#include "ReportBand.h"

TfrmECP150::TfrmECP150(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP150"));
    setTitle(QStringLiteral("강습사고 현황"));
    using PrintLayout::onLine;
    QList<PrintLayout::Column> columns{
        onLine(QStringLiteral("SEQ_NO"), "순번", 70, 0, Qt::AlignCenter),
        onLine(QStringLiteral("TROB_NAME"), "사고명", 230, 0),
        onLine(QStringLiteral("TROB_TIME"), "사고시간", 70, 0, Qt::AlignCenter),
        onLine(QStringLiteral("TROB_PLACE"), "사고장소", 230, 0),
        onLine(QStringLiteral("LECTURER_EMP_NO"), "담당강사사번", 110, 0, Qt::AlignCenter),
        onLine(QStringLiteral("LECTURER_NAME"), "담당강사명", 140, 0),
    };
    // The victim's line carries the titles; the offender's line repeats them.
    for (int line : {1, 2}) {
        const QString prefix = line == 1 ? QStringLiteral("LOSS") : QStringLiteral("OFFENSE");
        columns << onLine(QString(), "", 70, line) << onLine(prefix + QStringLiteral("_NAME"), line == 1 ? "성명" : "", 80, line)
                << onLine(prefix + QStringLiteral("_JOB"), line == 1 ? "직업" : "", 80, line)
                << onLine(prefix + QStringLiteral("_TEL_NO"), line == 1 ? "연락처" : "", 100, line)
                << onLine(prefix + QStringLiteral("_ID_NO"), line == 1 ? "주민등록번호" : "", 110, line, Qt::AlignCenter)
                << onLine(prefix + QStringLiteral("_ZIP_CODE"), line == 1 ? "우편번호" : "", 70, line, Qt::AlignCenter)
                << onLine(prefix + QStringLiteral("_ADDR1"), line == 1 ? "주소" : "", 190, line)
                << onLine(prefix + QStringLiteral("_ADDR2"), "", 150, line);
    }
    columns << onLine(QString(), "", 70, 3) << onLine(QStringLiteral("TROB_REMARK"), "사건개요", 390, 3)
            << onLine(QStringLiteral("TROB_INJURY"), "부상부위", 390, 3) << onLine(QString(), "", 70, 4)
            << onLine(QStringLiteral("TROB_AFTER"), "조치사항", 390, 4) << onLine(QStringLiteral("TROB_WITNESSES"), "목격자", 390, 4);
    PrintLayout::layoutColumns(*this, columns);

    ReportBand &detail = qrbDetail();
    // 70/850 is the leading blank cell's share of a line's total width, so a caption fits exactly
    // in that cell.
    const qreal room = qrpReport().contentWidth() * 70 / 850;
    const QFont font = ReportFont(QStringLiteral("굴림"), 12, true);
    const char *captions[] = {"[피해자]", "[가해자]"};
    // The captions sit at y = (i+1)*18, i.e. 18 for the victim and 36 for the offender, each 18
    // high, in bold 12-point type.
    for (int i = 0; i < 2; ++i)
        detail.addLabel(QStringLiteral("qrlCaption%1").arg(i + 1), QRectF(0, (i + 1) * 18, room, 18), QString::fromUtf8(captions[i]), font);
    PrintLayout::addCountSummary(*this);
}
