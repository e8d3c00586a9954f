// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace trelvane {

// The text a seat's status line shows for a hand value at the showdown, such as
// "Two pairs Kings" or "Straight Ace High"; empty when the value has no name.
std::string handName(int value);

} // namespace trelvane
