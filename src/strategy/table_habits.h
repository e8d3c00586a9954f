// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"
#include "rules/seat_view.h"

#include <array>
#include <cstddef>

namespace trelvane {

// The rounds a seat's habits are told apart by: the first cards alone, the
// rounds in between, and the last, when every card is out.
enum class Stage { First, Middle, Last };
inline constexpr std::size_t kStages = 3;

Stage stageOf(Variant variant, int roundOnView);

// What a seat did in one stage: its chances to bet and what it made of them,
// the bets it answered and how. A turn after calling a bet in the same round
// counts apart: a bet there is a raise, which says more than a first bet.
struct StageHabits {
    int bets = 0;
    int checks = 0;
    int answers = 0; // calls and folds to a bet
    int folds = 0;
    // Own turns after calling a bet in the same round, and the bets among
    // them: how often a call turns into a raise.
    int turnsAfterCall = 0;
    int raises = 0;
};

// The scores of the hands a seat showed down after it last put money in at a
// stage, by a bet or by a call: what such money turned out to mean.
inline constexpr std::size_t kScoreBins = 10;
struct ShownScores {
    std::array<int, kScoreBins> bins{};
    int count = 0;
    void add(double score);
    void add(const ShownScores& more);
    // How much more often than among hands dealt at random a hand of this
    // score was shown, with one random hand standing in before any was seen.
    double density(double score) const;
    // How far the shown hands lie from hands dealt at random: half the sum
    // of the differences of their shares by bin, 0 alike to 1 apart.
    double apartFromRandom() const;
    // The share of the shown hands that scored below `score`.
    double shareBelow(double score) const;
    // How far they are trusted over what a typical player stands for: half
    // once six hands have been shown, all of it in the end.
    double trusted() const { return count / (count + 6.0); }
};

// What one seat has been seen to do this game: counted from its moves and from
// the cards it showed at a showdown, never from a hidden card.
struct Habits {
    int hands = 0;      // hands in which it moved at all
    int moneyHands = 0; // put money in beyond the ante
    int bets = 0;       // bets and raises
    int checks = 0;
    int calls = 0;
    int answers = 0; // calls and folds to a bet
    int folds = 0;
    std::array<StageHabits, kStages> stages{};
    int shownAfterBets = 0;      // showdowns after a bet of its own
    int weakShownAfterBets = 0;  // with little at the end: a bluff
    int shownAfterCalls = 0;     // showdowns after calls alone
    int weakShownAfterCalls = 0; // with little at the end: a light call
    std::array<ShownScores, kStages> shownAfterBet{};
    std::array<ShownScores, kStages> shownAfterCall{};
};

// How often it bets when it may, folds to a bet, and bluffs, with what a
// typical player does standing in until it has been seen to play. By stage,
// what it does over all stages stands in until it has been seen in that one.
double betRate(const Habits& habits);
double foldRate(const Habits& habits);
double bluffRate(const Habits& habits);
double betRate(const Habits& habits, Stage stage);
double foldRate(const Habits& habits, Stage stage);
// How often it bets on its own turn after calling a bet in that round, with
// its bet rate in that stage standing in until it has been seen to.
double raiseRate(const Habits& habits, Stage stage);
// How often its bets in a stage were bluffs: the hands shown after them that
// beat fewer hands than the share it bets with there would, with its bluffs
// over all stages standing in until it has shown some.
double bluffRate(const Habits& habits, Stage stage);
// How often it calls down with little: what a showdown after its calls showed.
double lightCallRate(const Habits& habits);

// The typical player, who stands in for a seat until it has shown habits of
// its own: it bets three turns in ten, folds to a bet a little over a third
// of the time, and one bet in ten of its turns up weak. A hand shown down
// that beats fewer than four hands in ten counts as weak.
inline constexpr double kTypicalBetRate = 0.3;
inline constexpr double kTypicalFoldRate = 0.35;
inline constexpr double kTypicalBluffs = 0.1;
inline constexpr double kWeakShowdown = 0.4;

// A figure as far as it is learned: `learning` 0 keeps the typical player's,
// 1 takes the seat's own.
constexpr double blend(double typical, double learned, double learning) {
    return typical + (learned - typical) * learning;
}

// The habits of every seat, learned hand by hand within one game.
class TableHabits {
public:
    void forget() { seats_ = {}; }
    void learn(const HandSeen& seen);
    const Habits& of(Seat seat) const { return seats_[seat]; }

private:
    PerSeat<Habits> seats_{};
};

} // namespace trelvane
