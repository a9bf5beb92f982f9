/*
 * Finds the most caption levels any column has and, for one column and level, the run of adjacent
 * columns sharing its caption. It grows outward from that column while each neighbour's path
 * matches it at every level from the outermost down to the given one.
 */
#include "TitleGroups.h"

namespace TitleGroups {

namespace {
bool shareLevel(const QStringList &a, const QStringList &b, int level)
{
    // A path too short to reach the level has no caption there, so it never joins a run.
    if (a.size() <= level || b.size() <= level)
        return false;
    for (int i = 0; i <= level; ++i)
        if (a.at(i) != b.at(i))
            return false;
    return true;
}
} // namespace

int depth(const QVector<QStringList> &paths)
{
    int d = 0;
    for (const QStringList &p : paths)
        d = qMax(d, int(p.size()));
    return d;
}

std::pair<int, int> span(const QVector<QStringList> &paths, int i, int level)
{
    if (i < 0 || i >= paths.size() || paths.at(i).size() <= level)
        return {-1, -1};
    int first = i;
    while (first > 0 && shareLevel(paths.at(first - 1), paths.at(i), level))
        --first;
    int last = i;
    while (last + 1 < paths.size() && shareLevel(paths.at(last + 1), paths.at(i), level))
        ++last;
    return {first, last};
}

} // namespace TitleGroups
