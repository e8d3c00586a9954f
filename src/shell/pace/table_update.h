// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/sound_player.h"
#include "ports/table_view.h"
#include "table/table_state.h"

#include <string>
#include <variant>

namespace trelvane {

// One thing the game told the table to show, kept to be shown later. Buttons
// and menu items are not among them: they show their final state at once.
namespace update {

struct Text {
    Label label;
    std::string text;
    bool operator==(const Text&) const = default;
};
struct Colour {
    Label label;
    LabelColour colour;
    bool operator==(const Colour&) const = default;
};
struct Left {
    Label label;
    int left;
    bool operator==(const Left&) const = default;
};
struct Clear {
    Region region;
    bool operator==(const Clear&) const = default;
};
// The cards are painted from the table as it was at that moment, not as the
// rest of the click left it.
struct Cards {
    TableState table;
};
struct Repaint {
    TableState table;
};
struct Play {
    Sound sound;
    bool wait;
    bool operator==(const Play&) const = default;
};

} // namespace update

using TableUpdate = std::variant<update::Text, update::Colour, update::Left, update::Clear,
                                 update::Cards, update::Repaint, update::Play>;

} // namespace trelvane
