// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "odds/odds_tally.h"
#include "odds/worker_pool.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace trelvane {

// Deals counted in numbered parts that the asking thread and the pool's
// workers take in turn, each part's tally kept apart so that the sum is the
// same whoever counted what. Once no part is left to take, the asking thread
// counts again any part a worker has taken but not finished, rather than wait
// for a worker the machine may have put aside; whichever count ends first is
// the one that counts.
class SharedCount final : public WorkerPool::Task {
public:
    using CountPart = std::function<void(std::size_t part, OddsTally& tally)>;

    // Counts `parts` parts on this thread and up to `helpers` workers.
    static OddsTally count(std::size_t parts, int helpers, CountPart countPart,
                           std::stop_token stop);

    SharedCount(std::size_t parts, CountPart countPart, std::stop_token stop);

    void work(int seat) override;

private:
    enum Counted : int { NotYet, ByHelper, ByAsker };

    void takeParts(Counted by, std::vector<OddsTally>& tallies);
    void finishLeftOvers();
    // Counts `part` into `into`, and marks it counted by `by` unless another
    // thread's count of it came first.
    void countOnePart(std::size_t part, OddsTally& into, Counted by);
    OddsTally total() const;

    const std::size_t parts_;
    const CountPart countPart_;
    const std::stop_token stop_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::atomic<int>> counted_;
    std::vector<OddsTally> byHelper_; // written by the helper that counted the part
    std::vector<OddsTally> byAsker_;  // written by the asking thread alone
};

} // namespace trelvane
