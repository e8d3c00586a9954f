// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four sound effects as they are shipped.

#include "display/sound/wave_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace trelvane {
namespace {

struct SoundFile {
    const char* name;
    int shortestMs;
    int longestMs;
};

// A riffle of about a second, a card snap, a few chips, a button click.
constexpr SoundFile kSoundFiles[] = {
    {"shuff.wav", 800, 1300},
    {"card.wav", 60, 300},
    {"raise.wav", 200, 700},
    {"button.wav", 30, 150},
};

// Louder than this is full scale, or close enough to clip on the way out.
constexpr int kLoudest = 32767 * 95 / 100;
// Quieter than this at the edges starts and stops without a click.
constexpr int kEdgeSilence = 32767 / 100;

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int> samplesOf(std::span<const std::uint8_t> file, const WaveFile& wave) {
    std::vector<int> samples;
    for (std::size_t at = wave.dataOffset; at + 1 < wave.dataOffset + wave.dataSize; at += 2) {
        samples.push_back(static_cast<std::int16_t>(file[at] | file[at + 1] << 8));
    }
    return samples;
}

int loudest(std::span<const int> samples) {
    int peak = 0;
    for (const int s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(SoundFiles, AreShortQuietAtTheEdgesAndBelowFullScale) {
    for (const SoundFile& sound : kSoundFiles) {
        SCOPED_TRACE(sound.name);
        const auto file = readFile(std::string(TRELVANE_SOUNDS_DIR "/") + sound.name);
        const auto wave = WaveFile::parse(file);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->encoding, WaveFile::Encoding::Integer);
        EXPECT_EQ(wave->bitsPerSample, 16);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->dataOffset + wave->dataSize, file.size());
        EXPECT_GE(wave->duration().count(), sound.shortestMs);
        EXPECT_LE(wave->duration().count(), sound.longestMs);

        const std::vector<int> samples = samplesOf(file, *wave);
        const auto millisecond = static_cast<std::size_t>(wave->sampleRate / 1000);
        ASSERT_GT(samples.size(), 2 * millisecond);
        EXPECT_LT(loudest(samples), kLoudest);
        EXPECT_GT(loudest(samples), kLoudest / 4) << "far too quiet to hear";
        EXPECT_LT(loudest(std::span(samples).first(millisecond)), kEdgeSilence);
        EXPECT_LT(loudest(std::span(samples).last(millisecond)), kEdgeSilence);
    }
}

} // namespace
} // namespace trelvane
