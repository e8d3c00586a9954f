// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day file as the read-in meets it: split into hands, each read back; a hand
// that reads must write out as a text that reads back as the same hand, and
// its figures must be worked out without fault.

#include "history/hand_figures.h"
#include "history/hand_parser.h"
#include "history/hand_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    for (std::string_view hand : trelvane::splitHands(file)) {
        trelvane::handNumberOf(hand);
        const std::optional<trelvane::HandRecord> record = trelvane::parseHandText(hand);
        if (!record) {
            continue;
        }
        trelvane::handFigures(*record);
        const std::optional<trelvane::HandRecord> again =
            trelvane::parseHandText(trelvane::handText(*record));
        if (!again || !(*again == *record)) {
            std::abort();
        }
    }
    return 0;
}
