// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trelvane::testing {

// Reads one card as the table talks about it, rank then suit letter: "Ac", "10h",
// "2d". A bare negative number such as "-45" is a placeholder of that number.
inline Card card(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        const int number = std::stoi(std::string(text));
        return Card{number, number};
    }
    constexpr std::string_view kRankText[] = {"2", "3",  "4", "5", "6", "7", "8",
                                              "9", "10", "J", "Q", "K", "A"};
    constexpr std::string_view kSuitLetters = "cdhs";
    if (text.size() < 2) {
        throw std::invalid_argument("not a card: " + std::string(text));
    }
    const std::size_t suit = kSuitLetters.find(text.back());
    const std::string_view rank = text.substr(0, text.size() - 1);
    for (int r = 0; r < kRanks; ++r) {
        if (kRankText[r] == rank && suit != std::string_view::npos) {
            return Card{static_cast<int>(suit), r};
        }
    }
    throw std::invalid_argument("not a card: " + std::string(text));
}

// Reads blank-separated cards in slot order.
inline std::vector<Card> cards(const std::string& text) {
    std::istringstream in(text);
    std::vector<Card> result;
    for (std::string word; in >> word;) {
        result.push_back(card(word));
    }
    return result;
}

// Reads blank-separated cards into a list, in slot order.
inline CardList cardList(const std::string& text) {
    CardList list;
    for (const Card& c : cards(text)) {
        list.add(c);
    }
    return list;
}

// Exactly seven cards, as the evaluator takes them.
inline std::array<Card, 7> sevenCards(const std::string& text) {
    const std::vector<Card> list = cards(text);
    if (list.size() != 7) {
        throw std::invalid_argument("not seven cards: " + text);
    }
    std::array<Card, 7> slots{};
    std::copy(list.begin(), list.end(), slots.begin());
    return slots;
}

} // namespace trelvane::testing
