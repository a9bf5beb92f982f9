/*
 * Thin wrappers over RangeBounds that fix the badge-test settings: the receipt edits and the
 * RECV_NO and APPLY_DATE placeholder prefixes.
 */
#include "EventsRange.h"
#include "RangeBounds.h"
#include <QLineEdit>

namespace EventsRange {

QLineEdit *receiptEdit(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    // Six digits at most, which fits within the 999999 that the statements use as the open upper
    // bound.
    e->setMaxLength(6);
    e->setFixedWidth(70);
    return e;
}

MaskEdit *dateEdit(const QString &name)
{
    return RangeBounds::dateEdit(name);
}

QWidget *page(const QList<QWidget *> &inputs)
{
    return RangeBounds::page(inputs);
}

bool receiptBounds(QLineEdit *from, QLineEdit *to, const QString &caption, QVariantHash &values)
{
    return RangeBounds::numberBounds(from, to, caption, QStringLiteral("RECV_NO"), true, values);
}

bool dateBounds(MaskEdit *from, MaskEdit *to, const QString &caption, QVariantHash &values)
{
    return RangeBounds::dateBounds(from, to, caption, QStringLiteral("APPLY_DATE"), values);
}

QString rangeText(const QString &from, const QString &to)
{
    return RangeBounds::rangeText(from, to);
}

} // namespace EventsRange
