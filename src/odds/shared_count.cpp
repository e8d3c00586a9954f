// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/shared_count.h"

#include <utility>

namespace trelvane {

// Splits a count into numbered parts and adds up one tally for each. Without helpers a plain loop
// does it on the calling thread; otherwise the pool's workers and the caller draw part numbers
// from one atomic counter, and the caller finishes what is left. The shared_ptr keeps the work
// alive for a worker still in it after the total is taken. A stop request ends either way early
// with the sum of the parts counted so far, so the caller has to check for it.
OddsTally SharedCount::count(std::size_t parts, int helpers, CountPart countPart,
                             std::stop_token stop) {
    if (helpers <= 0) {
        OddsTally total;
        for (std::size_t part = 0; part < parts && !stop.stop_requested(); ++part) {
            countPart(part, total);
        }
        return total;
    }
    const auto shared = std::make_shared<SharedCount>(parts, std::move(countPart), std::move(stop));
    WorkerPool::shared().run(helpers, shared);
    return shared->total();
}

// The atomics start at 0, which is NotYet.
SharedCount::SharedCount(std::size_t parts, CountPart countPart, std::stop_token stop)
    : parts_(parts), countPart_(std::move(countPart)), stop_(std::move(stop)), counted_(parts),
      byHelper_(parts), byAsker_(parts) {}

void SharedCount::work(int seat) {
    if (seat > 0) {
        takeParts(ByHelper, byHelper_);
        return;
    }
    takeParts(ByAsker, byAsker_);
    finishLeftOvers();
}

void SharedCount::takeParts(Counted by, std::vector<OddsTally>& tallies) {
    for (;;) {
        // Hands each number to one thread only; the counter runs past parts_ as threads find
        // nothing left.
        const std::size_t part = next_.fetch_add(1);
        // One part at a time, so that a stop is seen soon.
        if (part >= parts_ || stop_.stop_requested()) {
            return;
        }
        countOnePart(part, tallies[part], by);
    }
}

void SharedCount::countOnePart(std::size_t part, OddsTally& into, Counted by) {
    OddsTally tally;
    countPart_(part, tally);
    // Written before the mark below, whose release pairs with the acquire load in total(): whoever
    // sees the mark sees the whole tally. A count that comes second stays unread in its own
    // vector.
    into = tally;
    int notYet = NotYet;
    counted_[part].compare_exchange_strong(notYet, by, std::memory_order_acq_rel);
}

// Every part is taken by now: what a worker has not finished, this thread counts.
void SharedCount::finishLeftOvers() {
    for (std::size_t part = 0; part < parts_ && !stop_.stop_requested(); ++part) {
        if (counted_[part].load(std::memory_order_acquire) != NotYet) {
            continue;
        }
        countOnePart(part, byAsker_[part], ByAsker);
    }
}

OddsTally SharedCount::total() const {
    OddsTally total;
    for (std::size_t part = 0; part < parts_; ++part) {
        const int by = counted_[part].load(std::memory_order_acquire);
        if (by != NotYet) {
            total.add(by == ByHelper ? byHelper_[part] : byAsker_[part]);
        }
    }
    return total;
}

} // namespace trelvane
