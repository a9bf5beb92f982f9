#pragma once
#include <QList>

class QWidget;

// Walking, clearing and enabling the inputs below a panel. Containers are plain
// widgets, frames, group boxes, splitters, stacked widgets, scroll areas and tab
// widgets; a tab widget's pages and a scroll area's content count as the inside
// of that one container, so that a control on a tab page is as near as one in a
// group box. Any other widget (an edit, a combo, a grid) is one control whose
// inner parts belong to it.

// True for the plain container kinds above (not for widgets derived from them).
bool IsPlainContainer(const QWidget *w);

// Every control and container below `root`, parents before children: children of
// `root` are on level 1 and the inside of a container on level n on level n + 1,
// down to `levels`.
QList<QWidget *> ControlsBelow(QWidget *root, int levels);

// How a cleared combo box ends: on its first entry, or with none chosen (its
// item list stays either way).
enum class ComboClear { FirstEntry, NoEntry };

// Empties one input: edits, memos and masked edits empty, numeric edits 0, check
// boxes unchecked, combos as asked, grids without rows, labels empty. Caption
// labels (with a buddy or without an object name) keep their text. Returns false
// for a widget it does not know.
bool ClearInput(QWidget *control, ComboClear combo = ComboClear::FirstEntry);

// For every control up to five container levels below `panel`: enabled as given;
// with `clear` emptied (ClearInput, combos on their first entry); with `recolour`
// edit-like controls take the window colour when enabled and the button face when
// disabled, check boxes and labels always the button face.
void EnablePanel(QWidget *panel, bool enabled, bool recolour, bool clear);
