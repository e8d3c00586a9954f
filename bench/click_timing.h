// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks of clicks in the real window share: folders of their own
// for the settings and the hands played, and the median and 99th percentile of
// a click timed many times.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QTemporaryDir>

namespace trelvane::bench {

// The settings file and the hand history go here, not to the player's folders.
class PrivateFolders {
public:
    PrivateFolders() {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }

private:
    QTemporaryDir config_;
    QTemporaryDir data_;
};

// Runs `prepare` untimed, then `run` timed, `times` times; microseconds each.
inline std::vector<double> timeEach(int times, const std::function<void()>& prepare,
                                    const std::function<void()>& run) {
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return micros;
}

inline void report(const char* what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("%-40s %5zu times: median %7.1f us, p99 %7.1f us, max %7.1f us\n", what,
                micros.size(), at(0.5), at(0.99), micros.back());
}

} // namespace trelvane::bench
