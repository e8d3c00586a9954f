// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one symbol of the sound module, looked up by the program when it loads it.

#include "display/sound/sound_effects.h"
#include "display/sound/sound_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT trelvane::SoundPlayer* trelvane_create_sound_player() {
    return new trelvane::SoundEffects();
}
