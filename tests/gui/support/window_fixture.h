// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/sound/sound_module.h"
#include "display/table_canvas.h"
#include "seeded_random.h"
#include "shell/application.h"
#include "shell/main_menu.h"
#include "shell/tform1.h"
#include "strategy/thinking_opponents.h"

#include <cstdint>
#include <memory>
#include <span>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The main window of a run with its own settings folder (XDG_CONFIG_HOME), and
// what the window tests read of it.
class WindowFixture {
protected:
    // Call from init(): every test starts from an empty configuration folder.
    void useFreshConfig() {
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    }
    void closeWindow() {
        host_.reset();
        seeded_.reset();
    }

    QString settingsPath() const {
        return config_->filePath(QStringLiteral("trelvane/holdem.ini"));
    }

    void storeSettings(const QByteArray& text) {
        QDir().mkpath(config_->filePath(QStringLiteral("trelvane")));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A folder where the file should be: no write can succeed, even as root.
    void refuseSettingsWrites() {
        QFile::remove(settingsPath());
        QVERIFY(QDir().mkpath(settingsPath()));
    }
    void allowSettingsWrites() { QVERIFY(QDir(settingsPath()).removeRecursively()); }

    trelvane::TForm1& start() {
        host_ = trelvane::createMainWindow();
        if (!host_) {
            qFatal("the main window was not created");
        }
        return host_->window();
    }
    // The window shown and painted once, as the player first sees it.
    trelvane::TForm1& startShown() {
        trelvane::TForm1& w = start();
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) {
            qFatal("the main window was never shown");
        }
        return w;
    }

    // The same window with a generator whose every draw is fixed by `seed`, so
    // that a whole game plays the same on every run.
    trelvane::TForm1& startSeeded(std::uint32_t seed) {
        seeded_ = std::make_unique<SeededWindow>(seed);
        seeded_->window.show();
        trelvane::TForm1& w = seeded_->window;
        if (!QTest::qWaitForWindowExposed(&w) || !QTest::qWaitFor([&w] {
                return showsTile(w.canvas(), w.game().state().backgroundIndex);
            })) {
            qFatal("the main window was never painted");
        }
        return w;
    }

    trelvane::TForm1& window() const { return seeded_ ? seeded_->window : host_->window(); }
    const trelvane::TableState& table() const { return window().game().state(); }

    QString labelText(const char* name) const {
        return window().findChild<QLabel*>(QLatin1String(name))->text();
    }
    QLabel* label(const char* name) const {
        return window().findChild<QLabel*>(QLatin1String(name));
    }
    QPushButton* button(const char* name) const {
        return window().findChild<QPushButton*>(QLatin1String(name));
    }
    QAction* action(const char* name) const {
        return window().menuBar()->findChild<QAction*>(QLatin1String(name));
    }
    // The names of the items that are checked, or enabled.
    QStringList checkedItems(std::span<const trelvane::MenuItem> items) const {
        return itemsThat(items, &QAction::isChecked);
    }
    QStringList enabledItems(std::span<const trelvane::MenuItem> items) const {
        return itemsThat(items, &QAction::isEnabled);
    }
    QStringList itemsThat(std::span<const trelvane::MenuItem> items,
                          bool (QAction::*is)() const) const {
        QStringList names;
        for (const trelvane::MenuItem& item : items) {
            if ((action(item.name)->*is)()) {
                names << QLatin1String(item.name);
            }
        }
        return names;
    }
    QVariant storedValue(const char* key) const {
        return QSettings(settingsPath(), QSettings::IniFormat).value(QLatin1String(key));
    }

    // The table shows the background tile at a few points that no card of a
    // first hand covers.
    static bool showsTile(trelvane::TableCanvas& canvas, int backgroundIndex) {
        const QImage& tile = canvas.tiles().forBackground(backgroundIndex);
        const QImage& table = canvas.image();
        for (const QPoint p : {QPoint(450, 420), QPoint(520, 440), QPoint(610, 200)}) {
            if (table.pixel(p) != tile.pixel(p.x() % tile.width(), p.y() % tile.height())) {
                return false;
            }
        }
        return true;
    }

    // What is on the table now is exactly what a full repaint would draw from the
    // state: nothing of an earlier hand is left anywhere.
    static bool showsOnlyTheState(trelvane::TableCanvas& canvas) {
        const QImage drawn = canvas.image().copy();
        canvas.redraw();
        return canvas.image() == drawn;
    }

    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<trelvane::MainWindowHost> host_;

private:
    struct SeededWindow {
        explicit SeededWindow(std::uint32_t seed) : random(seed) {}
        trelvane::IniSettingsStore settings;
        trelvane::SoundModule sounds{QStringList{}}; // no module: silent
        trelvane::testing::SeededRandom random;
        trelvane::ThinkingOpponents thinking;
        trelvane::TForm1 window{settings, sounds, random, thinking};
    };
    std::unique_ptr<SeededWindow> seeded_;
};
