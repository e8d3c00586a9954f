// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace trelvane {

// The odds engine's own generator (SplitMix64): fast, a few bytes of state,
// and seeded per block of samples so that the figures do not depend on how
// the blocks are shared between threads. It never touches the game's draws.
class OddsRandom {
public:
    explicit OddsRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A value below n (n at most 52 here): the bias of the multiply-shift is
    // far below anything the figures show.
    int below(int n) {
        return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::uint64_t state_;
};

} // namespace trelvane
