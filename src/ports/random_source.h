// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace trelvane {

// Every random decision of the game draws from one of these: a non-negative
// 31-bit value, compared modulo n with its limit.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int next() = 0;
    virtual void seed(std::int64_t seconds) = 0;
};

// The program's generator: a Mersenne Twister seeded from the clock.
class MersenneRandom final : public RandomSource {
public:
    int next() override { return static_cast<int>(engine_() >> 1); }
    void seed(std::int64_t seconds) override {
        engine_.seed(static_cast<std::mt19937::result_type>(seconds));
    }

private:
    std::mt19937 engine_;
};

} // namespace trelvane
