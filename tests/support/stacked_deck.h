// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_text.h"
#include "table/deck.h"
#include "table/seat.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::testing {

// The deck positions each seat is dealt from, in the order of its slots.
inline std::vector<int> dealtPositions(Seat seat, Variant variant) {
    constexpr PerSeat<int> kBlock = {{{1, 0, 2, 3, 4, 5}}}; // Freak is dealt first
    const int size = variant == Variant::TexasHoldem ? 2 : 7;
    std::vector<int> positions;
    for (int i = 0; i < size; ++i) {
        positions.push_back(kBlock[seat] * size + i);
    }
    return positions;
}

// A deck that deals the given cards: each seat's ("Ac Qd", or seven for stud)
// and the hold'em board; every other position holds the cards left over.
inline Deck stackedDeck(Variant variant, std::initializer_list<std::pair<Seat, std::string>> seats,
                        const std::string& board = "") {
    std::vector<std::pair<int, Card>> placed;
    for (const auto& [seat, text] : seats) {
        const std::vector<Card> dealt = cards(text);
        const std::vector<int> positions = dealtPositions(seat, variant);
        if (dealt.size() != positions.size()) {
            throw std::invalid_argument("wrong number of cards: " + text);
        }
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            placed.emplace_back(positions[i], dealt[i]);
        }
    }
    const std::vector<Card> onBoard = cards(board);
    for (std::size_t k = 0; k < onBoard.size(); ++k) {
        placed.emplace_back(15 + static_cast<int>(k), onBoard[k]);
    }
    Deck deck{};
    std::vector<bool> taken(kDeckSize, false);
    std::vector<bool> filled(kDeckSize, false);
    for (const auto& [position, card] : placed) {
        deck[static_cast<std::size_t>(position)] = card;
        filled[static_cast<std::size_t>(position)] = true;
        taken[static_cast<std::size_t>(pictureOf(card))] = true;
    }
    int next = 0;
    for (std::size_t position = 0; position < deck.size(); ++position) {
        if (filled[position]) {
            continue;
        }
        while (taken[static_cast<std::size_t>(next)]) {
            ++next;
        }
        deck[position] = Card{next / kRanks, next % kRanks};
        taken[static_cast<std::size_t>(next)] = true;
    }
    return deck;
}

// The draws that make the shuffle turn `from` into `to`: a swap into place for
// each position that needs one, the rest of the swaps leaving the deck alone.
inline std::vector<int> shuffleDraws(Deck from, const Deck& to) {
    std::vector<int> draws;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto it = std::find(from.begin() + static_cast<std::ptrdiff_t>(i), from.end(), to[i]);
        const auto j = static_cast<std::size_t>(it - from.begin());
        if (j != i) {
            std::swap(from[i], from[j]);
            draws.push_back(static_cast<int>(i));
            draws.push_back(static_cast<int>(j));
        }
    }
    draws.resize(2 * kShuffleSwaps, 0);
    return draws;
}

inline Deck freshDeck() {
    Deck deck{};
    buildDeck(deck);
    return deck;
}

// The shuffle's draws, then the draws of the decisions that follow.
inline std::vector<int> thenDraws(std::vector<int> shuffle, const std::vector<int>& decisions) {
    shuffle.insert(shuffle.end(), decisions.begin(), decisions.end());
    return shuffle;
}

} // namespace trelvane::testing
