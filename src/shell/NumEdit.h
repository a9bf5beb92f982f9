#pragma once
#include <QLineEdit>

// A numeric edit: takes digits (a leading minus when negatives are allowed, a
// decimal point when it has decimals) up to a number of integer digits. An empty
// edit is worth 0.
class NumEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumEdit(QWidget *parent = nullptr);

    void setMaxDigits(int digits);   // integer digits, 0 = no limit
    void setDecimals(int decimals);
    void setAllowNegative(bool allow);
    // Amounts: shown with thousands separators while the edit has no focus,
    // typed as plain digits.
    void setThousands(bool on);

    double value() const;
    void setValue(double value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

signals:
    // Emitted when the user or code changes the value's text.
    void valueChanged();

private:
    void updateValidator();
    // The same value grouped or plain, without reporting a change.
    void reshow(bool grouped);
    int m_maxDigits = 0;
    int m_decimals = 0;
    bool m_negative = false;
    bool m_thousands = false;
};
