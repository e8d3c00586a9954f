// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/shared_count.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace trelvane {
namespace {

// Part k stands for k + 1 deals, one of them won.
void countOfPart(std::size_t part, OddsTally& tally) {
    tally.cases += static_cast<std::int64_t>(part) + 1;
    tally.wins += 1;
}

TEST(SharedCount, EveryPartCountsOnceWhoeverCountsIt) {
    constexpr std::size_t kParts = 300;
    for (const int helpers : {0, 1, 3, 14, 40}) {
        SCOPED_TRACE(helpers);
        const OddsTally total = SharedCount::count(kParts, helpers, countOfPart, {});
        EXPECT_EQ(total.wins, static_cast<std::int64_t>(kParts));
        EXPECT_EQ(total.cases, static_cast<std::int64_t>(kParts * (kParts + 1) / 2));
    }
}

// A worker the machine puts aside in the middle of a part: the asking thread
// counts that part itself and answers without it. As the engine's own parts
// do, the parts own what they read, since a worker may come to one late.
TEST(SharedCount, AWorkerHeldUpDoesNotHoldUpTheAnswer) {
    constexpr std::size_t kParts = 40;
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool helperIn = false;
        bool answered = false;
    };
    const auto gate = std::make_shared<Gate>();
    const std::thread::id asker = std::this_thread::get_id();
    const auto part = [gate, asker](std::size_t k, OddsTally& tally) {
        std::unique_lock lock(gate->mutex);
        if (std::this_thread::get_id() != asker) {
            gate->helperIn = true;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->answered; });
        } else if (k == 0) {
            // Long enough for a worker to wake on any machine; if none does,
            // the asking thread counts everything anyway.
            gate->changed.wait_for(lock, std::chrono::seconds(5), [&] { return gate->helperIn; });
        }
        countOfPart(k, tally);
    };
    const OddsTally total = SharedCount::count(kParts, 2, part, {});
    {
        const std::lock_guard lock(gate->mutex);
        gate->answered = true;
    }
    gate->changed.notify_all();
    EXPECT_EQ(total.wins, static_cast<std::int64_t>(kParts));
    EXPECT_EQ(total.cases, static_cast<std::int64_t>(kParts * (kParts + 1) / 2));
}

TEST(SharedCount, AStopEndsTheCountingAtOnce) {
    std::stop_source stop;
    stop.request_stop();
    for (const int helpers : {0, 4}) {
        SCOPED_TRACE(helpers);
        const OddsTally total = SharedCount::count(100, helpers, countOfPart, stop.get_token());
        EXPECT_EQ(total.cases, 0);
    }
}

} // namespace
} // namespace trelvane
