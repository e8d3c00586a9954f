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

// Two or three cards can be as low as a Two or Three high, which seven cards
// never are and the showdown therefore never names.
constexpr std::array<std::string_view, 2> kLowHighCards = {"Two", "Three"};

} // namespace

std::string handSoFar(std::span<const Card> cards) {
    if (cards.empty() || cards.size() > 7) {
        return {};
    }
    const int value = valueOfKnownCards(cards);
    if (value >= 0 && value < static_cast<int>(kLowHighCards.size())) {
        return std::string(kLowHighCards[static_cast<std::size_t>(value)]);
    }
    return handName(value);
}

} // namespace trelvane
