// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// trelvane-match's deals file from any bytes: the first byte picks the
// variant, the rest is the file. A file is read or refused by line; a file
// that is read is written back as the same hands.

#include "deals_file.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using namespace trelvane;
using namespace trelvane::match;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Variant variant = data[0] % 2 ? Variant::SevenCardStud : Variant::TexasHoldem;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::vector<DealtCards> deals;
    try {
        deals = readDeals(in, variant);
    } catch (const MatchError&) {
        return 0;
    }
    std::string written;
    for (const DealtCards& deal : deals) {
        written += dealLine(deal, variant) + "\n";
    }
    std::istringstream again(written);
    const std::vector<DealtCards> back = readDeals(again, variant);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (back[i].seats != deals[i].seats || back[i].board != deals[i].board) {
            __builtin_trap();
        }
    }
    return 0;
}
