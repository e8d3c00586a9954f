// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"

#include <array>
#include <cstddef>

namespace trelvane {

// suit 0 clubs, 1 diamonds, 2 hearts, 3 spades; rank 0 Two .. 12 Ace.
// An opponent's unseen card is a placeholder: the same negative number in both fields.
struct Card {
    int suit;
    int rank;
};

inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;
inline constexpr int kDeckSize = kSuits * kRanks;
// Picture 52 of the card pictures is the back shown for every face-down card.
inline constexpr int cardBackImage = kDeckSize;

constexpr bool operator==(const Card& a, const Card& b) {
    return a.suit == b.suit && a.rank == b.rank;
}

constexpr int pictureOf(const Card& card) {
    return card.suit * kRanks + card.rank;
}

// The card of a picture number, the inverse of pictureOf.
constexpr Card cardOfPicture(int picture) {
    return Card{picture / kRanks, picture % kRanks};
}

// Up to a seat's seven cards, in slot order.
struct CardList {
    std::array<Card, 7> cards{};
    int count = 0;

    void add(const Card& card) { cards[static_cast<std::size_t>(count++)] = card; }
    const Card* begin() const { return cards.data(); }
    const Card* end() const { return cards.data() + count; }
};

// The cards whose faces the table shows: each seat's in slot order, and the
// community cards of Texas hold'em in the order they came.
struct FaceUpCards {
    PerSeat<CardList> seats{};
    CardList board{};
};

} // namespace trelvane
