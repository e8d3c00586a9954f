// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesises the game's four sound effects and writes them as 16-bit PCM mono
// WAV files: a riffle shuffle, a card snapped onto the felt, a few chips
// clicking onto the pot and a soft button click. Run by hand when the sounds
// change, then commit the files:
//   build/default/tools/make_sounds assets/sounds
// The output is the same on every run: all noise comes from fixed seeds.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<double>;

int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

// Uniform noise in [-1, 1) from a seeded generator, identical on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    double next() { return static_cast<double>(engine_()) / 2147483648.0 - 1.0; }
    // A value in [low, high).
    double between(double low, double high) { return low + (high - low) * (next() + 1.0) / 2.0; }

private:
    std::mt19937 engine_;
};

// A second-order band-pass filter (constant peak gain), for shaping noise into
// the papery or woody colour of each sound.
class BandPass {
public:
    BandPass(double centre, double q) {
        const double w = 2.0 * kPi * centre / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole low-pass over the whole sound, to take the hiss off its top.
void soften(Samples& out, double cutoff) {
    const double k = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    double y = 0;
    for (double& s : out) {
        s = y += k * (s - y);
    }
}

// A quick rise and an exponential fall: the shape of every tap and click.
double strike(double t, double attack, double decay) {
    if (t < 0) {
        return 0;
    }
    const double rise = t < attack ? std::sin(0.5 * kPi * t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

// Adds a burst of coloured noise starting at `start` seconds.
void addNoiseBurst(Samples& out, double start, double amplitude, double attack, double decay,
                   BandPass colour, Noise& noise) {
    const int first = samplesFor(start);
    const int length = samplesFor(attack + decay * 7.0);
    for (int i = 0; i < length && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[static_cast<std::size_t>(first + i)] +=
            amplitude * strike(t, attack, decay) * colour(noise.next());
    }
}

// Adds a decaying sine: the ring of a chip or the body of a knock.
void addTone(Samples& out, double start, double frequency, double amplitude, double decay) {
    const int first = samplesFor(start);
    const int length = samplesFor(decay * 8.0);
    for (int i = 0; i < length && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[static_cast<std::size_t>(first + i)] +=
            amplitude * strike(t, 0.0008, decay) * std::sin(2.0 * kPi * frequency * t);
    }
}

// Scales the sound to the given peak, then fades its first and last moments
// in and out along a half cosine so that it starts and stops without a click.
void finish(Samples& out, double peak, double fadeIn, double fadeOut) {
    double loudest = 0;
    for (const double s : out) {
        loudest = std::max(loudest, std::abs(s));
    }
    const double gain = loudest > 0 ? peak / loudest : 0;
    const int in = samplesFor(fadeIn);
    const int outLength = samplesFor(fadeOut);
    const int n = static_cast<int>(out.size());
    for (int i = 0; i < n; ++i) {
        double fade = 1.0;
        if (i < in) {
            fade = 0.5 - 0.5 * std::cos(kPi * i / in);
        }
        if (i >= n - outLength) {
            fade *= 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / outLength);
        }
        out[static_cast<std::size_t>(i)] *= gain * fade;
    }
}

// A riffle: the two halves of the deck flap down card by card, a little faster
// towards the end, over a soft rustle of paper; then the deck is squared with a
// low knock.
Samples riffle() {
    Samples out(static_cast<std::size_t>(samplesFor(1.05)));
    Noise noise(1);
    double t = 0.03;
    for (int card = 0; card < 52; ++card) {
        const double progress = card / 51.0;
        const double centre = noise.between(2200, 4200);
        addNoiseBurst(out, t, noise.between(0.5, 1.0), 0.0015, noise.between(0.004, 0.007),
                      BandPass(centre, 2.5), noise);
        t += noise.between(0.011, 0.019) * (1.15 - 0.45 * progress);
    }
    const double riffleEnd = t;
    // The rustle swells with the riffle and dies away with it.
    BandPass rustle(1800, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double swell =
            std::clamp(s / 0.08, 0.0, 1.0) * std::clamp((riffleEnd + 0.04 - s) / 0.1, 0.0, 1.0);
        out[i] += 0.12 * swell * rustle(noise.next());
    }
    soften(out, 9000);
    // Squaring the deck: a soft double tap of the cards on the table.
    const double knock = riffleEnd + 0.07;
    addTone(out, knock, 170, 0.55, 0.018);
    addNoiseBurst(out, knock, 0.35, 0.001, 0.006, BandPass(900, 1.2), noise);
    addTone(out, knock + 0.055, 190, 0.3, 0.015);
    addNoiseBurst(out, knock + 0.055, 0.2, 0.001, 0.005, BandPass(1000, 1.2), noise);
    finish(out, 0.6, 0.004, 0.04);
    return out;
}

// A card dealt onto the felt: the flick of the card leaving the hand, then the
// snap of it landing with a little thud of the table under it.
Samples snap() {
    Samples out(static_cast<std::size_t>(samplesFor(0.16)));
    Noise noise(2);
    addNoiseBurst(out, 0.006, 0.25, 0.002, 0.006, BandPass(2600, 1.5), noise);
    addNoiseBurst(out, 0.030, 1.0, 0.0008, 0.011, BandPass(3200, 1.1), noise);
    addNoiseBurst(out, 0.030, 0.45, 0.0008, 0.02, BandPass(1200, 0.9), noise);
    addTone(out, 0.030, 140, 0.35, 0.02);
    soften(out, 9000);
    finish(out, 0.65, 0.004, 0.03);
    return out;
}

// One clay chip landing on another: a short bright ring of a few inharmonic
// partials over a tick of noise.
void addChip(Samples& out, double start, double amplitude, double pitch, Noise& noise) {
    constexpr std::array<double, 4> kPartials = {1.0, 1.47, 2.09, 2.78};
    constexpr std::array<double, 4> kLevels = {1.0, 0.55, 0.3, 0.15};
    constexpr std::array<double, 4> kDecays = {0.012, 0.009, 0.006, 0.004};
    for (std::size_t p = 0; p < kPartials.size(); ++p) {
        addTone(out, start, pitch * kPartials[p], amplitude * kLevels[p], kDecays[p]);
    }
    addNoiseBurst(out, start, amplitude * 0.6, 0.0005, 0.002, BandPass(5000, 1.0), noise);
}

// A small stack of chips pushed into the pot: a few clicks settling, the last
// two close together as the top chip rocks.
Samples chips() {
    Samples out(static_cast<std::size_t>(samplesFor(0.42)));
    Noise noise(3);
    constexpr std::array<double, 5> kTimes = {0.008, 0.085, 0.15, 0.235, 0.262};
    constexpr std::array<double, 5> kAmplitudes = {1.0, 0.8, 0.9, 0.6, 0.35};
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
        addChip(out, kTimes[i], kAmplitudes[i], noise.between(2300, 2800), noise);
    }
    soften(out, 7000);
    finish(out, 0.55, 0.004, 0.05);
    return out;
}

// A soft, low click, like a well-damped key.
Samples click() {
    Samples out(static_cast<std::size_t>(samplesFor(0.07)));
    Noise noise(4);
    addTone(out, 0.006, 1400, 0.5, 0.004);
    addTone(out, 0.006, 420, 0.7, 0.008);
    addNoiseBurst(out, 0.006, 0.2, 0.0005, 0.002, BandPass(3000, 1.0), noise);
    soften(out, 5000);
    finish(out, 0.45, 0.004, 0.02);
    return out;
}

void putLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

bool writeWave(const std::string& path, const Samples& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    putLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    putLittleEndian(file, 16, 4);        // size of the format chunk
    putLittleEndian(file, 1, 2);         // integer PCM
    putLittleEndian(file, 1, 2);         // mono
    putLittleEndian(file, kRate, 4);     // frames per second
    putLittleEndian(file, kRate * 2, 4); // bytes per second
    putLittleEndian(file, 2, 2);         // bytes per frame
    putLittleEndian(file, 16, 2);        // bits per sample
    file.write("data", 4);
    putLittleEndian(file, dataBytes, 4);
    for (const double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        putLittleEndian(file, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(file);
}

struct SoundFile {
    const char* name;
    std::function<Samples()> make;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    const std::array files = {SoundFile{"shuff.wav", riffle}, SoundFile{"card.wav", snap},
                              SoundFile{"raise.wav", chips}, SoundFile{"button.wav", click}};
    for (const SoundFile& file : files) {
        const std::string path = directory + "/" + file.name;
        const Samples samples = file.make();
        if (!writeWave(path, samples)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.3f s\n", path.c_str(), static_cast<double>(samples.size()) / kRate);
    }
    return 0;
}
