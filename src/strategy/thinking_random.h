// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/split_mix_random.h"

namespace trelvane {

// The thinking opponents' own generator: the same seed gives the same
// decisions, and the table's own draws never move when they think.
using ThinkingRandom = SplitMixRandom;

} // namespace trelvane
