// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/hand_so_far.h"

#include "eval/evaluator.h"
#include "eval/hand_names.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace trelvane {

namespace {

// Slots not yet dealt hold placeholders, which make nothing: all different,
// none -1 and no two one apart.
constexpr std::array<int, 7> kPlaceholders = {-10, -20, -30, -40, -50, -60, -70};

// Two or three cards can be as low as a Two or Three high, which seven cards
// never are and the showdown therefore never names.
constexpr std::array<std::string_view, 2> kLowHighCards = {"Two", "Three"};

} // namespace

std::string handSoFar(std::span<const Card> cards) {
    if (cards.empty() || cards.size() > kPlaceholders.size()) {
        return {};
    }
    std::array<Card, 7> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = i < cards.size() ? cards[i] : Card{kPlaceholders[i], kPlaceholders[i]};
    }
    const int value = evaluateCards(slots, 0).value;
    if (value >= 0 && value < static_cast<int>(kLowHighCards.size())) {
        return std::string(kLowHighCards[static_cast<std::size_t>(value)]);
    }
    return handName(value);
}

} // namespace trelvane
