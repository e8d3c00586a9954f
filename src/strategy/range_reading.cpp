// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/range_reading.h"

#include <algorithm>
#include <cmath>

namespace trelvane {

namespace {

// Each bet or call narrows a range towards the hands the seat would put that
// money in with: a seat that bets a share f of its turns bets the best f of
// its hands, so a bet says "above 1 - f"; a call likewise by the share of bets
// it calls. Only part of the way, since nobody plays that exactly. A second
// bet says little more than the first, since the hands that bet once mostly
// bet again: a range is as narrow as its most telling move.
inline constexpr double kNarrowing = 0.3;
// A seat whose habits it has learned it reads further: its bet rate is its own.
inline constexpr double kLearnedNarrowing = 0.25;
// Once it has watched a seat's turns at a stage, it reads that seat's money
// there further still, or less far. In hold'em your money further: you bet
// the cards you like, where the opponents mix their bets, so a rate of yours
// says more of your cards. In 7 card stud the other opponents' less far,
// which keeps it in more of the pots that a wild player bets into.
struct Watching {
    double you;
    double opponents;
};
inline constexpr Watching kHoldemWatching{0.45, 0.0};
inline constexpr Watching kStudWatching{0.0, -0.15};
// Turns at a stage after which what it watched there counts half.
inline constexpr double kTurnsToTrust = 10;
// How far the weight of a watched seat's weak hands follows its own bluffs:
// scores are not spread evenly over every board, so only part of the way.
inline constexpr double kFloorTrust = 0.5;
inline constexpr double kMostThreshold = 0.9;
inline constexpr double kSoftness = 0.07;
// A check after the first round says the seat holds few of the hands it bets
// with: read as far as a bet of its would be, and further, since a hand worth
// a bet is seldom checked. A few strong hands are checked all the same, to
// trap a bettor or to let a draw come in.
inline constexpr double kCheckNarrowing = 1.5;
inline constexpr double kTrapped = 0.15;

// How far a seat's bet or call at `stage` narrows its range.
double narrowingAt(Variant variant, Seat seat, const Habits& habits, Stage stage, double reading,
                   double learning) {
    const Watching& watching = variant == Variant::TexasHoldem ? kHoldemWatching : kStudWatching;
    const StageHabits& there = habits.stages[static_cast<std::size_t>(stage)];
    const double turns = there.bets + there.checks;
    const double watched = turns / (turns + kTurnsToTrust);
    const double trusted = seat == Seat::You ? watching.you : watching.opponents;
    return (kNarrowing + (kLearnedNarrowing + trusted * watched) * learning) * reading;
}

// Whose checks are read: in hold'em only yours, since the opponents mix their
// checks on purpose; in 7 card stud none, since betting into the checks there
// took every style, the tightest most, into so many more pots that the styles
// ran together.
bool checksRead(Variant variant, Seat seat) {
    return variant == Variant::TexasHoldem && seat == Seat::You;
}

// Whether `seat` bet in `round` after all: a check there was a trap.
bool betInRound(const SeatView& v, Seat seat, int round) {
    return std::any_of(v.moves.begin(), v.moves.end(), [&](const SeenMove& m) {
        return m.seat == seat && m.roundOnView == round && m.move == Move::Bet;
    });
}

// The cap a check puts on the seat's range: the share of hands it bets with
// at that stage are the ones above it.
void capByCheck(const SeatView& v, const SeenMove& check, const Habits& habits, double reading,
                double learning, SeatRange& range) {
    const Stage stage = stageOf(v.variant, check.roundOnView);
    if (stage == Stage::First || !checksRead(v.variant, check.seat) ||
        betInRound(v, check.seat, check.roundOnView)) {
        return;
    }
    const double bets = blend(kTypicalBetRate, betRate(habits, stage), learning);
    const double narrowing = narrowingAt(v.variant, check.seat, habits, stage, reading, learning);
    range.cap = std::min(range.cap, 1.0 - bets * std::min(1.0, narrowing * kCheckNarrowing));
}

// A player who bets all the time says little by a bet; one who seldom folds,
// little by a call.
SeatRange rangeOf(const SeatView& v, Seat seat, const Habits& habits, double reading,
                  double learning) {
    SeatRange range;
    range.contender = canWin(v, seat);
    if (!range.contender || reading <= 0) {
        return range;
    }
    for (const SeenMove& m : v.moves) {
        if (m.seat == seat && m.move == Move::Check) {
            capByCheck(v, m, habits, reading, learning, range);
        }
        if (m.seat != seat || (m.move != Move::Bet && m.move != Move::Call)) {
            continue;
        }
        const Stage stage = stageOf(v.variant, m.roundOnView);
        const auto s = static_cast<std::size_t>(stage);
        // Money on the last round is always shown when called, so what it
        // showed is what it meant; earlier money shows only the hands that
        // went on, and would read a seat that folds later as far too strong.
        range.shown = stage != Stage::Last  ? nullptr
                      : m.move == Move::Bet ? &habits.shownAfterBet[s]
                                            : &habits.shownAfterCall[s];
        const double below = m.move == Move::Bet
                                 ? 1.0 - blend(kTypicalBetRate, betRate(habits, stage), learning)
                                 : blend(kTypicalFoldRate, foldRate(habits, stage), learning);
        const bool first = m.roundOnView == 1;
        double& threshold = first ? range.firstStreet : range.later;
        const double narrowing = narrowingAt(v.variant, seat, habits, stage, reading, learning);
        threshold = std::min(kMostThreshold, std::max(threshold, below * narrowing));
    }
    const double bluffs = blend(kTypicalBluffs, bluffRate(habits), learning);
    const double typicalFloor = std::clamp(0.04 + bluffs, 0.04, 0.6);
    // Watched, its bluffs are the share of its bets that it showed weak: the
    // weak hands weigh that share of the whole range, however narrow it is.
    const double narrowest = std::max(range.later, range.firstStreet);
    const double learnedFloor =
        narrowest > 0 ? std::clamp(bluffs / (1 - bluffs) * (1 - narrowest) / narrowest, 0.01, 1.0)
                      : typicalFloor;
    range.floor = blend(typicalFloor, learnedFloor, learning * kFloorTrust);
    if (range.shown != nullptr) {
        range.trust = learning * reading * range.shown->trusted();
    }
    if (stillToAnswer(v, seat)) {
        const Stage now = stageOf(v.variant, v.roundOnView);
        const double folds = blend(kTypicalFoldRate, foldRate(habits, now), learning);
        range.stays = 1.0 - folds * reading;
        range.ifStays = (1.0 - range.later) * folds *
                        narrowingAt(v.variant, seat, habits, now, reading, learning);
    }
    return range;
}

} // namespace

bool canWin(const SeatView& v, Seat seat) {
    return seat != v.seat && v.dealtIn[seat] && !v.folded[seat] && v.cash[seat] > 0;
}

Seat bettorOf(const SeatView& v) {
    const auto bet = std::find_if(v.moves.rbegin(), v.moves.rend(),
                                  [](const SeenMove& m) { return m.move == Move::Bet; });
    return bet == v.moves.rend() ? Seat::You : bet->seat;
}

bool stillToAnswer(const SeatView& v, Seat seat) {
    if (!v.answering) {
        return false;
    }
    for (auto m = v.moves.rbegin(); m != v.moves.rend(); ++m) {
        if (m->seat == seat) {
            return false;
        }
        if (m->move == Move::Bet) {
            return true;
        }
    }
    return false;
}

PerSeat<SeatRange> readRanges(const SeatView& view, const TableHabits& habits, double reading,
                              double learning) {
    PerSeat<SeatRange> ranges{};
    for (Seat seat : kAllSeats) {
        ranges[seat] = rangeOf(view, seat, habits.of(seat), reading, learning);
    }
    return ranges;
}

double laterWeight(const SeatRange& range, double score) {
    const double threshold = range.later + range.ifStays;
    const double ramp = rangeWeight(score, threshold, range.floor);
    const double checked =
        range.cap >= 1 ? 1.0 : 1.0 - (1.0 - kTrapped) * rangeWeight(score, range.cap, 0.0);
    if (range.trust <= 0) {
        return ramp * checked;
    }
    // Both on one scale: each averages 1 over hands of every score.
    const double rampMean = range.floor + (1 - range.floor) * (1 - threshold);
    return ((1 - range.trust) * ramp / rampMean + range.trust * range.shown->density(score)) *
           checked;
}

double rangeWeight(double score, double threshold, double floor) {
    if (threshold <= 0) {
        return 1.0;
    }
    // A logistic step's middle stretch, cheap enough for every sampled hand.
    const double above = std::clamp(0.5 + (score - threshold) / (4 * kSoftness), 0.0, 1.0);
    return floor + (1.0 - floor) * above;
}

} // namespace trelvane
