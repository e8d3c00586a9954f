// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A click of Deal in the real window on the offscreen platform, sounds off:
// the wipes, the settings write, the antes, the shuffle and deal, and the paint
// that follows. Timed twice, with the settings file and with the settings kept
// in memory, and beside it the settings file write alone: with nothing to
// change in the file, as at most Deals, and with one value changed each time,
// which goes to the disk. Prints the median and the 99th percentile of each.
//   QT_QPA_PLATFORM=offscreen build/default/bench/deal_bench [clicks]
#include "click_timing.h"
#include "display/sound/sound_module.h"
#include "display/table_canvas.h"
#include "shell/application.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"
#include "strategy/thinking_opponents.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace trelvane;
using trelvane::bench::report;
using trelvane::bench::timeEach;

namespace {

// The settings as the game sees them, with nothing written anywhere.
class MemorySettings final : public SettingsStore {
public:
    Settings read() override { return stored_; }
    void write(const Settings& settings) override { stored_ = settings; }
    void writeBackground(int backgroundIndex) override {
        stored_.backgroundIndex = backgroundIndex;
    }

private:
    Settings stored_;
};

// Deal pressed after a hold'em hand that ended at the showdown with every seat
// in: the most there is to wipe, then a full hand to deal and paint.
bool timeDeals(const char* what, SettingsStore& settings, int clicks) {
    SoundModule silence{QStringList{}}; // no module: silent
    MersenneRandom random;
    ThinkingOpponents thinking;
    TForm1 window(settings, silence, random, thinking);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    auto* deal = window.findChild<QPushButton*>(QStringLiteral("btnnew"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("btnstay"));
    TableState& s = window.game().state();
    // A Check on the river goes straight to the showdown, so the hand ends as
    // the game ends it, history and all; then nobody is broke.
    const auto handOver = [&] {
        s.bettingRound = 4;
        check->click();
        s.cash.fill(299);
    };
    handOver();
    deal->click(); // the pictures are rendered once, before the clock runs
    report(what, timeEach(clicks, handOver, [&] {
               deal->click();
               window.canvas().repaint();
           }));
    return s.handsDealt == clicks + 1 && s.bettingRound == 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const bench::PrivateFolders folders;
    configureApplication();

    MemorySettings memory;
    IniSettingsStore file;
    if (!timeDeals("Deal click, settings in memory", memory, clicks) ||
        !timeDeals("Deal click, settings file", file, clicks)) {
        std::fprintf(stderr, "a Deal did not deal\n");
        return 1;
    }
    Settings settings;
    const auto write = [&] { file.write(settings); };
    const auto changeAndWrite = [&] {
        settings.soundShuffle = !settings.soundShuffle;
        file.write(settings);
    };
    report("settings file write, nothing changed", timeEach(
                                                       clicks, [] {}, write));
    report("settings file write, a value changed", timeEach(
                                                       clicks, [] {}, changeAndWrite));
    return 0;
}
