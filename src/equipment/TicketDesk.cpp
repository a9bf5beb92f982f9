/*
 * Runs a desk's ticket printing. The printer is opened in the constructor and closed in the
 * destructor; print calls the supplied printOne for each row and keeps nameOf of every row that
 * fails, and reportFailures shows those names once on the form's message line and empties the
 * list.
 */
#include "TicketDesk.h"
#include "FormHelpers.h"
#include "ZZI000.h"
#include <QPushButton>

TicketDesk::TicketDesk(TfrmZZI000 *form, const QString &ticketWord, const QString &reissueCaption,
                       std::function<bool(TicketPrinter &, int)> printOne, std::function<QString(int)> nameOf)
    : QObject(form), m_form(form), m_ticketWord(ticketWord), m_printOne(std::move(printOne)), m_nameOf(std::move(nameOf))
{
    m_bbtReissue = new QPushButton(reissueCaption);
    m_bbtReissue->setObjectName(QStringLiteral("bbtReissue"));
    m_bbtPrinterInit = new QPushButton(QStringLiteral("프린터초기화"));
    m_bbtPrinterInit->setObjectName(QStringLiteral("bbtPrinterInit"));
    // Click focus only, so tabbing through the form's fields skips both buttons.
    for (QPushButton *b : {m_bbtReissue, m_bbtPrinterInit})
        b->setFocusPolicy(Qt::ClickFocus);
    m_printer.open(); // a desk without a printer works on; its tickets are reported as not sent
}

TicketDesk::~TicketDesk()
{
    m_printer.close();
}

QList<QPushButton *> TicketDesk::buttons() const
{
    return {m_bbtReissue, m_bbtPrinterInit};
}

void TicketDesk::print(const QList<int> &rows)
{
    for (int row : rows)
        if (!m_printOne(m_printer, row))
            m_failures << m_nameOf(row);
}

void TicketDesk::reportFailures(bool afterSave)
{
    if (!m_failures.isEmpty()) {
        // The advice after a save asks for a reissue, since the saved rows stay and a missing
        // ticket is printed again from its row.
        const QString advice = afterSave ? QStringLiteral("프린터를 확인하고 재발급하십시오.") : QStringLiteral("프린터를 확인하십시오.");
        m_form->ShowStatus(QStringLiteral("%1을 출력하지 못했습니다(%2). %3")
                               .arg(m_ticketWord, m_failures.join(QStringLiteral(", ")), advice));
    }
    m_failures.clear();
}

void TicketDesk::reissue(int row)
{
    // Old failures are dropped first, so the message names only this row when it fails.
    m_failures.clear();
    print({row});
    reportFailures(false);
}

void TicketDesk::reissueClick(int savedRow)
{
    m_form->ShowStatus(QString());
    if (!ButtonUsable(m_bbtReissue, m_form) || savedRow < 0)
        return;
    reissue(savedRow);
}
