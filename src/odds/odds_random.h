// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/split_mix_random.h"

namespace trelvane {

// The odds engine's own generator, seeded per block of samples so that the
// figures do not depend on how the blocks are shared between threads. It never
// touches the game's draws.
using OddsRandom = SplitMixRandom;

} // namespace trelvane
