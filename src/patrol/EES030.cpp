/*
 * Builds the hour-by-weekday layout that the cross-tab screen runs on; calendar is set here, as in
 * EES040.
 */
#include "EES030.h"

AccidentCrossTabLayout TfrmEES030::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::Hour);
    l.program = QStringLiteral("EES030");
    l.caption = QStringLiteral("요일별 사고발생시간 현황 조회,출력");
    l.report = QStringLiteral("EEP030");
    l.reportTitle = QStringLiteral("요일별 사고발생시간");
    l.calendar = true;
    // Every weekday column uses the same ' 00.00 ' share pattern, which has a space on each side.
    l.columns = AccidentCrossTabLayout::weekdays(AccidentCrossTabLayout::tightShare(QStringLiteral(" 00.00 ")));
    l.footerTotalZero = QStringLiteral("0( 00.00 %)");
    l.footerTotalSuffix = QStringLiteral("(100.00%)");
    return l;
}

TfrmEES030::TfrmEES030(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
