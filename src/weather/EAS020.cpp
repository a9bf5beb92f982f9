/*
 * Every observation of one point on one day. A search first refuses a bad point, then runs
 * Statement with the date and point through searchWithAverages, and FooterStatement fills the
 * footer. Printing builds the template from the same footer statement and the date bound at the
 * last search.
 */
#include "EAS020.h"
#include "EAP020.h"
#include "FormHelpers.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include <QPushButton>

// The first four characters of OBSE_TIME are shown as hours and minutes, e.g. "1430" as "14:30".
const QString TfrmEAS020::Statement = QStringLiteral(
    "SELECT SUBSTR(OBSE_TIME,1,2) ||':'|| SUBSTR(OBSE_TIME,3,2) AS OBSE_TIME, TEMPERATURE, HUMIDITY, WIND_VELOCITY,"
    " WIND_DIRECTION, RADIATION, ATMOSPHERIC, SNOWFALL FROM EA010MS"
    " WHERE OBSE_DATE = :OBSE_DATE AND OBSE_PLACE_GUBUN = :OBSE_PLACE_GUBUN ORDER BY OBSE_TIME DESC");

// A reading the station missed is left out of the averages rather than taken
// as 0 (a lost temperature is no frost).
const QString TfrmEAS020::FooterStatement = QStringLiteral(
    "SELECT ROUND(AVG(TEMPERATURE),3) AS TEMPERATURE, ROUND(AVG(HUMIDITY),1) AS HUMIDITY,"
    " ROUND(AVG(WIND_VELOCITY),3) AS WIND_VELOCITY, ROUND(AVG(WIND_DIRECTION),1) AS WIND_DIRECTION,"
    " ROUND(AVG(RADIATION),3) AS RADIATION, ROUND(AVG(ATMOSPHERIC),0) AS ATMOSPHERIC,"
    " ROUND(SUM(NVL(SNOWFALL,0)),0) AS SNOWFALL FROM EA010MS"
    " WHERE OBSE_DATE = :OBSE_DATE AND OBSE_PLACE_GUBUN = :OBSE_PLACE_GUBUN");

TfrmEAS020::TfrmEAS020(QWidget *parent) : TfrmEAS000(parent)
{
    setObjectName(QStringLiteral("frmEAS020"));
    setWindowTitle(QStringLiteral("기상정보 현황 조회,출력"));
    addDatePicker(0, QStringLiteral("*관측일자"));
    addPlace(0);
    setMeasureColumns(QStringLiteral("OBSE_TIME"), QStringLiteral("관측시간"), 80);
}

bool TfrmEAS020::bbtSearchClick()
{
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    if (!checkPlace())
        return false;
    // The parameter names match the placeholders in both statements, so showAverages can copy them
    // into the footer query.
    return searchWithAverages(Statement, {{QStringLiteral("OBSE_DATE"), SearchDate()}, {QStringLiteral("OBSE_PLACE_GUBUN"), place()}},
                              FooterStatement);
}

std::unique_ptr<TfrmZZP010> TfrmEAS020::CreateReport()
{
    // The date comes from the last search's bound value, not the picker, so the page matches the
    // rows; it is dashed for display.
    return weatherReport(QStringLiteral("OBSE_TIME"), QStringLiteral("관측시간"),
                         ConditionText(QStringLiteral("*관측일자"), ToDashedDate(qryQuery().param(QStringLiteral("OBSE_DATE")).toString())),
                         FooterStatement);
}
