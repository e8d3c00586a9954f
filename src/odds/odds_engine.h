// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/variant.h"

#include <cstdint>
#include <stop_token>
#include <vector>

namespace trelvane {

// What the player has seen of the hand in play: every other card is dealt at
// random from the rest of the deck. The number of opponents is the number of
// entries of `opponents`; the round is told by how many cards are known.
struct OddsQuestion {
    Variant variant = Variant::TexasHoldem;
    std::vector<Card> own;   // your cards
    std::vector<Card> board; // Texas hold'em: the community cards shown so far
    // One entry per opponent still in: the cards of it the table has shown
    // (7 card stud's up cards; none in Texas hold'em). Tests may give hidden
    // cards here too.
    std::vector<std::vector<Card>> opponents;
    // Cards seen on the table that no longer play: the up cards of folded seats.
    std::vector<Card> dead;

    friend bool operator==(const OddsQuestion&, const OddsQuestion&) = default;
};

enum class OddsError {
    None,
    NotACard,         // a suit or rank out of range
    CardTwice,        // the same card known in two places
    TooManyCards,     // more cards than a hand or the board holds
    TooManyOpponents, // more than the five the table seats
    Cancelled,        // stopped before the figures were complete
};

// The figures are fractions (0.25 is 25%). Win: your hand alone is the best
// at the showdown; Tie: you share the best value; Equity: wins plus each tie's
// share of the pot. The errors are the standard errors of the estimates, 0
// when every case was counted.
struct OddsFigures {
    OddsError error = OddsError::None;
    double win = 0;
    double tie = 0;
    double equity = 0;
    double winError = 0;
    double tieError = 0;
    double equityError = 0;
    bool exact = false;
    std::int64_t cases = 0; // the deals counted: every one, or the samples

    friend bool operator==(const OddsFigures&, const OddsFigures&) = default;
};

// How the figures are found: counting every case while there are few enough,
// else sampling; tests may ask for either.
enum class OddsMethod { Best, CountEvery, Sample };

struct OddsOptions {
    // The same seed gives the same figures, whatever the number of threads.
    std::uint64_t seed = 1;
    // Worker threads; 0 for one per core.
    int threads = 0;
    OddsMethod method = OddsMethod::Best;
};

// The most samples of a sampled answer: enough that the standard error of Win is
// at most a tenth of a percentage point whatever the chance. Sampling stops
// sooner when the chance seen needs fewer for that.
inline constexpr std::int64_t kOddsSamples = 256'000;

// Whether the question can be answered at all.
OddsError checkQuestion(const OddsQuestion& question);

// Values every hand as this game's showdown does (one value per hand name, no
// kickers, equal values share the pot). Counts every case when there are few
// enough, deals that differ only by suits nothing tells apart once, else
// samples them. Returns at once with OddsError::Cancelled when
// `stop` is requested.
OddsFigures computeOdds(const OddsQuestion& question, const OddsOptions& options = {},
                        std::stop_token stop = {});

} // namespace trelvane
