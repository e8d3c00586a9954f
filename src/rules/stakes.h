// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace trelvane {

// One betting limit: the ante of each hand and the two fixed bet sizes.
struct Stakes {
    int ante;
    int smallBet;
    int bigBet;
    friend constexpr bool operator==(const Stakes&, const Stakes&) = default;
};

// The four betting limits the table offers, in menu order.
inline constexpr std::array kStakes = {Stakes{1, 2, 4}, Stakes{2, 4, 8}, Stakes{2, 5, 10},
                                       Stakes{5, 10, 20}};

} // namespace trelvane
