// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

// Random seven-card hands from a fixed seed, so that every run, and any other
// evaluator given the same recipe, times the same hands: for each hand, seven
// cards by a partial shuffle of one deck that stays shuffled from hand to hand,
// card k swapped with a card from k to 51 (std::mt19937 with seed 20261222 and
// std::uniform_int_distribution<std::size_t>, as libstdc++ gives them). Card
// number n is suit n / 13 and rank n % 13.
namespace trelvane::bench {

using Hand = std::array<Card, 7>;

inline std::vector<Hand> randomHands(std::size_t count) {
    std::mt19937 engine(20261222);
    std::array<int, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<Hand> hands(count);
    for (Hand& hand : hands) {
        for (std::size_t k = 0; k < hand.size(); ++k) {
            std::uniform_int_distribution<std::size_t> pick(k, deck.size() - 1);
            std::swap(deck[k], deck[pick(engine)]);
            hand[k] = cardOfPicture(deck[k]);
        }
    }
    return hands;
}

// A check that two programs drew the same hands: FNV-1a over the card numbers.
inline std::uint64_t fingerprint(const std::vector<Hand>& hands) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const Hand& hand : hands) {
        for (const Card& card : hand) {
            h = (h ^ static_cast<std::uint64_t>(pictureOf(card))) * 0x100000001b3ULL;
        }
    }
    return h;
}

} // namespace trelvane::bench
