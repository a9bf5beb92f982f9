/*
 * Implements the search-and-edit base. The constructor puts the search panel on top, adds Save and
 * Cancel before Close, and creates F3, F2 and F8 actions, each sharing a lambda with its button.
 * It then starts in search mode. SetSearchMode walks the widget tree and enables each control by
 * whether it lies in the body or the bar. prepareForm applies the stored mode again to controls
 * added later. Search switches to edit mode and cancel back; save only tests usability and leaves
 * the work to derived screens.
 */
#include "ZZI010.h"
#include "DataGrid.h"
#include "FormHelpers.h"
#include "PanelInputs.h"
#include "StatusBar.h"
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// How far up a control may sit below panMain and still count as part of the body.
constexpr int BodyDepth = 6;

// Labels and bevels are drawn, not operated: the mode leaves them alone.
bool isDrawnOnly(const QWidget *w)
{
    if (w->inherits("QLabel"))
        return true;
    // The class name must be exactly QFrame and the shape a line; a QFrame subclass or a boxed
    // frame counts as a control.
    if (const auto *f = qobject_cast<const QFrame *>(w))
        return QByteArray(w->metaObject()->className()) == "QFrame"
               && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
    return false;
}
} // namespace

TfrmZZI010::TfrmZZI010(QWidget *parent) : TfrmZZI000(parent)
{
    // Index 0 of the form layout puts the search panel above panMain.
    const SearchPanel searchPanel = BuildSearchPanel(this);
    m_panSearch = searchPanel.panel;
    m_searchLayout = searchPanel.layout;
    m_bbtSearch = searchPanel.bbtSearch;
    m_formLayout->insertWidget(0, m_panSearch);
    setSearchPanel(m_panSearch, m_bbtSearch);

    m_bbtSave = MakeButton(QStringLiteral("저장(F2)"), QStringLiteral("bbtSave"));
    addBarButton(m_bbtSave);
    m_bbtCancel = MakeButton(QStringLiteral("취소(F8)"), QStringLiteral("bbtCancel"));
    addBarButton(m_bbtCancel);

    m_popHotkeySearch = addHotkey(QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), QKeySequence(Qt::Key_F3));
    m_popHotkeySave = addHotkey(QStringLiteral("popHotkeySave"), QStringLiteral("저장"), QKeySequence(Qt::Key_F2));
    m_popHotkeyCancel = addHotkey(QStringLiteral("popHotkeyCancel"), QStringLiteral("취소"), QKeySequence(Qt::Key_F8));
    // Keys and buttons share one handler, so the hidden-or-disabled test holds for both.
    const auto search = [this] { bbtSearchClick(); };
    const auto save = [this] { bbtSaveClick(); };
    const auto cancel = [this] { bbtCancelClick(); };
    connect(m_bbtSearch, &QPushButton::clicked, this, search);
    connect(m_popHotkeySearch, &QAction::triggered, this, search);
    connect(m_bbtSave, &QPushButton::clicked, this, save);
    connect(m_popHotkeySave, &QAction::triggered, this, save);
    connect(m_bbtCancel, &QPushButton::clicked, this, cancel);
    connect(m_popHotkeyCancel, &QAction::triggered, this, cancel);

    // This reaches only the controls that exist now; derived controls are handled by prepareForm
    // on the first show.
    SetSearchMode(true);
}

QToolButton *TfrmZZI010::addNavButton(const QString &name, const QString &hint, QStyle::StandardPixmap icon,
                                      DataGrid *grid, bool (DataGrid::*move)())
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIcon(style()->standardIcon(icon));
    b->setFocusPolicy(Qt::NoFocus);
    addBarButtonLeft(b);
    // The pointer-to-member lets one kind of button serve first, prior, next and last; the move's
    // result is ignored.
    connect(b, &QToolButton::clicked, this, [this, b, grid, move] {
        if (ButtonUsable(b, this))
            (grid->*move)();
    });
    return b;
}

std::pair<QPushButton *, QPushButton *> TfrmZZI010::addAddDeleteButtons()
{
    QPushButton *add = MakeButton(QStringLiteral("신규(F4)"), QStringLiteral("bbtAdd"));
    QPushButton *remove = MakeButton(QStringLiteral("삭제(F9)"), QStringLiteral("bbtDelete"));
    addBarButton(add);
    addBarButton(remove);
    // addBarButton left Add and Delete after Cancel. Inserting Delete and then Add at Save's index
    // gives Add, Delete, Save, Cancel, Close.
    for (QBoxLayout *l : m_panButtons->findChildren<QBoxLayout *>()) {
        const int at = l->indexOf(m_bbtSave);
        if (at < 0)
            continue;
        l->removeWidget(add);
        l->removeWidget(remove);
        l->insertWidget(at, remove);
        l->insertWidget(at, add);
    }
    return {add, remove};
}

void TfrmZZI010::prepareForm()
{
    SetSearchMode(m_searchMode);
}

void TfrmZZI010::addSearchField(QWidget *field)
{
    field->setParent(m_panSearch);
    // Each field goes before the layout's last two items, so fields keep call order ahead of the
    // search button.
    m_searchLayout->insertWidget(m_searchLayout->count() - 2, field);
}

void TfrmZZI010::SetSearchMode(bool on)
{
    m_searchMode = on;
    // Walk the form's controls; a control's own parts follow it and are not set apart.
    QList<QWidget *> pending{this};
    // Only plain containers are descended into, so the inner parts of a composite control are
    // never visited. The containers themselves are still set.
    while (!pending.isEmpty()) {
        QWidget *parentWidget = pending.takeFirst();
        for (QObject *child : parentWidget->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            // Separate windows and the status bar are never touched by the mode.
            if (!w || w->isWindow() || w == m_stbMessage)
                continue;
            if (IsPlainContainer(w))
                pending.append(w);
            if (isDrawnOnly(w))
                continue;
            // Widgets directly on the bar count as body, so bar buttons are locked in search mode.
            bool inBody = w->parentWidget() == m_panButtons;
            QWidget *p = w->parentWidget();
            // Example: an edit in a group box inside a frame on panMain reaches panMain at level
            // 3. A control deeper than six levels counts as outside the body.
            for (int level = 1; !inBody && p && level <= BodyDepth; ++level, p = p->parentWidget())
                inBody = p == m_panMain;
            w->setEnabled(inBody ? !on : on);
        }
    }
    // Focus moves only while the form is visible, not during construction.
    if (on && isVisible())
        FocusFirstInput(m_panSearch);
    // The walk disabled Close, which sits on the bar, and may have locked the two panels, so all
    // three are enabled again.
    m_bbtClose->setEnabled(true);
    m_panMain->setEnabled(true);
    m_panButtons->setEnabled(true);
}

void TfrmZZI010::BeginEdit()
{
    SetSearchMode(false);
    m_panMain->setFocus(Qt::OtherFocusReason);
}

bool TfrmZZI010::bbtSearchClick()
{
    // Cleared before the test, so the line is emptied even when the handler ends silently.
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtSearch, this))
        return false;
    BeginEdit();
    return true;
}

bool TfrmZZI010::bbtSaveClick()
{
    ShowStatus(QString());
    // Only the test: the result tells a derived override whether to go on saving.
    return ButtonUsable(m_bbtSave, this);
}

bool TfrmZZI010::bbtCancelClick()
{
    ShowStatus(QString());
    if (!ButtonUsable(m_bbtCancel, this))
        return false;
    // Returns to search mode; the body's contents are left as they are.
    SetSearchMode(true);
    return true;
}
