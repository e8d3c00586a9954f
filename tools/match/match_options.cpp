// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match_options.h"

#include "deals_file.h"
#include "rules/ai_levels.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <limits>
#include <sstream>

namespace trelvane::match {

namespace {

// Every option but --help takes a value.
constexpr std::string_view kValueOptions[] = {"--variant", "--opponents", "--seats", "--level",
                                              "--limit",   "--cash",      "--hands", "--seed",
                                              "--deals",   "--player",    "--log"};

std::int64_t wholeNumber(const std::string& option, const std::string& value, std::int64_t least,
                         std::int64_t most) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars stops at the first character that is no digit, so "12x" fails because `end` falls
    // short of the text's end. Empty text, a leading space or a plus sign, and numbers too large
    // for 64 bits are refused through `error`.
    if (error != std::errc() || end != value.data() + value.size() || n < least || n > most) {
        throw MatchError(option + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not \"" + value + "\"");
    }
    return n;
}

// Takes the option's name because --opponents and --seats share it, and the error should name the
// one that was typed.
OpponentKind kindOf(const std::string& option, const std::string& word) {
    if (const auto kind = opponentKindNamed(word)) {
        return *kind;
    }
    throw MatchError(option + " takes classic or thinking, not \"" + word + "\"");
}

int levelOf(const std::string& word) {
    for (const AiLevelDesign& design : kAiLevelDesigns) {
        std::string name(design.name);
        // Only the table's name is lowered, so the word must be typed in small letters. The lambda
        // takes an unsigned char because tolower is undefined for negative values, which a plain
        // char can have.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == word) {
            return design.level;
        }
    }
    throw MatchError("--level takes amateur, expert, master or genius, not \"" + word + "\"");
}

void readSeats(const std::string& value, MatchOptions& match) {
    std::vector<std::string> words;
    std::stringstream in(value);
    // Empty words between commas are kept and counted, but a comma at the very end adds none, so
    // five kinds followed by a comma still count as five.
    for (std::string word; std::getline(in, word, ',');) {
        words.push_back(word);
    }
    if (words.size() != kOpponents.size()) {
        throw MatchError("--seats takes five kinds, Freak to Pinhead, such as "
                         "classic,thinking,classic,classic,thinking");
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The words go to the seats in the order of kOpponents, which the count check above makes
        // a match of one to one.
        match.kinds[kOpponents[i]] = kindOf("--seats", words[i]);
    }
}

} // namespace

// Reads from left to right, so when an option is repeated the later value replaces the earlier
// one. Options that are not given keep the defaults of CommandLine and MatchOptions.
CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    MatchOptions& m = line.match;
    std::string kindsFrom; // the option that gave the opponents' kinds
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        // Comes before the check for a value, so an unknown word at the end of the line is called
        // unknown and not said to lack a value.
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), option) ==
            std::end(kValueOptions)) {
            throw MatchError(option.starts_with("-") ? "unknown option \"" + option + "\""
                                                     : "unknown argument \"" + option + "\"");
        }
        if (i + 1 >= arguments.size()) {
            throw MatchError(option + " needs a value");
        }
        // Steps over the value so that the loop does not read it as an option. Whatever follows is
        // taken: "--log --seed" names a log file called "--seed".
        const std::string& value = arguments[++i];
        if (option == "--opponents" || option == "--seats") {
            // Both options write m.kinds, so with both allowed the result would hang on their
            // order. Repeating the same one is accepted.
            if (!kindsFrom.empty() && kindsFrom != option) {
                throw MatchError("--opponents and --seats both give the opponents' kinds; "
                                 "give one of them");
            }
            kindsFrom = option;
        }
        if (option == "--variant") {
            if (value != "holdem" && value != "stud") {
                throw MatchError("--variant takes holdem or stud, not \"" + value + "\"");
            }
            m.variant = value == "holdem" ? Variant::TexasHoldem : Variant::SevenCardStud;
        } else if (option == "--opponents") {
            const OpponentKind kind = kindOf(option, value);
            for (Seat seat : kOpponents) {
                m.kinds[seat] = kind;
            }
        } else if (option == "--seats") {
            readSeats(value, m);
        } else if (option == "--level") {
            m.aiLevel = levelOf(value);
        } else if (option == "--limit") {
            // The range is also what keeps playMatch within bounds, as it uses limit - 1 as an
            // index into kStakes.
            m.limit = static_cast<int>(wholeNumber(option, value, 1, 4));
        } else if (option == "--cash") {
            m.cash = static_cast<int>(wholeNumber(option, value, 1, 1000000));
        } else if (option == "--hands") {
            m.hands = static_cast<int>(wholeNumber(option, value, 1, 100000000));
            // Tells a typed 1000 from the default 1000, so that run knows whether the deals file
            // may set the number of hands.
            line.handsGiven = true;
        } else if (option == "--seed") {
            // wholeNumber works in signed 64 bits, so seeds stop at that type's largest value and
            // the cast to unsigned changes none of them.
            m.seed = static_cast<std::uint64_t>(
                wholeNumber(option, value, 0, std::numeric_limits<std::int64_t>::max()));
        } else if (option == "--deals") {
            line.deals = value;
        } else if (option == "--player") {
            line.player = value;
        } else {
            // Only --log is left here. A new entry in kValueOptions needs a branch of its own
            // above, or its value would be stored as the log's name.
            line.log = value;
        }
    }
    return line;
}

} // namespace trelvane::match
