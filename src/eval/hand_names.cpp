// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eval/hand_names.h"

#include "eval/evaluator.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace trelvane {

namespace {

constexpr std::array<std::string_view, kRanks> kRankWords = {
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace",
};

// Sets of equal cards are named by the plural of their rank, straights, flushes
// and high cards by the singular of their top rank.
enum class Number { Singular, Plural };

struct NamedCategory {
    int base;
    int lowestNamedRank; // the lower ranks of the category never occur
    std::string_view before;
    Number number;
    std::string_view after;
};

constexpr std::array<NamedCategory, 8> kNamedCategories = {{
    {0, 2, "", Number::Singular, ""},
    {kOnePair, 0, "One pair ", Number::Plural, ""},
    {kTwoPairs, 1, "Two pairs ", Number::Plural, ""},
    {kThreeOfAKind, 0, "Three ", Number::Plural, ""},
    {kStraight, 4, "Straight ", Number::Singular, " High"},
    {kFlush, 4, "Flush ", Number::Singular, " High"},
    {kFullHouse, 0, "Full house ", Number::Plural, ""},
    {kFourOfAKind, 0, "Four ", Number::Plural, ""},
}};

std::string rankWord(int rank, Number number) {
    std::string word(kRankWords[static_cast<std::size_t>(rank)]);
    if (number == Number::Plural) {
        word += word.ends_with('x') ? "es" : "s";
    }
    return word;
}

} // namespace

std::string handName(int value) {
    if (value == kStraightFlush) {
        return "Straight flush";
    }
    for (const NamedCategory& category : kNamedCategories) {
        const int rank = value - category.base;
        if (rank >= category.lowestNamedRank && rank < kRanks) {
            std::string name(category.before);
            name += rankWord(rank, category.number);
            name += category.after;
            return name;
        }
    }
    return {};
}

} // namespace trelvane
