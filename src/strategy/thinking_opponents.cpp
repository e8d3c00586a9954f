// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/thinking_opponents.h"

#include "rules/round_rules.h"
#include "strategy/equity.h"
#include "strategy/hand_strength.h"
#include "strategy/play_forward.h"
#include "strategy/range_reading.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace trelvane {

namespace {

inline constexpr double kCallSoftness = 0.03;
inline constexpr double kBetSoftness = 0.04;
// This many showdowns weigh as much as the typical player standing in for
// them.
inline constexpr double kShowdownsTrusted = 4.0;
// How much looser it calls per share of bets above a typical player's.
inline constexpr double kCallDown = 0.9;
inline constexpr double kLoosest = -0.8;
inline constexpr double kPerStreetAhead = 0.15;
// A seat's last-round money tells all of its hand once the hands shown after
// it lie this far from hands dealt at random.
inline constexpr double kTellingApart = 0.4;

// How often a seat acts whatever it holds: as far as the hands it showed
// after its last-round money were like any dealt at random.
double noiseOf(const Habits& h, double learning) {
    constexpr auto last = static_cast<std::size_t>(Stage::Last);
    ShownScores shown = h.shownAfterBet[last];
    shown.add(h.shownAfterCall[last]);
    const double seen = shown.trusted() * learning;
    const double telling = std::min(1.0, shown.apartFromRandom() / kTellingApart);
    return seen * (1 - telling);
}

// Whether a seat's bluffs in a stage are counted against its own bet rate
// there rather than by one fixed cut. On stud's middle streets, with up to
// three cards still to come, opponents that count so keep out of more pots
// with middling first cards and take more from the loose players. On
// hold'em's flop and turn the same count cost them dearly against a maniac,
// so there, and on every last round, one count over all stages stands.
bool bluffsByStage(Variant variant, Stage stage) {
    return variant == Variant::SevenCardStud && stage == Stage::Middle;
}

// A pot nobody has put money in by the last round: a bet needs less, three
// times the share by which the seats still in fold more than a typical
// player, but never under this share of what it would need otherwise.
inline constexpr double kUnwantedPotReach = 3.0;
inline constexpr double kUnwantedPotLeast = 0.3;

// Bluffs are tried only against this many players at most.
inline constexpr int kMostBluffed = 2;
// Acting last in a round, nobody can bet behind: a bet needs a little less.
inline constexpr double kLastToAct = 0.92;

// A ramp rather than a bell's tail: far enough below the mark the chance is
// none at all, so a hand that plainly should not bet never does.
double chanceAbove(double x, double softness) {
    return std::clamp(0.5 + x / (4 * softness), 0.0, 1.0);
}

bool onLastRound(const SeatView& v) {
    return v.roundOnView >= lastCardsRound(v.variant);
}

// Deals that settle the clear cases on the last round: against every hand the
// others may hold, it always takes the whole pot, or never any of it.
inline constexpr int kSureDeals = 160;

int rivalsOf(const SeatView& v) {
    int rivals = 0;
    for (Seat seat : kAllSeats) {
        rivals += canWin(v, seat);
    }
    return rivals;
}

// The opponents after this seat in the run of own turns, still able to bet.
bool lastToAct(const SeatView& v) {
    for (Seat seat : kOpponents) {
        if (seat > v.seat && canWin(v, seat)) {
            return false;
        }
    }
    return true;
}

// A hand this good on the cards it holds now is played whatever its start.
inline constexpr double kStrongNow = 0.5;

bool isMoney(const SeenMove& m) {
    return m.move == Move::Bet || m.move == Move::Call;
}

bool nobodyBet(const SeatView& v) {
    return std::none_of(v.moves.begin(), v.moves.end(), isMoney);
}

// Every seat still in a pot nobody bet by the last round has checked it all
// the way, and what they hold is seldom worth a call: against seats seen to
// fold more than a typical player a bet takes it on less. Against callers,
// and at a level that learns nothing, the bet needs what it always does.
double unwantedPotShare(const SeatView& v, double pressure) {
    if (!onLastRound(v) || !nobodyBet(v)) {
        return 1.0;
    }
    const double foldsMore = (pressure - kTypicalFoldRate) / (1 - kTypicalFoldRate);
    return std::clamp(1 - kUnwantedPotReach * foldsMore, kUnwantedPotLeast, 1.0);
}

bool putMoneyIn(const SeatView& v) {
    return std::any_of(v.moves.begin(), v.moves.end(),
                       [&](const SeenMove& m) { return m.seat == v.seat && isMoney(m); });
}

double firstCardsShare(const SeatView& v) {
    const auto& c = v.own.cards;
    return v.variant == Variant::TexasHoldem ? holeShare(c[0], c[1])
                                             : firstThreeShare(c[0], c[1], c[2]);
}

double scoreNow(const SeatView& v) {
    return showdownScore(valueWithBoard(v.own, v.board));
}

// Early in a hand its style keeps it out of a pot it has put nothing in yet
// while its first cards are poor and have come to nothing.
bool keepsOut(const SeatView& v, const Style& style) {
    return v.roundOnView <= 2 && firstCardsShare(v) < style.enters && !putMoneyIn(v) &&
           scoreNow(v) < kStrongNow;
}

// Which pots a seat plays is told early; later it leans less from the best
// call. In hold'em a taste for calling ends with the flop: on the turn one
// card is left to come, and the big bets a caller pays there on less than
// their worth go to players who bet every pair, or are lost when it folds
// the river. In stud, with cards still to come on the big-bet rounds, a
// third of it stays.
double callLeanNow(const SeatView& v, const Style& style) {
    if (v.roundOnView <= 2) {
        return style.callLean;
    }
    const double later = style.callLean / 3;
    return v.variant == Variant::TexasHoldem ? std::min(0.0, later) : later;
}

} // namespace

