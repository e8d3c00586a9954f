// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/database.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace trelvane {

// How each opponent played the hands already stored, worked out from their
// seats and actions: the hands, seats and actions are each read once, in the
// order of the hands, and the sums go into opponent_totals.
class OpponentPlayReader {
public:
    explicit OpponentPlayReader(Database& db);

    // Puts the sums into the rows of opponent_totals already there; false on failure.
    bool run();

private:
    struct Play {
        std::int64_t dealtIn = 0;
        std::int64_t putMoneyIn = 0;
        std::int64_t raisedFirst = 0;
        std::int64_t betsRaises = 0;
        std::int64_t calls = 0;
        std::int64_t wentToShowdown = 0;
        std::int64_t wonAtShowdown = 0;
    };
    // variant, ante, small bet, big bet, AI level, opponents.
    using Key =
        std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t, std::string, std::string>;
    // By seat number, 2 to 6 the opponents.
    using Seats = std::array<Play, 7>;

    void addHand();
    bool write();

    Database& db_;
    Statement hands_;
    Statement seats_;
    Statement actions_;
    bool seatsLeft_ = false;
    bool actionsLeft_ = false;
    std::map<Key, Seats> sums_;
};

} // namespace trelvane
