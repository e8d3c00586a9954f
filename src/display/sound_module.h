// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/sound_player.h"

#include <memory>

#include <QObject>
#include <QStringList>

class QWidget;

namespace trelvane {

// The entry point of the sound module: makes the player, owned by the caller.
using CreateSoundPlayer = SoundPlayer* (*)();
inline constexpr const char* kCreateSoundPlayer = "trelvane_create_sound_player";

// The sounds as the program plays them. Qt Multimedia and the audio libraries
// under it would slow every start of the game, so the player that uses them
// (SoundEffects) lives in a module of its own, loaded a moment after the table
// first appears, or at the first sound if that comes sooner. Without the module
// the game is silent.
class SoundModule final : public QObject, public SoundPlayer {
public:
    // `moduleFiles` are tried in order.
    explicit SoundModule(QStringList moduleFiles = standardModuleFiles());
    ~SoundModule() override;

    void play(Sound sound, bool wait) override;

    // Loads the module shortly after `window` has painted for the first time.
    void loadAfterFirstPaint(QWidget& window);
    // Loads the module and its sounds now, unless that has been tried before.
    void load();
    bool isLoaded() const { return player_ != nullptr; }

    // The installed module, then the one beside the program in the build tree.
    static QStringList standardModuleFiles();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList moduleFiles_;
    std::unique_ptr<SoundPlayer> player_;
    bool tried_ = false;
};

} // namespace trelvane