std::unique_ptr<Decider> makeThinkingOpponents() {
    return std::make_unique<ThinkingOpponents>();
}

OpponentChoice ThinkingOpponents::decide(const SeatView& view) {
    const Style style = styleFor(view.seat, view.variant);
    const Skill& skill = skillFor(view.aiLevel);
    const int cost = view.answering ? view.amountToCall : view.betSize;
    const OpponentChoice pass = view.answering ? OpponentChoice::Fold : OpponentChoice::Check;
    const OpponentChoice money = view.answering ? OpponentChoice::Call : OpponentChoice::Bet;
    // A seat left with no cash is out of the showdown whatever it holds.
    if (view.cash[view.seat] - cost <= 0) {
        return pass;
    }
    if (rivalsOf(view) == 0) {
        return view.answering ? OpponentChoice::Call : OpponentChoice::Check;
    }
    if (keepsOut(view, style)) {
        return pass;
    }
    if (skill.forwardDeals > 0) {
        return forward(view, style, skill);
    }
    if (onLastRound(view)) {
        // At every level the nuts bets and calls, and a hand that cannot win
        // gives up; only what is left is a matter of judgement.
        const PerSeat<SeatRange> anyHands = readRanges(view, habits_, 0.0, 0.0);
        const Equity sure = equityShare(view, anyHands, EquityAsk{kSureDeals, 2.0, 1e9}, random_);
        if (sure.lowest >= 1) {
            return money;
        }
        if (sure.highest <= 0 && view.answering) {
            return pass;
        }
    }
    const OpponentChoice choice =
        view.answering ? answer(view, style, skill) : ownTurn(view, style, skill);
    return slipped(view, skill, choice);
}

// A beginner's slips: a call it meant to fold before the end, or a check of
// a hand it meant to bet.
OpponentChoice ThinkingOpponents::slipped(const SeatView& v, const Skill& skill,
                                          OpponentChoice choice) {
    if (skill.slips <= 0 || random_.unit() >= skill.slips) {
        return choice;
    }
    if (choice == OpponentChoice::Fold && !onLastRound(v)) {
        return OpponentChoice::Call;
    }
    return choice == OpponentChoice::Bet ? OpponentChoice::Check : choice;
}

