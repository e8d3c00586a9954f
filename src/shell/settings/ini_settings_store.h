// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/settings_store.h"

#include <span>

#include <QString>

namespace trelvane {

// The settings file holdem.ini in the player's configuration directory, opened
// afresh for every read and write so that nothing is held between uses.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString filePath = defaultFilePath());

    // holdem.ini in the per-user configuration directory of the program.
    static QString defaultFilePath();

    const QString& filePath() const { return filePath_; }

    // One key as the file holds it: booleans as 1 and 0, numbers in decimal.
    struct StoredValue {
        const char* key;
        int value;
    };

    Settings read() override;
    void write(const Settings& settings) override;
    void writeBackground(int backgroundIndex) override;

private:
    void writeValues(std::span<const StoredValue> values);

    QString filePath_;
};

} // namespace trelvane
