// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/table_habits.h"

#include "eval/evaluator.h"
#include "strategy/hand_strength.h"

#include <vector>

namespace trelvane {

namespace {

// A typical player, counted as this many moves, until the seat shows its own.
inline constexpr double kPriorMoves = 4.0;
inline constexpr double kPriorBetRate = 0.3;
inline constexpr double kPriorFoldRate = 0.35;
inline constexpr double kPriorBluffRate = 0.1;
// A hand shown after a bet that beats fewer than this share of hands was a bluff.
inline constexpr double kWeakShowdown = 0.4;

double withPrior(int count, int out, double prior) {
    return (count + prior * kPriorMoves) / (out + kPriorMoves);
}

int shownValue(const HandSeen& seen, Seat seat) {
    std::vector<Card> cards(seen.shown[seat].begin(), seen.shown[seat].end());
    cards.insert(cards.end(), seen.board.begin(), seen.board.end());
    return valueOfKnownCards(cards);
}

} // namespace

double betRate(const Habits& h) {
    return withPrior(h.bets, h.bets + h.checks, kPriorBetRate);
}

double foldRate(const Habits& h) {
    return withPrior(h.folds, h.answers, kPriorFoldRate);
}

double bluffRate(const Habits& h) {
    return withPrior(h.weakShownAfterBets, h.shownAfterBets, kPriorBluffRate);
}

void TableHabits::learn(const HandSeen& seen) {
    PerSeat<bool> moved{};
    PerSeat<bool> money{};
    PerSeat<bool> bet{};
    for (const SeenMove& m : seen.moves) {
        Habits& h = seats_[m.seat];
        moved[m.seat] = true;
        switch (m.move) {
        case Move::Bet:
            ++h.bets;
            money[m.seat] = bet[m.seat] = true;
            break;
        case Move::Check:
            ++h.checks;
            break;
        case Move::Call:
            ++h.calls;
            ++h.answers;
            money[m.seat] = true;
            break;
        case Move::Fold:
            ++h.folds;
            ++h.answers;
            break;
        }
    }
    for (Seat seat : kAllSeats) {
        Habits& h = seats_[seat];
        h.hands += moved[seat] ? 1 : 0;
        h.moneyHands += money[seat] ? 1 : 0;
        if (bet[seat] && seen.shown[seat].count > 0) {
            ++h.shownAfterBets;
            if (showdownScore(shownValue(seen, seat)) < kWeakShowdown) {
                ++h.weakShownAfterBets;
            }
        }
    }
}

} // namespace trelvane
