// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eval/hand_names.h"
#include "eval/result_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace trelvane {
namespace {

// A value is a category base plus a rank from 0 for Two to 12 for Ace: 104 is 100 + 4, a pair of
// Sixes. Straights count from 400 and flushes from 450, so 404 and 454 are both Six high.
TEST(HandName, NamesEachCategoryByItsRankWord) {
    const std::pair<int, std::string> rows[] = {
        {2, "Four"},
        {7, "Nine"},
        {12, "Ace"},
        {100, "One pair Twos"},
        {104, "One pair Sixes"},
        {112, "One pair Aces"},
        {201, "Two pairs Threes"},
        {211, "Two pairs Kings"},
        {300, "Three Twos"},
        {309, "Three Jacks"},
        {404, "Straight Six High"},
        {412, "Straight Ace High"},
        {454, "Flush Six High"},
        {461, "Flush King High"},
        {500, "Full house Twos"},
        {512, "Full house Aces"},
        {800, "Four Twos"},
        {810, "Four Queens"},
        {1000, "Straight flush"},
    };
    for (const auto& [value, name] : rows) {
        EXPECT_EQ(handName(value), name) << value;
    }
}

// Most of these sit just outside a category's range. 200 would need a second pair below Twos, 403
// a straight up to Five with a low Ace, and 453 five suited ranks with none above Five. Negative
// values, such as those the showdown gives to seats that are out, get no name either.
TEST(HandName, ValuesNoHandCanHaveAreNotNamed) {
    for (int value : {0,   1,   13,  99,  113, 200, 213, 313,  400, 403, 413,  449, 450,
                      453, 463, 499, 513, 799, 813, 999, 1001, -1,  -12, -110, -180}) {
        EXPECT_EQ(handName(value), "") << value;
    }
}

// Sweeps past both ends of the value range. Counting the names and also collecting them in a set
// shows a shared name as a set smaller than the count.
TEST(HandName, EveryNamedValueHasItsOwnName) {
    std::set<std::string> names;
    int named = 0;
    for (int value = -200; value <= 1100; ++value) {
        const std::string name = handName(value);
        if (!name.empty()) {
            ++named;
            names.insert(name);
            EXPECT_EQ(name.front(), std::toupper(name.front())) << value;
            EXPECT_NE(name.back(), ' ') << value;
            EXPECT_EQ(name.find("  "), std::string::npos) << value;
        }
    }
    // 11 high cards (2 to 12), 13 pairs, 12 two pairs, 13 threes, 9 straights, 9 flushes, 13 full
    // houses, 13 fours and the straight flush make 94.
    EXPECT_EQ(named, 94);
    EXPECT_EQ(names.size(), 94u);
}

// Seats not listed stay false. The index is not checked, so a winner must be from 0 to 5.
std::array<bool, 6> seats(std::initializer_list<int> winners) {
    std::array<bool, 6> set{};
    for (int seat : winners) {
        set[static_cast<std::size_t>(seat)] = true;
    }
    return set;
}

// The order gives the index into the winners array and must match kNames below. The enum is
// unscoped so that its names convert to the int that seats() takes.
enum : int { You, Freak, Geek, Master, Champ, Pinhead };

// The comparison is exact, trailing spaces included: four after "geek wins", two after "freak
// wins". The order of names follows no single rule either: Geek comes before Freak when the two
// win, but last when Champ and Pinhead join them.
TEST(ResultText, AnnouncesTheWinnersExactlyAsTheTableAlwaysHas) {
    const std::pair<std::array<bool, 6>, std::string> rows[] = {
        {seats({You}), "you win    "},
        {seats({Freak}), "freak wins  "},
        {seats({Geek}), "geek wins    "},
        {seats({Master}), "master wins  "},
        {seats({Champ}), "champ wins  "},
        {seats({Pinhead}), "pinhead wins  "},
        {seats({You, Freak}), "you and freak win"},
        {seats({Freak, Geek}), "geek and freak win"},
        {seats({Champ, Pinhead}), "pinhead and champ win"},
        {seats({You, Freak, Geek}), "you, geek and freak win"},
        {seats({Freak, Master, Pinhead}), "master, pinhead and freak win"},
        {seats({Geek, Champ, Pinhead}), "geek, champ and pinhead win"},
        {seats({You, Freak, Geek, Master}), "you, master, freak and geek win"},
        {seats({Freak, Geek, Champ, Pinhead}), "freak, pinhead, champ and geek win"},
        {seats({You, Freak, Master, Champ}), "you, freak, master and champ win"},
        {seats({You, Freak, Master, Pinhead}), "you, freak, master and pinhead win"},
        {seats({You, Freak, Champ, Pinhead}), "you, freak, champ and pinhead win"},
        {seats({Freak, Geek, Master, Champ, Pinhead}),
         "freak, geek, champ, master and pinhead win"},
        {seats({You, Freak, Geek, Master, Pinhead}), "you, geek, freak, master and pinhead win"},
        {seats({You, Freak, Geek, Master, Champ, Pinhead}), "it's a tie "},
    };
    for (const auto& [winners, text] : rows) {
        EXPECT_EQ(resultText(winners), text);
    }
}

// Every text names exactly its winners, once each, and reads as the others do.
TEST(ResultText, EverySetOfWinnersIsNamedInFull) {
    constexpr const char* kNames[] = {"you", "freak", "geek", "master", "champ", "pinhead"};
    // Each bit of the number is one seat, so 1 to 63 covers every set but the empty one: 5 is
    // binary 101, You and Geek.
    for (unsigned set = 1; set < 64; ++set) {
        std::array<bool, 6> winners{};
        int count = 0;
        for (std::size_t seat = 0; seat < 6; ++seat) {
            winners[seat] = (set >> seat & 1u) != 0;
            count += winners[seat] ? 1 : 0;
        }
        const std::string text = resultText(winners);
        SCOPED_TRACE(text);
        // The tie text names nobody, so the checks on names below cannot apply to it.
        if (count == 6) {
            EXPECT_EQ(text, "it's a tie ");
            continue;
        }
        std::string words = text;
        for (char& c : words) {
            // Without this the stream would read "you," with its comma, which matches no name.
            c = c == ',' ? ' ' : c;
        }
        std::istringstream in(words);
        // A multiset keeps a name that appears twice, where a plain set would hide the repetition.
        std::multiset<std::string> named;
        for (std::string word; in >> word;) {
            if (word != "and" && word != "win" && word != "wins") {
                named.insert(word);
            }
        }
        std::multiset<std::string> expected;
        for (std::size_t seat = 0; seat < 6; ++seat) {
            if (winners[seat]) {
                expected.insert(kNames[seat]);
            }
        }
        EXPECT_EQ(named, expected);
        // The verb is "wins" for a single opponent, but "win" for the human alone and for several
        // winners.
        const bool opponentAlone = count == 1 && !winners[0];
        EXPECT_NE(text.find(opponentAlone ? " wins" : " win"), std::string::npos);
        if (count >= 2) {
            EXPECT_TRUE(text.ends_with(" win"));
            // The last two names are joined by "and", the earlier ones by commas: four winners
            // need two commas.
            EXPECT_EQ(std::count(text.begin(), text.end(), ','), count - 2);
            EXPECT_NE(text.find(" and "), std::string::npos);
        }
    }
}

// The empty set that the loop above leaves out.
TEST(ResultText, NobodyWinningHasNoText) {
    EXPECT_EQ(resultText({}), "");
}

} // namespace
} // namespace trelvane
