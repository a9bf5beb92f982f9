#pragma once
#include <QDateEdit>

class QFocusEvent;
class QKeyEvent;

// The date picker of the screens (yyyy-MM-dd with a calendar drop-down). Typing
// works like a masked edit: digits fill the places one after the other over the
// dashes, so "2026-02-28" and "20260228" both give that date. A typed text that
// is no date (2026-02-31, 2026-13-05, half a date) is never turned into another
// date: leaving the field shows "<caption>을(를) 정확히 입력하십시오." and the focus
// stays, with the typed text, until it is a date.
class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The caption of the field's label, for its message.
    void setCaption(const QString &caption) { m_caption = caption; }
    QString caption() const { return m_caption; }

    // True while the shown text is a whole, real date.
    bool hasValidText() const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Tab leaves the field instead of walking through its parts.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    void showTyped(const QString &text, int cursor);
    void typeDigit(QChar digit);
    void eraseBack();
    // A month or day left with one digit gets its leading zero.
    void completeParts();
    bool m_fresh = true; // the next digit starts a new date
    QString m_caption;
    QString m_refused; // the text a refusal keeps for the clerk to fix
};

// Shared by the date inputs: whether a field may be left with `digits` (the typed
// digits of a yyyymmdd date; empty allowed when `emptyAllowed`). When it may not,
// shows the field's message, keeps the focus on it and returns false. Leaving
// for the Cancel or Close button is always allowed: that is the way out.
bool AcceptDateOnLeave(QWidget *field, const QString &digits, bool emptyAllowed, const QString &caption,
                       const QFocusEvent *leaving);
