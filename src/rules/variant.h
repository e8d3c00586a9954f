// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

enum class Variant { TexasHoldem, SevenCardStud };

} // namespace trelvane
