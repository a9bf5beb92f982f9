/*
 * Builds the injury-state-by-month layout.
 */
#include "EES060.h"

AccidentCrossTabLayout TfrmEES060::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::InjuryState);
    l.program = QStringLiteral("EES060");
    l.caption = QStringLiteral("월별 부상형태 현황 조회,출력");
    l.report = QStringLiteral("EEP060");
    l.reportTitle = QStringLiteral("월별 부상형태 현황");
    // The row share pattern has two leading spaces, as in EES080.
    l.rowShare = AccidentCrossTabLayout::tightShare(QStringLiteral("  00.00"));
    // May to November have narrow columns: no room for the percent sign.
    const ShareFormat wide = AccidentCrossTabLayout::tightShare(QStringLiteral("00.00 "));
    // The fifth entry gets its own ending, ' %)', between the wide and the narrow ones.
    const ShareFormat april = AccidentCrossTabLayout::tightShare(QStringLiteral("00.00"), QStringLiteral(" %)"));
    const ShareFormat narrow = AccidentCrossTabLayout::tightShare(QStringLiteral("00.00"), QStringLiteral(")"));
    // Twelve formats in order: four wide ones with a trailing space, then april, then seven narrow
    // ones.
    l.columns = AccidentCrossTabLayout::months({wide, wide, wide, wide, april, narrow, narrow, narrow, narrow, narrow,
                                                narrow, narrow});
    l.footerTotalZero = QStringLiteral("0(00.00%)");
    l.footerTotalSuffix = QStringLiteral("(100.00%)");
    return l;
}

TfrmEES060::TfrmEES060(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
