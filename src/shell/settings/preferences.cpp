// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settings/preferences.h"

#include <QDir>
#include <QStandardPaths>

namespace trelvane {

// Locates the preferences file in the per-user configuration directory and opens it as INI; the
// caller owns the QSettings, whose destructor writes any pending changes.
QString preferencesFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("trelvane.ini"));
}

std::unique_ptr<QSettings> openPreferences() {
    return std::make_unique<QSettings>(preferencesFilePath(), QSettings::IniFormat);
}

} // namespace trelvane
