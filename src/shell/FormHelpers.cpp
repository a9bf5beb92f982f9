/*
 * Builds the frame and buttons that forms share, and manages their Tab focus. BuildFormFrame and
 * BuildSearchPanel create widget trees parented to the form and hand back plain pointers in small
 * structs; Qt's parent ownership deletes the widgets, so callers never free them. tabStops walks
 * the form's focus chain and folds each inner widget into its outermost Tab-taking or proxied
 * ancestor. ArrangeTabOrder then re-links those outer widgets by a caller-supplied rank.
 * FocusFirstInput walks the same chain but stops at the first enabled, visible descendant.
 */
#include "FormHelpers.h"
#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <numeric>

QString ProgramIdOf(const QString &formName)
{
    // No check is made that the name starts with a three-letter prefix; a name of three characters
    // or fewer gives an empty string, because mid past the end returns empty.
    return formName.mid(3);
}

bool ButtonUsable(const QAbstractButton *button, const QWidget *form)
{
    // isVisibleTo(form) is true when the button would show once the form is shown, even while the
    // form itself is hidden; a null button gives false.
    return button && button->isVisibleTo(form) && button->isEnabled();
}

bool FocusFirstInput(QWidget *container)
{
    if (!container)
        return false;
    // The focus chain is circular and spans the whole window, so the loop ends on coming back to
    // the container or on a null link.
    for (QWidget *w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        // Widgets outside the container are passed over rather than ending the walk, because
        // descendants can sit anywhere in the chain.
        if (!container->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(container)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

QAction *AddHotkey(QWidget *owner, const QString &name, const QString &text, const QKeySequence &key,
                   Qt::ShortcutContext context)
{
    // The owner becomes the action's parent and deletes it; adding it to the owner is what makes
    // its shortcut live in the given context.
    auto *action = new QAction(text, owner);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(context);
    owner->addAction(action);
    return action;
}

namespace {
bool takesTab(const QWidget *w)
{
    // A child that is a window of its own has its own Tab chain and is never one of the form's
    // stops.
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow();
}

// The outermost Tab-focus widgets of a form, in their present chain order.
QList<QWidget *> tabStops(QWidget *form)
{
    QList<QWidget *> out;
    for (QWidget *w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        // A widget seen once is skipped again, because the chain can pass through it more than
        // once.
        if (!form->isAncestorOf(w) || !takesTab(w) || out.contains(w))
            continue;
        QWidget *outer = w;
        // The climb keeps the topmost qualifying ancestor below the form: a combo's inner edit
        // reports the combo, and a grid's viewport reports the grid.
        for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
            if (takesTab(p) || p->focusProxy())
                outer = p;
        // Several inner widgets can map to the same outer widget; the first one met fixes its
        // place in the order.
        if (!out.contains(outer))
            out.append(outer);
    }
    return out;
}
} // namespace

void ArrangeTabOrder(QWidget *form, const std::function<int(QWidget *)> &rank)
{
    QList<QWidget *> order = tabStops(form);
    QList<int> ranks;
    for (QWidget *w : order)
        ranks.append(rank(w));
    // Indices are sorted instead of widgets so each rank stays paired with its widget; stable_sort
    // keeps chain order for equal ranks, e.g. ranks [2,1,2] give the index order [1,0,2].
    QList<qsizetype> index(order.size());
    std::iota(index.begin(), index.end(), 0);
    std::stable_sort(index.begin(), index.end(), [&](qsizetype a, qsizetype b) { return ranks.at(a) < ranks.at(b); });
    // Each stop is linked after the one before it; with zero or one stop the loop does nothing and
    // the chain is left as it was.
    for (qsizetype i = 1; i < index.size(); ++i)
        QWidget::setTabOrder(order.at(index.at(i - 1)), order.at(index.at(i)));
}

FormFrame BuildFormFrame(QWidget *form)
{
    // Value-initialised, so every pointer is null until it is set below.
    FormFrame f{};
    f.formLayout = new QVBoxLayout(form);
    f.formLayout->setContentsMargins(0, 0, 0, 0);
    f.formLayout->setSpacing(0);
    f.panMain = new QWidget(form);
    f.panMain->setObjectName(QStringLiteral("panMain"));
    // Stretch 1 gives the body all spare height, while the bar below keeps its fixed 40 pixels.
    f.formLayout->addWidget(f.panMain, 1);

    f.panButtons = new QWidget(form);
    f.panButtons->setObjectName(QStringLiteral("panButtons"));
    f.panButtons->setFixedHeight(40);
    auto *barBox = new QVBoxLayout(f.panButtons);
    barBox->setContentsMargins(0, 0, 0, 0);
    barBox->setSpacing(0);
    f.bvlButtons = new QFrame(f.panButtons);
    f.bvlButtons->setObjectName(QStringLiteral("bvlButtons"));
    f.bvlButtons->setFrameShape(QFrame::HLine);
    f.bvlButtons->setFrameShadow(QFrame::Sunken);
    barBox->addWidget(f.bvlButtons);
    f.barLayout = new QHBoxLayout;
    f.barLayout->setContentsMargins(4, 6, 4, 6);
    f.barLayout->setSpacing(4);
    barBox->addLayout(f.barLayout, 1);
    // The leading stretch pushes every button added to barLayout later to the right end.
    f.barLayout->addStretch(1);
    f.formLayout->addWidget(f.panButtons);
    return f;
}

SearchPanel BuildSearchPanel(QWidget *form)
{
    SearchPanel s{};
    s.panel = new QFrame(form);
    s.panel->setObjectName(QStringLiteral("panSearch"));
    s.panel->setFrameShape(QFrame::Panel);
    s.panel->setFrameShadow(QFrame::Raised);
    s.panel->setFixedHeight(40);
    s.layout = new QHBoxLayout(s.panel);
    s.layout->setContentsMargins(6, 4, 6, 4);
    s.layout->setSpacing(6);
    s.layout->addStretch(1);
    s.bbtSearch = MakeButton(QStringLiteral("조회(F3)"), QStringLiteral("bbtSearch"), s.panel);
    s.layout->addWidget(s.bbtSearch);
    return s;
}

QToolButton *MakeLookupButton(const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    // NoFocus keeps the button out of the Tab chain and stops a click from taking the focus away
    // from its field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton *MakeButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    // A fixed size, so every bar button is 80 by 25 whatever its text.
    b->setFixedSize(80, 25);
    return b;
}
