// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless matches on the game's own rules: your seat played by a built-in
// player or an outside program, the five opponents classic or thinking. Prints
// one JSON line of figures at the end.

#include "builtin_players.h"
#include "command_player.h"
#include "match_json.h"
#include "match_options.h"
#include "population/population.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

using namespace trelvane;
using namespace trelvane::match;

namespace {

// Your seat: a built-in player, or an outside one, which the match tells when
// it is over.
struct YourSeat {
    // Exactly one of the two pointers is set: playerFor fills one and leaves the other null.
    // player() turns to command whenever builtin is null, so a YourSeat holding neither must not
    // be asked for its player.
    std::unique_ptr<MatchPlayer> builtin;
    // Held by its own type, not as a MatchPlayer, because run has to call finish() on it and that
    // is not in the MatchPlayer interface.
    std::unique_ptr<CommandPlayer> command;
    MatchPlayer& player() { return builtin ? *builtin : *command; }
};

YourSeat playerFor(const CommandLine& line) {
    constexpr std::string_view kBuiltin = "builtin:";
    if (line.player.starts_with(kBuiltin)) {
        const std::string name = line.player.substr(kBuiltin.size());
        auto player = makeBuiltinPlayer(name, line.match.seed);
        if (!player) {
            std::string names;
            for (std::string_view known : kBuiltinPlayers) {
                names += std::string(known) + ", ";
            }
            for (std::string_view known : kPopulation) {
                names += std::string(known) + ", ";
            }
            // Cuts the ", " left after the last name. It relies on the two lists giving at least
            // one name, since size() - 2 would wrap round on an empty string.
            names.resize(names.size() - 2);
            throw MatchError("there is no built-in player \"" + name + "\"; there are " + names);
        }
        return {std::move(player), nullptr};
    }
    return {nullptr, std::make_unique<CommandPlayer>(line.player)};
}

// The deals are read and the log is opened before the seat's player is made, so a file that cannot
// be used ends the run before an outside player is set up.
int run(const CommandLine& line) {
    CommandLine l = line;
    std::vector<DealtCards> deals;
    if (l.deals) {
        std::ifstream in(*l.deals);
        if (!in) {
            throw MatchError("cannot read the deals file " + *l.deals);
        }
        deals = readDeals(in, l.match.variant);
        // Without --hands the whole deals file is played. With it, 200 hands from a file of 500
        // plays the first 200, and 600 is refused, because each hand looks up its own entry in the
        // list.
        if (!l.handsGiven) {
            l.match.hands = static_cast<int>(deals.size());
        } else if (static_cast<std::size_t>(l.match.hands) > deals.size()) {
            throw MatchError("--hands " + std::to_string(l.match.hands) +
                             " but the deals file has " + std::to_string(deals.size()) + " hands");
        }
    }
    std::ofstream log;
    if (l.log) {
        log.open(*l.log);
        if (!log) {
            throw MatchError("cannot write the log " + *l.log);
        }
    }
    YourSeat seat = playerFor(l);
    const MatchSummary summary =
        playMatch(l.match, seat.player(), l.deals ? &deals : nullptr, l.log ? &log : nullptr);
    if (seat.command) {
        seat.command->finish();
    }
    // Buffered text may reach the disk only now, so the stream is tested after closing. Closing a
    // stream that was never opened also marks it failed, which is why the test asks for l.log
    // first.
    log.close();
    if (l.log && !log) {
        throw MatchError("could not write the whole log " + *l.log);
    }
    // Printed last, so a line on standard output means that the match was played through and any
    // log was written.
    std::cout << summaryJson(summary) << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        // Looked at only once the whole line has been read, so a wrong option next to --help still
        // ends in an error and not in the usage text.
        if (line.help) {
            std::cout << kUsage;
            return 0;
        }
        return run(line);
    } catch (const MatchError& e) {
        std::cerr << "trelvane-match: " << e.what() << "\n";
        return 1;
    }
}
