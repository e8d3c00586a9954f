// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eval/result_text.h"

#include <cstddef>
#include <string_view>

namespace trelvane {

namespace {

// One bit per seat, in seat order.
constexpr unsigned Y = 1u << 0;
constexpr unsigned F = 1u << 1;
constexpr unsigned G = 1u << 2;
constexpr unsigned M = 1u << 3;
constexpr unsigned C = 1u << 4;
constexpr unsigned P = 1u << 5;
// Every subset of six seats, from 0 for no winner to 63 for all of them, is an index below this.
constexpr std::size_t kWinnerSets = 1u << 6;

// The winners field is the seat bits joined by or, so the order they are written in does not
// matter; the order of the names shown is fixed by the text alone.
struct ResultRow {
    unsigned winners;
    std::string_view text;
};

// The texts as the game has always shown them: the names of a tie come in no
// fixed order, and the single winners and the six-way tie keep trailing blanks.
constexpr ResultRow kResultRows[] = {
    {Y, "you win    "},
    {F, "freak wins  "},
    {G, "geek wins    "},
    {M, "master wins  "},
    {C, "champ wins  "},
    {P, "pinhead wins  "},

    {Y | F, "you and freak win"},
    {Y | G, "you and geek win"},
    {Y | M, "you and master win"},
    {Y | C, "you and champ win"},
    {Y | P, "you and pinhead win"},
    {G | F, "geek and freak win"},
    {M | F, "master and freak win"},
    {C | F, "champ and freak win"},
    {P | F, "pinhead and freak win"},
    {M | G, "master and geek win"},
    {C | G, "champ and geek win"},
    {P | G, "pinhead and geek win"},
    {C | M, "champ and master win"},
    {P | M, "pinhead and master win"},
    {P | C, "pinhead and champ win"},

    {Y | G | F, "you, geek and freak win"},
    {Y | F | M, "you, freak and master win"},
    {Y | F | C, "you, freak and champ win"},
    {Y | F | P, "you, freak and pinhead win"},
    {Y | G | M, "you, geek and master win"},
    {Y | G | C, "you, geek and champ win"},
    {Y | G | P, "you, geek and pinhead win"},
    {Y | M | C, "you, master and champ win"},
    {Y | M | P, "you, master and pinhead win"},
    {Y | C | P, "you, champ and pinhead win"},
    {F | G | M, "freak, geek and master win"},
    {F | G | C, "freak, geek and champ win"},
    {F | G | P, "freak, geek and pinhead win"},
    {M | C | F, "master, champ and freak win"},
    {M | P | F, "master, pinhead and freak win"},
    {F | C | P, "freak, champ and pinhead win"},
    {M | C | G, "master, champ and geek win"},
    {M | P | G, "master, pinhead and geek win"},
    {G | C | P, "geek, champ and pinhead win"},
    {M | C | P, "master, champ and pinhead win"},

    {Y | M | F | G, "you, master, freak and geek win"},
    {Y | C | F | G, "you, champ, freak and geek win"},
    {Y | P | F | G, "you, pinhead, freak and geek win"},
    {Y | M | C | G, "you, master, champ and geek win"},
    {Y | M | P | G, "you, master, pinhead and geek win"},
    {Y | G | C | P, "you, geek, champ and pinhead win"},
    {Y | M | C | P, "you, master, champ and pinhead win"},
    {F | M | C | G, "freak, master, champ and geek win"},
    {F | M | P | G, "freak, master, pinhead and geek win"},
    {F | P | C | G, "freak, pinhead, champ and geek win"},
    {F | M | C | P, "freak, master, champ and pinhead win"},
    {G | M | C | P, "geek, master, champ and pinhead win"},
    // Three four-way ties that never had a text, written in seat order.
    {Y | F | M | C, "you, freak, master and champ win"},
    {Y | F | M | P, "you, freak, master and pinhead win"},
    {Y | F | C | P, "you, freak, champ and pinhead win"},

    {F | G | C | M | P, "freak, geek, champ, master and pinhead win"},
    {Y | G | C | M | P, "you, geek, champ, master and pinhead win"},
    {Y | F | C | M | P, "you, freak, champ, master and pinhead win"},
    {Y | G | C | F | P, "you, geek, champ, freak and pinhead win"},
    {Y | G | F | M | P, "you, geek, freak, master and pinhead win"},
    {Y | G | C | M | F, "you, geek, champ, master and freak win"},

    {Y | F | G | M | C | P, "it's a tie "},
};

using ResultTexts = std::array<std::string_view, kWinnerSets>;

// Turns the list of rows into an array indexed by the winner bits: the row Y | G has 1 | 4 = 5, so
// its text lands in element 5. A set without a row keeps an empty text, and of two rows with the
// same set the later would silently win, which is why everySetHasOneText counts the rows
// themselves.
constexpr ResultTexts indexByWinners() {
    ResultTexts texts{};
    for (const ResultRow& row : kResultRows) {
        texts[row.winners] = row.text;
    }
    return texts;
}

// Built at compile time, so a lookup is a single index. The views point at string literals, which
// live as long as the program.
constexpr ResultTexts kResultTexts = indexByWinners();

// Checks the rows rather than the finished array, where a duplicate would no longer show. It
// starts at 1 because the empty set has no row.
constexpr bool everySetHasOneText() {
    for (std::size_t set = 1; set < kWinnerSets; ++set) {
        int rows = 0;
        for (const ResultRow& row : kResultRows) {
            rows += row.winners == set ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return true;
}

// A missing or doubled row, such as a tie typed with the wrong letter, stops the build here
// instead of showing a blank or wrong line in the game.
static_assert(everySetHasOneText(), "each set of winners needs exactly one result text");

} // namespace

// Packs the winners into a set of bits and looks up its text. With seats 0 and 2 true the set is 1
// | 4 = 5, giving "you and geek win". With no winner the set is 0 and the result is an empty
// string.
std::string resultText(const std::array<bool, 6>& winners) {
    unsigned set = 0;
    for (std::size_t seat = 0; seat < winners.size(); ++seat) {
        if (winners[seat]) {
            // The position in the array is the bit number, so callers must pass the seats in the
            // order of the constants above. Six seats give at most 63, which stays inside the
            // table.
            set |= 1u << seat;
        }
    }
    // The text is copied as it stands, trailing blanks included, so a caller that compares or
    // joins it must allow for them.
    return std::string(kResultTexts[set]);
}

} // namespace trelvane
