// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace trelvane {

// What a number of deals gave you, in sums that do not depend on the order they
// were added in.
struct OddsTally {
    std::int64_t cases = 0;
    std::int64_t wins = 0;
    std::int64_t ties = 0;
    std::int64_t share = 0;        // in sixtieths of the pot
    std::int64_t shareSquared = 0; // for the spread of the equity

    // `times`: how many deals, alike but for their suits, each of `other`'s stands for.
    void add(const OddsTally& other, std::int64_t times = 1) {
        cases += other.cases * times;
        wins += other.wins * times;
        ties += other.ties * times;
        share += other.share * times;
        shareSquared += other.shareSquared * times;
    }
};

} // namespace trelvane
