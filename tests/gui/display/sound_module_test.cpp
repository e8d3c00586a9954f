// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound/sound_module.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

using namespace trelvane;

// Checks when SoundModule loads its plug-in file and which one it takes. Building it loads
// nothing; the first play() or an explicit load() tries the given files in order and keeps the
// first that loads. If none does, play() does nothing and the game goes on in silence.
class SoundModuleTest : public QObject {
    Q_OBJECT

private:
    // The module as built, its path supplied by the build.
    const QStringList built_ = {QStringLiteral(TRELVANE_SOUND_MODULE)};

private slots:
    // A game whose sounds are all off never needs Qt Multimedia: the window
    // coming up loads nothing, the first sound loads the module.
    void theModuleIsLoadedByTheFirstSound() {
        SoundModule sounds(built_);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Gives anything queued by showing the window time to run, so that a late load would be
        // seen.
        QTest::qWait(50);
        QVERIFY(!sounds.isLoaded());
        sounds.play(Sound::button, false);
        QVERIFY(sounds.isLoaded());
    }

    void theFirstModuleThatLoadsIsUsed() {
        SoundModule sounds({QStringLiteral("/nonexistent/trelvane_sounds"), built_[0]});
        sounds.load();
        QVERIFY(sounds.isLoaded());
    }

    void withoutTheModuleTheGameIsSilent() {
        SoundModule sounds({QStringLiteral("/nonexistent/trelvane_sounds")});
        // Asks to wait, yet has to return with no module there to end the wait.
        sounds.play(Sound::shuffle, true);
        QVERIFY(!sounds.isLoaded());
        sounds.play(Sound::cardflip, false);
    }

    void theStandardPlacesAreTheInstalledModuleThenTheOneBesideTheProgram() {
        const QStringList files = SoundModule::standardModuleFiles();
        QCOMPARE(files.size(), 2);
        QVERIFY2(files[0].endsWith("/lib/trelvane/modules/trelvane_sounds"), qPrintable(files[0]));
        QCOMPARE(files[1], QCoreApplication::applicationDirPath() + "/trelvane_sounds");
    }
};

QTEST_MAIN(SoundModuleTest)
#include "sound_module_test.moc"
