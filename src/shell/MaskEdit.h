#pragma once
#include <QLineEdit>

// An edit with a fixed input mask such as "9999-99-99" (a date) or "999-999" (a
// zip code): '9' takes one digit, any other character of the mask is shown as a
// literal. value() gives the typed characters without the literals (dates travel
// as yyyymmdd); setValue() accepts the value with or without them. With the date
// mask "9999-99-99" a typed text that is no date (2026-02-31, half a date) is
// refused when the field is left: "<caption>을(를) 정확히 입력하십시오.", and the
// focus stays. An empty date may be left.
class MaskEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskEdit(QWidget *parent = nullptr);

    void setEditMask(const QString &mask);
    QString editMask() const { return m_mask; }

    // The typed characters, trailing blanks removed.
    QString value() const;
    void setValue(const QString &value);

    // The caption of the field's label, for its message.
    void setCaption(const QString &caption) { m_caption = caption; }
    QString caption() const { return m_caption; }
    bool isDateMask() const;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_mask;
    QString m_caption;
};
