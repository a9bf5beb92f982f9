/*
 * Lays out the printed partner-group lesson matrix. After the date come two groups, trainees and
 * instructors, each with 12 count columns and a 계 column, and then the 합계 column. The count
 * columns sit under three title levels: group, discipline and part of the day.
 */
#include "ECP160.h"
#include "ECS000.h"
#include "PrintLayout.h"
#include "ReportColumns.h"

TfrmECP160::TfrmECP160(QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmECP160"));
    setTitle(QStringLiteral("제휴 단체 강습현황"));
    // The date is centred and every number is right-aligned. groups lists the upper title levels,
    // outermost first.
    const auto col = [](const QString &field, const QString &title, qreal width, const QStringList &groups = {}) {
        ReportColumn c;
        c.field = field;
        c.title = title;
        c.width = width;
        c.alignment = field == QLatin1String("LECTURE_DATE") ? Qt::AlignCenter : Qt::AlignRight;
        c.groups = groups;
        return c;
    };
    const QStringList counts = SchoolReports::partnerCountFields();
    const char *const disciplines[] = {"스 키", "보 드", "유 아"};
    const char *const parts[] = {"오전", "오후", "야간", "새벽"};
    QList<ReportColumn> columns{col(QStringLiteral("LECTURE_DATE"), QStringLiteral("강습일자"), 70)};
    const std::pair<const char *, const char *> groups[] = {{"강        습        생", "TRAINER_SUM"}, {"강사", "LECTURER_SUM"}};
    // field indexes counts, whose order is who, discipline, part, the same nesting as these loops.
    // Index 0 is TRAINER_CNT_SKI_AM under 강습생/스 키/오전, and index 12 starts the instructors.
    int field = 0;
    for (const auto &[group, sum] : groups) {
        const QString g = QString::fromUtf8(group);
        for (const char *d : disciplines)
            for (const char *p : parts)
                columns << col(counts.at(field++), QString::fromUtf8(p), 25, {g, QString::fromUtf8(d)});
        // Each group ends with its sum column, TRAINER_SUM or LECTURER_SUM, titled under the group
        // only.
        columns << col(QLatin1String(sum), QStringLiteral("계"), 32, {g});
    }
    columns << col(QStringLiteral("TOT_SUM"), QStringLiteral("합계"), 36);
    ReportColumnStyle style;
    style.fontSize = 10;
    style.lineHeight = 18;
    // A 10-point font and an 18-high line apply to all of the columns.
    LayoutReportColumns(*this, columns, style);
    PrintLayout::addCountSummary(*this);
}
