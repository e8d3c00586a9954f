// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_player.h"
#include "deals_file.h"
#include "match_table.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace trelvane::match {
namespace {

using namespace std::chrono_literals;

MatchOptions classicTable(int hands) {
    MatchOptions options;
    options.hands = hands;
    options.seed = 5;
    return options;
}

// The error that ends a match against this player, once the match is over and
// the player has been told so; empty when there is none.
std::string failureOf(const std::string& command, int hands) {
    try {
        CommandPlayer player(command, 1);
        playMatch(classicTable(hands), player, nullptr, nullptr);
        player.finish();
    } catch (const MatchError& e) {
        return e.what();
    }
    return "";
}

// Only the answer asked for is taken: a second answer, an answer to an "end"
// message, or a line too long to be a word is an error naming the hand where
// it was written.
TEST(CommandPlayer, RefusesWhatWasNotAskedFor) {
    struct Case {
        std::string command;
        int hands;
        std::string error;
    };
    const std::string xs(100, 'x');
    const std::vector<Case> cases = {
        {"read l; printf 'fold\\nfold\\n'; sleep 3", 3,
         "hand 1: the player wrote \"fold\" when no answer was due"},
        {"yes fold", 3, "hand 1: the player wrote \"fold\" when no answer was due"},
        {"while read l; do echo fold; done", 1,
         "hand 1: the player wrote \"fold\" when no answer was due"},
        {"read l; head -c 50000000 /dev/zero | tr '\\0' x; echo", 2,
         "hand 1: the player wrote a line longer than 4096 bytes, starting \"" + xs + "\""},
        {"read l; head -c 5000 /dev/zero | tr '\\0' x; echo", 2,
         "hand 1: the player wrote a line longer than 4096 bytes, starting \"" + xs + "\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(c.command, c.hands), c.error) << c.command;
    }
    // Blank lines are no answer, and an answer in JSON's quotes is its word.
    EXPECT_EQ(failureOf("while read l; do case \"$l\" in *'\"act\"'*) echo; echo ' \"fold\" ';; "
                        "*) echo;; esac; done",
                        3),
              "");
}

// A player that stops reading its input is given up on after the timeout, as
// one that stops answering is, however much the tool has left to tell it.
TEST(CommandPlayer, GivesUpOnAPlayerThatStopsReading) {
    CommandPlayer player("sleep 5", 1);
    ActRequest request;
    request.hand = 7;
    request.legal = {std::string(1 << 20, 'x')};
    try {
        player.act(request);
        FAIL() << "the act message was taken";
    } catch (const MatchError& e) {
        EXPECT_STREQ(e.what(), "hand 7: the player read none of its input for 1 seconds");
    }
}

bool running(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText;
    std::string name;
    std::string state;
    return stat >> pidText >> name >> state && state != "Z" && state != "X";
}

// Whatever the player started goes when the player goes, whether it ends on
// SIGTERM or ignores it; nothing is left holding the tool's output.
TEST(CommandPlayer, EndsEverythingThePlayerStarted) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("trelvane-player-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const std::string trap : {"", "trap '' TERM; "}) {
        const auto pidFile = dir / "pid";
        std::filesystem::remove(pidFile);
        {
            CommandPlayer player("(" + trap + "exec sleep 30) & echo $! > " + pidFile.string() +
                                     "; " + trap + "while read l; do :; done; sleep 30",
                                 1);
            for (int i = 0; i < 200 && !std::filesystem::exists(pidFile); ++i) {
                std::this_thread::sleep_for(10ms);
            }
        }
        int pid = 0;
        std::ifstream(pidFile) >> pid;
        ASSERT_GT(pid, 0) << trap;
        for (int i = 0; i < 100 && running(pid); ++i) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_FALSE(running(pid)) << trap;
    }
    std::filesystem::remove_all(dir);
}

// The player starts as any program does, with SIGPIPE at its default, though
// the tool ignores it to hear of a player that has gone.
TEST(CommandPlayer, StartsThePlayerWithTheDefaultSignals) {
    const std::string player = "m=$(awk '/^SigIgn/ {print $2}' /proc/self/status); "
                               "if [ $(( 0x$m & 0x1000 )) -ne 0 ]; then a=raise; else a=fold; fi; "
                               "while read l; do case \"$l\" in *'\"act\"'*) echo $a;; esac; done";
    EXPECT_EQ(failureOf(player, 2), "");
}

// What this process's open files are, by where each leads.
std::set<std::string> openFiles(const std::filesystem::path& fds) {
    std::set<std::string> files;
    for (const auto& fd : std::filesystem::directory_iterator(fds)) {
        std::error_code error;
        files.insert(std::filesystem::read_symlink(fd.path(), error).string());
    }
    return files;
}

// A player's pipes are its own: a player started later does not hold them
// open, so the first still sees its input end when the tool closes it.
TEST(CommandPlayer, KeepsEachPlayersPipesToItself) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("trelvane-pipes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::set<std::string> before = openFiles("/proc/self/fd");
    CommandPlayer first("while read l; do :; done", 1);
    std::set<std::string> firstPipes;
    for (const std::string& file : openFiles("/proc/self/fd")) {
        if (!before.contains(file) && file.starts_with("pipe:")) {
            firstPipes.insert(file);
        }
    }
    ASSERT_EQ(firstPipes.size(), 2u);
    const auto listed = dir / "fds";
    {
        CommandPlayer second("for f in /proc/$$/fd/*; do readlink $f; done > " + listed.string() +
                                 ".part; mv " + listed.string() + ".part " + listed.string() +
                                 "; while read l; do :; done",
                             1);
        for (int i = 0; i < 200 && !std::filesystem::exists(listed); ++i) {
            std::this_thread::sleep_for(10ms);
        }
    }
    ASSERT_TRUE(std::filesystem::exists(listed));
    std::ifstream in(listed);
    for (std::string file; std::getline(in, file);) {
        EXPECT_FALSE(firstPipes.contains(file)) << file;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace trelvane::match
