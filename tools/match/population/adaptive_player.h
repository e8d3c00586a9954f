// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"
#include "own_hand.h"

#include <cstdint>

namespace trelvane::match {

// Plays tight and aggressive, and counts within the match how often each
// opponent folds to a bet, from the moves it is shown: when everyone still in
// is likely enough to fold, it bets whatever it holds.
class AdaptivePlayer final : public MatchPlayer {
public:
    std::string act(const ActRequest& request) override;
    void handEnded(const HandEnd&) override {}

    // How often `seat` has folded to a bet so far, a typical player's rate
    // standing in until it has been seen.
    double foldRate(Seat seat) const;

private:
    struct Answers {
        int answers = 0;
        int folds = 0;
    };
    void learn(const ActRequest& request);
    bool bluffPays(const SeatView& view) const;

    PerSeat<Answers> before_{}; // hands already over
    PerSeat<Answers> hand_{};   // the hand in play, counted again at each turn
    int handNumber_ = 0;
};

} // namespace trelvane::match
