// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/deal_sampler.h"

#include "eval/evaluator.h"
#include "rules/round_rules.h"
#include "strategy/hand_strength.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace trelvane {

namespace {

inline constexpr int kSevenCards = 7;
inline constexpr int kBoardCards = 5;

std::uint64_t bitOf(const Card& card) {
    return std::uint64_t{1} << pictureOf(card);
}

// One bit per card, the 52 pictures fitting into 64 bits. A card that is listed twice, say among
// its own and among the up cards, sets the same bit and does no harm.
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

} // namespace

// Keeps references to the view and the ranges, so both must outlive the sampler and stay unchanged
// while it deals: the unseen cards and the seat's own value are worked out only here.
DealSampler::DealSampler(const SeatView& view, const PerSeat<SeatRange>& ranges)
    : v_(view), ranges_(ranges), holdem_(view.variant == Variant::TexasHoldem) {
    const std::uint64_t seen = cardsSeen(view);
    for (int picture = 0; picture < kDeckSize; ++picture) {
        if ((seen >> picture & 1) == 0) {
            unseen_[static_cast<std::size_t>(unseenCount_++)] = cardOfPicture(picture);
        }
    }
    // With every card of its own on view, its value is the same in every deal.
    ownKnown_ = holdem_ ? v_.board.count == kBoardCards : v_.own.count == kSevenCards;
    if (ownKnown_) {
        std::array<Card, kBoardCards> board{};
        std::copy(v_.board.begin(), v_.board.end(), board.begin());
        ThinkingRandom unused;
        ownValue_ = valueOfCards(handOf(v_.own, board, unused).cards);
    }
}

// A shuffle done one card at a time: the places before dealt_ hold the cards already out in this
// deal, and the pick comes from the rest and is swapped to the front. With 47 unseen and 2 dealt,
// it picks among 45, so no card comes twice. At least one card must be left.
Card DealSampler::unseen(ThinkingRandom& random) {
    const int pick = dealt_ + random.below(unseenCount_ - dealt_);
    std::swap(unseen_[static_cast<std::size_t>(dealt_)], unseen_[static_cast<std::size_t>(pick)]);
    return unseen_[static_cast<std::size_t>(dealt_++)];
}

void DealSampler::deal(ThinkingRandom& random, bool answering, SampledDeal& d) {
    // Resetting the count is enough: the swaps only reorder the unseen cards, and any order will
    // do to start from.
    dealt_ = 0;
    std::array<Card, kBoardCards> board{};
    if (holdem_) {
        for (int k = 0; k < kBoardCards; ++k) {
            board[static_cast<std::size_t>(k)] =
                k < v_.board.count ? v_.board.cards[static_cast<std::size_t>(k)] : unseen(random);
        }
    }
    d.value[v_.seat] = ownKnown_ ? ownValue_ : valueOfCards(handOf(v_.own, board, random).cards);
    d.weight = 1;
    for (Seat seat : kAllSeats) {
        const SeatRange& range = ranges_[seat];
        // A seat sure to stay uses up no random number. A seat that is out keeps its value from an
        // earlier deal, so contender must be checked before value is read.
        d.contender[seat] =
            range.contender && (!answering || range.stays >= 1 || random.unit() < range.stays);
        if (!d.contender[seat]) {
            continue;
        }
        const CardList& up = holdem_ ? noCards_ : v_.up[seat];
        const Hand7 hand = handOf(up, board, random);
        d.value[seat] = valueOfCards(hand.cards);
        d.weight *= weightOf(hand, up.count, d.value[seat], range);
    }
}

DealSampler::Hand7 DealSampler::handOf(const CardList& known, const std::array<Card, 5>& board,
                                       ThinkingRandom& random) {
    Hand7 hand;
    for (const Card& c : known) {
        hand.add(c);
    }
    // In hold'em the two hole cards must come before the board, as weightOf reads them from the
    // first two places; 2 and 5 then make seven.
    const int own = holdem_ ? kHoleCards : kSevenCards;
    while (hand.count < own) {
        hand.add(unseen(random));
    }
    if (holdem_) {
        for (const Card& c : board) {
            hand.add(c);
        }
    }
    return hand;
}

// A stud hand lists its up cards first, then the cards dealt for it: the
// first two of those stand for its down cards.
double DealSampler::weightOf(const Hand7& hand, int upCount, int value,
                             const SeatRange& range) const {
    double weight = laterWeight(range, showdownScore(value));
    if (range.firstStreet > 0) {
        const auto& c = hand.cards;
        const auto down = static_cast<std::size_t>(upCount);
        // With 4 up cards, these are places 0, 4 and 5: the first up card and the first two cards
        // dealt after the up cards.
        const double first = holdem_       ? holeShare(c[0], c[1])
                             : upCount > 0 ? firstThreeShare(c[0], c[down], c[down + 1])
                                           : firstThreeShare(c[0], c[1], c[2]);
        weight *= rangeWeight(first, range.firstStreet, range.floor);
    }
    return weight;
}

} // namespace trelvane
