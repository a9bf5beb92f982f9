/*
 * Builds the hour-by-month layout.
 */
#include "EES050.h"

AccidentCrossTabLayout TfrmEES050::accidentLayout()
{
    AccidentCrossTabLayout l = AccidentCrossTabLayout::byRows(AccidentCrossTabLayout::Rows::Hour);
    l.program = QStringLiteral("EES050");
    l.caption = QStringLiteral("월별 부상 발생시간 현황 조회,출력");
    l.report = QStringLiteral("EEP050");
    l.reportTitle = QStringLiteral("월별 부상 발생시간 현황");
    // Rows get their own share pattern here, with one leading space.
    l.rowShare = AccidentCrossTabLayout::tightShare(QStringLiteral(" 00.00"));
    // May to November have narrow columns: no room for the percent sign.
    const ShareFormat wide = AccidentCrossTabLayout::tightShare(QStringLiteral("00.00"));
    const ShareFormat narrow = AccidentCrossTabLayout::tightShare(QStringLiteral("00.00"), QStringLiteral(")"));
    // Twelve month formats in order: the first five are wide and the last seven are narrow. The
    // narrow ones pass ')' as the second argument of tightShare.
    l.columns = AccidentCrossTabLayout::months({wide, wide, wide, wide, wide, narrow, narrow, narrow, narrow, narrow,
                                                narrow, narrow});
    l.footerTotalZero = QStringLiteral("0(00.00%)");
    l.footerTotalSuffix = QStringLiteral("(100.00%)");
    return l;
}

TfrmEES050::TfrmEES050(QWidget *parent) : TfrmAccidentCrossTab(accidentLayout(), parent) {}
