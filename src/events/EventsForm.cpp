/*
 * Builds the captioned rows of an event entry screen into grid layouts and tracks where the next
 * row goes: into the body or into the current group box, each with its own row counter. group()
 * switches the target, row() appends to it, and finish() comes last.
 */
#include "EventsForm.h"
#include "ByteLimit.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

EventsForm::EventsForm(QWidget *body)
    : m_body(body), m_bodyLayout(new QGridLayout(body)), m_parent(body), m_layout(m_bodyLayout)
{
    m_bodyLayout->setContentsMargins(8, 8, 8, 8);
}

QLineEdit *EventsForm::edit(const QString &name, int maxBytes, bool readOnly)
{
    auto *e = new QLineEdit(m_body);
    e->setObjectName(name);
    LimitBytes(e, maxBytes);
    e->setReadOnly(readOnly);
    return e;
}

QLabel *EventsForm::display(const QString &name)
{
    auto *l = new QLabel(m_body);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(60);
    return l;
}

QToolButton *EventsForm::lookupButton(const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QGroupBox *EventsForm::group(const QString &name, const QString &caption)
{
    // An empty caption returns to the body and gives no box; body rows then continue below the
    // last group.
    if (caption.isEmpty()) {
        m_parent = m_body;
        m_layout = m_bodyLayout;
        return nullptr;
    }
    auto *box = new QGroupBox(caption, m_body);
    box->setObjectName(name);
    m_bodyLayout->addWidget(box, m_bodyLine++, 0, 1, 2);
    m_parent = box;
    m_layout = new QGridLayout(box);
    m_line = 0;
    return box;
}

QLabel *EventsForm::row(const QString &labelName, const QString &caption, QWidget *input, QWidget *second, QWidget *third)
{
    auto *label = new QLabel(caption, m_parent);
    label->setObjectName(labelName);
    auto *inputs = new QHBoxLayout;
    inputs->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {input, second, third}) {
        if (!w)
            continue;
        w->setParent(m_parent);
        // Tool buttons keep their size while the other inputs share the spare width.
        inputs->addWidget(w, qobject_cast<QToolButton *>(w) ? 0 : 1);
    }
    // Only the counter of the current target is advanced, so body rows and group rows are numbered
    // separately.
    int &line = m_layout == m_bodyLayout ? m_bodyLine : m_line;
    m_layout->addWidget(label, line, 0);
    m_layout->addLayout(inputs, line, 1);
    ++line;
    return label;
}

void EventsForm::finish()
{
    // The stretch row after the last body row keeps the rows packed at the top.
    m_bodyLayout->setRowStretch(m_bodyLine, 1);
}
