// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an outside player writes, from any bytes, arriving in chunks whose
// sizes the first byte sets: every line taken is whole and no longer than an
// answer may be, a blank line is no word, and the lines and what is left are
// exactly the bytes that came, until a line is refused.

#include "deals_file.h"
#include "match_json.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace trelvane::match;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t chunk = 1 + data[0] * 97u;
    const std::string_view output(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string pending;
    std::size_t searched = 0;
    std::string taken;
    try {
        for (std::size_t at = 0; at < output.size(); at += chunk) {
            pending += output.substr(at, chunk);
            while (const auto line = takeLine(pending, searched)) {
                if (line->size() > kLongestAnswer || line->find('\n') != std::string::npos) {
                    __builtin_trap();
                }
                const std::string word = answerWord(*line);
                if (!holdsWord(*line) && !word.empty()) {
                    __builtin_trap();
                }
                quoted(word);
                taken += *line + "\n";
            }
            if (searched > pending.size()) {
                __builtin_trap();
            }
        }
        if (taken + pending != output) {
            __builtin_trap();
        }
    } catch (const MatchError& e) {
        if (std::string_view(e.what()).find("longer than") == std::string_view::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
