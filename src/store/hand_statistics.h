// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_figures.h"
#include "history/statistics_totals.h"
#include "store/database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelvane {

// One point of a curve over the hands: after `hand` hands, `value` dollars.
struct CurvePoint {
    std::int64_t hand;
    std::int64_t value;

    bool operator==(const CurvePoint&) const = default;
};

// The figures of the Statistics window over every stored hand, read through a
// connection of its own that only reads, so that it may run on any thread
// while the game writes.
class HandStatistics {
public:
    explicit HandStatistics(const std::string& path);

    // One line for the player about what is wrong, or empty.
    const std::string& problem() const { return problem_; }

    std::optional<StatisticsTotals> totals(const HandSelection& selection);
    // The cumulative net result, hand by hand in the order they were dealt;
    // beyond `most` points each stretch of hands keeps its lowest and highest.
    std::vector<CurvePoint> netCurve(const HandSelection& selection, std::size_t most);

private:
    void bindSelection(Statement& statement, const HandSelection& selection) const;
    void fail();

    std::string path_;
    Database db_;
    std::string problem_;
};

// Thins a curve to at most about `most` points, keeping each stretch's lowest
// and highest so that no swing disappears.
std::vector<CurvePoint> thinned(const std::vector<CurvePoint>& curve, std::size_t most);

} // namespace trelvane
