// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound/sound_module.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace trelvane {

namespace {

// A bare name: QLibrary adds the prefix and suffix of the platform, such as "lib" and ".so" on
// Linux.
constexpr const char* kModuleName = "trelvane_sounds";

} // namespace

SoundModule::SoundModule(QStringList moduleFiles) : moduleFiles_(std::move(moduleFiles)) {}

// The player goes before the module; the module itself stays loaded to the end.
SoundModule::~SoundModule() = default;

QStringList SoundModule::standardModuleFiles() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(TRELVANE_MODULE_FROM_BIN "/") +
                                             QLatin1String(kModuleName))),
            program.filePath(QLatin1String(kModuleName))};
}

void SoundModule::play(Sound sound, bool wait) {
    load();
    if (player_) {
        player_->play(sound, wait);
    }
}

void SoundModule::load() {
    // The flag is set before the search, so a failed search is not repeated at every sound; the
    // player then stays null and play() does nothing.
    if (std::exchange(tried_, true)) {
        return;
    }
    for (const QString& file : moduleFiles_) {
        QLibrary module(file);
        // resolve() loads the file, so the hint has to be set before it.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        // A file that cannot be loaded, or that lacks the entry point, gives null here and the
        // next one is tried.
        if (const auto create =
                reinterpret_cast<CreateSoundPlayer>(module.resolve(kCreateSoundPlayer))) {
            player_.reset(create());
            return;
        }
    }
}

} // namespace trelvane
