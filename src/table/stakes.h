// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// One betting limit: the ante of each hand and the two fixed bet sizes.
struct Stakes {
    int ante;
    int smallBet;
    int bigBet;
    friend constexpr bool operator==(const Stakes&, const Stakes&) = default;
};

} // namespace trelvane
