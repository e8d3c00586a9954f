// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deals_file.h"
#include "match_options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane::match {
namespace {

std::string whyRefused(const std::vector<std::string>& arguments) {
    try {
        readCommandLine(arguments);
    } catch (const MatchError& e) {
        return e.what();
    }
    return "";
}

// A command line that does not say one thing is refused, saying why.
TEST(MatchOptions, RefusesACommandLineThatIsNotClear) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const std::string both = "--opponents and --seats both give the opponents' kinds; "
                             "give one of them";
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--bogus", "3"}, "unknown option \"--bogus\""},
        {{"--hands", "3", "-x"}, "unknown option \"-x\""},
        {{"stray"}, "unknown argument \"stray\""},
        {{"--hands"}, "--hands needs a value"},
        {{"--seats", "classic,thinking,classic,classic,thinking", "--opponents", "thinking"}, both},
        {{"--opponents", "thinking", "--seats", "classic,thinking,classic,classic,thinking"}, both},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whyRefused(c.arguments), c.error) << c.arguments.front();
    }
    const CommandLine again =
        readCommandLine({"--opponents", "classic", "--opponents", "thinking"});
    EXPECT_EQ(again.match.kinds[Seat::Pinhead], OpponentKind::Thinking);
}

// The help tells the seed a match has when none is given.
TEST(MatchOptions, TheHelpGivesTheDefaultSeed) {
    const MatchOptions defaults;
    EXPECT_NE(std::string(kUsage).find("seed " + std::to_string(defaults.seed)), std::string::npos);
}

} // namespace
} // namespace trelvane::match
