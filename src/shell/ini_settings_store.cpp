/*
 * Keeps the game's settings in an INI file and turns its text into numbers and switches and back.
 * Reading is forgiving: each key that is absent or malformed falls back to its own default, so a
 * missing file gives the default settings. Writing is strict: both ways of writing go through one
 * helper that makes the folder, sets the keys, forces them to disk and throws when that fails.
 */
#include "shell/ini_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace trelvane {

namespace {

// QSettings takes the part before the slash as the section, so this is cardflip under [Sound].
constexpr const char* kCardflipKey = "Sound/cardflip";
constexpr const char* kButtonKey = "Sound/button";
constexpr const char* kRaiseKey = "Sound/raise";
constexpr const char* kShuffleKey = "Sound/shuffle";
constexpr const char* kColorKey = "Background/Color";
constexpr const char* kInitcashKey = "Cash/initcash";

// A value that is missing or not a whole number reads as the key's default.
int readInt(const QSettings& file, const char* key, int fallback) {
    const QVariant stored = file.value(QLatin1String(key));
    if (!stored.isValid()) {
        return fallback;
    }
    bool ok = false;
    // Spaces around the number are allowed; "abc", "1.5" or a number too large for int clear ok
    // and give the default.
    const int value = stored.toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Any number but 0 is on.
bool readBool(const QSettings& file, const char* key, bool fallback) {
    return readInt(file, key, fallback ? 1 : 0) != 0;
}

void writeBool(QSettings& file, const char* key, bool on) {
    // Stored as 1 or 0 because readBool() parses a number: a stored "true" would read as the
    // default.
    file.setValue(QLatin1String(key), on ? 1 : 0);
}

} // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString IniSettingsStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QLatin1String(kSettingsFileName));
}

Settings IniSettingsStore::read() {
    const QSettings file(filePath_, QSettings::IniFormat);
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
    writeKeys([&settings](QSettings& file) {
        writeBool(file, kCardflipKey, settings.soundCardflip);
        writeBool(file, kButtonKey, settings.soundButton);
        writeBool(file, kRaiseKey, settings.soundRaise);
        writeBool(file, kShuffleKey, settings.soundShuffle);
        file.setValue(QLatin1String(kColorKey), settings.backgroundIndex);
        file.setValue(QLatin1String(kInitcashKey), settings.initialCash);
    });
}

void IniSettingsStore::writeBackground(int backgroundIndex) {
    writeKeys([backgroundIndex](QSettings& file) {
        // Sets this key alone; the others in the file keep their values.
        file.setValue(QLatin1String(kColorKey), backgroundIndex);
    });
}

// Writes go to the disk at once; a file the system refuses is the one error the
// game reports to the player.
template <typename WriteKeys>
void IniSettingsStore::writeKeys(WriteKeys&& writeKeys) {
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
        throw SettingsWriteError(kSettingsFileName);
    }
    QSettings file(filePath_, QSettings::IniFormat);
    writeKeys(file);
    // Without the sync the file might be written only later, and status() could not yet tell of a
    // refusal.
    file.sync();
    if (file.status() != QSettings::NoError) {
        throw SettingsWriteError(kSettingsFileName);
    }
}

} // namespace trelvane
