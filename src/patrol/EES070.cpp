/*
 * Builds the hour-by-sex layout; rowShare and calendar are left as byRows sets them.
 */
#include "EES070.h"

AccidentCrossTabLayout TfrmEES070::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::Hour);
    l.program = QStringLiteral("EES070");
    l.caption = QStringLiteral("성별 부상발생 시간 현황 조회,출력");
    l.report = QStringLiteral("EEP070");
    l.reportTitle = QStringLiteral("성별 부상발생 시간 현황");
    // Both sex columns use ' 00.00 '. The footer suffix starts with a space, unlike in EES090.
    l.columns = AccidentCrossTabLayout::sexes(AccidentCrossTabLayout::tightShare(QStringLiteral(" 00.00 ")));
    l.footerTotalZero = QStringLiteral("0( 00.00 %)");
    l.footerTotalSuffix = QStringLiteral(" (100.00%)");
    return l;
}

TfrmEES070::TfrmEES070(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
