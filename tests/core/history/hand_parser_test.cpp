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

// The header names thinking opponents and a table of both kinds; a classic
// hand's text, and every text from before the opponents had a kind, says
// nothing of them.
TEST(HandTextRoundTrip, TheHeaderNamesTheKindOfOpponentsAndReadsBack) {
    HandRecord hand = someHands()[0];
    hand.number = 7;
    hand.variant = Variant::TexasHoldem;
    hand.dealtAt = DateTime{2026, 12, 27, 20, 15, 3};
    hand.dealtAt.utcOffset = localUtcOffset(hand.dealtAt);
    const std::string stakes = "Trelvane Hand #7: Hold'em Limit ($" +
                               std::to_string(hand.smallBet) + "/$" + std::to_string(hand.bigBet) +
                               ", ante $" + std::to_string(hand.ante) + ", AI level Genius";
    hand.aiLevel = aiLevelOf("Genius");
    const struct {
        TableOpponents opponents;
        bool firstOfGame;
        std::string header;
    } cases[] = {
        {TableOpponents::Classic, true, stakes + ", new game) - 2026/12/27 20:15:03"},
        {TableOpponents::Classic, false, stakes + ") - 2026/12/27 20:15:03"},
        {TableOpponents::Thinking, true,
         stakes + ", thinking opponents, new game) - 2026/12/27 20:15:03"},
        {TableOpponents::Thinking, false, stakes + ", thinking opponents) - 2026/12/27 20:15:03"},
        {TableOpponents::Mixed, true,
         stakes + ", mixed opponents, new game) - 2026/12/27 20:15:03"},
    };
    for (const auto& c : cases) {
        hand.opponents = c.opponents;
        hand.firstOfGame = c.firstOfGame;
        const std::string text = handText(hand);
        EXPECT_EQ(text.substr(0, text.find('\n')), c.header);
        EXPECT_EQ(parseHandText(text), hand) << c.header;
    }
    // Without the AI level, as the oldest texts are, and with a kind the
    // game never wrote.
    hand.opponents = TableOpponents::Thinking;
    std::string oldest = handText(hand);
    oldest.erase(oldest.find(", AI level Genius"), std::string_view(", AI level Genius").size());
    const std::optional<HandRecord> thinking = parseHandText(oldest);
    ASSERT_TRUE(thinking);
    EXPECT_EQ(thinking->opponents, TableOpponents::Thinking);
    oldest.erase(oldest.find(", thinking opponents"),
                 std::string_view(", thinking opponents").size());
    const std::optional<HandRecord> classic = parseHandText(oldest);
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->opponents, TableOpponents::Classic);
    EXPECT_EQ(classic->aiLevel, 0);
    std::string unknown = handText(hand);
    unknown.replace(unknown.find(", thinking opponents"), 20, ", clever opponents  ");
    EXPECT_FALSE(parseHandText(unknown));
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
