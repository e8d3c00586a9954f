// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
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

} // namespace trelvane
