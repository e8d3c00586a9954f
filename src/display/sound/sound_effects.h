// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/sound_player.h"

#include <array>
#include <chrono>
#include <memory>

#include <QString>
#include <QStringList>

class QSoundEffect;

namespace trelvane {

// The four sound effects on Qt Multimedia. Each file is looked up once, by its
// bare name, in a list of folders and preloaded; a file that is missing or
// holds no playable sound leaves its effect silent, and so does a machine
// without an audio device. Starting a sound stops the one playing.
class SoundEffects final : public SoundPlayer {
public:
    // How much longer than its file a waiting play may take: the audio device
    // reports the end a little after the last sample has been handed over.
    static constexpr std::chrono::milliseconds kEndMargin{150};
    // The longest the effects wait for their files to load before they go.
    static constexpr std::chrono::milliseconds kLoadingLimit{2000};

    // `folders` are searched in order for each file.
    explicit SoundEffects(const QStringList& folders = standardFolders());
    ~SoundEffects() override;

    // A waiting play returns when the sound has ended, when another play cuts
    // it short, or after the file's length plus kEndMargin, whichever is first:
    // without an audio device the end is never reported. While it waits the
    // windows repaint but no input is taken.
    void play(Sound sound, bool wait) override;

    // The per-user data folder (so that a player can put in sounds of their
    // own), the installed data folder, then the program's own folder, where the
    // build puts the sounds.
    static QStringList standardFolders();

    static QString fileName(Sound sound);
    // The file an effect plays, or empty when none was found that can be played.
    QString source(Sound sound) const;
    std::chrono::milliseconds length(Sound sound) const;
    // Whether the sound has been started and has neither ended nor been stopped.
    bool isPlaying(Sound sound) const;
    // Whether a sound is still being read in the background.
    bool isLoading() const;
    // Waits until every sound has loaded or failed to, at most kLoadingLimit;
    // the windows repaint meanwhile but no input is taken.
    void finishLoading();

private:
    struct Effect {
        std::unique_ptr<QSoundEffect> effect;
        QString file;
        std::chrono::milliseconds length{0};
    };

    void load(Sound sound, const QStringList& folders);
    Effect& effect(Sound sound);
    const Effect& effect(Sound sound) const;
    void stopPlaying();
    void waitForEnd(const Effect& playing);

    std::array<Effect, 4> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace trelvane
