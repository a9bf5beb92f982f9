#pragma once
#include "DataGrid.h"

// The colours of every sports grid: cells pale blue, titles blue with white text,
// the selection light blue. Its text is black: white on that blue reads at 3:1,
// black at 7:1.
inline GridColors SportsGridColors()
{
    GridColors colors;
    colors.cell = QColor(204, 204, 255);
    colors.title = QColor(102, 102, 255);
    colors.titleText = Qt::white;
    colors.selected = QColor(136, 136, 255);
    colors.selectedText = Qt::black;
    return colors;
}
