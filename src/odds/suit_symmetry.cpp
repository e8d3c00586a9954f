// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/suit_symmetry.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace trelvane {

namespace {

using Swap = std::array<int, kSuits>; // new suit of each suit

constexpr Card swapped(const Card& card, const Swap& swap) {
    return Card{swap[static_cast<std::size_t>(card.suit)], card.rank};
}

// Looking one way is enough: a swap sends different cards to different cards, so if all land
// inside the place, they fill it. Aces of suits 0 and 1 together survive swapping those suits; one
// of them alone does not.
bool keepsEachPlace(const Swap& swap, const std::vector<std::vector<Card>>& known) {
    return std::all_of(known.begin(), known.end(), [&swap](const std::vector<Card>& place) {
        return std::all_of(place.begin(), place.end(), [&](const Card& card) {
            return std::find(place.begin(), place.end(), swapped(card, swap)) != place.end();
        });
    });
}

} // namespace

SuitSymmetry::SuitSymmetry(const std::vector<std::vector<Card>>& known,
                           const std::vector<Card>& unseen) {
    Swap swap{};
    // next_permutation reaches every order only from the sorted one. That is the identity, which
    // keeps every place, so maps_ is never empty.
    std::iota(swap.begin(), swap.end(), 0);
    do {
        if (!keepsEachPlace(swap, known)) {
            continue;
        }
        std::array<std::uint8_t, 64> map{};
        for (std::size_t i = 0; i < unseen.size(); ++i) {
            // Relies on `unseen` holding the image of each of its cards, as the rest of the deck
            // does when the known cards keep their places.
            const auto to = std::find(unseen.begin(), unseen.end(), swapped(unseen[i], swap));
            map[i] = static_cast<std::uint8_t>(to - unseen.begin());
        }
        maps_.push_back(map);
    } while (std::next_permutation(swap.begin(), swap.end()));
}

// Suppose the only swap besides the identity exchanges cards 0 and 1. Set 01 becomes 01 and 10, so
// it counts for 2; set 10 has the lower image 01 and gives 0; set 11 becomes itself twice and
// counts for 1.
int SuitSymmetry::familySize(std::uint64_t chosen) const {
    if (maps_.size() == 1) {
        return 1; // every suit told apart
    }
    std::array<std::uint64_t, 24> images{};
    std::size_t count = 0;
    for (const auto& map : maps_) {
        std::uint64_t image = 0;
        // Visits the set bits from the lowest up, clearing one each round.
        for (std::uint64_t left = chosen; left != 0; left &= left - 1) {
            image |= std::uint64_t{1} << map[static_cast<std::size_t>(std::countr_zero(left))];
        }
        if (image < chosen) {
            return 0;
        }
        images[count++] = image;
    }
    // Different swaps can give the same set, so repeats are sorted together and dropped before
    // counting.
    std::sort(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int>(
        std::unique(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(count)) -
        images.begin());
}

} // namespace trelvane
