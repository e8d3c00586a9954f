// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/sound/sound_effects.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace trelvane;
using namespace std::chrono_literals;

namespace {

// Builds SoundEffects on the shipped sound folder or on temporary ones and checks which file each
// sound gets, how long it lasts and how play() behaves. A play that waits runs the event loop
// until the sound ends, another one starts or a time limit passes; one that does not wait returns
// at once. Several tests rest on that difference, using timers and paint events that can only be
// handled while the loop runs. Only one sound plays at a time, and a sound without a usable file
// is silent and never waits.
constexpr std::array kAllSounds = {Sound::shuffle, Sound::cardflip, Sound::raise, Sound::button};

// Counts its paint events.
class PaintCounter final : public QWidget {
public:
    int paints = 0;

protected:
    // Draws nothing; the count alone tells that the event loop delivered a paint.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Whether any queued event is handled while `play` runs: a waiting play hands
// control to the event loop, one that returns at once does not.
template <typename Play>
bool handlesEventsWhile(Play play) {
    bool handled = false;
    // A timer of 0 ms fires only when the event loop gets control, so it stays unfired if play()
    // never runs the loop.
    QTimer::singleShot(0, [&handled] { handled = true; });
    play();
    // Read before qWait(), which runs the event loop itself and would set the flag in every case.
    const bool during = handled;
    QTest::qWait(1); // let the timer go before `handled` goes out of scope
    return during;
}

} // namespace

class SoundEffectsTest : public QObject {
    Q_OBJECT

private:
    const QString shipped_ = QStringLiteral(TRELVANE_SOUNDS_DIR);

    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // Sounds let go while they load would hang the program at its end.
    void soundsLetGoWaitUntilTheyHaveLoaded() {
        SoundEffects sounds({shipped_});
        QVERIFY(sounds.isLoading());
        // Blocks until loading is over. The sources are checked after that, when each file is
        // known to be usable or not.
        sounds.finishLoading();
        QVERIFY(!sounds.isLoading());
        for (const Sound sound : kAllSounds) {
            QVERIFY(!sounds.source(sound).isEmpty());
        }
    }

    void eachSoundIsFoundByItsFileName() {
        const SoundEffects sounds({shipped_});
        QCOMPARE(SoundEffects::fileName(Sound::shuffle), QStringLiteral("shuff.wav"));
        QCOMPARE(SoundEffects::fileName(Sound::cardflip), QStringLiteral("card.wav"));
        QCOMPARE(SoundEffects::fileName(Sound::raise), QStringLiteral("raise.wav"));
        QCOMPARE(SoundEffects::fileName(Sound::button), QStringLiteral("button.wav"));
        for (const Sound sound : kAllSounds) {
            QCOMPARE(sounds.source(sound), QDir(shipped_).filePath(SoundEffects::fileName(sound)));
            QVERIFY(sounds.length(sound) > 0ms);
        }
        // Only the order of the two lengths is fixed, not their milliseconds.
        QVERIFY(sounds.length(Sound::shuffle) > sounds.length(Sound::button));
    }

    void theFirstFolderWithAFileWins() {
        QTemporaryDir own;
        // The button sound is stored under the card's name, so the length shows which file was
        // really loaded, not just which path is reported.
        QVERIFY(QFile::copy(QDir(shipped_).filePath("button.wav"), own.filePath("card.wav")));
        const SoundEffects sounds({own.path(), shipped_});
        QCOMPARE(sounds.source(Sound::cardflip), own.filePath("card.wav"));
        QCOMPARE(sounds.length(Sound::cardflip), SoundEffects({shipped_}).length(Sound::button));
        // The search goes sound by sound: a folder that has only card.wav does not hide the raise
        // sound in the next one.
        QCOMPARE(sounds.source(Sound::raise), QDir(shipped_).filePath("raise.wav"));
    }

    void theStandardFoldersAreThePlayersTheInstalledAndTheProgramsOwn() {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QStringList folders = SoundEffects::standardFolders();
        // Put back before the first check, because a failing check leaves the test at once and the
        // variable would stay set for the tests after it.
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(folders.size(), 3);
        QCOMPARE(folders[0], data.filePath("trelvane"));
        QVERIFY2(folders[1].endsWith("/share/trelvane"), qPrintable(folders[1]));
        QCOMPARE(folders[2], QCoreApplication::applicationDirPath());
    }

