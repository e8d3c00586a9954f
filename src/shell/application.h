// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/sound/sound_module.h"
#include "ports/random_source.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"

#include <memory>

namespace trelvane {

// Names the program so that its settings live in its own configuration folder.
void configureApplication();

// The main window together with what it needs from the desktop: the settings
// file, the sounds and the clock-seeded generator. The sound module is loaded by
// the first sound the game plays, so a game with every sound off never loads it.
class MainWindowHost {
public:
    MainWindowHost();
    TForm1& window() { return window_; }
    SoundModule& sounds() { return sounds_; }

private:
    IniSettingsStore settings_;
    SoundModule sounds_;
    MersenneRandom random_;
    std::unique_ptr<Decider> thinking_;
    TForm1 window_;
};

// Builds the main window. When the settings file cannot be written the player
// is told in an error box and nothing is returned: the game does not start.
std::unique_ptr<MainWindowHost> createMainWindow();

} // namespace trelvane
