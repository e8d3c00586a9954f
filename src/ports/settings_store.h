// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace trelvane {

inline constexpr const char* kSettingsFileName = "holdem.ini";

// The six choices that outlive a run, with the values a missing file gives.
struct Settings {
    bool soundCardflip = true;
    bool soundButton = true;
    bool soundRaise = true;
    bool soundShuffle = false;
    int backgroundIndex = 0;
    int initialCash = 300;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// A write the settings file refused. It ends the step that was writing.
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::string& fileName)
        : std::runtime_error("Unable to write to " + fileName) {}
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Missing or unreadable values come back as the defaults of Settings.
    virtual Settings read() = 0;
    // Both writes throw SettingsWriteError when the file cannot be written.
    virtual void write(const Settings& settings) = 0;
    virtual void writeBackground(int backgroundIndex) = 0;
};

} // namespace trelvane

namespace trelvane {

inline constexpr int kDefaultInitialCash = Settings{}.initialCash;
inline constexpr int kMaxInitialCash = 1'000'000;

// A hand-edited initial cash is honoured when it is a sensible amount of money,
// so that every sum of money stays far inside an int; anything else reads as
// the default.
constexpr int acceptedInitialCash(int stored) {
    return stored >= 1 && stored <= kMaxInitialCash ? stored : kDefaultInitialCash;
}

} // namespace trelvane
