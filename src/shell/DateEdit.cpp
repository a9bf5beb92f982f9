#include "DateEdit.h"
#include "ZZC000.h"
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd");
const QString kBlank = QStringLiteral("    -  -  ");

bool isDash(const QString &text, int pos)
{
    return pos >= 0 && pos < text.size() && text.at(pos) == QLatin1Char('-');
}

// Focus changes that mean the clerk is moving on; a window switch or the
// calendar drop-down is not leaving the field.
bool isLeaving(const QFocusEvent *event)
{
    if (!event)
        return true; // Enter
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

bool isWayOut(const QWidget *to)
{
    return to && (to->objectName() == QLatin1String("bbtCancel") || to->objectName() == QLatin1String("bbtClose"));
}

// "2026-02-5 " -> "2026-02-05": a part left with one digit means that digit.
QString padParts(QString text)
{
    if (text.size() != kBlank.size())
        return text;
    for (const int start : {5, 8}) {
        const QString part = text.mid(start, 2);
        if (part.at(0).isDigit() && part.at(1) == QLatin1Char(' '))
            text.replace(start, 2, QStringLiteral("0") + part.at(0));
    }
    return text;
}

bool isWholeDate(const QString &digits)
{
    return digits.size() == 8 && QDate::fromString(digits, QStringLiteral("yyyyMMdd")).isValid();
}
} // namespace

bool AcceptDateOnLeave(QWidget *field, const QString &digits, bool emptyAllowed, const QString &caption,
                       const QFocusEvent *leaving)
{
    if (isWholeDate(digits) || (emptyAllowed && digits.isEmpty()))
        return true;
    if (!isLeaving(leaving) || isWayOut(QApplication::focusWidget()))
        return true;
    ShowInfo((caption.isEmpty() ? QStringLiteral("날짜") : caption) + QStringLiteral("을(를) 정확히 입력하십시오."));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

DateEdit::DateEdit(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(kFormat);
    setCalendarPopup(true);
}

bool DateEdit::hasValidText() const
{
    QString t = lineEdit()->text();
    int pos = 0;
    return validate(t, pos) == QValidator::Acceptable;
}

QValidator::State DateEdit::validate(QString &input, int &) const
{
    static const QRegularExpression shape(QStringLiteral("^[0-9 ]{4}-[0-9 ]{2}-[0-9 ]{2}$"));
    if (!shape.match(input).hasMatch())
        return QValidator::Invalid;
    const QDate d = QDate::fromString(input, kFormat);
    return d.isValid() && d >= minimumDate() && d <= maximumDate() ? QValidator::Acceptable
                                                                     : QValidator::Intermediate;
}

void DateEdit::showTyped(const QString &text, int cursor)
{
    // The spin box would re-read a half-typed text as its own sections and turn
    // it into some other date: it hears of the text only once it is a date.
    QLineEdit *edit = lineEdit();
    {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
    const QDate d = QDate::fromString(text, kFormat);
    if (hasValidText() && d != date())
        setDate(d);
    else
        edit->update();
}

void DateEdit::typeDigit(QChar digit)
{
    QLineEdit *edit = lineEdit();
    QString t = edit->text();
    int pos = edit->cursorPosition();
    if (m_fresh || t.size() != kBlank.size() || edit->selectedText().size() == t.size()) {
        t = kBlank;
        pos = 0;
    } else if (edit->hasSelectedText()) {
        pos = edit->selectionStart();
    }
    if (isDash(t, pos))
        ++pos;
    if (pos >= t.size())
        return;
    t[pos++] = digit;
    if (isDash(t, pos))
        ++pos;
    m_fresh = false;
    showTyped(t, pos);
}

void DateEdit::eraseBack()
{
    QLineEdit *edit = lineEdit();
    QString t = edit->text();
    if (t.size() != kBlank.size() || edit->selectedText().size() == t.size()) {
        m_fresh = false;
        showTyped(kBlank, 0);
        return;
    }
    int pos = edit->hasSelectedText() ? edit->selectionStart() + 1 : edit->cursorPosition();
    --pos;
    if (isDash(t, pos))
        --pos;
    if (pos < 0)
        return;
    t[pos] = QLatin1Char(' ');
    m_fresh = false;
    showTyped(t, pos);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && text.size() == 1 && text.at(0).isDigit()) {
        typeDigit(text.at(0));
        return;
    }
    if (plain && text.size() == 1 && QStringLiteral("-./").contains(text.at(0))) {
        // A separator closes the part typed so far ("2026-2-5"): a lone digit gets
        // its leading zero and typing goes on in the next part.
        QLineEdit *edit = lineEdit();
        QString t = edit->text();
        const int pos = edit->cursorPosition();
        if (m_fresh || t.size() != kBlank.size() || pos == 0 || isDash(t, pos - 1))
            return; // nothing typed in this part yet: the dash was passed already
        const int last = pos - 1;
        const int start = last < 4 ? 0 : last < 7 ? 5 : 8;
        const int end = start == 0 ? 4 : start + 2;
        QString part = t.mid(start, end - start).trimmed();
        if (!part.isEmpty() && start > 0)
            t.replace(start, 2, part.rightJustified(2, QLatin1Char('0')));
        showTyped(t, qMin(end + 1, int(t.size())));
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        eraseBack();
        return;
    case Qt::Key_Delete:
        m_fresh = false;
        showTyped(kBlank, 0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        completeParts();
        if (!hasValidText()) {
            m_refused = lineEdit()->text();
            AcceptDateOnLeave(this, QString(), false, m_caption, nullptr);
            return;
        }
        break;
    default:
        break;
    }
    QDateEdit::keyPressEvent(event);
}

void DateEdit::focusInEvent(QFocusEvent *event)
{
    // Tabbing in starts a new date; a click puts the cursor where the fix goes.
    m_fresh = event->reason() != Qt::MouseFocusReason;
    QDateEdit::focusInEvent(event);
    if (!m_refused.isEmpty()) {
        // Back after a refusal: the typed text is there to be fixed.
        const QString typed = m_refused;
        m_refused.clear();
        m_fresh = false;
        showTyped(typed, int(typed.size()));
    }
}

void DateEdit::completeParts()
{
    const QString padded = padParts(lineEdit()->text());
    if (padded != lineEdit()->text())
        showTyped(padded, int(padded.size()));
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    if (isLeaving(event))
        completeParts();
    if (hasValidText()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    if (!isLeaving(event)) {
        // The typed text stays as it is until the clerk comes back to it.
        QWidget::focusOutEvent(event);
        return;
    }
    m_refused = lineEdit()->text();
    if (AcceptDateOnLeave(this, QString(), false, m_caption, event)) {
        m_refused.clear();
        // On the way out (Cancel, Close) the last real date comes back; the spin
        // box must not read the refused text as some other date first.
        showTyped(date().toString(kFormat), 0);
        QDateEdit::focusOutEvent(event);
        return;
    }
    QWidget::focusOutEvent(event);
}
