/*
 * Limits text inputs by their CP949 byte length and refuses characters CP949 cannot encode. Line
 * edits get a Cp949Validator. Plain and rich memos get a MemoByteLimit event filter that checks
 * typed keys, paste shortcuts, input-method commits, drops and the context-menu paste before the
 * memo sees them. Each refusal shows a tooltip under the input and emits refused with the reason
 * from ByteLimitRefusal. ApplyByteLimits walks a form and attaches limits where none exist, and
 * ByteLimitOf reads back the limit in force.
 */
#include "ByteLimit.h"
#include "Cp949.h"
#include "MaskEdit.h"
#include "NumEdit.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolTip>

namespace {
constexpr int NoMaxLength = 32767; // QLineEdit's default

// Shows nothing for a hidden input; the tip is anchored at the input's bottom-left corner.
void showTip(QWidget *input, const QString &why)
{
    if (input->isVisible())
        QToolTip::showText(input->mapToGlobal(input->rect().bottomLeft()), why, input);
}

QTextCursor memoCursor(const QWidget *memo)
{
    if (auto *p = qobject_cast<const QPlainTextEdit *>(memo))
        return p->textCursor();
    if (auto *t = qobject_cast<const QTextEdit *>(memo))
        return t->textCursor();
    return {};
}

bool memoReadOnly(const QWidget *memo)
{
    if (auto *p = qobject_cast<const QPlainTextEdit *>(memo))
        return p->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(memo))
        return t->isReadOnly();
    // Widgets that are neither memo type count as read-only, so the filter lets their events
    // through.
    return true;
}

// What a key press types into a memo; "" for keys that only move or delete.
QString typedText(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return QStringLiteral("\n");
    const QString text = key->text();
    if (text.isEmpty() || (key->modifiers() & Qt::ControlModifier))
        return {};
    for (const QChar ch : text)
        if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\t'))
            return {};
    return text;
}
} // namespace

QString MemoText(const QWidget *memo)
{
    if (auto *p = qobject_cast<const QPlainTextEdit *>(memo))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(memo))
        return t->toPlainText();
    return {};
}

// The encoding check comes first; a maxBytes of 0 or less checks encoding only. With maxBytes 20
// the message offers 20 bytes, or 10 Hangul of two bytes each, and a 21-byte text is refused.
QString ByteLimitRefusal(const QString &text, int maxBytes)
{
    if (!Cp949::canEncode(text))
        return QStringLiteral("한글 완성형(CP949)으로 나타낼 수 없는 문자는 입력할 수 없습니다.");
    if (maxBytes > 0 && Cp949::byteLength(text) > maxBytes)
        return QStringLiteral("%1 바이트(한글 %2자)까지 입력할 수 있습니다.").arg(maxBytes).arg(maxBytes / 2);
    return {};
}

// ---------------------------------------------------------------- line edits

Cp949Validator::Cp949Validator(int maxBytes, QObject *parent) : QValidator(parent), m_maxBytes(maxBytes)
{
}

// QLineEdit passes the whole proposed text; Invalid makes it reject the edit and keep the previous
// text. The tooltip appears only when the parent is a QLineEdit, as LimitBytes arranges.
QValidator::State Cp949Validator::validate(QString &input, int &) const
{
    const QString why = refusal(input);
    if (why.isEmpty())
        return Acceptable;
    if (auto *edit = qobject_cast<QLineEdit *>(parent()))
        showTip(edit, why);
    emit refused(why);
    return Invalid;
}

// Without this a character limit could stop input first: with maxLength 10 and a 20-byte limit,
// ASCII would stop at 10 characters. The validator is parented to the edit and is deleted with it.
void LimitBytes(QLineEdit *edit, int maxBytes)
{
    // The byte limit replaces any character count the edit had.
    edit->setMaxLength(NoMaxLength);
    edit->setValidator(new Cp949Validator(maxBytes, edit));
}

// ---------------------------------------------------------------- memos

MemoByteLimit::MemoByteLimit(QWidget *memo, int maxBytes) : QObject(memo), m_memo(memo), m_maxBytes(maxBytes)
{
    // The filter is the memo's child, so MemoByteLimit::of finds it and it is deleted with the
    // memo.
    memo->installEventFilter(this);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(memo))
        area->viewport()->installEventFilter(this); // drops and the context menu arrive there
}

