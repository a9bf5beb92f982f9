/*
 * Builds GridEntryForm with the sports layer's fixed message texts and DayOfWeekName for weekday
 * names, and sets its cancel to disable the panel.
 */
#include "EZI020.h"
#include "EZC000.h"

namespace {
GridEntryTexts sportsTexts()
{
    GridEntryTexts t;
    t.deleteQuestion = QStringLiteral("자료를 삭제하시겠습니까?");
    t.nothingChanged = QStringLiteral("변경된 자료가 없습니다.");
    t.cancelQuestion = QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?");
    t.cancelDisablesPanel = true;
    t.weekdayName = DayOfWeekName;
    return t;
}
} // namespace

TfrmEZI020::TfrmEZI020(QWidget *parent) : GridEntryForm(sportsTexts(), parent)
{
    setObjectName(QStringLiteral("frmEZI020"));
}
