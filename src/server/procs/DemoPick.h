#pragma once
#include <QRandomGenerator>
#include <cstddef>

// One entry of a list, each as often as its weight says among the weights of all.
template <class T, std::size_t N>
const T &pickWeighted(QRandomGenerator &rnd, const T (&list)[N])
{
    int total = 0;
    for (const T &t : list)
        total += t.weight;
    int roll = rnd.bounded(total);
    for (const T &t : list) {
        if (roll < t.weight)
            return t;
        roll -= t.weight;
    }
    return list[0];
}
