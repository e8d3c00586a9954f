// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/hand_strength.h"

#include "eval/evaluator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace trelvane {

namespace {

// Where each hand category begins and ends among seven-card hands, and the
// rank that sits at its bottom and top.
struct ScoreBand {
    int from;     // the lowest value of the band
    int lowRank;  // the rank part at the band's bottom
    int highRank; // and at its top
    double bottom;
    double top;
};

inline constexpr std::array<ScoreBand, 8> kBands = {{
    {0, 5, 12, 0.0, 0.17},               // high card
    {kOnePair, 0, 12, 0.17, 0.61},       // one pair
    {kTwoPairs, 1, 12, 0.61, 0.84},      // two pairs
    {kThreeOfAKind, 0, 12, 0.84, 0.89},  // three of a kind
    {kStraight, 3, 12, 0.89, 0.935},     // straight
    {kFlush, 4, 12, 0.935, 0.965},       // flush
    {kFullHouse, 0, 12, 0.965, 0.995},   // full house
    {kFourOfAKind, 0, 12, 0.995, 0.999}, // four of a kind and better
}};

} // namespace

double holeScore(const Card& a, const Card& b) {
    const int high = std::max(a.rank, b.rank);
    const int low = std::min(a.rank, b.rank);
    if (high == low) {
        return 0.55 + 0.45 * high / 12.0;
    }
    double score = (2.0 * high + low) / 36.0 * 0.62;
    if (a.suit == b.suit) {
        score += 0.06;
    }
    const int gap = high - low;
    if (gap == 1) {
        score += 0.05;
    } else if (gap == 2) {
        score += 0.025;
    }
    return std::clamp(score, 0.0, 0.95);
}

namespace {

double scoreOf(int value) {
    if (value >= kStraightFlush) {
        return 1.0;
    }
    const auto band = std::find_if(kBands.rbegin(), kBands.rend(),
                                   [value](const ScoreBand& b) { return value >= b.from; });
    if (band == kBands.rend()) {
        return 0.0;
    }
    const int rank = std::clamp(value - band->from, band->lowRank, band->highRank);
    const double within =
        static_cast<double>(rank - band->lowRank) / std::max(1, band->highRank - band->lowRank);
    return band->bottom + (band->top - band->bottom) * within;
}

} // namespace

// Looked up: it is asked for every hand of every sample.
double firstThreeScore(const Card& a, const Card& b, const Card& c) {
    std::array<int, 3> ranks = {a.rank, b.rank, c.rank};
    std::sort(ranks.begin(), ranks.end());
    if (ranks[0] == ranks[2]) {
        return 1.0;
    }
    if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) {
        return 0.6 + 0.35 * ranks[1] / 12.0;
    }
    double score = (2.0 * ranks[2] + ranks[1]) / 36.0 * 0.55;
    if (a.suit == b.suit && b.suit == c.suit) {
        score += 0.1;
    }
    if (ranks[2] - ranks[0] == 2) {
        score += 0.08;
    }
    return std::clamp(score, 0.0, 0.9);
}

double showdownScore(int value) {
    static const std::array<double, kStraightFlush + 1> scores = [] {
        std::array<double, kStraightFlush + 1> all{};
        for (int v = 0; v <= kStraightFlush; ++v) {
            all[static_cast<std::size_t>(v)] = scoreOf(v);
        }
        return all;
    }();
    return scores[static_cast<std::size_t>(std::clamp(value, 0, kStraightFlush))];
}

int valueWithBoard(const CardList& cards, const CardList& board) {
    // The evaluator reads seven cards at most, so seven are enough room.
    CardList all = cards;
    for (const Card& c : board) {
        if (all.count < static_cast<int>(all.cards.size())) {
            all.add(c);
        }
    }
    return valueOfKnownCards(std::span<const Card>(all.begin(), all.end()));
}

namespace {

// The share of `scores` below `score`, ties counted half.
double shareBelow(const std::vector<double>& scores, double score) {
    const auto low = std::lower_bound(scores.begin(), scores.end(), score);
    const auto high = std::upper_bound(low, scores.end(), score);
    const auto below = static_cast<double>(low - scores.begin());
    return (below + 0.5 * static_cast<double>(high - low)) / static_cast<double>(scores.size());
}

// Every first hand's score once, sorted: the scale the shares are read on.
std::vector<double> everyHoleScore() {
    std::vector<double> all;
    for (int a = 0; a < kDeckSize; ++a) {
        for (int b = a + 1; b < kDeckSize; ++b) {
            all.push_back(holeScore(cardOfPicture(a), cardOfPicture(b)));
        }
    }
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<double> everyFirstThreeScore() {
    std::vector<double> all;
    for (int a = 0; a < kDeckSize; ++a) {
        for (int b = a + 1; b < kDeckSize; ++b) {
            for (int c = b + 1; c < kDeckSize; ++c) {
                all.push_back(
                    firstThreeScore(cardOfPicture(a), cardOfPicture(b), cardOfPicture(c)));
            }
        }
    }
    std::sort(all.begin(), all.end());
    return all;
}

constexpr int kRankTriples = kRanks * kRanks * kRanks;

} // namespace

// Both scores depend only on the ranks and on whether the suits match, so a
// table by ranks and suitedness holds every share.
double holeShare(const Card& a, const Card& b) {
    static const auto table = [] {
        const std::vector<double> all = everyHoleScore();
        std::array<std::array<double, kRanks * kRanks>, 2> shares{};
        for (int x = 0; x < kRanks; ++x) {
            for (int y = 0; y < kRanks; ++y) {
                const auto at = static_cast<std::size_t>(x * kRanks + y);
                shares[0][at] = shareBelow(all, holeScore(Card{0, x}, Card{1, y}));
                shares[1][at] = shareBelow(all, holeScore(Card{0, x}, Card{x == y ? 1 : 0, y}));
            }
        }
        return shares;
    }();
    return table[a.suit == b.suit ? 1 : 0][static_cast<std::size_t>(a.rank * kRanks + b.rank)];
}

double firstThreeShare(const Card& a, const Card& b, const Card& c) {
    static const auto table = [] {
        const std::vector<double> all = everyFirstThreeScore();
        std::array<std::vector<double>, 2> shares{std::vector<double>(kRankTriples),
                                                  std::vector<double>(kRankTriples)};
        for (int r = 0; r < kRankTriples; ++r) {
            const Card x{0, r / (kRanks * kRanks)};
            const Card y{1, r / kRanks % kRanks};
            const Card z{2, r % kRanks};
            const auto at = static_cast<std::size_t>(r);
            shares[0][at] = shareBelow(all, firstThreeScore(x, y, z));
            // Three of a suit cannot hold a pair: those ranks keep the first.
            const bool canMatch = x.rank != y.rank && y.rank != z.rank && x.rank != z.rank;
            shares[1][at] =
                canMatch ? shareBelow(all, firstThreeScore(x, Card{0, y.rank}, Card{0, z.rank}))
                         : shares[0][at];
        }
        return shares;
    }();
    const bool suited = a.suit == b.suit && b.suit == c.suit;
    return table[suited ? 1 : 0]
                [static_cast<std::size_t>((a.rank * kRanks + b.rank) * kRanks + c.rank)];
}

} // namespace trelvane
