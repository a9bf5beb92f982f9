/*
 * Builds the hour-by-age-band layout.
 */
#include "EES090.h"

AccidentCrossTabLayout TfrmEES090::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::Hour);
    l.program = QStringLiteral("EES090");
    l.caption = QStringLiteral("연령별 부상발생시간 현황 조회,출력");
    l.report = QStringLiteral("EEP090");
    l.reportTitle = QStringLiteral("연령별 부상발생 시간 현황");
    // Every age band uses ' 00.00 '. The footer texts match EES030, whose suffix has no leading
    // space.
    l.columns = AccidentCrossTabLayout::ageBands(AccidentCrossTabLayout::tightShare(QStringLiteral(" 00.00 ")));
    l.footerTotalZero = QStringLiteral("0( 00.00 %)");
    l.footerTotalSuffix = QStringLiteral("(100.00%)");
    return l;
}

TfrmEES090::TfrmEES090(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
