// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/game.h"

#include <array>
#include <cstddef>
#include <random>
#include <string>

// A table for the benchmarks that shows, plays and stores nothing, and a human
// who presses its buttons at random.
namespace trelvane::bench {

// A window that shows nothing but remembers which buttons are enabled, so that
// the human presses only what a player could.
class QuietView final : public TableView {
public:
    void setLabelText(Label, const std::string&) override {}
    void setLabelColour(Label, LabelColour) override {}
    void setLabelLeft(Label, int) override {}
    void setButtonCaption(Button, const std::string&) override {}
    void setButtonEnabled(Button b, bool on) override { enabled[static_cast<std::size_t>(b)] = on; }
    void setInitialCashEnabled(bool) override {}
    void clearRegion(Region) override {}
    void paintCards() override {}
    void repaintNow() override {}
    void showMessage(const std::string&, const std::string&) override {}
    bool askQuestion(const std::string&, const std::string&) override { return true; }

    bool on(Button b) const { return enabled[static_cast<std::size_t>(b)]; }

    std::array<bool, 4> enabled{false, true, true, true};
};

class QuietSounds final : public SoundPlayer {
public:
    void play(Sound, bool) override {}
};

class NoSettings final : public SettingsStore {
public:
    Settings read() override { return {}; }
    void write(const Settings&) override {}
    void writeBackground(int) override {}
};

// Presses enabled buttons at random until the hand is over.
inline void playOutAtRandom(Game& game, const QuietView& view, std::mt19937& human) {
    while (!view.on(Button::btnnew)) {
        const unsigned pick = human() % 9;
        if (pick == 0 && view.on(Button::btnpass)) {
            game.playerpasses();
        } else if (pick < 4 && view.on(Button::btnbet)) {
            game.playerbets();
        } else {
            game.playerstays();
        }
    }
}

} // namespace trelvane::bench
