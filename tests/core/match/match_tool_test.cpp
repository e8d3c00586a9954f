// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "builtin_players.h"
#include "command_player.h"
#include "deals_file.h"
#include "history/hand_text.h"
#include "match_table.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace trelvane::match {
namespace {

const std::string kGoodHoldem = R"({"seats": [["As", "Ad"], ["Kd", "Kc"], ["2h", "7c"], )"
                                R"(["Ts", "9s"], ["3d", "3c"], ["Qh", "Jh"]], )"
                                R"("board": ["2c", "7d", "Th", "4s", "5h"]})";

// A hold'em hand whose last board card is this JSON value.
std::string badBoardCard(const std::string& value) {
    std::string line = kGoodHoldem;
    line.replace(line.find("\"5h\""), 4, value);
    return line;
}

std::string whyDealsFail(const std::string& text, Variant variant = Variant::TexasHoldem) {
    std::istringstream in(text);
    try {
        readDeals(in, variant);
    } catch (const MatchError& e) {
        return e.what();
    }
    return "";
}

// Each bad deals file is refused before a hand is played, naming its line.
TEST(MatchTool, RefusesABadDealsFileNamingTheLine) {
    struct Case {
        std::string text;
        std::string says;
    };
    const std::vector<Case> cases = {
        {kGoodHoldem + "\n{\"seats\": [", "line 2: not JSON"},
        {kGoodHoldem + "\n" + kGoodHoldem + "\n" +
             R"({"seats": [["As", "As"], ["Kd", "Kc"], ["2h", "7c"], ["Ts", "9s"], )"
             R"(["3d", "3c"], ["Qh", "Jh"]], "board": ["2c", "7d", "Th", "4s", "5h"]})",
         "line 3: As is dealt twice"},
        {R"({"seats": [["As", "Ad"], ["Kd", "Kc"]], "board": ["2c", "7d", "Th", "4s", "5h"]})",
         "line 1: \"seats\" must list the cards of 6 seats"},
        {R"({"seats": [["As", "Ad", "Ac"], ["Kd", "Kc"], ["2h", "7c"], ["Ts", "9s"], )"
         R"(["3d", "3c"], ["Qh", "Jh"]], "board": ["2c", "7d", "Th", "4s", "5h"]})",
         "line 1: seat 0 must be a list of 2 cards"},
        {R"({"seats": [["As", "Ad"], ["Kd", "Kc"], ["2h", "7c"], ["Ts", "9s"], )"
         R"(["3d", "3c"], ["Qh", "Jh"]], "board": ["2c", "7d", "Th", "4s", "1h"]})",
         "line 1: the board holds \"1h\", which is not a card"},
        {R"({"seats": [["As", "Ad"], ["Kd", "Kc"], ["2h", "7c"], ["Ts", "9s"], )"
         R"(["3d", "3c"], ["Qh", "Jh"]]})",
         "line 1: a hold'em hand needs its \"board\""},
        {kGoodHoldem, "line 1: seat 0 must be a list of 7 cards"},
        {kGoodHoldem + "\n\n", "line 2: an empty line"},
        // Nesting too deep for a reader that recurses, and a line too long to
        // be a hand.
        {std::string(40000, '['), "line 1: not JSON"},
        {kGoodHoldem + "\n" + kGoodHoldem + "\n[" + std::string(1 << 20, '1') + "]",
         "line 3: longer than 65536 bytes"},
        // Numbers JSON does not have.
        {badBoardCard("0x10"), "line 1: not JSON"},
        {badBoardCard("-inf"), "line 1: not JSON"},
        {badBoardCard("1e999"), "line 1: not JSON"},
        {badBoardCard("1e99"), "line 1: the board holds a value, which is not a card"},
    };
    for (const Case& c : cases) {
        const Variant variant = c.says.find("7 cards") != std::string::npos ? Variant::SevenCardStud
                                                                            : Variant::TexasHoldem;
        EXPECT_NE(whyDealsFail(c.text, variant).find(c.says), std::string::npos)
            << c.text << "\ngave: " << whyDealsFail(c.text, variant);
    }
    EXPECT_EQ(whyDealsFail(kGoodHoldem + "\n" + kGoodHoldem + "\n"), "");
}

// Whatever JSON allows is read: escapes, line ends of another system, spaces.
TEST(MatchTool, ReadsADealsFileAsJsonWritesIt) {
    std::string escaped = kGoodHoldem;
    escaped.replace(escaped.find("\"As\""), 4, "\"\\u0041s\"");
    std::istringstream in(escaped + "\r\n\t" + kGoodHoldem + "  \r\n");
    const std::vector<DealtCards> deals = readDeals(in, Variant::TexasHoldem);
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[0].seats[0], deals[1].seats[0]);
    EXPECT_EQ(cardText(deals[0].seats[0][0]), "As");
    std::istringstream again(dealLine(deals[0], Variant::TexasHoldem));
    EXPECT_EQ(readDeals(again, Variant::TexasHoldem)[0].board, deals[0].board);
}

