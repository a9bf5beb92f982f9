/*
 * Builds the daily accident print layout. A column list, led by the accident date only for the
 * period list, is handed to LayoutReportColumns with a 10-point style. The date cell then gets a
 * computed text, and a count summary is added. The column widths add up to 842, or 912 with the
 * date column.
 */
#include "EEP020.h"
#include "PrintLayout.h"
#include "ReportBand.h"
#include "ReportColumns.h"
#include "ZZC000.h"

TfrmEEP020::TfrmEEP020(bool withDate, QWidget *parent) : TfrmEZP010(parent)
{
    setObjectName(QStringLiteral("frmEEP020"));
    setTitle(QStringLiteral("일일 사고현황"));
    // Makes one report column. A group title puts the column under a shared heading, so columns
    // that pass the same group text share one heading, like the four injured-person columns.
    const auto at = [](const char *field, const char *title, qreal width, Qt::Alignment align = Qt::AlignLeft,
                       const char *group = nullptr) {
        ReportColumn c;
        c.field = QLatin1String(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        c.alignment = align;
        if (group)
            c.groups = QStringList{QString::fromUtf8(group)};
        return c;
    };
    QList<ReportColumn> columns;
    if (withDate)
        columns << at("TROB_DATE", "사고\n일자", 70, Qt::AlignCenter);
    columns << at("TROB_NO", "사고\n번호", 32, Qt::AlignCenter) << at("TROB_TIME", "사고\n시간", 40, Qt::AlignCenter)
            << at("WEATHER_STAT_GUBUN_NAME", "기상\n상태", 40) << at("TEMPERATURE", "기온", 34, Qt::AlignRight)
            << at("TP_COURSE_GUBUN_NAME", "코스", 62, Qt::AlignLeft, "사고장소")
            << at("TP_LIFT_GUBUN_NAME", "리프트", 62, Qt::AlignLeft, "사고장소")
            << at("IN_NAME", "부상자명", 52, Qt::AlignLeft, "부    상    자")
            << at("IN_SEX_NAME", "성별", 28, Qt::AlignCenter, "부    상    자")
            << at("IN_AGE", "나이", 28, Qt::AlignRight, "부    상    자")
            << at("IN_ID_NO", "주민등록번호", 96, Qt::AlignCenter, "부    상    자")
            << at("IN_POSITION_GUBUN_NAME", "부상\n위치", 48) << at("IN_DETAIL_GUBUN_NAME", "부상\n부위", 48)
            << at("IN_STAT_GUBUN_NAME", "부상\n상태", 48) << at("IN_CAUSE_GUBUN_NAME", "부상\n원인", 64)
            << at("EV_METHOD_GUBUN_NAME", "후송\n방법", 48) << at("TE_MEANS_GUBUN_NAME", "2차후송\n수단", 52)
            << at("TE_OBJECT_GUBUN_NAME", "2차후송\n목적지", 60);
    ReportColumnStyle style;
    style.fontSize = 10;
    style.lineHeight = 16;
    LayoutReportColumns(*this, columns, style);
    // The date element is looked up only after the layout has created the elements, and nothing is
    // attached if it is missing. With no data row the cell text is empty.
    if (withDate)
        if (ReportElement *date = item(QStringLiteral("qrdTROB_DATE_0")))
            date->compute = [](const ReportContext &c) {
                return c.data ? ToDashedDate(c.data->text(QStringLiteral("TROB_DATE"))) : QString();
            };
    PrintLayout::addCountSummary(*this);
}
