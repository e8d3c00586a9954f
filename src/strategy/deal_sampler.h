// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat_view.h"
#include "strategy/range_reading.h"
#include "strategy/thinking_random.h"

#include <array>
#include <cstdint>

namespace trelvane {

// One deal of the cards nobody at the table has seen: every seat still able
// to win gets the rest of its hand, hold'em the rest of the board, and the
// deal is weighed by how well each hand fits the seat's moves.
struct SampledDeal {
    double weight = 1;
    PerSeat<int> value{};      // the showdown value of each contender's seven cards, and its own
    PerSeat<bool> contender{}; // still in and able to win, itself left out
};

class DealSampler {
public:
    DealSampler(const SeatView& view, const PerSeat<SeatRange>& ranges);

    // Fills `deal` afresh. With `answering` set, a seat still to answer the
    // bet stays in only as often as its range says.
    void deal(ThinkingRandom& random, bool answering, SampledDeal& deal);

private:
    struct Hand7 {
        std::array<Card, 7> cards{};
        int count = 0;
        void add(const Card& c) { cards[static_cast<std::size_t>(count++)] = c; }
    };

    Card unseen(ThinkingRandom& random);
    Hand7 handOf(const CardList& known, const std::array<Card, 5>& board, ThinkingRandom& random);
    double weightOf(const Hand7& hand, int upCount, int value, const SeatRange& range) const;

    const SeatView& v_;
    const PerSeat<SeatRange>& ranges_;
    bool holdem_;
    std::array<Card, kDeckSize> unseen_{};
    int unseenCount_ = 0;
    int dealt_ = 0;
    bool ownKnown_ = false;
    int ownValue_ = 0;
    CardList noCards_{};
};

} // namespace trelvane
