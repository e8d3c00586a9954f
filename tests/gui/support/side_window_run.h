// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"
#include "ports/sound_player.h"
#include "seeded_random.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"
#include "strategy/thinking_opponents.h"

#include <cstdint>
#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// What the tests of the windows beside the table (History, Odds, Statistics)
// share: a table of their own folders and seed, and what it shows.
namespace side_window {

class Silence final : public trelvane::SoundPlayer {
public:
    void play(trelvane::Sound, bool) override {}
};

// The program's kind of generator with a fixed seed, counting its draws, so
// that a test sees whether a window drew on the game's random source.
class CountedRandom final : public trelvane::RandomSource {
public:
    explicit CountedRandom(std::uint32_t seed) : seeded(seed) {}

    int next() override {
        ++draws;
        return seeded.next();
    }
    void seed(std::int64_t seconds) override { seeded.seed(seconds); }

    trelvane::testing::SeededRandom seeded;
    int draws = 0;
};

// A main window whose every draw is fixed by `seed`.
struct Run {
    explicit Run(std::uint32_t seed) : random(seed) {}

    trelvane::IniSettingsStore settings;
    Silence sounds;
    CountedRandom random;
    trelvane::ThinkingOpponents thinking;
    trelvane::TForm1 window{settings, sounds, random, thinking};
};

// Every label, button and menu item of the table as it stands.
inline QStringList tableShows(trelvane::TForm1& window) {
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->window() == &window) {
            shown << label->objectName() + "=" + label->text() + "@" + QString::number(label->x());
        }
    }
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->window() == &window) {
            shown << b->objectName() + "=" + b->text() + (b->isEnabled() ? "+" : "-");
        }
    }
    for (const QAction* a : window.menuBar()->findChildren<QAction*>()) {
        shown << a->objectName() + (a->isChecked() ? "*" : "") + (a->isEnabled() ? "+" : "-");
    }
    return shown;
}

// Settings, preferences and hands in folders of each test's own: call
// renew() from init().
class PrivateFolders {
public:
    void renew() {
        config_ = std::make_unique<QTemporaryDir>();
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid() && data_->isValid());
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
    }
    const QTemporaryDir& config() const { return *config_; }
    const QTemporaryDir& data() const { return *data_; }

private:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<QTemporaryDir> data_;
};

} // namespace side_window
