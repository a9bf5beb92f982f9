/*
 * Builds the season condition widgets (caption, a two-character upper-case code edit, a "..."
 * button and a name label) and ties them together. Any change to the code clears the name, so a
 * non-empty name always belongs to the current code. Leaving the edit runs lookUp(), which fetches
 * the name only while it is empty. F1 in the edit or the button opens the code list through
 * pick(), which fills code and name and emits picked().
 */
#include "EventsSeason.h"
#include "DbError.h"
#include "EZC000.h"
#include "Pickers.h"
#include "ZZC000.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kSeasonHead = QStringLiteral("E0004");
}

EventsSeason::EventsSeason(QWidget *owner) : QObject(owner)
{
    m_label = new QLabel(QStringLiteral("*시즌"));
    m_label->setObjectName(QStringLiteral("lblSeason"));
    m_edtSeason = new QLineEdit;
    m_edtSeason->setObjectName(QStringLiteral("edtSeason"));
    m_edtSeason->setMaxLength(2);
    m_edtSeason->setFixedWidth(36);
    m_bbtSeason = new QPushButton(QStringLiteral("..."));
    m_bbtSeason->setObjectName(QStringLiteral("bbtSeason"));
    m_bbtSeason->setFixedWidth(24);
    // Without focus the button cannot take focus from the edit, so clicking it raises no FocusOut
    // lookup before the list opens.
    m_bbtSeason->setFocusPolicy(Qt::NoFocus);
    m_wlbSeason = new QLabel;
    m_wlbSeason->setObjectName(QStringLiteral("wlbSeason"));
    m_wlbSeason->setMinimumWidth(120);
    m_wlbSeason->setFrameShape(QFrame::StyledPanel);
    m_edtSeason->installEventFilter(this);

    connect(m_edtSeason, &QLineEdit::textEdited, this, [this](const QString &text) {
        // setText moves the cursor to the end; the saved position keeps typing in the middle in
        // place.
        const int at = m_edtSeason->cursorPosition();
        m_edtSeason->setText(text.toUpper());
        m_edtSeason->setCursorPosition(at);
    });
    // A changed season has no name until it is looked up again.
    connect(m_edtSeason, &QLineEdit::textChanged, m_wlbSeason, &QLabel::clear);
    connect(m_bbtSeason, &QPushButton::clicked, this, &EventsSeason::pick);
}

QString EventsSeason::code() const
{
    return m_edtSeason->text().trimmed();
}

bool EventsSeason::lookUp()
{
    if (code().isEmpty())
        return false;
    // A name already shown was set after the last text change, so it is kept and no query runs.
    if (m_wlbSeason->text().isEmpty()) {
        try {
            m_wlbSeason->setText(GetCodeName(kSeasonHead, code()));
        } catch (const DbError &e) {
            // The name stays empty, so lookUp() returns false after the error.
            ShowError(e.message());
        }
    }
    return !m_wlbSeason->text().isEmpty();
}

void EventsSeason::pick()
{
    // F1 comes here without the button, so a disabled button also blocks the list.
    if (!m_bbtSeason->isEnabled())
        return;
    QString code, name;
    if (PickCode(QStringLiteral("스키 시즌구분"), kSeasonHead, code, name)) {
        // The code goes in first: its textChanged clears the name, which the next line then sets.
        m_edtSeason->setText(code);
        m_wlbSeason->setText(name);
        emit picked();
    } else {
        m_edtSeason->setFocus();
    }
}

bool EventsSeason::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edtSeason) {
        if (event->type() == QEvent::FocusOut)
            lookUp();
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            pick();
            // Returning true keeps F1 from reaching the edit.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
