/*
 * Builds the condition inputs of the report screens and turns their from-to bounds into statement
 * parameters and a printable caption. conditionSwitch, dateEdit and page assemble the widgets: a
 * combo whose current index selects the stacked page of the same index, and pages of inputs laid
 * side by side. numberBounds and dateBounds check the from bound, then the to bound, writing each
 * accepted one into values and stopping at the first refused one through refuse. rangeText and
 * dateRangeText give the same bounds as text.
 */
#include "RangeBounds.h"
#include "CodeCombo.h"
#include "EZC000.h"
#include "MaskEdit.h"
#include "ZZC000.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>

namespace RangeBounds {

std::pair<CodeCombo *, QStackedWidget *> conditionSwitch(const QStringList &captions)
{
    auto *combo = new CodeCombo;
    combo->setObjectName(QStringLiteral("cboCondition"));
    QStringList items{QStringLiteral("[ 전 체 ]")};
    items << captions;
    QStringList values;
    // Values are the item indexes as text, so the whole-range entry is "0" and the first caption
    // gets "1".
    for (int i = 0; i < items.size(); ++i)
        values << QString::number(i);
    combo->setItemsAndValues(items, values);
    combo->setCurrentIndex(0);
    auto *pages = new QStackedWidget;
    pages->setObjectName(QStringLiteral("pgcCondition"));
    // The combo index is passed straight to the page index, so page n belongs to combo item n,
    // including item 0.
    QObject::connect(combo, &QComboBox::currentIndexChanged, pages, &QStackedWidget::setCurrentIndex);
    return {combo, pages};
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
    // The stretch after the inputs keeps them packed at the left instead of spread over the page
    // width.
    layout->addStretch(1);
    return w;
}

namespace {
// Always returns false, so a check can return its result directly once the message is shown and
// the focus has moved to the refused edit.
bool refuse(const QString &caption, QWidget *focus)
{
    ShowInfo(caption + QStringLiteral("을(를) 정확히 입력하십시오."));
    focus->setFocus();
    return false;
}
} // namespace

bool numberBounds(QLineEdit *from, QLineEdit *to, const QString &caption, const QString &prefix, bool asNumber,
                  QVariantHash &values)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QList<QPair<QLineEdit *, QString>> bounds{{from, prefix + QStringLiteral("_FROM")}, {to, prefix + QStringLiteral("_TO")}};
    for (const auto &[edit, param] : bounds) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty()) {
            // An open bound still gets its key, as a null of the parameter's type, so values
            // carries both keys after a true return.
            values.insert(param, asNumber ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(QMetaType::fromType<QString>()));
            continue;
        }
        // Digits only, and no longer than the edit's maxLength: "12a", or a 7-digit text in a
        // 6-character edit, is refused. A refusal on the to bound leaves the from bound already in
        // values.
        if (!digits.match(text).hasMatch() || text.size() > edit->maxLength())
            return refuse(caption, edit);
        values.insert(param, asNumber ? QVariant(text.toLongLong()) : QVariant(text));
    }
    return true;
}

bool dateBounds(MaskEdit *from, MaskEdit *to, const QString &caption, const QString &prefix, QVariantHash &values)
{
    const QList<QPair<MaskEdit *, QString>> bounds{{from, prefix + QStringLiteral("_FROM")}, {to, prefix + QStringLiteral("_TO")}};
    for (const auto &[edit, param] : bounds) {
        const QString text = edit->value().trimmed();
        if (text.isEmpty()) {
            values.insert(param, QVariant(QMetaType::fromType<QString>()));
            continue;
        }
        // The value must be exactly 8 characters and a real date by IsValidYmd, so a partly typed
        // date is refused rather than sent.
        if (text.size() != 8 || !IsValidYmd(text))
            return refuse(caption, edit);
        values.insert(param, text);
    }
    return true;
}

QString rangeText(const QString &from, const QString &to)
{
    const QString open = QStringLiteral("[전체]");
    // Example: from "1" and an empty to give "1  ∼  [전체]".
    return (from.isEmpty() ? open : from) + QStringLiteral("  ∼  ") + (to.isEmpty() ? open : to);
}

QString dateRangeText(const MaskEdit *from, const MaskEdit *to)
{
    const auto dashed = [](const MaskEdit *e) {
        const QString v = e->value().trimmed();
        // An empty bound stays empty so rangeText shows it as open; only a given value is
        // converted by ToDashedDate.
        return v.isEmpty() ? v : ToDashedDate(v);
    };
    return rangeText(dashed(from), dashed(to));
}

} // namespace RangeBounds
