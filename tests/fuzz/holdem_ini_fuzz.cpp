// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// holdem.ini as the game meets it: read, its six values written back, read
// again. A value written must read back as written, and a second write of the
// same values must change nothing.

#include "input_file.h"
#include "shell/settings/ini_settings_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QFile>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = inputAsFile("holdem.ini", data, size);
    trelvane::IniSettingsStore store(path);
    trelvane::Settings settings = store.read();
    settings.soundShuffle = !settings.soundShuffle;
    settings.initialCash = 1000;
    store.write(settings);
    const QByteArray written = contents(path);
    if (store.read() != settings) {
        std::abort();
    }
    store.write(settings);
    if (contents(path) != written) {
        std::abort();
    }
    return 0;
}
