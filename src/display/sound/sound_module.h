// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/sound_player.h"

#include <memory>

#include <QStringList>

namespace trelvane {

// The entry point of the sound module: makes the player, owned by the caller.
using CreateSoundPlayer = SoundPlayer* (*)();
inline constexpr const char* kCreateSoundPlayer = "trelvane_create_sound_player";

// The sounds as the program plays them. Qt Multimedia and the audio libraries
// under it would slow every start of the game and hold memory in a game whose
// sounds are all off, so the player that uses them (SoundEffects) lives in a
// module of its own, loaded by the first sound to be played. Without the module
// the game is silent.
class SoundModule final : public SoundPlayer {
public:
    // `moduleFiles` are tried in order.
    explicit SoundModule(QStringList moduleFiles = standardModuleFiles());
    ~SoundModule() override;

    void play(Sound sound, bool wait) override;

    // Loads the module and its sounds now, unless that has been tried before.
    void load();
    bool isLoaded() const { return player_ != nullptr; }

    // The installed module, then the one beside the program in the build tree.
    static QStringList standardModuleFiles();

private:
    QStringList moduleFiles_;
    std::unique_ptr<SoundPlayer> player_;
    bool tried_ = false;
};

} // namespace trelvane
