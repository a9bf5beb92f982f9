#pragma once
#include <QString>
#include <functional>

class ProcContext;

// The one source of "next number per key" for every numbering procedure
// (rental, equipment and storage numbers, receipts, lecture numbers...). Each
// counter is a row of ZX000MS keyed by its kind and two key texts, holding the
// last number given.
namespace Counter {

// The next number of a counter, inside the caller's transaction. The counter row
// is updated first, so a second desk asking at the same moment waits on it and
// gets the following number once the first commits. A counter used for the
// first time starts after seed() (the highest number already stored); numbers
// for which taken() answers true are skipped. An empty key is allowed (a counter
// with one key or none). Throws DbError.
qlonglong next(ProcContext &ctx, const QString &kind, const QString &key1, const QString &key2,
               const std::function<qlonglong()> &seed, const std::function<bool(qlonglong)> &taken = {});

} // namespace Counter
