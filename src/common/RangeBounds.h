#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <QVariantHash>

class CodeCombo;
class MaskEdit;
class QLineEdit;
class QStackedWidget;
class QWidget;

// From-to conditions of the report screens (numbers, dates). An empty bound
// is open; a bound that is given must be whole (digits only for numbers, a real
// date for dates) before it reaches a statement, since a stray letter would
// stop the statement with an engine error or compare as text and quietly cut
// the list.
namespace RangeBounds {

// The condition switcher: cboCondition over "[ 전 체 ]" and `captions` (values
// "0", "1", ...; the first chosen) and pgcCondition, whose page follows the
// choice. The caller adds one page per entry.
std::pair<CodeCombo *, QStackedWidget *> conditionSwitch(const QStringList &captions);

// A masked date input (9999-99-99).
MaskEdit *dateEdit(const QString &name);
// The inputs side by side on a page of their own (one page of a condition
// switcher).
QWidget *page(const QList<QWidget *> &inputs);

// Puts the bounds into values as <prefix>_FROM and <prefix>_TO: NULL when
// open, otherwise the digits (as a number when asNumber). A bound that is not
// made of digits, or longer than its edit takes, is refused with caption +
// "을(를) 정확히 입력하십시오." and the focus on it.
bool numberBounds(QLineEdit *from, QLineEdit *to, const QString &caption, const QString &prefix, bool asNumber,
                  QVariantHash &values);
// The same for dates as yyyymmdd texts.
bool dateBounds(MaskEdit *from, MaskEdit *to, const QString &caption, const QString &prefix, QVariantHash &values);
// from + "  ∼  " + to, "[전체]" for an open bound.
QString rangeText(const QString &from, const QString &to);
// The same for two date bounds, shown as yyyy-mm-dd.
QString dateRangeText(const MaskEdit *from, const MaskEdit *to);

} // namespace RangeBounds
