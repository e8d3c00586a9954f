// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "own_hand.h"

#include "eval/evaluator.h"
#include "strategy/hand_strength.h"

#include <algorithm>
#include <array>
#include <vector>

namespace trelvane::match {

namespace {

// Sorts one seat's view into the traits a simple player acts on. readOwnHand gathers them: a score
// for the first cards, the class of the made hand, a draw, the street, others' bets and a scare
// card. Nothing is kept between calls, so each reading depends on the view alone. Hold'em and stud
// part ways in most steps, since hold'em has a shared board and stud has cards face up at each
// seat. Ranks count from 0 for a Two, which makes a Jack 9.
inline constexpr int kJack = 9;
inline constexpr int kQueen = 10;
inline constexpr int kKing = 11;
inline constexpr int kAllCards = 7;

std::vector<Card> cardsOf(const SeatView& v) {
    std::vector<Card> cards(v.own.begin(), v.own.end());
    cards.insert(cards.end(), v.board.begin(), v.board.end());
    return cards;
}

int highestRank(const CardList& cards) {
    int high = -1;
    for (const Card& c : cards) {
        high = std::max(high, c.rank);
    }
    return high;
}

// Evaluates the whole hand and, in hold'em, the board alone, so that what the board gives everyone
// isn't credited to the player. Stud has no shared board; its -1 lies below every hand value and
// lets the same tests serve both games.
Made madeOf(const SeatView& v) {
    const std::vector<Card> cards = cardsOf(v);
    const int value = valueOfKnownCards(cards);
    const bool holdem = v.variant == Variant::TexasHoldem;
    const int board =
        holdem ? valueOfKnownCards(std::vector<Card>(v.board.begin(), v.board.end())) : -1;
    if (value <= board || value < kOnePair) {
        return Made::Nothing;
    }
    if (value >= kStraight) {
        return Made::Monster;
    }
    // With K-K-4 on the board and a 4 in hand the two pairs owe one pair to the board, so they
    // fall through to TopPair instead of Strong. Trips made with a board pair still count as
    // Strong.
    const bool boardPaired = board >= kOnePair;
    if (value >= kThreeOfAKind || (value >= kTwoPairs && !boardPaired)) {
        return Made::Strong;
    }
    if (value >= kTwoPairs) {
        return Made::TopPair; // two pairs beside a pair on the board
    }
    // A one-pair value is kOnePair plus the pair's rank, so the subtraction gives the rank back.
    // In hold'em >= also lets a pair above the whole board count as top.
    const int pairRank = value - kOnePair;
    const bool top = holdem ? pairRank >= highestRank(v.board) : pairRank >= kJack;
    return top ? Made::TopPair : Made::Pair;
}

bool drawOf(const SeatView& v) {
    const std::vector<Card> cards = cardsOf(v);
    // With all seven cards known nothing is left to come, so four to a flush is worth nothing
    // more.
    if (static_cast<int>(cards.size()) >= kAllCards) {
        return false;
    }
    std::array<int, kSuits> suits{};
    // Bit 0 is the Ace below the Two, bit r + 1 the rank r.
    unsigned ranks = 0;
    for (const Card& c : cards) {
        ++suits[static_cast<std::size_t>(c.suit)];
        ranks |= 1u << (c.rank + 1);
        ranks |= c.rank == kRanks - 1 ? 1u : 0u;
    }
    if (*std::max_element(suits.begin(), suits.end()) >= 4) {
        return true;
    }
    // Slides a window of four bits over the ranks, so only four in a row count, not four with a
    // gap. A-2-3-4 sets bits 0 to 3 and matches at low 0; J-Q-K-A sets bits 10 to 13 and matches
    // at the last step, low 10.
    for (int low = 0; low + 4 <= kRanks + 1; ++low) {
        if ((ranks >> low & 0xFu) == 0xFu) {
            return true;
        }
    }
    return false;
}

bool scareOf(const SeatView& v) {
    if (v.variant == Variant::TexasHoldem) {
        // Before the fourth board card no single card is the newest, as the flop comes as three.
        if (v.board.count < 4) {
            return false;
        }
        const Card newest = v.board.cards[static_cast<std::size_t>(v.board.count - 1)];
        int sameSuit = 0;
        bool pairs = false;
        int higher = 0;
        for (int k = 0; k + 1 < v.board.count; ++k) {
            const Card& c = v.board.cards[static_cast<std::size_t>(k)];
            sameSuit += c.suit == newest.suit;
            pairs = pairs || c.rank == newest.rank;
            higher += c.rank > newest.rank;
        }
        // The counts leave out the newest card, so two earlier ones of its suit make it the third.
        // A Queen scares only when no King or Ace came before it.
        return sameSuit == 2 || pairs || (newest.rank >= kQueen && higher == 0);
    }
    for (Seat seat : kAllSeats) {
        const CardList& up = v.up[seat];
        // A single up card has no earlier one to pair with and is passed over, whatever its rank.
        if (seat == v.seat || v.folded[seat] || up.count < 2) {
            continue;
        }
        const Card newest = up.cards[static_cast<std::size_t>(up.count - 1)];
        for (int k = 0; k + 1 < up.count; ++k) {
            if (up.cards[static_cast<std::size_t>(k)].rank == newest.rank) {
                return true;
            }
        }
        if (newest.rank >= kKing) {
            return true;
        }
    }
    return false;
}

double startOf(const SeatView& v) {
    const auto& c = v.own.cards;
    if (v.variant == Variant::TexasHoldem) {
        return holeScore(c[0], c[1]);
    }
    return firstThreeScore(c[0], c[1], c[2]);
}

} // namespace

// A seat with no cash left isn't counted, even if it hasn't folded.
int rivalsOf(const SeatView& v) {
    int rivals = 0;
    for (Seat seat : kAllSeats) {
        rivals += seat != v.seat && v.dealtIn[seat] && !v.folded[seat] && v.cash[seat] > 0;
    }
    return rivals;
}

OwnHand readOwnHand(const SeatView& v) {
    OwnHand h;
    const bool holdem = v.variant == Variant::TexasHoldem;
    h.start = startOf(v);
    h.made = madeOf(v);
    h.draw = drawOf(v);
    h.firstStreet = holdem ? v.board.count == 0 : v.own.count <= 3;
    h.lastStreet = holdem ? v.board.count == 5 : v.own.count == kAllCards;
    // The moves hold earlier rounds too, so the round must match; the player's own bets don't
    // count.
    h.betThisRound = std::any_of(v.moves.begin(), v.moves.end(), [&](const SeenMove& m) {
        return m.seat != v.seat && m.move == Move::Bet && m.roundOnView == v.roundOnView;
    });
    h.scareCard = scareOf(v);
    return h;
}

} // namespace trelvane::match
