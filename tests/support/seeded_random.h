// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"

#include <cstdint>
#include <random>

namespace trelvane::testing {

// The program's kind of generator with a fixed seed: the clock's reseeds are
// ignored, so a run of random play repeats exactly.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int next() override {
        ++draws_;
        return static_cast<int>(engine_() >> 1);
    }
    void seed(std::int64_t) override {}
    std::uint64_t draws() const { return draws_; }

private:
    std::mt19937 engine_;
    std::uint64_t draws_ = 0;
};

} // namespace trelvane::testing
