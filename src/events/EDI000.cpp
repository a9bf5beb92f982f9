/*
 * Adds a season field group to the inherited search panel, checks it before a subclass searches,
 * and passes its code to the query as SEASON_GUBUN and to the save procedure as ASEASON_GUBUN.
 */
#include "EDI000.h"
#include "EventsSeason.h"
#include "SqlQuery.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEDI000::TfrmEDI000(QWidget *parent) : TfrmEZI010(parent)
{
    m_season = new EventsSeason(this);
    for (QWidget *w : std::initializer_list<QWidget *>{m_season->label(), m_season->edit(), m_season->button(), m_season->name()})
        addSearchField(w);
    watchInput(m_season->edit());
    // A season chosen from the list is searched at once.
    connect(m_season, &EventsSeason::picked, this, [this] { bbtSearchClick(); });
}

bool TfrmEDI000::seasonUsable()
{
    if (m_season->code().isEmpty())
        return missing(QStringLiteral("*시즌"), m_season->edit());
    // A typed code that lookUp does not find is refused as wrong rather than missing, so no search
    // runs with it.
    if (!m_season->lookUp())
        return wrong(QStringLiteral("*시즌"), m_season->edit());
    qryQuery().setParam(QStringLiteral("SEASON_GUBUN"), m_season->code());
    return true;
}

bool TfrmEDI000::SaveData()
{
    prcSaveData().setParam(QStringLiteral("ASEASON_GUBUN"), m_season->code());
    return TfrmEZI010::SaveData();
}
