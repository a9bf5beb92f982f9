/*
 * Factory functions for the widgets the season locker screens share. Each builds a new widget
 * ready to place, with combos already filled and set to their first entry.
 */
#include "LockerForm.h"
#include "CodeCombo.h"
#include "DbError.h"
#include "EZC000.h"
#include "ZZC000.h"
#include <QLabel>
#include <QLineEdit>

namespace LockerForm {

QLineEdit *seasonEdit(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("edt_SeasonYear"));
    e->setMaxLength(4);
    e->setFixedWidth(50);
    e->setFocusPolicy(Qt::ClickFocus);
    // The first four characters of today's text become the season year.
    e->setText(TodayText().left(4));
    return e;
}

QLabel *caption(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

CodeCombo *codeCombo(const QString &name, const QString &head, const QStringList &filters, const QString &first)
{
    auto *c = new CodeCombo;
    c->setObjectName(name);
    // A null first adds no leading entry, while an empty but non-null string still adds one.
    if (!first.isNull())
        c->addItemValue(first, QString());
    try {
        FillCodeCombo(c, head, filters);
    } catch (const DbError &e) {
        ShowError(QStringLiteral("에러내용:\r") + e.message());
    }
    // Runs after a failed fill too. The combo starts on its leading entry, or on the first code
    // when no leading entry was added.
    c->setCurrentIndex(0);
    return c;
}

CodeCombo *saleCombo()
{
    auto *c = new CodeCombo;
    c->setObjectName(QStringLiteral("wcb_SaleYN"));
    c->setItemsAndValues({QStringLiteral("전체"), QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("C")},
                         {QString(), QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("C")});
    c->setCurrentIndex(0);
    return c;
}

} // namespace LockerForm
