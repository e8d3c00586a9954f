// The dearest click of a hand in the real window: a Raise in the last betting
// round of Texas hold'em, which five opponents answer before the showdown and a
// full repaint of the table. Prints the median and the 99th percentile.
//   QT_QPA_PLATFORM=offscreen build/default/bench/click_bench [clicks]
#include "display/table_canvas.h"
#include "shell/application.h"
#include "shell/tform1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QTemporaryDir data; // the hands played are kept there, not with the player's
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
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

    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(clicks));
    for (int i = 0; i < clicks; ++i) {
        s = river;
        for (Button b : {Button::btnstay, Button::btnbet, Button::btnpass}) {
            window.setButtonEnabled(b, true);
        }
        window.setButtonEnabled(Button::btnnew, false);
        const auto start = std::chrono::steady_clock::now();
        raise->click();
        window.canvas().repaint();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("raise on the river, %d clicks: median %.1f us, p99 %.1f us, max %.1f us\n", clicks,
                at(0.5), at(0.99), micros.back());
    return 0;
}
