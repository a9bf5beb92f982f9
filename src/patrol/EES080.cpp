/*
 * Builds the injury-state-by-sex layout.
 */
#include "EES080.h"

AccidentCrossTabLayout TfrmEES080::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::InjuryState);
    l.program = QStringLiteral("EES080");
    l.caption = QStringLiteral("성별 부상형태 현황 조회,출력");
    l.report = QStringLiteral("EEP080");
    l.reportTitle = QStringLiteral("성별 부상형태 현황");
    // Rows use the two-space pattern of EES060 and the columns use the pattern of EES070. The
    // footer texts match EES070 exactly.
    l.rowShare = AccidentCrossTabLayout::tightShare(QStringLiteral("  00.00"));
    l.columns = AccidentCrossTabLayout::sexes(AccidentCrossTabLayout::tightShare(QStringLiteral(" 00.00 ")));
    l.footerTotalZero = QStringLiteral("0( 00.00 %)");
    l.footerTotalSuffix = QStringLiteral(" (100.00%)");
    return l;
}

TfrmEES080::TfrmEES080(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
