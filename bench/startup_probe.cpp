// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a window on the offscreen platform and quits right after its first
// paint, so that a whole-process timer sees the cost of getting to the table.
//   startup_probe trelvane   the real main window, settings file and first deal
//   startup_probe bare       a plain window with the same menu bar, for comparison
//   startup_probe trelvane FILE   also saves a picture of the window to FILE
//   startup_probe cache      fills the picture cache, for timing a warm start
//   startup_probe KIND stay  (bare or trelvane) stays up, for watching it idle
//   startup_probe sounds     the real main window, then loads the sound effects
//                            at its first paint: the cost of loading them, which
//                            the game itself pays a moment after the table is up
//   startup_probe hands N    fills the hand database with N hands and ends, for
//                            timing a start beside a player's years of hands

#include "display/table_canvas.h"
#include "sample_hands.h"
#include "shell/application.h"
#include "shell/font_warm_up.h"
#include "shell/main_menu.h"
#include "shell/statistics_window/hand_database.h"
#include "shell/table_controls.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

// Quits the event loop once the watched widget has painted for the first time,
// after saving a picture of `window` and loading the sounds when asked to.
class FirstPaintQuits final : public QObject {
public:
    FirstPaintQuits(QWidget* window, QString grabFile, trelvane::SoundModule* sounds)
        : window_(window), grabFile_(std::move(grabFile)), sounds_(sounds) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, [this] {
                if (!grabFile_.isEmpty()) {
                    window_->grab().save(grabFile_);
                }
                if (sounds_) {
                    sounds_->load();
                }
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QString grabFile_;
    trelvane::SoundModule* sounds_;
};

std::unique_ptr<QMainWindow> bareWindow() {
    auto window = std::make_unique<QMainWindow>();
    for (const trelvane::MenuDesign& design : trelvane::kMainMenu) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(design.caption));
        for (const trelvane::MenuItem& item : design.items) {
            menu->addAction(QString::fromUtf8(item.caption))->setCheckable(true);
        }
    }
    window->menuBar()->addAction(QStringLiteral("Help"));
    auto* client = new QWidget(window.get());
    client->setFixedSize(trelvane::kClientWidth, trelvane::kClientHeight);
    window->setCentralWidget(client);
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool fillCache = argc > 1 && std::strcmp(argv[1], "cache") == 0;
    // The game reads the font configuration while it connects to the display;
    // the bare window leaves it to Qt, as any program does.
    std::optional<trelvane::FontWarmUp> fonts;
    if (!bare) {
        fonts.emplace();
    }
    QApplication app(argc, argv);
    trelvane::configureApplication(app);
    if (fonts) {
        fonts->wait();
    }
    if (argc > 2 && std::strcmp(argv[1], "hands") == 0) {
        const std::string path = trelvane::HandDatabase::defaultPath().toStdString();
        const auto sample = trelvane::bench::sampleHands(977);
        return trelvane::bench::fillDatabase(path, sample, std::atoll(argv[2])) > 0 ? 0 : 1;
    }

    std::unique_ptr<trelvane::MainWindowHost> host;
    std::unique_ptr<QMainWindow> plain;
    QMainWindow* window = nullptr;
    if (bare) {
        plain = bareWindow();
        window = plain.get();
    } else {
        host = trelvane::createMainWindow();
        if (!host) {
            return 1;
        }
        window = &host->window();
        if (fillCache) {
            host->window().canvas().redraw();
            host->window().canvas().cardArt().finishCaching();
            host->window().canvas().tiles().finishCaching();
            return 0;
        }
    }
    const bool loadSounds = argc > 1 && std::strcmp(argv[1], "sounds") == 0;
    if (argc > 2 && std::strcmp(argv[2], "stay") == 0) {
        window->show();
        return QApplication::exec();
    }
    FirstPaintQuits quitter(window, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(),
                            loadSounds ? &host->sounds() : nullptr);
    window->centralWidget()->installEventFilter(&quitter);
    window->show();
    return QApplication::exec();
}
