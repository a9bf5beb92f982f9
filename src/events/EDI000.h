#pragma once
#include "EZI010.h"

class EventsSeason;

// Base of the badge-test entry screens: the season condition in the search
// panel, checked before a search, and handed to the save procedure.
class TfrmEDI000 : public TfrmEZI010
{
    Q_OBJECT
public:
    explicit TfrmEDI000(QWidget *parent = nullptr);

    bool SaveData() override;

protected:
    // Refuses, with the message and the focus on the field, a missing season or
    // one the code list does not know; otherwise sets SEASON_GUBUN.
    bool seasonUsable();

    EventsSeason *m_season = nullptr;
};
