// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game's main window and quits right after its first paint, so
// that a whole-process timer sees the cost of getting to the table; the plain
// window it is measured against is bare_window.
//   startup_probe trelvane   the real main window, settings file and first deal
//   startup_probe trelvane FILE   also saves a picture of the window to FILE
//   startup_probe trelvane stay   stays up, for watching it idle
//   startup_probe trelvane for MS  stays up MS milliseconds after it is shown,
//                            then prints its private memory in KiB and ends:
//                            what a game holds once it has settled
//   startup_probe cache      fills the picture cache, for timing a warm start
//   startup_probe sounds     the real main window, then loads the sound effects
//                            at its first paint: what the first sound the game
//                            plays costs it
//   startup_probe hands N    fills the hand database with N hands and ends, for
//                            timing a start beside a player's years of hands

#include "display/table_canvas.h"
#include "sample_hands.h"
#include "shell/application.h"
#include "shell/font_warm_up.h"
#include "shell/statistics_window/hand_database.h"
#include "window_run.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include <QApplication>

int main(int argc, char* argv[]) {
    const bool fillCache = argc > 1 && std::strcmp(argv[1], "cache") == 0;
    // The game reads the font configuration while it connects to the display.
    trelvane::FontWarmUp fonts;
    QApplication app(argc, argv);
    trelvane::configureApplication();
    fonts.wait();
    if (argc > 2 && std::strcmp(argv[1], "hands") == 0) {
        const std::string path = trelvane::HandDatabase::defaultPath().toStdString();
        const auto sample = trelvane::bench::sampleHands(977);
        return trelvane::bench::fillDatabase(path, sample, std::atoll(argv[2])) > 0 ? 0 : 1;
    }
    const auto host = trelvane::createMainWindow();
    if (!host) {
        return 1;
    }
    if (fillCache) {
        host->window().canvas().redraw();
        host->window().canvas().cardArt().finishCaching();
        host->window().canvas().tiles().finishCaching();
        return 0;
    }
    const bool loadSounds = argc > 1 && std::strcmp(argv[1], "sounds") == 0;
    std::function<void()> atFirstPaint;
    if (loadSounds) {
        atFirstPaint = [&host] { host->sounds().load(); };
    }
    const std::span<char*> options =
        argc > 2 ? std::span<char*>(argv + 2, argv + argc) : std::span<char*>();
    return trelvane::bench::showAndRun(host->window(), options, std::move(atFirstPaint));
}
