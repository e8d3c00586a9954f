#pragma once

#include "table/settings_store.h"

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

    Settings read() override;
    void write(const Settings& settings) override;
    void writeBackground(int backgroundIndex) override;

private:
    template <typename WriteKeys>
    void writeKeys(WriteKeys&& writeKeys);

    QString filePath_;
};

} // namespace trelvane
