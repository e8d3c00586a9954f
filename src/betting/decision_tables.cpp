// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/decision_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <span>

namespace trelvane {

namespace {

// --- Raise chance on an opponent's own turn -------------------------------

// A row applies when the value is above `above`; the rows go upwards and the
// highest that applies wins. Columns are the rounds from firstRound on.
struct RaiseRow {
    int above;
    std::array<int, 4> byRound;
};

struct RaiseTable {
    int firstRound;
    int rounds;
    std::array<RaiseRow, 5> rows;
};

// Own turns come in rounds 2 to 4 of Texas hold'em and 2 to 5 of 7 card stud.
inline constexpr std::array<RaiseTable, 2> kRaiseTables = {{
    {2,
     3,
     {{
         {100, {10, 5, 5}},
         {108, {20, 20, 15}},
         {200, {40, 40, 30}},
         {300, {80, 80, 90}},
         {400, {100, 100, 100}},
     }}},
    {2,
     4,
     {{
         {100, {10, 5, 5, 5}},
         {108, {20, 20, 15, 15}},
         {200, {40, 40, 30, 30}},
         {300, {80, 80, 90, 90}},
         {400, {100, 100, 100, 100}},
     }}},
}};

// Only a draw gives a hand with no value row a chance.
inline constexpr int kDrawRaiseChance = 5;

// --- Fold chance when answering a bet or raise ----------------------------

// Which of a row's four chances applies. Most rows read the human's aggression
// and the opponent's draws; the first answers of 7 card stud read only whether
// two of its cards share a suit.
enum class FoldColumns { AggressionAndDraw, TwoSuited };

inline constexpr int kLowest = std::numeric_limits<int>::min();
inline constexpr int kHighest = std::numeric_limits<int>::max();

// Values low to high, both included. For AggressionAndDraw the chances are: not
// aggressive, not aggressive with a draw, aggressive, aggressive with a draw.
// For TwoSuited: without, with.
struct FoldRow {
    int round;
    int low;
    int high;
    FoldColumns columns;
    std::array<int, 4> chance;
};

constexpr FoldRow row(int round, int low, int high, std::array<int, 4> chance) {
    return {round, low, high, FoldColumns::AggressionAndDraw, chance};
}
constexpr FoldRow suitedRow(int round, int low, int high, int plain, int twoSuited) {
    return {round, low, high, FoldColumns::TwoSuited, {plain, twoSuited, 0, 0}};
}

// Round 5 of Texas hold'em holds the answers to the human's raise on the river.
inline constexpr std::array kHoldemFold = {
    row(2, kLowest, 99, {100, 40, 100, 30}),   row(2, 100, 107, {90, 40, 80, 30}),
    row(2, 108, 199, {70, 15, 10, 5}),         row(2, 200, kHighest, {0, 0, 0, 0}),
    row(3, kLowest, 99, {90, 50, 80, 30}),     row(3, 100, 107, {90, 50, 40, 30}),
    row(3, 108, 199, {30, 30, 15, 10}),        row(3, 200, 299, {10, 10, 0, 0}),
    row(3, 300, kHighest, {0, 0, 0, 0}),       row(4, kLowest, 99, {100, 100, 100, 100}),
    row(4, 100, 107, {90, 90, 90, 90}),        row(4, 108, 199, {20, 20, 10, 10}),
    row(4, 200, 299, {30, 30, 0, 0}),          row(4, 300, kHighest, {0, 0, 0, 0}),
    row(5, kLowest, 99, {100, 100, 100, 100}), row(5, 100, 107, {90, 90, 90, 90}),
    row(5, 108, 199, {10, 10, 0, 0}),          row(5, 200, kHighest, {0, 0, 0, 0}),
};

// Round 6 of 7 card stud, the answers to a raise on the last card, has no rows:
// nobody folds there by the draw.
inline constexpr std::array kStudFold = {
    suitedRow(2, kLowest, 7, 100, 100),
    suitedRow(2, 8, 99, 100, 30),
    suitedRow(2, 100, 100, 0, 30),
    suitedRow(2, 101, 108, 10, 10),
    suitedRow(2, 109, kHighest, 0, 0),
    row(3, kLowest, 99, {100, 40, 100, 30}),
    row(3, 100, 107, {90, 40, 80, 30}),
    row(3, 108, 199, {70, 15, 10, 5}),
    row(3, 200, kHighest, {0, 0, 0, 0}),
    row(4, kLowest, 99, {90, 50, 80, 30}),
    row(4, 100, 107, {90, 50, 40, 30}),
    row(4, 108, 199, {30, 30, 15, 10}),
    row(4, 200, 299, {10, 10, 0, 0}),
    row(4, 300, kHighest, {0, 0, 0, 0}),
    row(5, kLowest, 99, {100, 100, 100, 100}),
    row(5, 100, 107, {90, 90, 90, 90}),
    row(5, 108, 199, {20, 20, 10, 10}),
    row(5, 200, 299, {10, 10, 0, 0}),
    row(5, 300, kHighest, {0, 0, 0, 0}),
};

constexpr std::span<const FoldRow> foldTable(Variant variant) {
    return variant == Variant::TexasHoldem ? std::span<const FoldRow>(kHoldemFold)
                                           : std::span<const FoldRow>(kStudFold);
}

constexpr std::size_t foldColumn(const FoldRow& r, const DecisionInput& in) {
    if (r.columns == FoldColumns::TwoSuited) {
        return in.twoSuited ? 1 : 0;
    }
    return (in.playerAggressive ? 2 : 0) + (in.draw ? 1 : 0);
}

} // namespace

int raiseChance(const DecisionInput& in) {
    const RaiseTable& table = kRaiseTables[static_cast<std::size_t>(in.variant)];
    int chance = in.draw ? kDrawRaiseChance : 0;
    const int column = in.bettingRound - table.firstRound;
    if (column < 0 || column >= table.rounds) {
        return chance;
    }
    for (const RaiseRow& r : table.rows) {
        if (in.value > r.above) {
            chance = r.byRound[static_cast<std::size_t>(column)];
        }
    }
    return chance;
}

int foldChance(const DecisionInput& in) {
    const std::span<const FoldRow> table = foldTable(in.variant);
    const auto match = std::find_if(table.begin(), table.end(), [&](const FoldRow& r) {
        return r.round == in.bettingRound && in.value >= r.low && in.value <= r.high;
    });
    return match == table.end() ? 0 : match->chance[foldColumn(*match, in)];
}

} // namespace trelvane
