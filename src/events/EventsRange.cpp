#include "EventsRange.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include "ZZC000.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>

namespace EventsRange {

QLineEdit *receiptEdit(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMaxLength(6);
    e->setFixedWidth(70);
    return e;
}

MaskEdit *dateEdit(const QString &name)
{
    auto *e = new MaskEdit;
    e->setObjectName(name);
    e->setEditMask(QStringLiteral("9999-99-99"));
    e->setFixedWidth(90);
    return e;
}

QWidget *page(const QList<QWidget *> &inputs)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *input : inputs)
        layout->addWidget(input);
    layout->addStretch(1);
    return w;
}

namespace {
bool refuse(const QString &caption, QWidget *focus)
{
    ShowInfo(caption + QStringLiteral("을(를) 정확히 입력하십시오."));
    focus->setFocus();
    return false;
}
} // namespace

bool receiptBounds(QLineEdit *from, QLineEdit *to, const QString &caption, QVariantHash &values)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QList<QPair<QLineEdit *, QString>> bounds{{from, QStringLiteral("RECV_NO_FROM")}, {to, QStringLiteral("RECV_NO_TO")}};
    for (const auto &[edit, param] : bounds) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty()) {
            values.insert(param, QVariant(QMetaType::fromType<qlonglong>()));
            continue;
        }
        if (!digits.match(text).hasMatch())
            return refuse(caption, edit);
        values.insert(param, text.toLongLong());
    }
    return true;
}

bool dateBounds(MaskEdit *from, MaskEdit *to, const QString &caption, QVariantHash &values)
{
    const QList<QPair<MaskEdit *, QString>> bounds{{from, QStringLiteral("APPLY_DATE_FROM")}, {to, QStringLiteral("APPLY_DATE_TO")}};
    for (const auto &[edit, param] : bounds) {
        const QString text = edit->value().trimmed();
        if (text.isEmpty()) {
            values.insert(param, QVariant(QMetaType::fromType<QString>()));
            continue;
        }
        // A half-typed bound would compare as text and quietly cut the list.
        if (text.size() != 8 || !IsValidYmd(text))
            return refuse(caption, edit);
        values.insert(param, text);
    }
    return true;
}

QString rangeText(const QString &from, const QString &to)
{
    const QString open = QStringLiteral("[전체]");
    return (from.isEmpty() ? open : from) + QStringLiteral("  ∼  ") + (to.isEmpty() ? open : to);
}

} // namespace EventsRange
