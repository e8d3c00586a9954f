// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"
#include "own_hand.h"
#include "strategy/thinking_random.h"

#include <cstdint>
#include <string_view>

namespace trelvane::match {

// A player of a few rules anyone could write, read from its own hand and the
// round alone. The differences between such players are all in this.
struct Rules {
    std::string_view name;
    double openWith;          // the first cards' score it bets on the first round (above 1: never)
    Made betWith;             // the least made hand it bets later
    Made callWith;            // the least made hand it calls a bet with
    bool callsDraws;          // calls a bet with a draw while cards are to come
    double bluffs;            // how often it bets with less, when nobody has bet the round
    bool scareBluffs;         // bets when a frightening card came and nobody bet
    bool betsLastWhenChecked; // bets the last round whenever nobody else has
    bool foldsLast;           // folds to every bet on the last round
    bool slowPlays;           // only checks and calls its strong hands until the last round
};

class RulePlayer final : public MatchPlayer {
public:
    RulePlayer(const Rules& rules, std::uint64_t seed) : rules_(rules), random_(seed) {}
    std::string act(const ActRequest& request) override;
    void handEnded(const HandEnd&) override {}

private:
    bool calls(const OwnHand& hand) const;
    bool bets(const OwnHand& hand);

    Rules rules_;
    ThinkingRandom random_;
};

} // namespace trelvane::match
