#pragma once
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// Lays out the body of an event entry screen: captioned rows of inputs, in
// group boxes where the screen groups them. The inputs are created here with
// their object names and byte limits; binding stays with the screen.
class EventsForm
{
public:
    explicit EventsForm(QWidget *body);

    QLineEdit *edit(const QString &name, int maxBytes, bool readOnly = false);
    QLabel *display(const QString &name);
    // The small "..." button that opens a picker.
    static QToolButton *lookupButton(const QString &name, QWidget *parent);

    // Following rows go into a new group box (empty caption: back to the body).
    QGroupBox *group(const QString &name, const QString &caption);
    // Caption in the first column, then the inputs side by side.
    QLabel *row(const QString &labelName, const QString &caption, QWidget *input, QWidget *second = nullptr,
                QWidget *third = nullptr);
    // Stretch below the last row.
    void finish();

private:
    QWidget *m_body;
    QGridLayout *m_bodyLayout;
    QWidget *m_parent;
    QGridLayout *m_layout;
    int m_line = 0;
    int m_bodyLine = 0;
};
