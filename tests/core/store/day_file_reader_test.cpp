// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_parser.h"
#include "history/hand_text.h"
#include "store/day_file_reader.h"
#include "store/hand_statistics.h"
#include "store/hand_store.h"
#include "stored_hands.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;
namespace fs = std::filesystem;

// The text of a hand as the game wrote it before the summary had its line per
// seat and the header its AI level.
std::string olderText(const HandRecord& hand) {
    std::string text = handText(hand);
    if (const std::size_t level = text.find(", AI level "); level != std::string::npos) {
        text.erase(level, text.find_first_of(",)", level + 1) - level);
    }
    std::istringstream lines(text);
    std::string kept;
    bool summary = false;
    for (std::string line; std::getline(lines, line);) {
        summary = summary || line == "*** SUMMARY ***";
        if (!(summary && line.starts_with("Seat "))) {
            kept += line + "\n";
        }
    }
    return kept;
}

TEST(DayFiles, EveryReadableHandIsReadInOnceAndABrokenOneIsNamed) {
    TempFolder folder;
    const fs::path days = folder.path() / "hands";
    fs::create_directories(days);
    const std::vector<HandRecord>& hands = someHands();
    HandRecord older = hands[1];
    const std::string olderHand = olderText(older);
    older.aiLevel = 0; // not in the older text
    std::string broken = handText(hands[2]);
    broken.replace(broken.find("2026/12/22"), 10, "2026/02/30");
    std::string noPot = handText(hands[3]);
    noPot.erase(noPot.find("Total pot"),
                noPot.find('\n', noPot.find("Total pot")) + 1 - noPot.find("Total pot"));
    HandRecord thinking = hands[4];
    thinking.opponents = TableOpponents::Thinking;
    const std::string first = handText(hands[0]) + "\n" + olderHand + "\n" + broken;
    const std::string second = noPot + "\n" + handText(thinking);
    writeFile((days / "2026-12-20.txt").string(), first);
    writeFile((days / "2026-12-21.txt").string(), second);
    writeFile((days / "notes.txt").string(), "not a day file");

    HandStore store(folder.file("hands.sqlite"));
    EXPECT_TRUE(store.created());
    EXPECT_TRUE(store.needsReadIn());
    std::atomic<bool> stop = false;
    int reports = 0;
    const ReadInProgress done =
        DayFileReader(days.string(), store, stop, [&](const ReadInProgress&) { ++reports; }).run();
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.files, 2);
    EXPECT_EQ(done.handsStored, 3);
    EXPECT_GE(reports, 2);
    EXPECT_EQ(
        done.unreadable,
        (std::vector<std::string>{
            "Hand #" + std::to_string(hands[2].number) + " in 2026-12-20.txt could not be read",
            "Hand #" + std::to_string(hands[3].number) + " in 2026-12-21.txt could not be read"}));
    EXPECT_EQ(storedTexts(store.database()),
              (std::vector<std::string>{handText(hands[0]), olderHand, handText(thinking)}));
    // Each hand carries the kind of opponents its header names.
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands WHERE opponents = 'thinking' "
                                      "AND source = '2026-12-21.txt'"),
              1);
    EXPECT_EQ(
        count(store.database(),
              "SELECT count(*) FROM hands WHERE ai_level IS NULL AND source = '2026-12-20.txt'"),
        1);
    // The hand of the older text counts where the AI level is not known.
    HandStatistics statistics(folder.file("hands.sqlite"));
    const HandSelection unknownLevel{{}, {}, 0};
    ASSERT_TRUE(statistics.totals(unknownLevel));
    EXPECT_EQ(statistics.totals(unknownLevel)->hands, 1);
    EXPECT_EQ(statistics.netCurve(unknownLevel, 100),
              (std::vector<CurvePoint>{{0, 0}, {1, netResult(older, Seat::You)}}));

    // No file is changed, and the reading-in is done for good.
    EXPECT_EQ(readFile((days / "2026-12-20.txt").string()), first);
    EXPECT_EQ(readFile((days / "2026-12-21.txt").string()), second);
    EXPECT_FALSE(store.needsReadIn());
    // Read again, nothing is stored twice: a hand the game stored as it ended
    // is not read in beside itself either.
    const ReadInProgress again = DayFileReader(days.string(), store, stop, {}).run();
    EXPECT_EQ(again.handsStored, 0);
    EXPECT_TRUE(store.store(hands[0], handText(hands[0])));
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"), 3);
}

// A file is read hand by hand: a hand or a line longer than any the game
// writes is named and passed over, the hands around it read in; a file of
// something else altogether is named once.
TEST(DayFiles, OutsizedHandsAndFilesWithoutHandsAreNamed) {
    TempFolder folder;
    const fs::path days = folder.path() / "hands";
    fs::create_directories(days);
    const std::vector<HandRecord>& hands = someHands();
    // A hand that would read, were it not as long as a thousand hands.
    std::string endless = handText(hands[1]);
    std::string checks;
    while (checks.size() <= DayFileReader::kLongestHand) {
        checks += "You: checks\n";
    }
    endless.insert(endless.find('\n', endless.find("Dealt to ")) + 1, checks);
    ASSERT_TRUE(parseHandText(endless));
    std::string longLine = handText(hands[2]);
    longLine.insert(longLine.find('\n'), std::string(DayFileReader::kLongestLine, ' '));
    std::string longHeader = handText(hands[3]);
    longHeader.replace(0, longHeader.find('\n'),
                       "Trelvane Hand #" + std::string(DayFileReader::kLongestLine, '9'));
    writeFile((days / "2026-12-20.txt").string(), handText(hands[0]) + "\n" + endless + "\n" +
                                                      longLine + "\n" + longHeader + "\n" +
                                                      handText(hands[4]));
    std::string junk;
    for (int i = 0; i < 5000; ++i) {
        junk += static_cast<char>((i * 7919) % 256);
    }
    writeFile((days / "2026-12-21.txt").string(), junk);
    writeFile((days / "2026-12-22.txt").string(), "");

    HandStore store(folder.file("hands.sqlite"));
    std::atomic<bool> stop = false;
    const ReadInProgress done = DayFileReader(days.string(), store, stop, {}).run();
    EXPECT_EQ(done.handsStored, 2);
    EXPECT_EQ(
        done.unreadable,
        (std::vector<std::string>{
            "Hand #" + std::to_string(hands[1].number) + " in 2026-12-20.txt could not be read",
            "Hand #" + std::to_string(hands[2].number) + " in 2026-12-20.txt could not be read",
            "A hand in 2026-12-20.txt could not be read", "2026-12-21.txt holds no hand"}));
    // Compared whole, the outsized hand would fill the screen.
    EXPECT_TRUE(storedTexts(store.database()) ==
                (std::vector<std::string>{handText(hands[0]), handText(hands[4])}));
}

} // namespace
} // namespace trelvane
