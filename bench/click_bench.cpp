// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dearest click of a hand in the real window: a Raise in the last betting
// round of Texas hold'em, which five opponents answer before the showdown and a
// full repaint of the table. Prints the median and the 99th percentile; then
// the same click at Quick with everything it showed played back at once, the
// whole cost of the pace without its pauses.
//   QT_QPA_PLATFORM=offscreen build/default/bench/click_bench [clicks]
#include "click_timing.h"
#include "display/table_canvas.h"
#include "shell/application.h"
#include "shell/tform1.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace trelvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const bench::PrivateFolders folders;
    configureApplication(app);
    auto host = createMainWindow();
    if (!host) {
        return 1;
    }
    TForm1& window = host->window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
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
    };
    bench::report("raise on the river", bench::timeEach(clicks, onTheRiver, [&] {
                      raise->click();
                      window.canvas().repaint();
                  }));
    window.pace().setPace(Pace::Quick);
    bench::report("raise on the river, Quick, shown at once",
                  bench::timeEach(clicks, onTheRiver, [&] {
                      raise->click();
                      window.pace().finish();
                      window.canvas().repaint();
                  }));
    return 0;
}
