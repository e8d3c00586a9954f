// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dearest click of a hand in the real window: a Raise in the last betting
// round of Texas hold'em, which five opponents answer before the showdown and a
// full repaint of the table. Prints the median and the 99th percentile; then
// the same click at Quick with everything it showed played back at once, the
// whole cost of the pace without its pauses.
// With `odds` the Odds window is open and each timed click also looks at the
// hand and starts the figures for the heaviest situation (hold'em before the
// flop against five), as the window does after a click; they are awaited
// untimed, as a player's pause outlasts them. `pause` waits 2 ms before each
// click, about as long as the figures take, and does nothing else: the click
// after a pause, to set beside them. With `odds-before` the figures are worked
// out, untimed, just before each click, and only the click is timed: what the
// burst of work on every core leaves behind for the click. With `odds-overlap`
// the figures are being worked out on every core while each click runs: the
// worst case, a click that comes within the few milliseconds they take.
//   QT_QPA_PLATFORM=offscreen build/default/bench/click_bench [clicks]
//       [pause | odds | odds-before | odds-overlap]
#include "click_timing.h"
#include "display/table_canvas.h"
#include "shell/application.h"
#include "shell/odds_window/odds_work.h"
#include "shell/tform1.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace trelvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const std::string_view mode = argc > 2 ? argv[2] : "";
    const bool afterClick = mode == "odds";
    const bool pause = mode == "pause";
    const bool before = mode == "odds-before";
    const bool overlap = mode == "odds-overlap";
    const bench::PrivateFolders folders;
    configureApplication();
    auto host = createMainWindow();
    if (!host) {
        return 1;
    }
    TForm1& window = host->window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    OddsWork figures;
    OddsQuestion heaviest;
    heaviest.own = {Card{3, 12}, Card{2, 11}};
    heaviest.opponents.assign(5, {});
    if (afterClick || before || overlap) {
        window.showOdds();
    }
    auto* raise = window.findChild<QPushButton*>(QStringLiteral("btnbet"));
    TableState& s = window.game().state();
    s.bettingRound = 4;
    const TableState river = s;

    const auto onTheRiver = [&] {
        s = river;
        for (Button b : {Button::btnstay, Button::btnbet, Button::btnpass}) {
            window.setButtonEnabled(b, true);
        }
        window.setButtonEnabled(Button::btnnew, false);
        if (pause) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (before) {
            figures.start(heaviest);
        }
        while (figures.running()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (overlap) {
            figures.start(heaviest);
        }
    };
    bench::report(afterClick ? "raise on the river, then its odds"
                  : pause    ? "raise on the river after a pause"
                  : before   ? "raise on the river, odds just before"
                  : overlap  ? "raise on the river, odds at work"
                             : "raise on the river",
                  bench::timeEach(clicks, onTheRiver, [&] {
                      raise->click();
                      window.canvas().repaint();
                      if (afterClick) {
                          QCoreApplication::processEvents();
                          figures.start(heaviest);
                      }
                  }));
    if (!mode.empty()) {
        return 0;
    }
    window.pace().setPace(Pace::Quick);
    bench::report("raise on the river, Quick, shown at once",
                  bench::timeEach(clicks, onTheRiver, [&] {
                      raise->click();
                      window.pace().finish();
                      window.canvas().repaint();
                  }));
    return 0;
}
