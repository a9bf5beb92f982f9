#pragma once
#include <QObject>
#include <QValidator>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

// Text widths of the screens' inputs are CP949 bytes (a Korean syllable takes two),
// which is what the database columns hold. Every text input refuses what would go
// past its width and any character CP949 cannot hold, telling the user why in a
// tip beside the input and through its `refused` signal.

// Why a text cannot be taken by an input of maxBytes bytes (0: no length limit);
// "" when it can.
QString ByteLimitRefusal(const QString &text, int maxBytes);

// The validator of a byte-limited line edit.
class Cp949Validator : public QValidator
{
    Q_OBJECT
public:
    // maxBytes 0: no length limit, only the character check.
    explicit Cp949Validator(int maxBytes, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    // Why a text cannot be taken ("" when it can).
    QString refusal(const QString &text) const { return ByteLimitRefusal(text, m_maxBytes); }
    int maxBytes() const { return m_maxBytes; }

signals:
    void refused(const QString &why) const;

private:
    int m_maxBytes;
};

// Guards a memo (QPlainTextEdit or QTextEdit): a key press, input-method commit,
// paste or drop that would make the text unacceptable is refused before it reaches
// the memo. Text set from code is not checked, as with line edits.
class MemoByteLimit : public QObject
{
    Q_OBJECT
public:
    MemoByteLimit(QWidget *memo, int maxBytes);
    int maxBytes() const { return m_maxBytes; }
    // The limit installed on a memo, nullptr when none.
    static MemoByteLimit *of(const QWidget *memo);

signals:
    void refused(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // False (and the refusal told) when inserting `text` in place of the selection
    // would make the memo's text unacceptable.
    bool accepts(const QString &inserted);
    void refuse(const QString &why);

    QWidget *m_memo;
    int m_maxBytes;
};

// Installs a Cp949Validator on the edit (maxBytes 0: only the character check).
void LimitBytes(QLineEdit *edit, int maxBytes);
// Installs a MemoByteLimit on the memo (replacing an earlier one).
MemoByteLimit *LimitMemoBytes(QPlainTextEdit *memo, int maxBytes);
MemoByteLimit *LimitMemoBytes(QTextEdit *memo, int maxBytes);

// The plain text of a memo (QPlainTextEdit or QTextEdit); "" for other widgets.
QString MemoText(const QWidget *memo);

// The byte limit an input has: its validator's or memo limit's width, 0 for
// none, -1 when the input has no CP949 check at all.
int ByteLimitOf(const QWidget *input);

// The default for every text input below root that has no check of its own yet:
// a line edit's setMaxLength (characters, by habit) becomes the same number of
// bytes, other line edits and memos get the character check. Edits with an input
// mask or a validator of their own (numbers, dates) and the edits inside spin
// and combo boxes are left alone. The screen and dialog bases run this when
// first shown.
void ApplyByteLimits(QWidget *root);
