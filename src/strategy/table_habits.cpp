// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/table_habits.h"

#include "rules/round_rules.h"
#include "strategy/hand_strength.h"

#include <algorithm>
#include <cmath>

namespace trelvane {

namespace {

// A typical player, counted as this many moves, until the seat shows its own.
inline constexpr double kPriorMoves = 4.0;
inline constexpr double kPriorLightCalls = 0.25;

// The prior weighs as four more chances, so the divisor is never 0 and nothing seen gives the
// prior itself. Three out of four with a prior of 0.3 gives (3 + 1.2) / 8 = 0.525.
double withPrior(double count, int out, double prior) {
    return (count + prior * kPriorMoves) / (out + kPriorMoves);
}

const StageHabits& in(const Habits& h, Stage stage) {
    return h.stages[static_cast<std::size_t>(stage)];
}

// A score of 0.37 falls in bin 3. Scores below 0 go to the first bin, and 1.0, which would land
// one past the end, to the last.
std::size_t binOf(double score) {
    return std::min(kScoreBins - 1, static_cast<std::size_t>(std::max(0.0, score) * kScoreBins));
}

// How often seven cards dealt at random end in each bin of scores, against
// an even spread: the scores follow the hand categories, not the share of
// hands beaten exactly. Sampled from two million deals.
inline constexpr std::array<double, kScoreBins> kRandomBins = {0.093, 2.017, 1.014, 1.006, 0.668,
                                                               1.019, 0.777, 1.207, 1.246, 0.954};

// The share of hands dealt at random that end in this bin.
double randomShare(std::size_t bin) {
    return kRandomBins[bin] / static_cast<double>(kScoreBins);
}

} // namespace

// Count must stay the sum of the bins, as the shares below divide by it.
void ShownScores::add(double score) {
    ++bins[binOf(score)];
    ++count;
}

void ShownScores::add(const ShownScores& more) {
    for (std::size_t bin = 0; bin < kScoreBins; ++bin) {
        bins[bin] += more.bins[bin];
    }
    count += more.count;
}

// The extra random hand is spread over the bins by their random shares, so with no hands shown
// every score gives 1. A bin still empty after four hands gives 1 / 5, never 0.
double ShownScores::density(double score) const {
    const double random = randomShare(binOf(score));
    return (bins[binOf(score)] + random) / (count + 1.0) / random;
}

double ShownScores::apartFromRandom() const {
    if (count == 0) {
        return 0;
    }
    double apart = 0;
    for (std::size_t bin = 0; bin < kScoreBins; ++bin) {
        apart += std::abs(static_cast<double>(bins[bin]) / count - randomShare(bin));
    }
    // A share missing from one bin turns up in another and is counted twice, hence the half.
    return apart / 2;
}

double ShownScores::shareBelow(double score) const {
    if (count == 0) {
        return 0;
    }
    // Within a bin the scores are taken as spread evenly.
    const double scaled = std::clamp(score, 0.0, 1.0) * kScoreBins;
    // A score of 0.25 scales to 2.5: bins 0 and 1 count whole and bin 2 by half. A score of 1
    // takes all ten whole, and the check below then keeps from reading past the last.
    const std::size_t whole = std::min(kScoreBins, static_cast<std::size_t>(scaled));
    double below = 0;
    for (std::size_t bin = 0; bin < whole; ++bin) {
        below += bins[bin];
    }
    if (whole < kScoreBins) {
        below += bins[whole] * (scaled - static_cast<double>(whole));
    }
    return below / count;
}

Stage stageOf(Variant variant, int roundOnView) {
    const int last = lastCardsRound(variant);
    return roundOnView <= 1 ? Stage::First : roundOnView >= last ? Stage::Last : Stage::Middle;
}

double betRate(const Habits& h) {
    return withPrior(h.bets, h.bets + h.checks, kTypicalBetRate);
}

double foldRate(const Habits& h) {
    return withPrior(h.folds, h.answers, kTypicalFoldRate);
}

double bluffRate(const Habits& h) {
    return withPrior(h.weakShownAfterBets, h.shownAfterBets, kTypicalBluffs);
}

// The priors are nested: a stage without turns gives the rate over all stages, which itself starts
// from the typical player's. Four bets and no checks elsewhere give (4 + 1.2) / 8 = 0.65 here.
double betRate(const Habits& h, Stage stage) {
    const StageHabits& s = in(h, stage);
    return withPrior(s.bets, s.bets + s.checks, betRate(h));
}

double foldRate(const Habits& h, Stage stage) {
    const StageHabits& s = in(h, stage);
    return withPrior(s.folds, s.answers, foldRate(h));
}

double raiseRate(const Habits& h, Stage stage) {
    const StageHabits& s = in(h, stage);
    return withPrior(s.raises, s.turnsAfterCall, betRate(h, stage));
}

// Weak is measured by the seat's own betting: one that bets 0.6 of its turns there would need only
// hands from 0.4 up, so those shown below 0.4 count as bluffs. Multiplying by the count turns the
// share back into a number of hands, which may be a fraction.
double bluffRate(const Habits& h, Stage stage) {
    const ShownScores& shown = h.shownAfterBet[static_cast<std::size_t>(stage)];
    const double weak = shown.shareBelow(1.0 - betRate(h, stage)) * shown.count;
    return withPrior(weak, shown.count, bluffRate(h));
}

double lightCallRate(const Habits& h) {
    return withPrior(h.weakShownAfterCalls, h.shownAfterCalls, kPriorLightCalls);
}

// Adds to the running counts, so each hand must be passed once, with its moves in the order they
// were made: the last money and the turns after a call both depend on it.
void TableHabits::learn(const HandSeen& seen) {
    PerSeat<bool> moved{};
    PerSeat<bool> money{};
    PerSeat<bool> bet{};
    // Per seat and stage: 0 no money, 1 its last money a call, 2 a bet.
    PerSeat<std::array<int, kStages>> lastMoney{};
    // The round in which each seat last called a bet.
    PerSeat<int> calledIn{};
    for (const SeenMove& m : seen.moves) {
        Habits& h = seats_[m.seat];
        const auto stage = static_cast<std::size_t>(stageOf(seen.variant, m.roundOnView));
        StageHabits& s = h.stages[stage];
        // Later money in a stage overwrites earlier: a bet followed by a call leaves a call.
        if (m.move == Move::Bet || m.move == Move::Call) {
            lastMoney[m.seat][stage] = m.move == Move::Bet ? 2 : 1;
        }
        moved[m.seat] = true;
        // A seat that has not called holds 0 in calledIn, so this relies on rounds being numbered
        // from 1.
        const bool ownTurnAfterCall =
            (m.move == Move::Bet || m.move == Move::Check) && calledIn[m.seat] == m.roundOnView;
        s.turnsAfterCall += ownTurnAfterCall ? 1 : 0;
        s.raises += ownTurnAfterCall && m.move == Move::Bet ? 1 : 0;
        switch (m.move) {
        case Move::Bet:
            ++h.bets;
            // The totals over all stages take in every bet, but the stage leaves out those after a
            // call, already counted as raises.
            s.bets += ownTurnAfterCall ? 0 : 1;
            money[m.seat] = bet[m.seat] = true;
            break;
        case Move::Check:
            ++h.checks;
            s.checks += ownTurnAfterCall ? 0 : 1;
            break;
        case Move::Call:
            calledIn[m.seat] = m.roundOnView;
            ++h.calls;
            ++h.answers;
            ++s.answers;
            money[m.seat] = true;
            break;
        case Move::Fold:
            ++h.folds;
            ++h.answers;
            ++s.answers;
            ++s.folds;
            break;
        }
    }
    for (Seat seat : kAllSeats) {
        Habits& h = seats_[seat];
        h.hands += moved[seat] ? 1 : 0;
        h.moneyHands += money[seat] ? 1 : 0;
        // A hand checked all the way down says nothing of what the seat's money means, so it adds
        // only to the counts above.
        if (seen.shown[seat].count == 0 || !money[seat]) {
            continue;
        }
        // The final hand is scored once and stands for every stage where the seat put money in,
        // whatever it held at the time.
        const double score = showdownScore(valueWithBoard(seen.shown[seat], seen.board));
        for (std::size_t stage = 0; stage < kStages; ++stage) {
            if (lastMoney[seat][stage] == 2) {
                h.shownAfterBet[stage].add(score);
            } else if (lastMoney[seat][stage] == 1) {
                h.shownAfterCall[stage].add(score);
            }
        }
        const bool weak = score < kWeakShowdown;
        // One bet anywhere in the hand puts the showdown among those after bets, even if the seat
        // also called. By stage it may count in both: a call early and a bet on the last round add
        // to each.
        if (bet[seat]) {
            ++h.shownAfterBets;
            h.weakShownAfterBets += weak ? 1 : 0;
        } else {
            ++h.shownAfterCalls;
            h.weakShownAfterCalls += weak ? 1 : 0;
        }
    }
}

} // namespace trelvane
