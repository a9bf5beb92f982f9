#pragma once
#include <QStringList>
#include <QVector>
#include <utility>

// Group captions over column titles, shared by the grid's header, the spreadsheet
// export and printed lists. A column's path lists its captions outermost first;
// neighbouring columns share a caption at a level when their paths agree up to
// and including that level, so "스키" under "강습생" and "스키" under "강사"
// stay two captions even when they touch.
namespace TitleGroups {

// Most captions any column has (0: plain titles).
int depth(const QVector<QStringList> &paths);
// First and last index of the run of neighbours sharing column i's caption at
// `level`; {-1, -1} when column i has no caption there.
std::pair<int, int> span(const QVector<QStringList> &paths, int i, int level);

} // namespace TitleGroups
