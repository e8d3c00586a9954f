// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From the click of Deal to the final figures in the Odds window, in the real
// window on the offscreen platform, sounds off: the deal itself, the window's
// look at the new hand and the figures before the flop (or on third street)
// against five, on every core. Prints the median and the 99th percentile for
// each game.
//   QT_QPA_PLATFORM=offscreen build/default/bench/odds_window_bench [deals]
#include "click_timing.h"
#include "display/sound/sound_module.h"
#include "shell/application.h"
#include "shell/odds_window/odds_window.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"
#include "strategy/thinking_opponents.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace trelvane;

namespace {

bool timeDealToFigures(const char* what, Variant variant, int deals) {
    IniSettingsStore settings;
    SoundModule silence{QStringList{}}; // no module: silent
    MersenneRandom random;
    ThinkingOpponents thinking;
    TForm1 window(settings, silence, random, thinking);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    window.showOdds();
    auto* odds = window.findChild<OddsWindow*>();
    auto* deal = window.findChild<QPushButton*>(QStringLiteral("btnnew"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("btnstay"));
    TableState& s = window.game().state();
    // The hand ends at the showdown as the game ends it; then nobody is broke,
    // and the next Deal deals the game being timed.
    const auto handOver = [&] {
        s.bettingRound = variant == Variant::TexasHoldem ? 4 : 5;
        check->click();
        s.cash.fill(299);
        s.variant = variant;
        QCoreApplication::processEvents();
    };
    const auto dealToFigures = [&] {
        deal->click();
        QCoreApplication::processEvents();
        while (odds->computing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    handOver();
    dealToFigures(); // the pictures are rendered once, before the clock runs
    bench::report(what, bench::timeEach(deals, handOver, dealToFigures));
    return s.bettingRound == 1 && s.variant == variant;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const bench::PrivateFolders folders;
    configureApplication();
    const bool ok =
        timeDealToFigures("Deal to odds, hold'em against five", Variant::TexasHoldem, deals) &&
        timeDealToFigures("Deal to odds, stud against five", Variant::SevenCardStud, deals);
    return ok ? 0 : 1;
}
