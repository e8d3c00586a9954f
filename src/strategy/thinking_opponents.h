// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/decider.h"
#include "strategy/play_forward.h"
#include "strategy/styles.h"
#include "strategy/table_habits.h"
#include "strategy/thinking_random.h"

#include <cstdint>
#include <memory>

namespace trelvane {

// The five thinking opponents: each decides from its seat's view alone, in the
// style of its seat and with the skill of the AI level, against the hands the
// others' moves suggest, and learns every seat's habits over a game. The
// higher levels play each choice forward to the end of the hand.
class ThinkingOpponents final : public Decider {
public:
    void seed(std::uint64_t seed) override { random_.seed(seed); }
    void newGame() override { habits_.forget(); }
    OpponentChoice decide(const SeatView& view) override;
    void handOver(const HandSeen& seen) override { habits_.learn(seen); }

private:
    OpponentChoice forward(const SeatView& view, const Style& style, const Skill& skill);
    OpponentChoice slipped(const SeatView& view, const Skill& skill, OpponentChoice choice);
    Tendency tendencyOf(Seat seat, Variant variant, const Skill& skill) const;
    OpponentChoice answer(const SeatView& view, const Style& style, const Skill& skill);
    OpponentChoice ownTurn(const SeatView& view, const Style& style, const Skill& skill);
    double equity(const SeatView& view, const Skill& skill, double pivot);
    // How often the seats still in have folded to a bet.
    double foldPressure(const SeatView& view, const Skill& skill) const;
    // How far a taste for light calls pays against the bet it answers, 0 to 1.
    double bluffsCaught(const SeatView& view, const Skill& skill) const;

    ThinkingRandom random_;
    TableHabits habits_;
};

// The thinking opponents as the game seats them.
std::unique_ptr<Decider> makeThinkingOpponents();

} // namespace trelvane
