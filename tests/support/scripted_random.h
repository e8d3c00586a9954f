// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace trelvane::testing {

// Hands out a fixed list of values in order, then repeats `fill`. Counts the
// draws so a test can see how many a step took.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values = {}, int fill = 0)
        : values_(std::move(values)), fill_(fill) {}

    int next() override {
        const int value = draws_ < values_.size() ? values_[draws_] : fill_;
        ++draws_;
        if (value < 0) {
            throw std::logic_error("a random value is never negative");
        }
        return value;
    }
    void seed(std::int64_t seconds) override { seeds_.push_back(seconds); }

    void script(std::vector<int> values) {
        values_ = std::move(values);
        draws_ = 0;
    }
    std::size_t draws() const { return draws_; }
    const std::vector<std::int64_t>& seeds() const { return seeds_; }

private:
    std::vector<int> values_;
    int fill_;
    std::size_t draws_ = 0;
    std::vector<std::int64_t> seeds_;
};

} // namespace trelvane::testing