    void aWaitingPlayReturnsByTheEndOfItsFileAtTheLatest() {
        SoundEffects sounds({shipped_});
        const auto latest = sounds.length(Sound::shuffle) + SoundEffects::kEndMargin;
        QElapsedTimer clock;
        clock.start();
        sounds.play(Sound::shuffle, true);
        // Generous for a loaded machine; without an audio device the end is
        // never reported and the play returns at `latest`.
        QVERIFY2(clock.elapsed() <= (latest + 500ms).count(),
                 qPrintable(QString::number(clock.elapsed())));
    }

    void theWindowsRepaintWhileAPlayWaits() {
        PaintCounter window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paints > 0);
        const int before = window.paints;
        // update() only queues a paint. The first paint is already over, so a higher count means
        // that the event loop ran inside play().
        window.update();
        SoundEffects sounds({shipped_});
        sounds.play(Sound::button, true);
        QVERIFY(window.paints > before);
    }

    void aPlayThatDoesNotWaitReturnsAtOnce() {
        SoundEffects sounds({shipped_});
        QVERIFY(!handlesEventsWhile([&] { sounds.play(Sound::cardflip, false); }));
        QVERIFY(sounds.isPlaying(Sound::cardflip));
    }

    void missingOrUndecodableFilesAreSilentAndDoNotHoldTheGame_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        // With empty contents no file is written and the search finds an empty folder.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("garbage") << QByteArray(3000, '\x5a');
        // The length is given because the literal holds zero bytes: without it the text would end
        // after "RIFF" and \x24, 5 bytes instead of 16.
        QTest::newRow("truncated header") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16);
    }
    void missingOrUndecodableFilesAreSilentAndDoNotHoldTheGame() {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        if (!contents.isEmpty()) {
            for (const Sound sound : kAllSounds) {
                writeFile(folder.filePath(SoundEffects::fileName(sound)), contents);
            }
        }
        SoundEffects sounds({folder.path()});
        for (const Sound sound : kAllSounds) {
            // A file that is there but cannot be decoded has no source either, just like a missing
            // one.
            QVERIFY(sounds.source(sound).isEmpty());
            // Waiting is asked for, and still play() must return without running the event loop.
            QVERIFY(!handlesEventsWhile([&] { sounds.play(sound, true); }));
            QVERIFY(!sounds.isPlaying(sound));
        }
    }

    void aMissingFileDoesNotSilenceTheOthers() {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QDir(shipped_).filePath("raise.wav"), folder.filePath("raise.wav")));
        SoundEffects sounds({folder.path()});
        sounds.play(Sound::cardflip, false);
        sounds.play(Sound::raise, false);
        QVERIFY(sounds.isPlaying(Sound::raise));
    }

    // A sound that starts takes the place of the one playing, and this holds for the same sound
    // started twice.
    void startingASoundStopsTheOnePlaying() {
        SoundEffects sounds({shipped_});
        sounds.play(Sound::cardflip, false);
        sounds.play(Sound::raise, false);
        QVERIFY(!sounds.isPlaying(Sound::cardflip));
        QVERIFY(sounds.isPlaying(Sound::raise));
        sounds.play(Sound::raise, false); // from the start again
        QVERIFY(sounds.isPlaying(Sound::raise));
    }

    void aSoundStartedDuringAWaitEndsTheWait() {
        SoundEffects sounds({shipped_});
        // Fires from within the event loop of the waiting play below, about 20 ms into the
        // shuffle.
        QTimer::singleShot(20, [&sounds] { sounds.play(Sound::button, false); });
        QElapsedTimer clock;
        clock.start();
        sounds.play(Sound::shuffle, true);
        // Left to itself the wait would last about the whole length of the shuffle, so a shorter
        // time shows that the button sound ended it.
        QVERIFY2(clock.elapsed() < sounds.length(Sound::shuffle).count(),
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!sounds.isPlaying(Sound::shuffle));
        QVERIFY(sounds.isPlaying(Sound::button));
    }
};

QTEST_MAIN(SoundEffectsTest)
#include "sound_effects_test.moc"
