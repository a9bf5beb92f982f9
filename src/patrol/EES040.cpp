/*
 * Builds the injury-state-by-weekday layout, which EES140 also reuses.
 */
#include "EES040.h"

AccidentCrossTabLayout TfrmEES040::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::InjuryState);
    l.program = QStringLiteral("EES040");
    l.caption = QStringLiteral("요일별 부상상태 현황 조회,출력");
    l.report = QStringLiteral("EEP040");
    l.reportTitle = QStringLiteral("요일별 부상상태 현황");
    l.calendar = true;
    // Unlike EES030, this layout names its own total field and report row title.
    l.totalField = QStringLiteral("STAT_SUM_COUNT");
    l.reportRowTitle = QStringLiteral("부 상 상 태");
    // The share pattern here has no trailing space, unlike the one in EES030.
    l.columns = AccidentCrossTabLayout::weekdays(AccidentCrossTabLayout::tightShare(QStringLiteral(" 00.00")));
    l.footerTotalZero = QStringLiteral("0( 00.00%)");
    l.footerTotalSuffix = QStringLiteral(" (100.00%)");
    return l;
}

TfrmEES040::TfrmEES040(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
