// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace trelvane {

// The layout of a WAV file as far as the sound player needs it: whether it
// holds uncompressed sound that can be played at all, where the samples are
// and how long they last.
struct WaveFile {
    enum class Encoding { Integer, Float };

    Encoding encoding = Encoding::Integer;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0; // where the samples start in the file
    std::size_t dataSize = 0;   // bytes of samples present in the file

    // Reads the header of a whole file. Anything but PCM or float samples in a
    // well-formed RIFF WAVE file gives nothing.
    static std::optional<WaveFile> parse(std::span<const std::uint8_t> file);

    std::size_t frameBytes() const {
        return static_cast<std::size_t>(channels) * static_cast<std::size_t>(bitsPerSample / 8);
    }
    std::size_t frames() const { return dataSize / frameBytes(); }
    std::chrono::milliseconds duration() const;
};

} // namespace trelvane
