// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound/sound_effects.h"

#include "display/sound/wave_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace trelvane {

namespace {

// The file of each sound, by Sound.
constexpr std::array<const char*, 4> kFileNames = {"shuff.wav", "card.wav", "raise.wav",
                                                   "button.wav"};
// The enum values double as indexes into kFileNames and effects_, so a reordered Sound stops the
// build here instead of playing the wrong file.
static_assert(static_cast<std::size_t>(Sound::shuffle) == 0 &&
              static_cast<std::size_t>(Sound::cardflip) == 1 &&
              static_cast<std::size_t>(Sound::raise) == 2 &&
              static_cast<std::size_t>(Sound::button) == 3);

std::size_t indexOf(Sound sound) {
    return static_cast<std::size_t>(sound);
}

// The first of the folders that has the file, or empty.
QString findFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // A folder that happens to bear the file's name is passed over, and the search goes on to
        // the next folder.
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

// How long the sound in a file lasts, when it holds one the player decodes.
std::optional<std::chrono::milliseconds> playableLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The whole file is read because the parser measures the samples really present, not just the
    // size the header declares. The bytes need to live only until the length has been worked out.
    const QByteArray bytes = file.readAll();
    const auto wave =
        WaveFile::parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
    if (!wave) {
        return std::nullopt;
    }
    return wave->duration();
}

} // namespace

SoundEffects::SoundEffects(const QStringList& folders) {
    // Each sound loads on its own, so one missing file leaves the other effects working.
    for (const Sound sound : {Sound::shuffle, Sound::cardflip, Sound::raise, Sound::button}) {
        load(sound, folders);
    }
}

// Qt Multimedia's sample cache cannot shut down while it is still decoding a
// sound: the program would hang on its way out. So the sounds are let go only
// once each has loaded or failed to.
SoundEffects::~SoundEffects() {
    // This runs before the members are destroyed, so the effects still exist and can report their
    // status while it waits.
    finishLoading();
}

bool SoundEffects::isLoading() const {
    // An effect without a player object was never started loading and counts as finished, and so
    // does one whose status is an error.
    return std::any_of(effects_.begin(), effects_.end(), [](const Effect& e) {
        return e.effect && e.effect->status() == QSoundEffect::Loading;
    });
}

void SoundEffects::finishLoading() {
    // With nothing left to load no status change would come, and the loop below would run until
    // its deadline.
    if (!isLoading()) {
        return;
    }
    QEventLoop loop;
    for (const Effect& e : effects_) {
        if (e.effect) {
            // The effects may finish in any order, so each change asks about all of them: with two
            // still loading, the first to finish leaves the loop running and the second ends it.
            // Using the loop as context drops the connections when it is destroyed, so the lambda
            // cannot outlive what it refers to.
            QObject::connect(e.effect.get(), &QSoundEffect::statusChanged, &loop, [this, &loop] {
                if (!isLoading()) {
                    loop.quit();
                }
            });
        }
    }
    // Ends the wait when some status never changes.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(kLoadingLimit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QStringList SoundEffects::standardFolders() {
    QStringList folders;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty path would make QDir stand for the current directory, so the user's folder is then
    // left out.
    if (!user.isEmpty()) {
        folders << QDir(user).filePath(QStringLiteral("trelvane"));
    }
    const QDir program(QCoreApplication::applicationDirPath());
    // A relative data path is resolved against the program's folder, not the directory the program
    // was started from.
    folders << QDir::cleanPath(program.filePath(QStringLiteral(TRELVANE_DATA_FROM_BIN)))
            << program.path();
    return folders;
}

QString SoundEffects::fileName(Sound sound) {
    return QLatin1String(kFileNames[indexOf(sound)]);
}

QString SoundEffects::source(Sound sound) const {
    return effect(sound).file;
}

std::chrono::milliseconds SoundEffects::length(Sound sound) const {
    return effect(sound).length;
}

bool SoundEffects::isPlaying(Sound sound) const {
    const Effect& e = effect(sound);
    return e.effect && e.effect->isPlaying();
}

SoundEffects::Effect& SoundEffects::effect(Sound sound) {
    return effects_[indexOf(sound)];
}

const SoundEffects::Effect& SoundEffects::effect(Sound sound) const {
    return effects_[indexOf(sound)];
}

void SoundEffects::load(Sound sound, const QStringList& folders) {
    const QString path = findFile(fileName(sound), folders);
    if (path.isEmpty()) {
        return;
    }
    // Checked before any player object is made: a file the parser refuses leaves the effect null
    // with a length of zero, which the other methods take as silence.
    const auto length = playableLength(path);
    if (!length) {
        return;
    }
    // The fields are filled together, after both checks, so an effect with a player object also
    // has its file and length.
    Effect& e = effect(sound);
    e.effect = std::make_unique<QSoundEffect>();
    e.effect->setSource(QUrl::fromLocalFile(path));
    e.file = path;
    e.length = *length;
}

void SoundEffects::play(Sound sound, bool wait) {
    // The old sound stops even when the new one turns out to be silent.
    stopPlaying();
    const Effect& e = effect(sound);
    if (!e.effect) {
        return;
    }
    e.effect->play();
    // Leaving here also spares a waiting play from sitting through its deadline for a sound that
    // never began.
    if (!e.effect->isPlaying()) {
        return; // the file could not be decoded after all
    }
    // Set before the wait, because an event handled during it may call play() again, which must
    // find this sound to stop it. The pointer does not own the effect and stays set after the
    // sound ends by itself.
    playing_ = e.effect.get();
    if (wait) {
        waitForEnd(e);
    }
}

void SoundEffects::stopPlaying() {
    // Stopping the sound also ends a wait for it.
    if (playing_) {
        // The pointer is cleared before stop(), which signals the change at once: code run by that
        // signal no longer finds a sound to stop.
        std::exchange(playing_, nullptr)->stop();
    }
}

void SoundEffects::waitForEnd(const Effect& e) {
    QEventLoop loop;
    QSoundEffect* effect = e.effect.get();
    // The signal comes for starting as well as ending, so the state is checked before the loop is
    // left.
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
        if (!effect->isPlaying()) {
            loop.quit();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire some percent early or late, which for a long sound could use up the
    // margin.
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A file of 400 ms is waited for at most 550 ms.
    deadline.start(e.length + kEndMargin);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace trelvane
