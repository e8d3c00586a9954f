// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace trelvane {

// How fast the table shows what a click did: all at once, or one opponent's
// action at a time with a pause between.
enum class Pace { Instant, Quick, Relaxed };

struct PaceDesign {
    Pace pace;
    std::string_view name; // as the preferences store it
    std::chrono::milliseconds pause;
};

inline constexpr std::array kPaceDesigns = {
    PaceDesign{Pace::Instant, "instant", std::chrono::milliseconds{0}},
    PaceDesign{Pace::Quick, "quick", std::chrono::milliseconds{150}},
    PaceDesign{Pace::Relaxed, "relaxed", std::chrono::milliseconds{450}},
};

// Looked up by the pace, so entry i must be pace i.
static_assert([] {
    for (std::size_t i = 0; i < kPaceDesigns.size(); ++i) {
        if (kPaceDesigns[i].pace != static_cast<Pace>(i)) {
            return false;
        }
    }
    return true;
}());

// The pace a stored name stands for; none for a name no pace has.
constexpr std::optional<Pace> paceNamed(std::string_view name) {
    const auto* it = std::find_if(kPaceDesigns.begin(), kPaceDesigns.end(),
                                  [name](const PaceDesign& d) { return d.name == name; });
    return it == kPaceDesigns.end() ? std::nullopt : std::optional<Pace>(it->pace);
}

} // namespace trelvane
