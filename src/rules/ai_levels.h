// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace trelvane {

// The four AI levels in menu order: the value the table holds, and the name
// the hand history and the statistics give it.
struct AiLevelDesign {
    int level;
    std::string_view name;
};

inline constexpr std::array kAiLevelDesigns = {
    AiLevelDesign{100, "Amateur"}, AiLevelDesign{70, "Expert"}, AiLevelDesign{50, "Master"},
    AiLevelDesign{20, "Genius"}};

// The AI levels alone, in menu order.
inline constexpr auto kAiLevels = [] {
    std::array<int, kAiLevelDesigns.size()> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = kAiLevelDesigns[i].level;
    }
    return levels;
}();

} // namespace trelvane
