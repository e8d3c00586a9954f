// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/statistics_totals.h"

#include "history/hand_text.h"
#include "history/hand_words.h"

#include <algorithm>
#include <cstdlib>

namespace trelvane {

namespace {

using hand_words::kSeatNames;

// " (30%)": the share of `of` that `count` is, in whole per cent; nothing of none.
std::string shareText(std::int64_t count, std::int64_t of) {
    // Guards the division below; with no hands at all, countAndShare then gives a bare "0".
    if (of <= 0) {
        return {};
    }
    std::string text = " (";
    // Adding half the divisor before dividing rounds to the nearest per cent: 2 of 3 is (200 + 1)
    // / 3 = 67, where plain division would give 66.
    text += std::to_string((count * 100 + of / 2) / of);
    return text += "%)";
}

// "12 (30%)"
std::string countAndShare(std::int64_t count, std::int64_t of) {
    std::string text = std::to_string(count);
    return text += shareText(count, of);
}

// "12 of 40 (30%)"
std::string countOf(std::int64_t count, std::int64_t of) {
    std::string text = std::to_string(count);
    text += " of ";
    text += std::to_string(of);
    return text += shareText(count, of);
}

// Whole hundredths as a signed decimal: "-1.25", "+0.50".
std::string hundredthsText(std::int64_t hundredths) {
    // The sign is taken from the whole value, since -25 / 100 is 0 and would lose its minus. Zero
    // gets no sign and reads "0.00".
    std::string text = hundredths < 0 ? "-" : hundredths > 0 ? "+" : "";
    const std::int64_t magnitude = std::llabs(hundredths);
    text += std::to_string(magnitude / 100);
    text += '.';
    const std::int64_t cents = magnitude % 100;
    // Pads the fraction to two digits: 105 is 1 and 5, and must read "+1.05", not "+1.5".
    text += cents < 10 ? "0" : "";
    text += std::to_string(cents);
    return text;
}

// "40%", or "-" of none.
std::string percentText(std::int64_t count, std::int64_t of) {
    if (of <= 0) {
        return "-";
    }
    std::string text = std::to_string((count * 100 + of / 2) / of);
    return text += '%';
}

// Bets and raises per call to two places, "1.50"; without a call "∞" for an
// opponent that only bet and raised, "-" for one that did neither.
std::string ratioText(std::int64_t count, std::int64_t per) {
    if (per <= 0) {
        return count > 0 ? "\u221e" : "-";
    }
    // Worked in whole hundredths, rounded to the nearest: 2 bets over 3 calls is (200 + 1) / 3 =
    // 67, shown as "0.67".
    const std::int64_t hundredths = (count * 100 + per / 2) / per;
    std::string text = std::to_string(hundredths / 100);
    text += '.';
    text += hundredths % 100 < 10 ? "0" : "";
    return text += std::to_string(hundredths % 100);
}

} // namespace

std::int64_t bigBetHundredths(int net, int bigBet) {
    // Without a positive big bet there is no unit to measure in, so the hand adds nothing here,
    // though add() still counts it as a hand.
    if (bigBet <= 0) {
        return 0;
    }
    // Widened before multiplying, so that a large net cannot overflow an int.
    const std::int64_t scaled = static_cast<std::int64_t>(net) * 100;
    const std::int64_t half = bigBet / 2;
    // Integer division drops the fraction towards zero, so a loss is rounded as a positive amount
    // and then negated. A net of -5 at a big bet of 8 gives -((500 + 4) / 8) = -63, the mirror of
    // +63 for a win.
    return scaled >= 0 ? (scaled + half) / bigBet : -((-scaled + half) / bigBet);
}

void StatisticsTotals::add(const HandRecord& hand, const HandFigures& f) {
    ++hands;
    wonAtShowdown += f.wonAtShowdown;
    wonByFolds += f.wonByFolds;
    folded += f.folded;
    putMoneyIn += f.putMoneyIn;
    raisedFirstRound += f.raisedFirstRound;
    net += f.net;
    // Converted hand by hand because limits may differ: +20 at a big bet of 10 and -20 at one of
    // 40 sum to 200 - 50 = 150 hundredths, although the money nets to zero.
    netBigBetHundredths += bigBetHundredths(f.net, hand.bigBet);
    biggestPotWon = std::max<std::int64_t>(biggestPotWon, f.potWon);
    for (Seat seat : kOpponents) {
        const OpponentFigures& o = f.opponents[seat];
        OpponentTotals& t = opponents[seat];
        // This count and dealtIn below are kept apart: statisticsLines shows this one, while
        // opponentStyles takes its percentages from dealtIn.
        t.hands += o.played;
        t.facedYourBet += o.facedYourBet;
        t.foldedToYourBet += o.foldedToYourBet;
        t.showdowns += o.showdownWithYou;
        t.youWon += o.youWon;
        t.itWon += o.itWon;
        t.split += o.split;
        t.dealtIn += o.dealtIn;
        t.putMoneyIn += o.putMoneyIn;
        t.raisedFirstRound += o.raisedFirstRound;
        t.betsAndRaises += o.betsAndRaises;
        t.calls += o.calls;
        t.wentToShowdown += o.wentToShowdown;
        t.wonAtShowdown += o.wonAtShowdown;
    }
}

StatisticsTotals totalsOf(const std::vector<HandRecord>& hands, const HandSelection& selection) {
    StatisticsTotals totals;
    for (const HandRecord& hand : hands) {
        // Sums and a maximum do not depend on the order of the hands, and when none match the
        // totals stay zero.
        if (handOver(hand) && selection.matches(hand)) {
            totals.add(hand);
        }
    }
    return totals;
}

std::vector<StatisticsLine> statisticsLines(const StatisticsTotals& t) {
    // The human's shares are all out of hands played. The big bet rate scales before dividing, so
    // 150 hundredths over 4 hands is 15000 / 4 = 3750, or "+37.50"; any remainder is dropped.
    std::vector<StatisticsLine> lines = {
        {"Hands played", std::to_string(t.hands)},
        {"Won at the showdown", countAndShare(t.wonAtShowdown, t.hands)},
        {"Won by folds", countAndShare(t.wonByFolds, t.hands)},
        {"Folded", countAndShare(t.folded, t.hands)},
        {"Put money in beyond the ante", countAndShare(t.putMoneyIn, t.hands)},
        {"Raised in the first round", countAndShare(t.raisedFirstRound, t.hands)},
        {"Net result", signedMoneyText(t.net)},
        {"Big bets per 100 hands",
         t.hands > 0 ? hundredthsText(t.netBigBetHundredths * 100 / t.hands) : "-"},
        {"Biggest pot won", moneyText(t.biggestPotWon)},
    };
    for (Seat seat : kOpponents) {
        const OpponentTotals& o = t.opponents[seat];
        std::string value = std::to_string(o.hands);
        value += o.hands == 1 ? " hand" : " hands";
        value += ", folded to your bet or raise ";
        // The share is out of the times it faced such a bet, not out of its hands.
        value += countOf(o.foldedToYourBet, o.facedYourBet);
        value += ", showdowns with you ";
        value += std::to_string(o.showdowns);
        value += " (you won ";
        value += std::to_string(o.youWon);
        value += ", ";
        value += kSeatNames[seat];
        value += " won ";
        value += std::to_string(o.itWon);
        value += ", split ";
        value += std::to_string(o.split);
        // Another seat may take a showdown the two of them were in.
        value += ", others won ";
        // What remains after the three outcomes: 5 showdowns with 2 won by you, 1 by it and 1
        // split leave 1. This relies on each showdown being counted under at most one of them.
        value += std::to_string(o.showdowns - o.youWon - o.itWon - o.split);
        value += ")";
        lines.push_back({std::string(kSeatNames[seat]), value});
    }
    return lines;
}

std::vector<OpponentStyle> opponentStyles(const StatisticsTotals& t) {
    std::vector<OpponentStyle> styles;
    for (Seat seat : kOpponents) {
        const OpponentTotals& o = t.opponents[seat];
        // The values fill OpponentStyle by position and are all strings, so a changed field order
        // would compile and mislabel the columns. The last percentage is out of showdowns reached:
        // 10 hands dealt, 4 showdowns and 1 win read "40%" and "25%".
        styles.push_back(
            {std::string(kSeatNames[seat]), std::to_string(o.dealtIn),
             percentText(o.putMoneyIn, o.dealtIn), percentText(o.raisedFirstRound, o.dealtIn),
             ratioText(o.betsAndRaises, o.calls), percentText(o.wentToShowdown, o.dealtIn),
             percentText(o.wonAtShowdown, o.wentToShowdown)});
    }
    return styles;
}

} // namespace trelvane