// Plays each choice forward against what it learned of every seat, and takes
// the one worth more, mixing the two where they are close.
OpponentChoice ThinkingOpponents::forward(const SeatView& v, const Style& style,
                                          const Skill& skill) {
    ForwardAsk ask;
    ask.deals = skill.forwardDeals;
    for (Seat seat : kAllSeats) {
        ask.seats[seat] = tendencyOf(seat, v.variant, skill);
    }
    ask.own = OwnLean{style.betShift, style.callShift};
    const PerSeat<SeatRange> ranges = readRanges(v, habits_, skill.ranges, skill.learning);
    const ForwardValues values = playForward(v, ranges, ask, random_);
    const OpponentChoice pass = v.answering ? OpponentChoice::Fold : OpponentChoice::Check;
    const OpponentChoice money = v.answering ? OpponentChoice::Call : OpponentChoice::Bet;
    if (onLastRound(v) && values.lowestShare >= 1) {
        return money;
    }
    // A hand that cannot win at the showdown gives up a bet, though a bet of
    // its own may still take the pot.
    if (onLastRound(v) && v.answering && values.highestShare <= 0) {
        return pass;
    }
    const double unit = v.answering ? v.amountToCall : v.betSize;
    double lean = style.betLean;
    if (v.answering) {
        lean = callLeanNow(v, style);
        if (lean > 0) {
            lean *= bluffsCaught(v, skill);
        }
    }
    const double gain = (values.money - values.pass) / unit + lean;
    const double chance = std::clamp(0.5 + gain / (2 * skill.closeness), 0.0, 1.0);
    return random_.unit() < chance ? money : pass;
}

// How far a taste for calling still pays against the bet it answers. In
// hold'em your bets are called light only while you are seen to bluff as
// often as a typical player: once your bets have turned up nothing but strong
// hands, even a caller stops paying you off. In stud, with more cards to turn
// a call around, and against the other opponents, it calls in its style.
double ThinkingOpponents::bluffsCaught(const SeatView& v, const Skill& skill) const {
    if (v.variant != Variant::TexasHoldem || bettorOf(v) != Seat::You) {
        return 1.0;
    }
    const double seen = bluffRate(habits_.of(Seat::You));
    const double bluffs = blend(kTypicalBluffs, seen, skill.learning);
    return std::clamp(bluffs / kTypicalBluffs, 0.0, 1.0);
}

// A seat bets its best hands as often as it has been seen to bet, bluffing as
// often as its showdowns after bets were weak, and folds its worst hands as
// often as it has been seen to fold, or fewer when its showdowns after calls
// were weak.
Tendency ThinkingOpponents::tendencyOf(Seat seat, Variant variant, const Skill& skill) const {
    const Habits& h = habits_.of(seat);
    const double learning = skill.learning;
    // The share of its calls a seat shows weak when it calls from `from` up.
    const double light = lightCallRate(h);
    const double callsFrom = std::clamp((kWeakShowdown - light) / (1 - light), 0.0, 1.0);
    const double shownCalls = h.shownAfterCalls / (h.shownAfterCalls + kShowdownsTrusted);
    Tendency t;
    t.noise = noiseOf(h, learning);
    for (std::size_t s = 0; s < kStages; ++s) {
        const auto stage = static_cast<Stage>(s);
        const double bets = blend(kTypicalBetRate, betRate(h, stage), learning);
        const double folds = blend(kTypicalFoldRate, foldRate(h, stage), learning);
        const double seen = bluffsByStage(variant, stage) ? bluffRate(h, stage) : bluffRate(h);
        const double bluffs = blend(kTypicalBluffs, seen, learning);
        t.betFrom[s] = 1.0 - bets * (1 - bluffs);
        t.bluffsBelow[s] = bets * bluffs;
        // Only as far as it calls in this stage at all: one that calls light
        // early may still fold every bet on the last round.
        const double callsHere = 1 - foldRate(h, stage);
        t.callFrom[s] =
            folds + (std::min(folds, callsFrom) - folds) * shownCalls * callsHere * learning;
        // It raises with the best of the hands it calls with, as often as it
        // has been seen to bet again after a call.
        const double raises = blend(kTypicalBetRate, raiseRate(h, stage), learning);
        t.raiseFrom[s] = 1.0 - raises * (1.0 - t.callFrom[s]);
    }
    return t;
}

