// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_parser.h"
#include "history/hand_text.h"
#include "stored_hands.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;
namespace fs = std::filesystem;

TEST(HandTextRoundTrip, EveryHandOfRandomGamesReadsBackAsItsRecord) {
    const std::vector<HandRecord>& hands = someHands();
    ASSERT_GT(hands.size(), 800u);
    int abandoned = 0;
    int firstOfGame = 0;
    for (const HandRecord& hand : hands) {
        const std::string text = handText(hand);
        const std::optional<HandRecord> parsed = parseHandText(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_EQ(*parsed, hand) << text;
        abandoned += hand.ending == HandEnding::Abandoned;
        firstOfGame += hand.firstOfGame;
    }
    // The play reached the cases the text has to carry.
    EXPECT_GT(abandoned, 2);
    EXPECT_GT(firstOfGame, 10);
}

TEST(DayFiles, TheHandsOfADayFileAreSplitAtEachHeader) {
    const std::string a = "Trelvane Hand #1: x\nline\n";
    const std::string b = "Trelvane Hand #2: y\nSeat 1: Trelvane Hand #9 is no header\n";
    const std::string file = a + "\n" + b;
    const std::vector<std::string_view> hands = splitHands(file);
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0], a);
    EXPECT_EQ(hands[1], b);
    EXPECT_EQ(handNumberOf(b), 2);
    EXPECT_EQ(handNumberOf("Trelvane Hand #x"), 0);
}

TEST(DayFiles, ImpossibleDatesAreRefused) {
    const std::string text = handText(someHands()[0]);
    for (const char* date : {"2026/02/29", "2026/13/01", "2026/12/22 24:00:00", "2026/12/32"}) {
        std::string changed = text;
        const std::string_view d(date);
        changed.replace(changed.find("2026/12/22"), d.size(), d);
        EXPECT_FALSE(parseHandText(changed)) << date;
    }
    std::string leap = text;
    leap.replace(leap.find("2026/12/22"), 10, "2028/02/29");
    EXPECT_TRUE(parseHandText(leap));
}

} // namespace
} // namespace trelvane
