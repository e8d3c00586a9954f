// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound file as the player meets it: a header that reads must name samples
// inside the file, and its length must be worked out without fault.

#include "display/sound/wave_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<trelvane::WaveFile> wave =
        trelvane::WaveFile::parse(std::span<const std::uint8_t>(data, size));
    if (!wave) {
        return 0;
    }
    if (wave->dataOffset > size || wave->dataSize > size - wave->dataOffset ||
        wave->frameBytes() == 0) {
        std::abort();
    }
    wave->frames();
    wave->duration();
    return 0;
}
