// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/hand_reading.h"
#include "eval/evaluator.h"
#include "eval/hand_names.h"
#include "eval/result_text.h"
#include "ports/seat_controls.h"
#include "table/game.h"

#include <algorithm>
#include <array>
#include <string>

namespace trelvane {

namespace {

// What a seat out of the showdown scores: all different, all below any hand.
inline constexpr PerSeat<int> kOutValue = {{{-180, -150, -120, -170, -110, -115}}};

// The order in which the remaining hands are named on the table.
inline constexpr std::array<Seat, kSeatCount> kNamingOrder = {
    Seat::Freak, Seat::Geek, Seat::You, Seat::Master, Seat::Champ, Seat::Pinhead};

// A seat that folded, or whose cash the betting of this hand used up, is out.
// When that leaves nobody, the money is still won at the table: every seat that
// was dealt in and did not fold shows its cards.
PerSeat<bool> seatsInShowdown(const TableState& s) {
    PerSeat<bool> in{};
    for (Seat seat : kAllSeats) {
        in[seat] = !s.folded[seat] && s.cash[seat] > 0;
    }
    if (std::none_of(in.begin(), in.end(), [](bool b) { return b; })) {
        for (Seat seat : kAllSeats) {
            in[seat] = !s.folded[seat] && s.dealtIn[seat];
        }
    }
    return in;
}

PerSeat<bool> winnersOf(const PerSeat<int>& handValue) {
    const int best = *std::max_element(handValue.begin(), handValue.end());
    PerSeat<bool> winners{};
    for (Seat seat : kAllSeats) {
        winners[seat] = handValue[seat] == best;
    }
    return winners;
}

} // namespace

void Game::showdown() {
    valueEverySeat();
    paintCards();
    const PerSeat<bool> inShowdown = seatsInShowdown(state_);
    nameSeatsStillIn(inShowdown);
    if (state_.noShowdown) {
        // The last opponent's cards stay hidden, and so does what they were.
        for (Seat seat : kAllSeats) {
            showStatus(seat, "");
        }
    }
    recordShowdown(inShowdown, payWinners());
    showSeatCash();
    endHandButtons();
    tellDecidersHandOver(true);
}

// Every seat, out or not, is valued from its own cards (and the board in hold'em).
void Game::valueEverySeat() {
    const bool holdem = state_.variant == Variant::TexasHoldem;
    if (holdem) {
        std::copy(state_.board.begin() + kBoardFirstSlot, state_.board.end(),
                  state_.evalCards.begin() + kBoardFirstSlot);
    }
    const auto ownSlots = holdem ? kHoleCards : 7;
    for (Seat seat : kAllSeats) {
        const CardSlots& hand = state_.hand[seat];
        std::copy(hand.begin(), hand.begin() + ownSlots, state_.evalCards.begin());
        evaluateHand(state_);
        state_.handValue[seat] = state_.evalResult;
    }
}

// A seat that is out keeps its status text (its fold, say) and can win nothing.
void Game::nameSeatsStillIn(const PerSeat<bool>& inHand) {
    for (Seat seat : kNamingOrder) {
        if (!inHand[seat]) {
            state_.handValue[seat] = kOutValue[seat];
            continue;
        }
        const std::string name = handName(state_.handValue[seat]);
        if (!name.empty()) {
            showStatus(seat, name);
        }
    }
}

// Equal best values share the pot; what integer division leaves over is lost.
PerSeat<int> Game::payWinners() {
    const PerSeat<bool> winners = winnersOf(state_.handValue);
    view_.setLabelText(Label::theresult, resultText(winners));
    const int count = static_cast<int>(std::count(winners.begin(), winners.end(), true));
    const int share = state_.pot / count;
    PerSeat<int> paid{};
    for (Seat seat : kAllSeats) {
        if (winners[seat]) {
            state_.cash[seat] += share;
            paid[seat] = share;
        }
    }
    return paid;
}

} // namespace trelvane
