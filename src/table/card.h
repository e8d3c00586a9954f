// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

} // namespace trelvane
