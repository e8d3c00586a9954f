// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

enum class Sound { shuffle, cardflip, raise, button };

// Plays one of the four sound effects. With wait set the call returns when the
// sound has finished; otherwise at once. Starting a sound stops the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound, bool wait) = 0;
};

} // namespace trelvane
