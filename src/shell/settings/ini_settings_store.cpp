// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settings/ini_settings_store.h"

#include "shell/settings/ini_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace trelvane {

namespace {

constexpr const char* kCardflipKey = "Sound/cardflip";
constexpr const char* kButtonKey = "Sound/button";
constexpr const char* kRaiseKey = "Sound/raise";
constexpr const char* kShuffleKey = "Sound/shuffle";
constexpr const char* kColorKey = "Background/Color";
constexpr const char* kInitcashKey = "Cash/initcash";

// The section and the name of a key written "Section/name".
std::pair<std::string_view, std::string_view> sectionAndName(std::string_view key) {
    const std::size_t slash = key.find('/');
    return {key.substr(0, slash), key.substr(slash + 1)};
}

// A value that is missing or not a whole number reads as the key's default.
int readInt(const IniText& file, const char* key, int fallback) {
    const auto [section, name] = sectionAndName(key);
    const std::optional<std::string> stored = file.value(section, name);
    if (!stored) {
        return fallback;
    }
    bool ok = false;
    const int value = QByteArray::fromStdString(*stored).toInt(&ok);
    return ok ? value : fallback;
}

// Any number but 0 is on.
bool readBool(const IniText& file, const char* key, bool fallback) {
    return readInt(file, key, fallback ? 1 : 0) != 0;
}

using StoredValue = IniSettingsStore::StoredValue;

int stored(bool on) {
    return on ? 1 : 0;
}

// Whether the file holds every value in the very form a write would give it.
bool holdsAlready(const IniText& file, std::span<const StoredValue> values) {
    return std::all_of(values.begin(), values.end(), [&file](const StoredValue& v) {
        const auto [section, name] = sectionAndName(v.key);
        return file.value(section, name) == std::to_string(v.value);
    });
}

// The file as it is now; a missing or unreadable file is an empty one.
IniText contentsOf(const QString& filePath) {
    QFile file(filePath);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return IniText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// What the system would refuse: a file is replaced through its folder.
bool writable(const QString& filePath) {
    const QFileInfo file(filePath);
    return (!file.exists() || file.isWritable()) && QFileInfo(file.absolutePath()).isWritable();
}

} // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString IniSettingsStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QLatin1String(kSettingsFileName));
}

Settings IniSettingsStore::read() {
    const IniText file = contentsOf(filePath_);
    const Settings defaults;
    return Settings{
        .soundCardflip = readBool(file, kCardflipKey, defaults.soundCardflip),
        .soundButton = readBool(file, kButtonKey, defaults.soundButton),
        .soundRaise = readBool(file, kRaiseKey, defaults.soundRaise),
        .soundShuffle = readBool(file, kShuffleKey, defaults.soundShuffle),
        .backgroundIndex = readInt(file, kColorKey, defaults.backgroundIndex),
        .initialCash = readInt(file, kInitcashKey, defaults.initialCash),
    };
}

void IniSettingsStore::write(const Settings& settings) {
    const std::array values = {
        StoredValue{kCardflipKey, stored(settings.soundCardflip)},
        StoredValue{kButtonKey, stored(settings.soundButton)},
        StoredValue{kRaiseKey, stored(settings.soundRaise)},
        StoredValue{kShuffleKey, stored(settings.soundShuffle)},
        StoredValue{kColorKey, settings.backgroundIndex},
        StoredValue{kInitcashKey, settings.initialCash},
    };
    writeValues(values);
}

void IniSettingsStore::writeBackground(int backgroundIndex) {
    writeValues(std::array{StoredValue{kColorKey, backgroundIndex}});
}

// Writes go to the disk at once; a file the system refuses is the one error the
// game reports to the player. A file that already holds every value is left as
// it is, which spares the start and most Deals a wait for the disk; whether the
// system would take the write is still asked, so a refused file is reported
// all the same.
void IniSettingsStore::writeValues(std::span<const StoredValue> values) {
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
        throw SettingsWriteError(kSettingsFileName);
    }
    IniText file = contentsOf(filePath_);
    if (holdsAlready(file, values) && writable(filePath_)) {
        return;
    }
    for (const StoredValue& v : values) {
        const auto [section, name] = sectionAndName(v.key);
        file.setValue(section, name, std::to_string(v.value));
    }
    // The whole file goes to a new file that replaces the old one once it is
    // on the disk: one wait for the disk, and a crash leaves either file whole.
    const std::string text = file.text();
    QSaveFile saved(filePath_);
    if (!saved.open(QIODevice::WriteOnly) ||
        saved.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !saved.commit()) {
        throw SettingsWriteError(kSettingsFileName);
    }
}

} // namespace trelvane
