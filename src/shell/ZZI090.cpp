/*
 * Supplies GridEntryForm with the framework's texts: Korean prompts for delete, nothing changed
 * and cancel, cancelDisablesPanel turned off, and DayOfWeekName for weekdays.
 */
#include "ZZI090.h"
#include "ZZC000.h"

namespace {
GridEntryTexts frameworkTexts()
{
    GridEntryTexts t;
    t.deleteQuestion = QStringLiteral("현재 자료를 삭제하시겠습니까?");
    t.nothingChanged = QStringLiteral("변경된 데이타가 존재하지 않습니다.");
    t.cancelQuestion = QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?");
    t.cancelDisablesPanel = false;
    t.weekdayName = DayOfWeekName;
    return t;
}
} // namespace

TfrmZZI090::TfrmZZI090(QWidget *parent) : GridEntryForm(frameworkTexts(), parent)
{
    setObjectName(QStringLiteral("frmZZI090"));
}
