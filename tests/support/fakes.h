// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/settings_store.h"
#include "ports/sound_player.h"
#include "ports/table_view.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::testing {

// Records what the game showed, in the order it showed it.
class FakeView final : public TableView {
public:
    // RecordedPlay compares two games event by event on all four fields, so a difference in what,
    // target, text, value or order counts as a different table.
    struct Event {
        std::string what; // "text", "colour", "left", "caption", "enabled", ...
        int target = 0;   // the Label, Button or Region as an int
        std::string text;
        // Holds the colour, the left position or a flag as 1 or 0; it stays 0 for events that
        // carry only text. setLabelLeft(label, 40) records "left", the label's number, an empty
        // text and 40.
        int value = 0;
    };

    void setLabelText(Label label, const std::string& text) override {
        texts[label] = text;
        record("text", static_cast<int>(label), text);
    }
    void setLabelColour(Label label, LabelColour colour) override {
        colours[label] = colour;
        record("colour", static_cast<int>(label), {}, static_cast<int>(colour));
    }
    void setLabelLeft(Label label, int left) override {
        lefts[label] = left;
        record("left", static_cast<int>(label), {}, left);
    }
    void setButtonCaption(Button button, const std::string& caption) override {
        captions[button] = caption;
        record("caption", static_cast<int>(button), caption);
    }
    void setButtonEnabled(Button button, bool enabled) override {
        buttonEnabled[button] = enabled;
        record("enabled", static_cast<int>(button), {}, enabled);
    }
    void setInitialCashEnabled(bool enabled) override {
        initialCashEnabled = enabled;
        record("initialCashEnabled", 0, {}, enabled);
    }
    void clearRegion(Region region) override {
        cleared.push_back(region);
        record("clearRegion", static_cast<int>(region));
    }
    void paintCards() override {
        ++paints;
        record("paintCards", 0);
    }
    void repaintNow() override {
        ++repaints;
        record("repaintNow", 0);
    }
    // The event carries the text alone; the caption is kept only in messages, so comparing events
    // does not notice a changed caption.
    void showMessage(const std::string& text, const std::string& caption) override {
        messages.emplace_back(text, caption);
        record("message", 0, text);
    }
    // Returns at once with whatever answer holds, so a test must set answer before the action that
    // asks.
    bool askQuestion(const std::string& text, const std::string& caption) override {
        questions.emplace_back(text, caption);
        record("question", 0, text);
        return answer;
    }

    // A label that was never set reads as empty, the same as one set to an empty text; look in
    // texts to tell them apart.
    std::string text(Label label) const {
        const auto it = texts.find(label);
        return it == texts.end() ? std::string{} : it->second;
    }

    // The maps keep only the last value set, and a missing key means the game never set it.
    // RandomPlay relies on that: a button without an entry counts as enabled unless it is btnnew.
    std::map<Label, std::string> texts;
    std::map<Label, LabelColour> colours;
    std::map<Label, int> lefts;
    std::map<Button, std::string> captions;
    std::map<Button, bool> buttonEnabled;
    // Empty until the first call, so "never set" differs from "disabled".
    std::optional<bool> initialCashEnabled;
    std::vector<Region> cleared;
    int paints = 0;
    int repaints = 0;
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::pair<std::string, std::string>> questions;
    bool answer = true;
    // Grows until the test clears it, as RandomPlay::step does before each press; the maps above
    // keep their state through that.
    std::vector<Event> events;

private:
    void record(std::string what, int target, std::string text = {}, int value = 0) {
        events.push_back(Event{std::move(what), target, std::move(text), value});
    }
};

class FakeSounds final : public SoundPlayer {
public:
    void play(Sound sound, bool wait) override {
        // Recorded before the callback runs, so onPlay already finds this sound at the end of
        // played.
        played.emplace_back(sound, wait);
        if (onPlay) {
            onPlay(sound);
        }
    }
    std::vector<std::pair<Sound, bool>> played;
    // Lets a test look at the table at the moment a sound starts.
    std::function<void(Sound)> onPlay;
};

// An in-memory settings file that can be told to refuse writes.
class FakeSettings final : public SettingsStore {
public:
    Settings read() override {
        ++reads;
        return stored;
    }
    void write(const Settings& settings) override {
        // Throws before anything changes, so a refused write leaves stored and the counter as they
        // were.
        if (refuseWrites) {
            throw SettingsWriteError(kSettingsFileName);
        }
        stored = settings;
        ++writes;
    }
    void writeBackground(int backgroundIndex) override {
        if (refuseWrites) {
            throw SettingsWriteError(kSettingsFileName);
        }
        // Replaces this one field and keeps the rest of stored; it counts in backgroundWrites, not
        // in writes.
        stored.backgroundIndex = backgroundIndex;
        ++backgroundWrites;
    }

    Settings stored;
    // Refuses both kinds of write, while read goes on working.
    bool refuseWrites = false;
    int reads = 0;
    int writes = 0;
    int backgroundWrites = 0;
};

} // namespace trelvane::testing
