// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace trelvane {

// The result line of a showdown for its set of winners, indexed in seat order
// (You, Freak, Geek, Master, Champ, Pinhead). Every non-empty set has its own
// text; the empty set has none.
std::string resultText(const std::array<bool, 6>& winners);

} // namespace trelvane
