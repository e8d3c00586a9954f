// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/equity.h"

#include "eval/evaluator.h"
#include "rules/round_rules.h"
#include "strategy/hand_strength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace trelvane {

namespace {

inline constexpr int kSevenCards = 7;
inline constexpr int kBoardCards = 5;
inline constexpr int kFewestDeals = 24;
inline constexpr int kBatch = 32;
inline constexpr double kSureBy = 2.0; // standard errors

// The cards nobody at the table has seen, dealt out afresh for every sample.
class UnseenCards {
public:
    explicit UnseenCards(std::uint64_t seen) {
        for (int picture = 0; picture < kDeckSize; ++picture) {
            if ((seen >> picture & 1) == 0) {
                cards_[static_cast<std::size_t>(size_++)] =
                    Card{picture / kRanks, picture % kRanks};
            }
        }
    }
    void reshuffle() { dealt_ = 0; }
    Card deal(ThinkingRandom& random) {
        const int pick = dealt_ + random.below(size_ - dealt_);
        std::swap(cards_[static_cast<std::size_t>(dealt_)], cards_[static_cast<std::size_t>(pick)]);
        return cards_[static_cast<std::size_t>(dealt_++)];
    }

private:
    std::array<Card, kDeckSize> cards_{};
    int size_ = 0;
    int dealt_ = 0;
};

std::uint64_t bitOf(const Card& card) {
    return std::uint64_t{1} << pictureOf(card);
}

std::uint64_t cardsSeen(const SeatView& v) {
    std::uint64_t seen = 0;
    for (const Card& c : v.own) {
        seen |= bitOf(c);
    }
    for (const Card& c : v.board) {
        seen |= bitOf(c);
    }
    for (const CardList& up : v.up) {
        for (const Card& c : up) {
            seen |= bitOf(c);
        }
    }
    return seen;
}

// One sample's seven cards of a seat: what is known of it, then unseen cards.
struct Hand7 {
    std::array<Card, kSevenCards> cards{};
    int count = 0;
    void add(const Card& c) { cards[static_cast<std::size_t>(count++)] = c; }
};

// The running sums of weighted shares, and how sure they are.
struct Tally {
    double weights = 0;
    double squaredWeights = 0;
    double shares = 0;
    double squaredShares = 0;
    int deals = 0;

    void add(double weight, double share) {
        weights += weight;
        squaredWeights += weight * weight;
        shares += weight * share;
        squaredShares += weight * share * share;
        ++deals;
    }
    double mean() const { return weights > 0 ? shares / weights : 0; }
    double error() const {
        if (weights <= 0 || squaredWeights <= 0) {
            return 1;
        }
        const double m = mean();
        const double spread = std::max(0.0, squaredShares / weights - m * m);
        const double effective = weights * weights / squaredWeights;
        return std::sqrt(spread / std::max(1.0, effective));
    }
};

class Sampler {
public:
    Sampler(const SeatView& view, const PerSeat<SeatRange>& ranges)
        : v_(view), ranges_(ranges), unseen_(cardsSeen(view)) {
        // With every card of its own on view, its value is the same in every deal.
        const bool holdem = v_.variant == Variant::TexasHoldem;
        ownKnown_ = holdem ? v_.board.count == kBoardCards : v_.own.count == kSevenCards;
        if (ownKnown_) {
            std::array<Card, kBoardCards> board{};
            std::copy(v_.board.begin(), v_.board.end(), board.begin());
            ThinkingRandom unused;
            ownValue_ = valueOf(handOf(v_.own, board, holdem, unused));
        }
    }

    // One deal of the unseen cards: the weight of the deal and the seat's share.
    std::pair<double, double> sample(ThinkingRandom& random) {
        unseen_.reshuffle();
        const bool holdem = v_.variant == Variant::TexasHoldem;
        std::array<Card, kBoardCards> board{};
        if (holdem) {
            for (int k = 0; k < kBoardCards; ++k) {
                board[static_cast<std::size_t>(k)] =
                    k < v_.board.count ? v_.board.cards[static_cast<std::size_t>(k)]
                                       : unseen_.deal(random);
            }
        }
        const int mine = ownKnown_ ? ownValue_ : valueOf(handOf(v_.own, board, holdem, random));
        double weight = 1;
        int best = mine;
        int tied = 1;
        bool beaten = false;
        for (Seat seat : kAllSeats) {
            const SeatRange& range = ranges_[seat];
            if (!range.contender) {
                continue;
            }
            const bool stays = range.stays >= 1 || random.unit() < range.stays;
            if (!stays) {
                continue;
            }
            const CardList& up = holdem ? noCards_ : v_.up[seat];
            const Hand7 hand = handOf(up, board, holdem, random);
            const int value = valueOf(hand);
            weight *= weightOf(hand, up.count, value, range, holdem);
            if (value > best) {
                best = value;
                beaten = true;
            } else if (value == best && !beaten) {
                ++tied;
            }
        }
        return {weight, beaten ? 0.0 : 1.0 / tied};
    }

private:
    Hand7 handOf(const CardList& known, const std::array<Card, kBoardCards>& board, bool holdem,
                 ThinkingRandom& random) {
        Hand7 hand;
        for (const Card& c : known) {
            hand.add(c);
        }
        const int own = holdem ? kHoleCards : kSevenCards;
        while (hand.count < own) {
            hand.add(unseen_.deal(random));
        }
        if (holdem) {
            for (const Card& c : board) {
                hand.add(c);
            }
        }
        return hand;
    }

    static int valueOf(const Hand7& hand) { return valueOfCards(hand.cards); }

    // A stud hand lists its up cards first, then the cards dealt for it: the
    // first two of those stand for its down cards.
    static double weightOf(const Hand7& hand, int upCount, int value, const SeatRange& range,
                           bool holdem) {
        double weight = rangeWeight(showdownScore(value), range.later + range.ifStays, range.floor);
        if (range.firstStreet > 0) {
            const auto& c = hand.cards;
            const auto down = static_cast<std::size_t>(upCount);
            const double first = holdem        ? holeScore(c[0], c[1])
                                 : upCount > 0 ? firstThreeScore(c[0], c[down], c[down + 1])
                                               : firstThreeScore(c[0], c[1], c[2]);
            weight *= rangeWeight(first, range.firstStreet, range.floor);
        }
        return weight;
    }

    const SeatView& v_;
    const PerSeat<SeatRange>& ranges_;
    UnseenCards unseen_;
    bool ownKnown_ = false;
    int ownValue_ = 0;
    CardList noCards_{};
};

} // namespace

Equity equityShare(const SeatView& view, const PerSeat<SeatRange>& ranges, const EquityAsk& ask,
                   ThinkingRandom& random) {
    const auto rivals =
        std::count_if(ranges.begin(), ranges.end(), [](const SeatRange& r) { return r.contender; });
    if (rivals == 0) {
        return Equity{1.0, 0};
    }
    const int most = std::max(kFewestDeals, ask.evaluations / static_cast<int>(rivals + 1));
    Sampler sampler(view, ranges);
    Tally tally;
    while (tally.deals < most) {
        for (int i = 0; i < kBatch && tally.deals < most; ++i) {
            const auto [weight, share] = sampler.sample(random);
            tally.add(weight, share);
        }
        if (tally.deals >= kBatch && std::abs(tally.mean() - ask.pivot) > kSureBy * tally.error()) {
            break;
        }
    }
    return Equity{tally.mean(), tally.deals};
}

} // namespace trelvane
