// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"

#include <array>
#include <cstdint>
#include <vector>

namespace trelvane {

// The ways of swapping suits that nothing on the table tells apart: each one
// leaves every seat's known cards, the board and the dead cards as they are, and
// so turns every deal into one just as likely with the same outcome. Counting
// one deal of each family, times the size of the family, counts them all.
class SuitSymmetry {
public:
    // `known`: the cards of each place (a seat, the board, the dead cards), whose
    // sets a swap must keep; `unseen`: the cards still to come, at most 64.
    SuitSymmetry(const std::vector<std::vector<Card>>& known, const std::vector<Card>& unseen);

    // How many swaps keep the table, the identity among them.
    int size() const { return static_cast<int>(maps_.size()); }

    // For a set of unseen cards (bit i: unseen card i): 0 unless it is the
    // lowest of the sets the swaps turn it into, else how many different sets
    // they turn it into, itself included.
    int familySize(std::uint64_t chosen) const;

private:
    // For each swap, where it sends each unseen card.
    std::vector<std::array<std::uint8_t, 64>> maps_;
};

} // namespace trelvane
