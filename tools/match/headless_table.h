// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"
#include "ports/settings_store.h"
#include "ports/sound_player.h"
#include "ports/table_view.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

// What the game asks of the desktop, for a match that has none.
namespace trelvane::match {

// A table that shows nothing and remembers which buttons are on, from the
// buttons as the window is designed: Deal off, Check, Bet and Fold on. The
// benchmarks play on it too.
class MatchView final : public TableView {
public:
    void setLabelText(Label, const std::string&) override {}
    void setLabelColour(Label, LabelColour) override {}
    void setLabelLeft(Label, int) override {}
    void setButtonCaption(Button, const std::string&) override {}
    void setButtonEnabled(Button b, bool on) override {
        enabled_[static_cast<std::size_t>(b)] = on;
    }
    void setInitialCashEnabled(bool) override {}
    void clearRegion(Region) override {}
    void paintCards() override {}
    void repaintNow() override {}
    void showMessage(const std::string&, const std::string&) override {}
    bool askQuestion(const std::string&, const std::string&) override { return true; }
    bool on(Button b) const { return enabled_[static_cast<std::size_t>(b)]; }

private:
    std::array<bool, 4> enabled_{false, true, true, true};
};

class Silence final : public SoundPlayer {
public:
    void play(Sound, bool) override {}
};

class NoSettings final : public SettingsStore {
public:
    Settings read() override { return {}; }
    void write(const Settings&) override {}
    void writeBackground(int) override {}
};

// The match's seed, never the clock; a deal from the file is the shuffle's
// draws that turn the deck into it.
class MatchRandom final : public RandomSource {
public:
    explicit MatchRandom(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(seed)) {}
    int next() override {
        if (!queued_.empty()) {
            const int value = queued_.front();
            queued_.pop_front();
            return value;
        }
        return static_cast<int>(engine_() >> 1);
    }
    void seed(std::int64_t) override {}
    void queue(const std::vector<int>& draws) { queued_.assign(draws.begin(), draws.end()); }

private:
    std::mt19937 engine_;
    std::deque<int> queued_;
};

} // namespace trelvane::match
