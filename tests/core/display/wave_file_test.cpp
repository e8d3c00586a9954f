// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound/wave_file.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as RIFF stores its numbers: 8000 is 0x1F40, so four bytes come out as
// 40 1F 00 00. A size above 4 would shift a 32-bit value by 32 or more, which is undefined.
void put(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Copies exactly four characters without checking the length, so a short name needs its padding,
// as in "fmt " with the trailing space.
void putTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// The defaults are integer PCM, 16-bit mono at 8000 Hz: 2 bytes a frame, 16000 a second.
// Designated initializers must name the fields in the order declared here.
struct Format {
    std::uint32_t tag = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint32_t bits = 16;
};

Bytes formatChunk(const Format& f, std::uint32_t subFormat = 0) {
    Bytes chunk;
    putTag(chunk, "fmt ");
    const bool extensible = subFormat != 0;
    // The extended body has 40 bytes: the plain 16, 2 for the extension's length, and the 22 that
    // length announces (2 + 4 + 2 + 14).
    put(chunk, extensible ? 40 : 16, 4);
    put(chunk, f.tag, 2);
    put(chunk, f.channels, 2);
    put(chunk, f.rate, 4);
    put(chunk, f.rate * f.channels * f.bits / 8, 4);
    put(chunk, f.channels * f.bits / 8, 2);
    put(chunk, f.bits, 2);
    if (extensible) {
        put(chunk, 22, 2);
        put(chunk, f.bits, 2);
        put(chunk, 0, 4);
        put(chunk, subFormat, 2);
        // Fills up the 16-byte subformat identifier, whose first two bytes are subFormat.
        chunk.insert(chunk.end(), 14, 0);
    }
    return chunk;
}

// The declared size and the bytes present are separate so that a chunk can promise more than it
// holds, or carry a padding byte its size leaves out.
Bytes chunk(const char* tag, std::uint32_t declared, std::size_t present) {
    Bytes out;
    putTag(out, tag);
    put(out, declared, 4);
    out.insert(out.end(), present, 0);
    return out;
}

Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks) {
        body.insert(body.end(), c.begin(), c.end());
    }
    Bytes file;
    putTag(file, "RIFF");
    // The size covers the "WAVE" tag and the chunks, but not the 8 bytes of tag and size in front
    // of them.
    put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(WaveFile, ReadsTheLayoutAndLengthOfPlainPcm) {
    const Bytes file = riff({formatChunk({}), chunk("data", 16000, 16000)});
    const auto wave = WaveFile::parse(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->encoding, WaveFile::Encoding::Integer);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 8000);
    EXPECT_EQ(wave->bitsPerSample, 16);
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header come before the
    // samples.
    EXPECT_EQ(wave->dataOffset, 44u);
    EXPECT_EQ(wave->frames(), 8000u);
    EXPECT_EQ(wave->duration().count(), 1000);
}

TEST(WaveFile, SkipsOtherChunksWithTheirPadding) {
    // An odd-sized chunk is followed by one byte of padding.
    Bytes list = chunk("LIST", 5, 6);
    const Bytes file = riff({list, formatChunk({}), chunk("data", 800, 800)});
    const auto wave = WaveFile::parse(file);
    ASSERT_TRUE(wave);
    // The LIST chunk takes 8 + 5 + 1 = 14 bytes. A parser that ignored the padding would look for
    // the format chunk one byte early.
    EXPECT_EQ(wave->dataOffset, 12u + 14u + 24u + 8u);
    EXPECT_EQ(wave->duration().count(), 50);
}

TEST(WaveFile, ATruncatedFileLastsAsLongAsTheSamplesItHolds) {
    // 1000 bytes declared, 401 there: 200 whole frames of 16-bit mono.
    const Bytes file = riff({formatChunk({}), chunk("data", 1000, 401)});
    const auto wave = WaveFile::parse(file);
    ASSERT_TRUE(wave);
    // The size is cut to whole frames too, so the odd last byte is not counted; 200 frames at 8000
    // Hz last 25 ms.
    EXPECT_EQ(wave->dataSize, 400u);
    EXPECT_EQ(wave->duration().count(), 25);
}

TEST(WaveFile, TakesFloatAndExtensiblePcm) {
    const auto floats = WaveFile::parse(
        riff({formatChunk({.tag = 3, .channels = 2, .bits = 32}), chunk("data", 64, 64)}));
    ASSERT_TRUE(floats);
    EXPECT_EQ(floats->encoding, WaveFile::Encoding::Float);
    // Two channels of 32 bits make 8 bytes a frame, and 64 / 8 = 8.
    EXPECT_EQ(floats->frames(), 8u);
    // Tag 0xfffe leaves the encoding to the subformat, here 1 for integer PCM. Mono 24-bit frames
    // take 3 bytes, so 30 bytes hold 10.
    const auto extensible =
        WaveFile::parse(riff({formatChunk({.tag = 0xfffe, .bits = 24}, 1), chunk("data", 30, 30)}));
    ASSERT_TRUE(extensible);
    EXPECT_EQ(extensible->encoding, WaveFile::Encoding::Integer);
    EXPECT_EQ(extensible->frames(), 10u);
}

TEST(WaveFile, RefusesWhatCannotBePlayed) {
    const Bytes data = chunk("data", 100, 100);
    Bytes notRiff = riff({formatChunk({}), data});
    notRiff[0] = 'X';
    Bytes notWave = riff({formatChunk({}), data});
    // Byte 8 is the first letter of "WAVE", after the 4-byte tag and the 4-byte size.
    notWave[8] = 'A';
    struct Case {
        const char* what;
        Bytes file;
    };
    // In the entry with less than one frame, 16-bit stereo needs 4 bytes and only 3 are there.
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"garbage", Bytes(200, 0x5a)},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"header only", riff({})},
        {"no format", riff({data})},
        {"samples before the format", riff({data, formatChunk({})})},
        {"no samples", riff({formatChunk({})})},
        {"empty samples", riff({formatChunk({}), chunk("data", 0, 0)})},
        {"less than one frame", riff({formatChunk({.channels = 2}), chunk("data", 3, 3)})},
        {"compressed", riff({formatChunk({.tag = 2, .bits = 4}), data})},
        {"extensible, compressed", riff({formatChunk({.tag = 0xfffe}, 2), data})},
        {"12-bit samples", riff({formatChunk({.bits = 12}), data})},
        {"64-bit floats", riff({formatChunk({.tag = 3, .bits = 64}), data})},
        {"no channels", riff({formatChunk({.channels = 0}), data})},
        {"no sample rate", riff({formatChunk({.rate = 0}), data})},
        {"short format", riff({chunk("fmt ", 10, 10), data})},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(WaveFile::parse(c.file)) << c.what;
    }
}

TEST(WaveFile, RefusesAFrameSizeThatDisagreesWithTheFormat) {
    Bytes format = formatChunk({});
    // Past the 8-byte chunk header come tag (2), channels (2), rate (4) and byte rate (4), so this
    // is the low byte of the block align. The format itself gives 1 * 16 / 8 = 2.
    format[8 + 12] = 4; // block align of 4 for 16-bit mono
    EXPECT_FALSE(WaveFile::parse(riff({format, chunk("data", 100, 100)})));
}

} // namespace
} // namespace trelvane
