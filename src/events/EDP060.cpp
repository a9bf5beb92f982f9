/*
 * Lays out the one-line-per-participant judging report. Every column has a relative width that is
 * scaled to the page and is placed by advancing a shared x cursor, so the order of the calls below
 * is the left-to-right order of the columns. Plain columns get a full-height title. Each examiner
 * block gets a heading with a rule beneath it, and each of its columns gets up to three title
 * lines under that rule. The detail field names match the aliases built by EventReports::judging.
 */
#include "EDP060.h"
#include "PrintLayout.h"
#include "ReportBand.h"

namespace {
constexpr qreal kLine = 14;
}

TfrmEDP060::TfrmEDP060(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmEDP060"));
    setTitle(QStringLiteral("뱃지테스트 심사 현황"));
    const qreal page = qrpReport().contentWidth();
    const QFont titleFont = ReportFont(QStringLiteral("굴림"), 10, true);
    const QFont cellFont = ReportFont(QStringLiteral("굴림"), 10);
    ReportBand &header = qrbColumnHeader();
    ReportBand &detail = qrbDetail();

    // Relative widths: receipt, name, per examiner (name, six scores, total), total, average.
    const qreal receipt = 50, name = 56, examiner = 50, score = 26, sum = 30, total = 32, average = 32;
    // The relative widths add up to 878 (50 + 56 + 3 × 236 + 32 + 32), so w() turns a part into
    // its share of the page width and the columns together fill the page exactly.
    const qreal whole = receipt + name + 3 * (examiner + 6 * score + sum) + total + average;
    const auto w = [&](qreal part) { return page * part / whole; };
    const qreal height = 4 * kLine;
    qreal x = 0;
    const auto plain = [&](const QString &field, const QString &title, qreal part, Qt::Alignment align) {
        header.addLabel(QStringLiteral("qrlTitle_") + field, QRectF(x, 2, w(part), height), title, titleFont, Qt::AlignCenter);
        // Each field cell is inset by one unit on either side of its column, so neighbouring
        // values do not touch.
        detail.addField(QStringLiteral("qrd") + field, QRectF(x + 1, 0, w(part) - 2, kLine), field, cellFont, align | Qt::AlignVCenter);
        x += w(part);
    };
    // One spelling of the technique titles, broken where they must wrap.
    const QStringList broken[6] = {{QStringLiteral("프로"), QStringLiteral("그보"), QStringLiteral("겐")},
                                   {QStringLiteral("슈템"), QStringLiteral("턴")},
                                   {QStringLiteral("페러"), QStringLiteral("렐턴")},
                                   {QStringLiteral("웨데"), QStringLiteral("른턴")},
                                   {QStringLiteral("미들"), QStringLiteral("턴")},
                                   {QStringLiteral("종합"), QStringLiteral("활강")}};
    const char *fields[6] = {"PFLUG_BOGEN", "STEM_TURN", "PARALLEL_TURN", "WEDERN_TURN", "MIDDLE_TURN", "GEN_DESCENT"};

    plain(QStringLiteral("RECV_NO"), QStringLiteral("접수번호"), receipt, Qt::AlignCenter);
    plain(QStringLiteral("APPLY_NAME"), QStringLiteral("참가자명"), name, Qt::AlignLeft);
    for (const char *letter : {"A", "B", "C"}) {
        const QString x1 = QLatin1String(letter);
        const qreal blockWidth = w(examiner + 6 * score + sum);
        header.addLabel(QStringLiteral("qrlBlock_") + x1, QRectF(x, 2, blockWidth, kLine), QStringLiteral("심 사 자(%1)").arg(x1), titleFont,
                        Qt::AlignCenter);
        header.addLine(QStringLiteral("qrsBlock_") + x1, QPointF(x + 2, 2 + kLine), QPointF(x + blockWidth - 2, 2 + kLine));
        const auto sub = [&](const QString &field, const QStringList &title, qreal part, Qt::Alignment align) {
            // Title line i sits at 2 + (i + 1) × 14, below the block heading, so the third piece
            // ends at 58, the bottom of the 56-high title area; a fourth piece would run past it.
            for (int i = 0; i < title.size(); ++i)
                header.addLabel(QStringLiteral("qrlTitle_%1_%2").arg(field).arg(i), QRectF(x, 2 + (i + 1) * kLine, w(part), kLine), title.at(i),
                                titleFont, Qt::AlignCenter);
            detail.addField(QStringLiteral("qrd") + field, QRectF(x + 1, 0, w(part) - 2, kLine), field, cellFont, align | Qt::AlignVCenter);
            x += w(part);
        };
        sub(QStringLiteral("EXAMINER_") + x1, {QStringLiteral("심사자명")}, examiner, Qt::AlignLeft);
        for (int i = 0; i < 6; ++i)
            sub(QLatin1String(fields[i]) + QLatin1Char('_') + x1, broken[i], score, Qt::AlignRight);
        sub(x1 + QStringLiteral("_SCORE"), {QStringLiteral("합계")}, sum, Qt::AlignRight);
    }
    plain(QStringLiteral("TOT_SCORE"), QStringLiteral("총점"), total, Qt::AlignRight);
    plain(QStringLiteral("AVG_SCORE"), QStringLiteral("평균"), average, Qt::AlignRight);

    header.addLine(QStringLiteral("qrsHeaderTop"), QPointF(0, 1), QPointF(page, 1));
    // The rules at y = 1 and y = 59 frame the 56-high title area that starts at 2, and the header
    // height of 62 leaves room below the lower rule.
    header.addLine(QStringLiteral("qrsHeaderBottom"), QPointF(0, height + 3), QPointF(page, height + 3));
    header.setHeight(height + 6);
    detail.setHeight(kLine + 2);
    PrintLayout::addCountSummary(*this);
}
