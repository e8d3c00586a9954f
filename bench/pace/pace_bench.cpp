// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a whole hand takes to be shown at each pace in the real window on the
// offscreen platform: a Deal, then Check (or Call) until the hand is over,
// each press made as soon as the table has caught up with the last. Prints
// the median and the longest hand at each pace, and the presses a hand took.
//   QT_QPA_PLATFORM=offscreen build/default/bench/pace_bench [hands]
#include "click_timing.h"
#include "shell/application.h"
#include "shell/tform1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace trelvane;

namespace {

void catchUp(PacedTableView& pace) {
    if (!pace.playingBack()) {
        return;
    }
    QEventLoop loop;
    QObject::connect(&pace, &PacedTableView::caughtUp, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int hands = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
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
    auto* deal = window.findChild<QPushButton*>(QStringLiteral("btnnew"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("btnstay"));
    auto* fold = window.findChild<QPushButton*>(QStringLiteral("btnpass"));
    TableState& s = window.game().state();
    fold->click(); // the first hand is over; each timed hand starts with its Deal

    for (const PaceDesign& design : kPaceDesigns) {
        window.pace().setPace(design.pace);
        std::vector<double> millis;
        int presses = 0;
        for (int hand = 0; hand < hands; ++hand) {
            s.cash.fill(1000); // nobody is ever broke: no game over
            const auto start = std::chrono::steady_clock::now();
            deal->click();
            catchUp(window.pace());
            while (!deal->isEnabled()) {
                check->click();
                catchUp(window.pace());
                ++presses;
            }
            const auto end = std::chrono::steady_clock::now();
            millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            ++presses;
        }
        std::sort(millis.begin(), millis.end());
        std::printf("a hand shown at %-8.*s %3d hands: median %7.1f ms, max %7.1f ms, "
                    "%.1f presses a hand\n",
                    static_cast<int>(design.name.size()), design.name.data(), hands,
                    millis[millis.size() / 2], millis.back(), static_cast<double>(presses) / hands);
    }
    return 0;
}
