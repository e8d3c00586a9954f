// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"
#include "strategy/thinking_random.h"

#include <cstdint>

namespace trelvane::match {

// Samples the hands the others' bets and calls suggest, as a typical player
// would make them, and calls when its share pays the pot's odds, bets when
// it is well above its fair share.
class EquityPlayer final : public MatchPlayer {
public:
    explicit EquityPlayer(std::uint64_t seed) : random_(seed) {}
    std::string act(const ActRequest& request) override;
    void handEnded(const HandEnd&) override {}

private:
    double shareOf(const SeatView& view, double pivot);

    static constexpr int kEvaluations = 2000;
    static constexpr double kBetShares = 1.3;
    ThinkingRandom random_;
};

} // namespace trelvane::match
