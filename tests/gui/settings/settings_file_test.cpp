// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settings/ini_settings_store.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

namespace {

// A file as the game writes it, with the player's own comment and spacing,
// which the settings service would not keep if it rewrote the file.
constexpr const char* kHandKept = "; my choices\n"
                                  "[Sound]\ncardflip = 1\nbutton=1\nraise=0\nshuffle=1\n"
                                  "[Background]\nColor=3\n[Cash]\ninitcash=1000\n";

const Settings kKeptSettings{.soundCardflip = true,
                             .soundButton = true,
                             .soundRaise = false,
                             .soundShuffle = true,
                             .backgroundIndex = 3,
                             .initialCash = 1000};

} // namespace

Q_DECLARE_METATYPE(trelvane::Settings)

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void aFileThatHoldsEveryValueIsLeftAsItIs() {
        store(kHandKept);
        IniSettingsStore settings(path());
        QCOMPARE(settings.read(), kKeptSettings);
        settings.write(kKeptSettings);
        settings.writeBackground(3);
        QCOMPARE(contents(), QByteArray(kHandKept));
    }

    void aChangedValueIsWrittenAndTheOthersKept_data() {
        QTest::addColumn<Settings>("changed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        Settings s = kKeptSettings;
        s.soundCardflip = false;
        QTest::newRow("cardflip") << s << "Sound/cardflip"
                                  << "0";
        s = kKeptSettings;
        s.soundRaise = true;
        QTest::newRow("raise") << s << "Sound/raise"
                               << "1";
        s = kKeptSettings;
        s.backgroundIndex = 5;
        QTest::newRow("background") << s << "Background/Color"
                                    << "5";
        s = kKeptSettings;
        s.initialCash = 300;
        QTest::newRow("initial cash") << s << "Cash/initcash"
                                      << "300";
    }
    void aChangedValueIsWrittenAndTheOthersKept() {
        QFETCH(Settings, changed);
        QFETCH(QString, key);
        QFETCH(QString, value);
        store(QByteArray(kHandKept) + "[Player]\nname=Alice\n");
        IniSettingsStore settings(path());
        settings.write(changed);
        QCOMPARE(settings.read(), changed);
        const QSettings file(path(), QSettings::IniFormat);
        QCOMPARE(file.value(key).toString(), value);
        QCOMPARE(file.value("Player/name").toString(), QStringLiteral("Alice"));
    }

    // A value that reads as the right setting but is not in the form the game
    // writes is written afresh.
    void aValueInAnotherFormIsWrittenAfresh() {
        store("[Sound]\ncardflip=5\nbutton=1\nraise=1\nshuffle=0\n"
              "[Background]\nColor=03\n[Cash]\ninitcash=300\n");
        IniSettingsStore settings(path());
        settings.write(settings.read());
        const QSettings file(path(), QSettings::IniFormat);
        QCOMPARE(file.value("Sound/cardflip").toString(), QStringLiteral("1"));
        QCOMPARE(file.value("Background/Color").toString(), QStringLiteral("3"));
    }

    // A new file holds the six keys as the game lists them, section by section.
    void aNewFileHoldsTheSixKeysInTheirOrder() {
        IniSettingsStore settings(path());
        settings.write(Settings{});
        QCOMPARE(contents(), QByteArray("[Sound]\ncardflip=1\nbutton=1\nraise=1\nshuffle=0\n\n"
                                        "[Background]\nColor=0\n\n[Cash]\ninitcash=300\n"));
        QVERIFY(!QFile::exists(path() + ".lock"));
    }

    // The game rewrites only its own lines: whatever else a player or another
    // program put in the file reads as before, and the game's values as written.
    void filesOfOtherShapesKeepWhatTheGameDoesNotOwn_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("Windows line ends")
            << QByteArray("[Sound]\r\ncardflip=0\r\n[Player]\r\nname=Alice\r\n");
        QTest::newRow("no end to the last line") << QByteArray("[Player]\nname=Alice");
        QTest::newRow("a section twice")
            << QByteArray("[Sound]\nraise=0\n[Player]\nname=Alice\n[Sound]\nraise=0\n");
        QTest::newRow("the game's key names in another section")
            << QByteArray("[Player]\nname=Alice\ncardflip=7\nColor=9\n");
        QTest::newRow("a section without keys, then others")
            << QByteArray("[Cash]\n\n[Player]\nname=Alice\n");
    }
    void filesOfOtherShapesKeepWhatTheGameDoesNotOwn() {
        QFETCH(QByteArray, stored);
        store(stored);
        const QStringList othersBefore = otherValues();
        IniSettingsStore settings(path());
        settings.write(kKeptSettings);
        QCOMPARE(settings.read(), kKeptSettings);
        QCOMPARE(otherValues(), othersBefore);
        settings.write(kKeptSettings); // and it now holds them all
        QCOMPARE(settings.read(), kKeptSettings);
    }

    // A file that an editor started with a UTF-8 byte order mark: its first
    // section reads, a write changes only the value, and the mark stays.
    void aByteOrderMarkHidesNoSectionAndIsKept() {
        const QByteArray mark("\xEF\xBB\xBF");
        const QByteArray kept = mark + "[Sound]\ncardflip=1\nbutton=1\nraise=0\nshuffle=1\n"
                                       "[Background]\nColor=3\n[Cash]\ninitcash=1000\n";
        store(kept);
        IniSettingsStore settings(path());
        QCOMPARE(settings.read(), kKeptSettings);
        settings.write(kKeptSettings);
        QCOMPARE(contents(), kept);
        store(mark + "[Sound]\ncardflip=1\n");
        Settings changed = settings.read();
        QCOMPARE(changed.soundCardflip, true);
        changed.soundCardflip = false;
        settings.write(changed);
        const QByteArray written = contents();
        QVERIFY(written.startsWith(mark + "[Sound]\ncardflip=0\n"));
        QCOMPARE(written.count("[Sound]"), 1);
    }

    void aBackgroundAloneIsWrittenWhenItChanged() {
        store(kHandKept);
        IniSettingsStore settings(path());
        settings.writeBackground(1);
        Settings expected = kKeptSettings;
        expected.backgroundIndex = 1;
        QCOMPARE(settings.read(), expected);
    }

    // Nothing needs writing, but the system would refuse it: the player hears
    // of it now, as from any other write.
    void aFileInAFolderThatRefusesWritesIsReportedEvenWhenUnchanged() {
        if (geteuid() == 0) {
            QSKIP("root may write anywhere");
        }
        store(kHandKept);
        QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
        IniSettingsStore settings(path());
        QVERIFY_THROWS_EXCEPTION(SettingsWriteError, settings.write(kKeptSettings));
        QVERIFY(QFile::setPermissions(folder_->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void aFolderWhereTheFileShouldBeIsReported() {
        QVERIFY(QDir().mkpath(path()));
        IniSettingsStore settings(path());
        QVERIFY_THROWS_EXCEPTION(SettingsWriteError, settings.write(Settings{}));
        QVERIFY_THROWS_EXCEPTION(SettingsWriteError, settings.writeBackground(0));
    }

private:
    QString path() const { return folder_->filePath(QStringLiteral("holdem.ini")); }

    void store(const QByteArray& text) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Every key of the file but the game's six, with its value.
    QStringList otherValues() const {
        static const QStringList kGameKeys = {"Sound/cardflip",   "Sound/button",
                                              "Sound/raise",      "Sound/shuffle",
                                              "Background/Color", "Cash/initcash"};
        const QSettings file(path(), QSettings::IniFormat);
        QStringList values;
        for (const QString& key : file.allKeys()) {
            if (!kGameKeys.contains(key)) {
                values << key + "=" + file.value(key).toString();
            }
        }
        return values;
    }

    QByteArray contents() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