// Looks only at direct children, where the constructor places the filter.
MemoByteLimit *MemoByteLimit::of(const QWidget *memo)
{
    return memo ? memo->findChild<MemoByteLimit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Checks the text as it would be after the selection is replaced: "abcd" with characters 1–3
// selected and "XY" inserted gives "aXYd". qBound keeps the cut points inside the text.
bool MemoByteLimit::accepts(const QString &inserted)
{
    const QString text = MemoText(m_memo);
    const QTextCursor cursor = memoCursor(m_memo);
    const int from = qBound(0, cursor.selectionStart(), int(text.size()));
    const int to = qBound(from, cursor.selectionEnd(), int(text.size()));
    const QString why = ByteLimitRefusal(text.left(from) + inserted + text.mid(to), m_maxBytes);
    if (why.isEmpty())
        return true;
    refuse(why);
    return false;
}

void MemoByteLimit::refuse(const QString &why)
{
    showTip(m_memo, why);
    emit refused(why);
}

// Returning true swallows the event, so a refused input never reaches the memo.
bool MemoByteLimit::eventFilter(QObject *watched, QEvent *event)
{
    if (memoReadOnly(m_memo))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Key presses count only on the memo itself, not on its viewport.
        if (watched != m_memo)
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        // For the paste shortcut the clipboard text is what would be inserted, not the key's own
        // text.
        const QString typed = key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                                                                 : typedText(key);
        if (!typed.isEmpty() && !accepts(typed))
            return true;
        break;
    }
    case QEvent::InputMethod: {
        // Only the committed string is checked; text still being composed passes until it is
        // committed.
        const QString commit = static_cast<QInputMethodEvent *>(event)->commitString();
        if (!commit.isEmpty() && !accepts(commit))
            return true;
        break;
    }
    case QEvent::Drop: {
        // A move inside the memo keeps its length; anything from outside is added.
        auto *drop = static_cast<QDropEvent *>(event);
        // A drop from the memo itself, or one with no text, is let through unchecked.
        if (drop->source() == m_memo || !drop->mimeData()->hasText())
            break;
        const QString why = ByteLimitRefusal(MemoText(m_memo) + drop->mimeData()->text(), m_maxBytes);
        if (why.isEmpty())
            break;
        refuse(why);
        drop->ignore();
        return true;
    }
    case QEvent::ContextMenu: {
        // The standard menu, with its paste going through the same check.
        QMenu *menu = nullptr;
        const QPoint at = static_cast<QContextMenuEvent *>(event)->globalPos();
        if (auto *p = qobject_cast<QPlainTextEdit *>(m_memo))
            menu = p->createStandardContextMenu(p->viewport()->mapFromGlobal(at));
        else if (auto *t = qobject_cast<QTextEdit *>(m_memo))
            menu = t->createStandardContextMenu(t->viewport()->mapFromGlobal(at));
        if (!menu)
            break;
        for (QAction *a : menu->actions()) {
            if (a->objectName() != QLatin1String("edit-paste"))
                continue;
            // Removes the built-in paste connection, so the checked lambda is the only thing the
            // action triggers.
            a->disconnect();
            connect(a, &QAction::triggered, this, [this] {
                if (!accepts(QGuiApplication::clipboard()->text()))
                    return;
                if (auto *p = qobject_cast<QPlainTextEdit *>(m_memo))
                    p->paste();
                else if (auto *t = qobject_cast<QTextEdit *>(m_memo))
                    t->paste();
            });
        }
        // The menu deletes itself once closed; popup does not block, and returning true keeps the
        // memo from showing its own menu too.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
        return true;
    }
    default:
        break;
    }
    return false;
}

MemoByteLimit *LimitMemoBytes(QPlainTextEdit *memo, int maxBytes)
{
    // Removes any earlier limit first, so each memo keeps one filter and its newest limit.
    delete MemoByteLimit::of(memo);
    return new MemoByteLimit(memo, maxBytes);
}

MemoByteLimit *LimitMemoBytes(QTextEdit *memo, int maxBytes)
{
    delete MemoByteLimit::of(memo);
    return new MemoByteLimit(memo, maxBytes);
}

// ---------------------------------------------------------------- defaults

int ByteLimitOf(const QWidget *input)
{
    // Returns -1 when no limit is attached; 0 means only the encoding is checked.
    if (auto *edit = qobject_cast<const QLineEdit *>(input)) {
        if (auto *v = qobject_cast<const Cp949Validator *>(edit->validator()))
            return v->maxBytes();
        return -1;
    }
    if (MemoByteLimit *m = MemoByteLimit::of(input))
        return m->maxBytes();
    return -1;
}

void ApplyByteLimits(QWidget *root)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        // Skips edits that already have a validator or mask, MaskEdit and NumEdit, and edits
        // inside spin boxes or combo boxes.
        if (edit->validator() || !edit->inputMask().isEmpty() || qobject_cast<MaskEdit *>(edit)
            || qobject_cast<NumEdit *>(edit) || qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
            || qobject_cast<QComboBox *>(edit->parentWidget()))
            continue;
        // A maxLength below the default becomes a byte limit: maxLength 30 allows 30 bytes, or 15
        // Hangul. The default becomes 0, which checks encoding only.
        const int chars = edit->maxLength();
        LimitBytes(edit, chars < NoMaxLength ? chars : 0);
    }
    // Memos get the encoding-only limit unless a limit is already attached.
    for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>())
        if (!MemoByteLimit::of(memo))
            LimitMemoBytes(memo, 0);
    for (QTextEdit *memo : root->findChildren<QTextEdit *>())
        if (!MemoByteLimit::of(memo))
            LimitMemoBytes(memo, 0);
}
