// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/database.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelvane {

// One hand of the net curve: the totals row it counts in and your net result.
struct CurveHand {
    std::int32_t totals;
    std::int32_t net;
};

// Your net result hand by hand, kept in the database as the hands are stored,
// an hour of hands to a row in the order they were dealt (`net_curve`), so
// that the chart over all hands is read without a pass over every hand.
class NetCurve {
public:
    // Where a hand goes in the order the hands were dealt.
    struct Place {
        std::string startedAt; // as the hands table has it
        std::int64_t number;
        std::int64_t id;
    };

    explicit NetCurve(Database& db);

    bool ok() const {
        return find_.ok() && append_.ok() && hour_.ok() && order_.ok() && replace_.ok();
    }
    // Adds a hand just stored; a hand dealt before the last one of its hour
    // has that hour worked out again from the hands.
    bool add(const Place& place, CurveHand hand);

private:
    bool insertEarlier(const std::string& hour, std::string bytes, const Place& last,
                       std::int64_t id, CurveHand hand);
    bool rebuildHour(const std::string& hour);

    Statement find_;
    Statement append_;
    Statement hour_;  // the hour's hands with their totals rows, in order
    Statement order_; // the hour's hands in order
    Statement replace_;
};

// The hour a hand belongs to: "2026-12-22T14".
std::string_view hourOf(std::string_view startedAt);

// The packed hands of one row: 8 bytes a hand, both numbers 32-bit little-endian.
void appendCurveHand(std::string& bytes, CurveHand hand);
CurveHand curveHandAt(const unsigned char* at);

// Works the whole curve out again from the hands; a migration step.
bool rebuildNetCurve(Database& db);

} // namespace trelvane
