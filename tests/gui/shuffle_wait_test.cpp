// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catch_up.h"
#include "display/card_layout.h"
#include "display/table_canvas.h"
#include "shell/application.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"
#include "strategy/thinking_opponents.h"
#include "window_fixture.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include <QTest>

using namespace trelvane;

namespace {

// Stands in for the player: a waiting play lets the test look at the window
// while the game is held up, as it would be for the length of the shuffle.
class WaitingSounds final : public SoundPlayer {
public:
    void play(Sound, bool wait) override {
        if (wait && whileWaiting) {
            whileWaiting();
        }
    }
    std::function<void()> whileWaiting;
};

} // namespace

class ShuffleWaitTest : public QObject, private WindowFixture {
    Q_OBJECT

    // Whether every pixel of a region shows the background tile.
    static bool showsOnlyTable(TableCanvas& canvas, Region region) {
        const QImage& tile = canvas.tiles().forBackground(0);
        const TableRect r = regionRect(region);
        const int right = std::min(r.right, canvas.image().width());
        const int bottom = std::min(r.bottom, canvas.image().height());
        for (int y = r.top; y < bottom; ++y) {
            for (int x = r.left; x < right; ++x) {
                if (canvas.image().pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height())) {
                    return false;
                }
            }
        }
        return true;
    }

private slots:
    void initTestCase() { configureApplication(); }
    void init() { useFreshConfig(); }

    // At a pace the click itself does not wait: the shuffle plays, and holds
    // the table, when its step is shown.
    void aRepaintDuringTheShuffleShowsTheWipedSeatsEmpty_data() {
        QTest::addColumn<Pace>("pace");
        QTest::newRow("Instant") << Pace::Instant;
        QTest::newRow("Quick") << Pace::Quick;
    }
    void aRepaintDuringTheShuffleShowsTheWipedSeatsEmpty() {
        QFETCH(Pace, pace);
        storeSettings("[Sound]\nshuffle=1\n");
        IniSettingsStore settings;
        WaitingSounds sounds;
        MersenneRandom random;
        ThinkingOpponents thinking;
        TForm1 window(settings, sounds, random, thinking);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TableCanvas& canvas = window.canvas();
        QTRY_VERIFY(showsTile(canvas, 0));
        window.pace().setPause(Pace::Quick, std::chrono::milliseconds(1));
        window.pace().setPace(pace);

        bool waited = false;
        sounds.whileWaiting = [&] {
            waited = true;
            canvas.repaint(); // as an expose would while the sound plays
            for (Region seat : {Region::freakArea, Region::geekArea, Region::masterArea,
                                Region::champArea, Region::pinheadArea, Region::boardArea}) {
                QVERIFY2(showsOnlyTable(canvas, seat), "a card of the last hand shows");
            }
        };
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnpass")),
                          Qt::LeftButton);
        QVERIFY(catchUp(window.pace()));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnnew")), Qt::LeftButton);
        QCOMPARE(waited, pace == Pace::Instant);
        QVERIFY(catchUp(window.pace()));
        QVERIFY(waited);
        // Once the hand is dealt the table is drawn from it again.
        canvas.repaint();
        QVERIFY(!showsOnlyTable(canvas, Region::freakArea));
    }
};

QTEST_MAIN(ShuffleWaitTest)
#include "shuffle_wait_test.moc"
