// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/card_layout.h"
#include "ports/table_view.h"

#include <array>

namespace trelvane {

// The labels and buttons of the table as designed: name, text at start-up and
// top-left corner in the window's client area.
struct LabelLayout {
    Label label;
    const char* name;
    const char* text;
    int left;
    int top;
};

inline constexpr std::array kLabelLayout = {
    LabelLayout{Label::freakcash, "freakcash", "Freak:", 32, 16},
    LabelLayout{Label::lblfcash, "lblfcash", "", 72, 16},
    LabelLayout{Label::freakstatus, "freakstatus", "", 32, 40},
    LabelLayout{Label::geekcash, "geekcash", "Geek:", 240, 16},
    LabelLayout{Label::lblgcash, "lblgcash", "", 280, 16},
    LabelLayout{Label::geekstatus, "geekstatus", "", 240, 40},
    LabelLayout{Label::mastercash, "mastercash", "Master:", 440, 16},
    LabelLayout{Label::lblmcash, "lblmcash", "", 488, 16},
    LabelLayout{Label::masterstatus, "masterstatus", "", 440, 40},
    LabelLayout{Label::champcash, "champcash", "Champ:", 640, 16},
    LabelLayout{Label::lblccash, "lblccash", "", 688, 16},
    LabelLayout{Label::champstatus, "champstatus", "", 640, 40},
    LabelLayout{Label::pinheadcash, "pinheadcash", "Pinhead:", 640, 224},
    LabelLayout{Label::lblpinhcash, "lblpinhcash", "", 696, 224},
    LabelLayout{Label::pinheadstatus, "pinheadstatus", "", 640, 248},
    LabelLayout{Label::theresult, "theresult", "", 54, 200},
    LabelLayout{Label::plbet, "plbet", "pot:", 192, 288},
    LabelLayout{Label::betsize, "betsize", "", 224, 288},
    LabelLayout{Label::Label2, "Label2", "your cash:", 192, 320},
    LabelLayout{Label::cash, "cash", "", 256, 320},
    LabelLayout{Label::playerstatus, "playerstatus", "", 190, 352},
};

struct ButtonLayout {
    Button button;
    const char* name;
    const char* caption;
    int left;
    bool enabled;
};

inline constexpr int kButtonTop = 408;
inline constexpr int kButtonWidth = 57;
inline constexpr int kButtonHeight = 25;

inline constexpr std::array kButtonLayout = {
    ButtonLayout{Button::btnnew, "btnnew", "Deal", 24, false},
    ButtonLayout{Button::btnstay, "btnstay", "Check", 80, true},
    ButtonLayout{Button::btnbet, "btnbet", "Bet", 136, true},
    ButtonLayout{Button::btnpass, "btnpass", "Fold", 192, true},
};

// The status line, under the buttons: two lines of the table's font.
inline constexpr TableRect kStatusLineRect = {24, 438, 784, 468};

// The client area below the menu: wide enough for Champ's and Pinhead's cards
// and deep enough for the buttons.
inline constexpr int kClientWidth = 790;
inline constexpr int kClientHeight = 470;

} // namespace trelvane
