// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/decider.h"

namespace trelvane {

// The decider a test's game is made with, passing every question on to
// another that the test may swap in (one that checks what it is asked).
class ForwardingDecider final : public Decider {
public:
    explicit ForwardingDecider(Decider& to) : to_(&to) {}
    void forwardTo(Decider& to) { to_ = &to; }

    OpponentChoice decide(const SeatView& view) override { return to_->decide(view); }
    void seed(std::uint64_t seed) override { to_->seed(seed); }
    void newGame() override { to_->newGame(); }
    void handOver(const HandSeen& seen) override { to_->handOver(seen); }

private:
    Decider* to_;
};

} // namespace trelvane
