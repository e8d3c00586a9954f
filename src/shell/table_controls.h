#pragma once

#include "table/table_view.h"

#include <array>

namespace trelvane {

// The labels and buttons of the table as designed: name, text at start-up and
// top-left corner in the window's client area.
struct LabelSpec {
    Label label;
    const char* name;
    const char* text;
    int left;
    int top;
};

inline constexpr std::array kLabelSpecs = {
    LabelSpec{Label::freakcash, "freakcash", "Freak:", 32, 16},
    LabelSpec{Label::lblfcash, "lblfcash", "", 72, 16},
    LabelSpec{Label::freakstatus, "freakstatus", "", 32, 40},
    LabelSpec{Label::geekcash, "geekcash", "Geek:", 240, 16},
    LabelSpec{Label::lblgcash, "lblgcash", "", 280, 16},
    LabelSpec{Label::geekstatus, "geekstatus", "", 240, 40},
    LabelSpec{Label::mastercash, "mastercash", "Master:", 440, 16},
    LabelSpec{Label::lblmcash, "lblmcash", "", 488, 16},
    LabelSpec{Label::masterstatus, "masterstatus", "", 440, 40},
    LabelSpec{Label::champcash, "champcash", "Champ:", 640, 16},
    LabelSpec{Label::lblccash, "lblccash", "", 688, 16},
    LabelSpec{Label::champstatus, "champstatus", "", 640, 40},
    LabelSpec{Label::pinheadcash, "pinheadcash", "Pinhead:", 640, 224},
    LabelSpec{Label::lblpinhcash, "lblpinhcash", "", 696, 224},
    LabelSpec{Label::pinheadstatus, "pinheadstatus", "", 640, 248},
    LabelSpec{Label::theresult, "theresult", "", 54, 200},
    LabelSpec{Label::plbet, "plbet", "pot:", 192, 288},
    LabelSpec{Label::betsize, "betsize", "", 224, 288},
    LabelSpec{Label::Label2, "Label2", "your cash:", 192, 320},
    LabelSpec{Label::cash, "cash", "", 256, 320},
    LabelSpec{Label::playerstatus, "playerstatus", "", 190, 352},
};

struct ButtonSpec {
    Button button;
    const char* name;
    const char* caption;
    int left;
    bool enabled;
};

inline constexpr int kButtonTop = 408;
inline constexpr int kButtonWidth = 57;
inline constexpr int kButtonHeight = 25;

inline constexpr std::array kButtonSpecs = {
    ButtonSpec{Button::btnnew, "btnnew", "Deal", 24, false},
    ButtonSpec{Button::btnstay, "btnstay", "Check", 80, true},
    ButtonSpec{Button::btnbet, "btnbet", "Bet", 136, true},
    ButtonSpec{Button::btnpass, "btnpass", "Fold", 192, true},
};

// The client area below the menu: wide enough for Champ's and Pinhead's cards
// and deep enough for the buttons.
inline constexpr int kClientWidth = 790;
inline constexpr int kClientHeight = 470;

} // namespace trelvane
