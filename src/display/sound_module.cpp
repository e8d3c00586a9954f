// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound_module.h"

#include <chrono>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

namespace trelvane {

namespace {

// Long enough for the window to settle on screen, far shorter than anyone
// takes to reach for the first button.
constexpr std::chrono::milliseconds kLoadDelay{200};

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

void SoundModule::loadAfterFirstPaint(QWidget& window) {
    window.installEventFilter(this);
}

bool SoundModule::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(kLoadDelay, this, &SoundModule::load);
    }
    return QObject::eventFilter(watched, event);
}

void SoundModule::load() {
    if (std::exchange(tried_, true)) {
        return;
    }
    for (const QString& file : moduleFiles_) {
        QLibrary module(file);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto create =
                reinterpret_cast<CreateSoundPlayer>(module.resolve(kCreateSoundPlayer))) {
            player_.reset(create());
            return;
        }
    }
}

} // namespace trelvane
