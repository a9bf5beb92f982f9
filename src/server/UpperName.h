#pragma once
#include <QString>

// Parameter and column names are nearly always written in upper case already;
// such a name is handed back as it is (shared, not copied), so that a lookup
// by name in a save loop costs no allocation.
inline QString upperName(const QString &name)
{
    for (const QChar c : name)
        if ((c.unicode() >= 'a' && c.unicode() <= 'z') || c.unicode() >= 0x80)
            return name.toUpper();
    return name;
}
