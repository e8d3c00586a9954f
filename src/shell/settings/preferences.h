// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QSettings>
#include <QString>

namespace trelvane {

// The program's own preferences (which windows were open and where, the pace of
// the table) live in trelvane.ini beside holdem.ini: holdem.ini keeps exactly
// the game's six settings, as other programs that read it expect.
QString preferencesFilePath();

// The preferences file, opened afresh for each use so that nothing is held between uses.
std::unique_ptr<QSettings> openPreferences();

} // namespace trelvane
