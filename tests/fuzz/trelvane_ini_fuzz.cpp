// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// trelvane.ini as the game meets it: every value it remembers read in the
// forms the windows read them, then one written back and read again.

#include "input_file.h"
#include "shell/settings/preferences.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = inputAsFile("trelvane.ini", data, size);
    {
        QSettings preferences(path, QSettings::IniFormat);
        for (const QString& key : preferences.allKeys()) {
            const QVariant value = preferences.value(key);
            value.toString();
            value.toInt();
            value.toBool();
            value.toByteArray();
        }
        preferences.value(QStringLiteral("Table/pace")).toString();
        preferences.value(QStringLiteral("Table/opponents")).toString();
        preferences.value(QStringLiteral("OddsWindow/open")).toBool();
        preferences.value(QStringLiteral("OddsWindow/geometry")).toByteArray();
        preferences.setValue(QStringLiteral("Table/pace"), QStringLiteral("Quick"));
    }
    QSettings again(path, QSettings::IniFormat);
    if (again.status() == QSettings::NoError &&
        again.value(QStringLiteral("Table/pace")).toString() != QStringLiteral("Quick")) {
        std::abort();
    }
    return 0;
}
