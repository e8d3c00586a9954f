// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_parser.h"
#include "history/hand_text.h"
#include "stored_hands.h"

#include <array>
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

// A hand of hold'em with `dealtIn` seats in, each posting `ante`, then the
// given lines of play and the summary's pot.
std::string handOfAntes(const std::string& ante, int dealtIn, const std::string& play,
                        const std::string& pot) {
    static constexpr std::array<const char*, 6> kNames = {"You",    "Freak", "Geek",
                                                          "Master", "Champ", "Pinhead"};
    std::string text =
        "Trelvane Hand #5: Hold'em Limit ($2/$4, ante $" + ante + ") - 2026/12/22 14:03:11\n";
    for (int seat = 0; seat < 6; ++seat) {
        text += "Seat " + std::to_string(seat + 1) + ": " + kNames[seat] + " ($300 in chips)" +
                (seat < dealtIn ? "" : " is out") + "\n";
    }
    for (int seat = 0; seat < dealtIn; ++seat) {
        text += std::string(kNames[seat]) + ": posts the ante $" + ante + "\n";
    }
    return text + "*** HOLE CARDS ***\nDealt to You [3d Jh]\n" + play +
           "*** SUMMARY ***\nTotal pot " + pot + "\n";
}

// Amounts whose sums leave the range of an int are refused, never wrapped
// round into a pot that seems to add up.
TEST(DayFiles, AmountsBeyondTheRangeOfAnIntAreRefused) {
    const struct {
        const char* what;
        std::string text;
        bool readable;
    } cases[] = {
        {"a sound hand", handOfAntes("1", 6, "You: checks\n", "$6"), true},
        {"the largest ante, its sum wrapped to the pot",
         handOfAntes("2147483647", 6, "You: checks\nYou collected -$6 from pot\n", "-$6"), false},
        {"four antes of 2^30, their sum wrapped to nothing",
         handOfAntes("1073741824", 4, "You: checks\n", "$0"), false},
        {"a raise past the range",
         handOfAntes("1", 6, "You: bets $2\nFreak: raises $2147483647 to $-2147483647\n", "$8"),
         false},
        {"a raise to a total past the range",
         handOfAntes("1", 6, "You: bets $2\nFreak: raises $2147483647 to $2147483649\n", "$8"),
         false},
        {"a bet of minus an amount", handOfAntes("1", 6, "You: bets -$2\n", "$4"), false},
        {"a negative ante", handOfAntes("-1", 2, "You: checks\n", "-$2"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseHandText(c.text).has_value(), c.readable) << c.what << "\n" << c.text;
    }
}

// The same card twice in a shown hand, with the board or in another hand
// shown is a hand no deck dealt.
TEST(DayFiles, AShownHandWithACardSeenTwiceIsRefused) {
    const std::string flop = "You: checks\n*** FLOP *** [Kc 7c Td]\nYou: checks\n"
                             "*** SHOW DOWN ***\n";
    const struct {
        const char* shown;
        bool readable;
    } cases[] = {
        {"You: shows [3d Jh]\n", true},
        {"You: shows [3d Jh]\nFreak: shows [2c 4s]\n", true},
        {"You: shows [3d 3d]\n", false},
        {"You: shows [Kc Jh]\n", false},
        {"You: shows [3d Jh]\nFreak: shows [2c Jh]\n", false},
    };
    for (const auto& c : cases) {
        const std::string text = handOfAntes("1", 6, flop + c.shown, "$6");
        EXPECT_EQ(parseHandText(text).has_value(), c.readable) << c.shown;
    }
}

// Two hands run together, or a street out of its place, are no hand the game
// wrote: the streets come in order, each board and seat repeating the cards
// shown so far, and nothing is played after the showdown.
TEST(DayFiles, StreetsOutOfTheirOrderAreRefused) {
    const std::string flop = "You: checks\n*** FLOP *** [Kc 7c Td]\nYou: checks\n";
    const struct {
        const char* play;
        bool readable;
    } cases[] = {
        {"*** TURN *** [Kc 7c Td] [2c]\nYou: checks\n", true},
        {"*** FLOP *** [Kc 7c Td]\nYou: checks\n", false},
        {"*** TURN *** [Kc 7c 9d] [2c]\nYou: checks\n", false},
        {"*** TURN *** [2c]\nYou: checks\n", false},
        {"*** TURN *** [Kc 7c Td] [Kc]\nYou: checks\n", false},
        {"*** SHOW DOWN ***\nYou: shows [3d Jh]\nYou: checks\n", false},
        {"*** SHOW DOWN ***\nYou: shows [3d Jh]\n*** TURN *** [Kc 7c Td] [2c]\n", false},
        {"Dealt to You [3d Jh]\n", false},
    };
    for (const auto& c : cases) {
        const std::string text = handOfAntes("1", 6, flop + c.play, "$6");
        EXPECT_EQ(parseHandText(text).has_value(), c.readable) << c.play;
    }
}

TEST(DayFiles, ImpossibleDatesAreRefused) {
    const std::string text = handText(someHands()[0]);
    for (const char* date : {"2026/02/29", "2026/13/01", "2026/12/22 24:00:00", "2026/12/32",
                             "2026/12/22 07:-5:26", "2026/12/22 -7:05:26"}) {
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
