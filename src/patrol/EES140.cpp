/*
 * Reuses the EES040 layout with only the program name changed, so the caption and report stay
 * those of EES040.
 */
#include "EES140.h"
#include "EES040.h"

namespace {
AccidentCrossTabLayout sameAsWeekdayInjuries()
{
    AccidentCrossTabLayout l = TfrmEES040::accidentLayout();
    l.program = QStringLiteral("EES140");
    return l;
}
} // namespace

TfrmEES140::TfrmEES140(QWidget *parent) : TfrmAccidentCrossTab(sameAsWeekdayInjuries(), parent) {}
