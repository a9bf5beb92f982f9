#pragma once
#include <QList>
#include <QString>
#include <QVariantHash>

class MaskEdit;
class QLineEdit;
class QWidget;

// Receipt-number and date ranges of the badge-test report conditions. An
// empty bound is open; a bound that is given must be whole (digits only for
// receipt numbers, a real date for dates) before it reaches a statement.
namespace EventsRange {

QLineEdit *receiptEdit(const QString &name);
MaskEdit *dateEdit(const QString &name);
// The inputs side by side on a page of their own.
QWidget *page(const QList<QWidget *> &inputs);

// Puts the bounds as numbers (NULL when open) into values as <PREFIX>_FROM
// and <PREFIX>_TO with prefix RECV_NO; refuses a bound that is not a number
// with caption + "을(를) 정확히 입력하십시오." and the focus on it.
bool receiptBounds(QLineEdit *from, QLineEdit *to, const QString &caption, QVariantHash &values);
// The same for dates as APPLY_DATE_FROM / APPLY_DATE_TO (yyyymmdd or NULL).
bool dateBounds(MaskEdit *from, MaskEdit *to, const QString &caption, QVariantHash &values);
// from + "  ∼  " + to, "[전체]" for an open bound.
QString rangeText(const QString &from, const QString &to);

} // namespace EventsRange
