// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QTest>

using namespace trelvane;

// A hand played through the window's own buttons.
class BettingWindowTest : public QObject, private WindowFixture {
    Q_OBJECT

    const TableState& state() { return table(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Whether the table shows this picture with its top-left corner at (x, y).
    bool showsPicture(int picture, int x, int y) {
        // Two sample pixels stand for the whole picture, which is enough to tell a card from bare
        // felt or from another card. At (310, 250) they are the table's pixels (345, 298) and
        // (320, 270). Table coordinates serve as pixel coordinates here, so this holds at a device
        // pixel ratio of 1.
        const QImage& table = window().canvas().image();
        const QImage& face = window().canvas().cardArt().picture(picture);
        return table.pixel(x + 35, y + 48) == face.pixel(35, 48) &&
               table.pixel(x + 10, y + 20) == face.pixel(10, 20);
    }
    bool showsTable(QPoint p) {
        // The tile repeats from the window's origin, so the expected pixel is found by the
        // remainder. With a felt tile of 60 by 60, the point (60, 320) falls on the tile's pixel
        // (0, 20).
        const QImage& tile = window().canvas().tiles().casino(); // the green default
        return window().canvas().image().pixel(p) ==
               tile.pixel(p.x() % tile.width(), p.y() % tile.height());
    }
    void expectHandOver() {
        QVERIFY(button("btnnew")->isEnabled());
        QVERIFY(!button("btnstay")->isEnabled());
        QVERIFY(!button("btnbet")->isEnabled());
        QVERIFY(!button("btnpass")->isEnabled());
        QVERIFY(!labelText("theresult").isEmpty());
    }

private slots:
    void initTestCase() { configureApplication(); }
    void init() {
        useFreshConfig();
        startShown();
    }
    void cleanup() { closeWindow(); }

    void aCheckTurnsTheFlop() {
        // The card is already in the state before it is shown, so its picture is looked up first
        // and must be absent until the click.
        const int flop = pictureOf(state().board[2]);
        QVERIFY(!showsPicture(flop, 310, 250));
        click("btnstay");
        QCOMPARE(state().bettingRound, 2);
        QVERIFY(showsPicture(flop, 310, 250));
        QVERIFY(showsPicture(pictureOf(state().board[4]), 390, 250));
        QCOMPARE(button("btnbet")->text(), QStringLiteral("Raise"));
    }

    void aFoldErasesTheHoleCardsAndTheOthersPlayItOut() {
        QVERIFY(showsPicture(pictureOf(state().hand[Seat::You][0]), 25, 275));
        click("btnpass");
        QCOMPARE(labelText("playerstatus"), QStringLiteral("you fold"));
        // This point lies 35 right and 45 below the corner (25, 275), well inside the card seen
        // before the fold.
        QVERIFY(showsTable(QPoint(60, 320)));
        QVERIFY(showsTable(QPoint(135, 320)));
        expectHandOver();
    }

    void checkingAndCallingToTheEndReachesTheShowdown() {
        for (int click = 0; click < 12 && !button("btnnew")->isEnabled(); ++click) {
            QVERIFY(button("btnstay")->isEnabled());
            // The loop counter hides the member function of the same name, hence this->. The bound
            // of 12 ends the loop if the hand never does, and expectHandOver then fails.
            this->click("btnstay");
        }
        expectHandOver();
        QCOMPARE(state().bettingRound, 5);
        // Every remaining hand is shown: Freak's first card lies face up.
        if (!state().folded[Seat::Freak]) {
            QVERIFY(showsPicture(pictureOf(state().hand[Seat::Freak][0]), 15, 65));
        }
    }

    void aRaiseIsPaidAtOnce() {
        click("btnbet");
        QCOMPARE(labelText("cash"), QString::number(state().cash[Seat::You]));
        QCOMPARE(state().playerRaiseTotal, 2);
        QCOMPARE(labelText("betsize"), QString::number(state().pot));
    }
};

QTEST_MAIN(BettingWindowTest)
#include "betting_window_test.moc"