// Calls when its equity pays for the call at the pot's odds, in its own style;
// against a seat that bets everything it calls down more.
OpponentChoice ThinkingOpponents::answer(const SeatView& v, const Style& style,
                                         const Skill& skill) {
    const double odds = static_cast<double>(v.amountToCall) / (v.pot + v.amountToCall);
    const double wild = std::max(0.0, betRate(habits_.of(bettorOf(v))) - kTypicalBetRate);
    const double margin =
        std::max(kLoosest, style.callMargin + skill.looseness - kCallDown * wild * skill.learning);
    // A call early on buys only a look at the next card, and more bets follow
    // it; a seat that bets everything pays those bets as well.
    const int cardsToCome = std::max(0, lastCardsRound(v.variant) - v.roundOnView);
    const double ahead = kPerStreetAhead * cardsToCome * std::max(0.0, 1.0 - 2.0 * wild);
    const double needed = odds * (1.0 + margin + ahead);
    const double e = equity(v, skill, needed);
    const bool sticky = !onLastRound(v) && random_.unit() < style.sticky;
    if (random_.unit() < chanceAbove(e - needed, kCallSoftness) || sticky) {
        return OpponentChoice::Call;
    }
    return OpponentChoice::Fold;
}

// Bets for value when its equity is well above its fair share of the pot, and
// now and then with little against few players who have been folding.
OpponentChoice ThinkingOpponents::ownTurn(const SeatView& v, const Style& style,
                                          const Skill& skill) {
    const int rivals = rivalsOf(v);
    const double fair = 1.0 / (rivals + 1);
    // Against players who seldom fold a bet is worth making on less. Against
    // players who fold it needs no more: what it loses in calls it takes back
    // in pots they give up.
    const double pressure = foldPressure(v, skill);
    const double thinValue = std::clamp(0.5 + 0.5 * pressure / kTypicalFoldRate, 0.5, 1.0);
    const double edge = 1.0 + (style.betEdge - 1.0) * thinValue;
    const double pivot = std::min(0.95, fair * edge * (lastToAct(v) ? kLastToAct : 1.0) *
                                            unwantedPotShare(v, pressure));
    const double e = equity(v, skill, pivot);
    double chance = chanceAbove(e - pivot, kBetSoftness);
    // A beginner never dares a bluff at the end.
    if (rivals <= kMostBluffed && e < fair && !onLastRound(v)) {
        chance = std::max(chance, style.bluff * pressure / kTypicalFoldRate);
    }
    return random_.unit() < chance ? OpponentChoice::Bet : OpponentChoice::Check;
}

double ThinkingOpponents::equity(const SeatView& v, const Skill& skill, double pivot) {
    const PerSeat<SeatRange> ranges = readRanges(v, habits_, skill.ranges, skill.learning);
    const double e = equityShare(v, ranges, EquityAsk{skill.evaluations, pivot}, random_).share;
    if (skill.noise <= 0) {
        return e;
    }
    // A rough bell of errors: the sum of two fractions.
    const double error = (random_.unit() + random_.unit() - 1.0) * skill.noise * 1.7;
    return std::clamp(e + error, 0.0, 1.0);
}

double ThinkingOpponents::foldPressure(const SeatView& v, const Skill& skill) const {
    double sum = 0;
    int seats = 0;
    for (Seat seat : kAllSeats) {
        if (canWin(v, seat)) {
            const double learned = foldRate(habits_.of(seat));
            sum += blend(kTypicalFoldRate, learned, skill.learning);
            ++seats;
        }
    }
    return seats > 0 ? sum / seats : kTypicalFoldRate;
}

} // namespace trelvane