// The hands of a deals file are the hands played, in both variants.
TEST(MatchTool, DealsTheHandsOfTheDealsFile) {
    std::istringstream in(kGoodHoldem);
    const std::vector<DealtCards> deals = readDeals(in, Variant::TexasHoldem);
    class Watcher final : public MatchPlayer {
    public:
        std::string act(const ActRequest& r) override {
            cards.assign(r.view.own.begin(), r.view.own.end());
            return "fold";
        }
        void handEnded(const HandEnd&) override {}
        std::vector<Card> cards;
    } watcher;
    MatchOptions options;
    options.hands = 1;
    playMatch(options, watcher, &deals, nullptr);
    EXPECT_EQ(watcher.cards, deals[0].seats[0]);
}

MatchOptions thinkingTable(int hands) {
    MatchOptions options;
    options.hands = hands;
    options.seed = 11;
    options.aiLevel = 20;
    for (Seat seat : kOpponents) {
        options.kinds[seat] = OpponentKind::Thinking;
    }
    return options;
}

std::string failureOf(const std::string& command, const MatchOptions& options) {
    CommandPlayer player(command, 2);
    try {
        playMatch(options, player, nullptr, nullptr);
    } catch (const MatchError& e) {
        return e.what();
    }
    return "";
}

// A player that answers what its buttons do not have, answers nothing, or
// exits, ends the match with an error that names the hand.
TEST(MatchTool, StopsAtAPlayerThatBreaksTheProtocol) {
    const MatchOptions options = thinkingTable(5);
    EXPECT_EQ(failureOf("while read line; do echo raise; done", options),
              "hand 1: the player answered \"raise\", which is not one of check, bet, fold");
    EXPECT_EQ(failureOf("read line; exit 0", options), "hand 1: the player has exited");
    EXPECT_EQ(failureOf("sleep 5", options), "hand 1: the player gave no answer within 2 seconds");
    // Calls are not what the buttons allow before anyone has bet.
    EXPECT_EQ(failureOf("while read line; do echo call; done", options),
              "hand 1: the player answered \"call\", which is not one of check, bet, fold");
}

// An outside player that reads the messages and answers as the built-in caller
// plays the same match, hand for hand; the same seed gives the same match.
TEST(MatchTool, AnOutsidePlayerPlaysAsTheSameBuiltInPlayer) {
    const MatchOptions options = thinkingTable(30);
    auto caller = makeBuiltinPlayer("caller", options.seed);
    const MatchSummary builtin = playMatch(options, *caller, nullptr, nullptr);
    CommandPlayer outside(
        "while read line; do case \"$line\" in *'\"act\"'*) "
        "case \"$line\" in *'\"legal\":[\"call\"'*) echo call;; *) echo check;; esac;; "
        "esac; done");
    const MatchSummary command = playMatch(options, outside, nullptr, nullptr);
    EXPECT_EQ(command.net, builtin.net);
    EXPECT_EQ(command.bigBetsByHand, builtin.bigBetsByHand);
    auto again = makeBuiltinPlayer("caller", options.seed);
    EXPECT_EQ(playMatch(options, *again, nullptr, nullptr).net, builtin.net);
}

// The program itself: a bad deals file is an error on the standard error and
// a non-zero exit, before anything is played.
TEST(MatchTool, TheProgramExitsWithAnErrorForABadDealsFile) {
    const auto dir = std::filesystem::temp_directory_path() / "trelvane-match-test";
    std::filesystem::create_directories(dir);
    const auto deals = dir / "deals.jsonl";
    std::ofstream(deals) << kGoodHoldem << "\n{\"seats\": 3}\n";
    const std::string command = std::string(TRELVANE_MATCH_PROGRAM) + " --deals " + deals.string() +
                                " 2>" + (dir / "err").string() + " >" + (dir / "out").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream err(dir / "err");
    std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("line 2"), std::string::npos) << text;
    EXPECT_EQ(std::filesystem::file_size(dir / "out"), 0u);
    std::filesystem::remove_all(dir);
}

bool running(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText;
    std::string name;
    std::string state;
    return stat >> pidText >> name >> state && state != "Z" && state != "X";
}

// Ended by a signal in the middle of a match, the program ends its player
// too, though the player is in a process group of its own and hears nothing
// of a Ctrl+C at the terminal.
TEST(MatchTool, TheProgramEndedByASignalEndsItsPlayer) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("trelvane-match-signal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto pidFile = dir / "pid";
    const std::string player = "echo $$ > " + pidFile.string() + "; while :; do sleep 1; done";
    const std::string command = std::string(TRELVANE_MATCH_PROGRAM) + " --player '" + player +
                                "' 2>/dev/null & sleep 1; kill -TERM $!; wait $!";
    std::system(command.c_str());
    int pid = 0;
    std::ifstream(pidFile) >> pid;
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 100 && running(pid); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(running(pid));
    kill(-pid, SIGKILL);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace trelvane::match
