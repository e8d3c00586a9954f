// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/decider.h"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace trelvane::match {

// Times every decision of the decider it stands in front of.
class TimedDecider final : public Decider {
public:
    // Takes over the inner decider, which must not be null since every call is passed on to it.
    explicit TimedDecider(std::unique_ptr<Decider> inner) : inner_(std::move(inner)) {}
    void seed(std::uint64_t seed) override { inner_->seed(seed); }
    void newGame() override { inner_->newGame(); }
    OpponentChoice decide(const SeatView& view) override {
        const auto start = std::chrono::steady_clock::now();
        const OpponentChoice choice = inner_->decide(view);
        const auto end = std::chrono::steady_clock::now();
        // Stored after the end time is taken, so growing the vector isn't part of the measured
        // time.
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        return choice;
    }
    void handOver(const HandSeen& seen) override { inner_->handOver(seen); }

    // Microseconds, one entry per finished decision in call order; newGame doesn't clear them, so
    // they add up over all games.
    std::vector<double> micros;

private:
    std::unique_ptr<Decider> inner_;
};

} // namespace trelvane::match
