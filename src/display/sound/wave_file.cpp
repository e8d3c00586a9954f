// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound/wave_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace trelvane {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xfffe;
constexpr std::size_t kChunkHeader = 8;
// The last field readFormat() needs is two bytes at offset 14, so 16 bytes cover all its reads;
// the extensible form is longer and holds the sub-format.
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
// The sample widths the player decodes, by encoding.
constexpr std::array kIntegerBits = {8, 16, 24, 32};
constexpr int kFloatBits = 32;
constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 384000;

// Works from the highest byte down, whatever the byte order of the machine: 44 ac 00 00 in hex
// gives 0xac44, or 44100. The caller makes sure that the bytes are there and that size is at most
// 4.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    // The length is tested first, so a file too short for the tag simply does not have it.
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The encoding of a format chunk's tag, or nothing for a compressed one. An
// extensible format names its real tag in the first two bytes of its sub-format.
std::optional<WaveFile::Encoding> encodingOf(std::span<const std::uint8_t> format) {
    std::uint32_t tag = littleEndian(format, 0, 2);
    if (tag == kExtensible) {
        if (format.size() < kExtensibleFormatSize) {
            return std::nullopt;
        }
        tag = littleEndian(format, 24, 2);
    }
    if (tag == kPcm) {
        return WaveFile::Encoding::Integer;
    }
    if (tag == kFloat) {
        return WaveFile::Encoding::Float;
    }
    return std::nullopt;
}

// Fills the fields before judging them, so after a false result they are not to be used; parse()
// then drops the whole structure.
bool readFormat(std::span<const std::uint8_t> format, WaveFile& wave) {
    if (format.size() < kPlainFormatSize) {
        return false;
    }
    const auto encoding = encodingOf(format);
    if (!encoding) {
        return false;
    }
    wave.encoding = *encoding;
    wave.channels = static_cast<int>(littleEndian(format, 2, 2));
    wave.sampleRate = static_cast<int>(littleEndian(format, 4, 4));
    wave.bitsPerSample = static_cast<int>(littleEndian(format, 14, 2));
    const bool widthDecodes = wave.encoding == WaveFile::Encoding::Float
                                  ? wave.bitsPerSample == kFloatBits
                                  : std::find(kIntegerBits.begin(), kIntegerBits.end(),
                                              wave.bitsPerSample) != kIntegerBits.end();
    // The block size at offset 12 must agree with the other fields: 16-bit stereo needs 2 * 2 = 4.
    // A rate too large for int turns negative and fails the lower bound. What passes has a frame
    // size and rate above zero, which frames() and duration() divide by.
    return widthDecodes && wave.channels >= 1 && wave.channels <= kMaxChannels &&
           wave.sampleRate >= 1 && wave.sampleRate <= kMaxSampleRate &&
           littleEndian(format, 12, 2) == wave.frameBytes();
}

} // namespace

std::optional<WaveFile> WaveFile::parse(std::span<const std::uint8_t> file) {
    if (!hasTag(file, 0, "RIFF") || !hasTag(file, 8, "WAVE")) {
        return std::nullopt;
    }
    WaveFile wave;
    bool haveFormat = false;
    // Chunks follow one another, each padded to an even length; the format must
    // come before the samples.
    for (std::size_t at = 12; at + kChunkHeader <= file.size();) {
        const std::size_t size = littleEndian(file, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // A chunk cut off by the end of the file counts with what is there: 1000 bytes declared
        // and 600 left give 600.
        const std::size_t present = std::min(size, file.size() - body);
        if (hasTag(file, at, "fmt ")) {
            if (!readFormat(file.subspan(body, present), wave)) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (hasTag(file, at, "data")) {
            wave.dataOffset = body;
            // Only whole frames count: 1003 bytes in frames of 4 give 1000. Before a format has
            // been read the frame size is 0, and the lower limit of 1 avoids dividing by it.
            wave.dataSize = present - present % std::max<std::size_t>(1, wave.frameBytes());
            if (!haveFormat || wave.dataSize == 0) {
                return std::nullopt;
            }
            return wave;
        }
        // Steps by the declared size, so a truncated chunk ends the loop. A size of 5 is followed
        // by one padding byte.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

std::chrono::milliseconds WaveFile::duration() const {
    // Multiplies first, in 64 bits, so that fractions of a second survive: 22050 frames at 44100 a
    // second give 500 ms. The result is rounded down.
    return std::chrono::milliseconds(static_cast<long long>(frames()) * 1000 / sampleRate);
}

} // namespace trelvane
