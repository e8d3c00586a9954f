// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the two start-up probes share: showing a window and ending at its first
// paint, or staying up for a while or for good.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace trelvane::bench {

// Quits the event loop once the watched widget has painted for the first time,
// after saving a picture of `window` when asked to and running `atFirstPaint`.
class FirstPaintQuits final : public QObject {
public:
    FirstPaintQuits(QWidget* window, QString grabFile, std::function<void()> atFirstPaint)
        : window_(window), grabFile_(std::move(grabFile)), atFirstPaint_(std::move(atFirstPaint)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, [this] {
                if (!grabFile_.isEmpty()) {
                    window_->grab().save(grabFile_);
                }
                if (atFirstPaint_) {
                    atFirstPaint_();
                }
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QString grabFile_;
    std::function<void()> atFirstPaint_;
};

// Private memory: the pages of this process that no other process shares.
inline long privateKiB() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    long total = 0;
    std::string field;
    long kib = 0;
    std::string unit;
    while (rollup >> field) {
        if (field == "Private_Clean:" || field == "Private_Dirty:") {
            rollup >> kib >> unit;
            total += kib;
        }
    }
    return total;
}

// Shows `window` and runs until its first paint, or as `options` (the
// arguments after the program's own) say: "stay" for good, "for MS" for MS
// milliseconds and then prints the private memory, FILE to save a picture of
// the window at its first paint.
inline int showAndRun(QMainWindow& window, std::span<char*> options,
                      std::function<void()> atFirstPaint = {}) {
    if (!options.empty() && std::strcmp(options[0], "stay") == 0) {
        window.show();
        return QApplication::exec();
    }
    if (options.size() > 1 && std::strcmp(options[0], "for") == 0) {
        window.show();
        QTimer::singleShot(std::atoi(options[1]), qApp, [] {
            std::printf("%ld\n", privateKiB());
            QCoreApplication::quit();
        });
        return QApplication::exec();
    }
    FirstPaintQuits quitter(&window,
                            options.empty() ? QString() : QString::fromLocal8Bit(options[0]),
                            std::move(atFirstPaint));
    window.centralWidget()->installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}

} // namespace trelvane::bench
