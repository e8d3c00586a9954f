// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catch_up.h"
#include "history/hand_text.h"
#include "modal_answers.h"
#include "ports/seat_controls.h"
#include "shell/main_menu.h"
#include "shell/settings/preferences.h"
#include "shell/table_controls.h"
#include "window_fixture.h"

#include <chrono>
#include <cstdint>
#include <random>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

using namespace trelvane;
using namespace std::chrono_literals;

// The Pace menu and the table played back at a pace in the real window.
class PaceWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // A pace whose first step is shown once the click is over and whose next
    // never comes unless something finishes it.
    void standStillAfterTheFirstStep(Pace pace = Pace::Quick) {
        window().pace().setPause(pace, std::chrono::hours(1));
        window().pace().setPace(pace);
    }

    // Every label, button and the picture of the table, as the player sees them.
    struct Seen {
        QStringList controls;
        QImage table;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        Seen now;
        for (const LabelLayout& design : kLabelLayout) {
            const QLabel* shown = label(design.name);
            now.controls << shown->text() + " " +
                                shown->palette().color(QPalette::WindowText).name();
        }
        for (const ButtonLayout& design : kButtonLayout) {
            const QPushButton* shown = button(design.name);
            now.controls << shown->text() + (shown->isEnabled() ? " on" : " off");
        }
        window().canvas().repaint();
        now.table = window().canvas().image().copy();
        return now;
    }

    // The cash labels and the pot show the table's figures.
    void expectTheFiguresShown() {
        for (const LabelLayout& design : kLabelLayout) {
            for (Seat seat : kAllSeats) {
                if (design.label == kSeatControls[seat].cash) {
                    QCOMPARE(labelText(design.name), QString::number(table().cash[seat]));
                }
            }
        }
        QCOMPARE(labelText("betsize"), QString::number(table().pot));
    }

    // Whether the table shows this picture with its top-left corner at (x, y).
    bool showsPicture(int picture, int x, int y) const {
        const QImage& shown = window().canvas().image();
        const QImage& face = window().canvas().cardArt().picture(picture);
        return shown.pixel(x + 35, y + 48) == face.pixel(35, 48) &&
               shown.pixel(x + 10, y + 20) == face.pixel(10, 20);
    }

    QString lastHandText() const {
        return QString::fromStdString(handText(window().history().hands().back()));
    }

    struct Played {
        QList<Seen> afterEachPress;
        QString history;
        PerSeat<int> cash;
    };

    // A run of a seeded game with presses drawn from the same seed: every
    // press is made only once the table has caught up, as a player would.
    Played playSeeded(std::uint32_t seed, Variant variant, Pace pace) {
        Played played;
        TForm1& w = startSeeded(seed);
        const ModalAnswers answers;
        const auto newGame = [&] {
            action(variant == Variant::TexasHoldem ? "Texasholdem1" : "N7cardstud1")->trigger();
        };
        if (variant == Variant::SevenCardStud) {
            newGame();
        }
        w.pace().setPause(pace, 1ms);
        action(kPaceItems[static_cast<std::size_t>(pace)].name)->trigger();
        std::mt19937 choices(seed);
        for (int press = 0; press < 150; ++press) {
            QStringList enabled;
            for (const char* name : {"btnnew", "btnstay", "btnstay", "btnbet", "btnpass"}) {
                if (button(name)->isEnabled()) {
                    enabled << QLatin1String(name);
                }
            }
            if (enabled.isEmpty()) {
                newGame();
            } else {
                auto pick = std::uniform_int_distribution<qsizetype>(0, enabled.size() - 1);
                click(enabled[pick(choices)].toLatin1().constData());
            }
            if (!catchUp(w.pace())) {
                qWarning("the table never caught up");
                return played;
            }
            played.afterEachPress << seen();
        }
        for (HandRecord hand : w.history().hands()) {
            hand.dealtAt = {}; // the runs are a moment apart
            played.history += QString::fromStdString(handText(hand));
        }
        played.cash = table().cash;
        closeWindow();
        return played;
    }

private slots:
    void initTestCase() { configureApplication(); }
    void init() { useFreshConfig(); }
    void cleanup() { closeWindow(); }

    void thePaceIsChosenFromItsMenuAndKeptApartFromTheSettings() {
        start();
        QCOMPARE(checkedItems(kPaceItems), QStringList{"Instant1"});
        QCOMPARE(window().pace().pace(), Pace::Instant);
        QFile settings(settingsPath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        settings.close();

        action("Relaxed1")->trigger();
        QCOMPARE(checkedItems(kPaceItems), QStringList{"Relaxed1"});
        QCOMPARE(window().pace().pace(), Pace::Relaxed);
        QCOMPARE(openPreferences()->value("Table/pace").toString(), QStringLiteral("relaxed"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), stored);

        // The next run starts at the pace chosen, its first hand on the table at once.
        closeWindow();
        start();
        QCOMPARE(checkedItems(kPaceItems), QStringList{"Relaxed1"});
        QCOMPARE(window().pace().pace(), Pace::Relaxed);
        QVERIFY(!window().pace().playingBack());
        expectTheFiguresShown();
    }

    void aPaceNoRunKnowsIsInstant() {
        openPreferences()->setValue("Table/pace", "warp");
        start();
        QCOMPARE(checkedItems(kPaceItems), QStringList{"Instant1"});
        QCOMPARE(window().pace().pace(), Pace::Instant);
    }

    // The buttons show at once how the click leaves them; a press on them
    // while the table catches up shows the rest at once and is no move.
    void aPressDuringThePlaybackFinishesItAndIsNoMove_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a click") << false;
        QTest::newRow("a key") << true;
    }
    void aPressDuringThePlaybackFinishesItAndIsNoMove() {
        QFETCH(bool, byKey);
        TForm1& w = startSeeded(31u);
        standStillAfterTheFirstStep();
        click("btnbet");
        QVERIFY(w.pace().playingBack());
        QCOMPARE(button("btnbet")->text(), QStringLiteral("Raise"));
        QTest::qWait(20);
        QVERIFY(w.pace().playingBack());
        const TableState before = table();
        const QString hand = lastHandText();

        if (byKey) {
            QTest::keyClick(&w, Qt::Key_C);
        } else {
            click("btnstay");
        }
        QVERIFY(!w.pace().playingBack());
        QCOMPARE(table().bettingRound, before.bettingRound);
        QCOMPARE(table().cash, before.cash);
        QCOMPARE(table().pot, before.pot);
        QCOMPARE(lastHandText(), hand);
        expectTheFiguresShown();
        QVERIFY(showsOnlyTheState(w.canvas()));

        // The next press is a move again.
        if (button("btnstay")->isEnabled()) {
            click("btnstay");
            QVERIFY(lastHandText() != hand);
        }
    }

    // Until its step comes, the table keeps showing the cards as they were,
    // whatever paints it meanwhile.
    void theFlopWaitsForItsStep() {
        TForm1& w = startSeeded(17u);
        standStillAfterTheFirstStep();
        const int flop = pictureOf(table().board[2]);
        click("btnstay");
        QCOMPARE(table().bettingRound, 2);
        QTest::qWait(20);
        w.canvas().repaint();
        QVERIFY(!showsPicture(flop, 310, 250));
        QVERIFY(w.pace().finish());
        w.canvas().repaint();
        QVERIFY(showsPicture(flop, 310, 250));
    }

    // The question comes once everything before it is shown; the new game
    // then starts from a table that shows nothing of the hand left.
    void aNewGameDuringThePlaybackIsSafe() {
        TForm1& w = startSeeded(12u);
        standStillAfterTheFirstStep();
        click("btnstay");
        QVERIFY(w.pace().playingBack());
        bool asked = false;
        bool askedWhilePlayingBack = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                asked = true;
                askedWhilePlayingBack = w.pace().playingBack();
                box->button(QMessageBox::Yes)->click();
            }
        });
        answer.start(1);
        action("N7cardstud1")->trigger();
        answer.stop();
        QVERIFY(asked);
        QVERIFY(!askedWhilePlayingBack);
        QVERIFY(w.pace().finish()); // the new deal, played back in its turn
        QCOMPARE(table().variant, Variant::SevenCardStud);
        QCOMPARE(table().bettingRound, 1);
        expectTheFiguresShown();
        QVERIFY(showsOnlyTheState(w.canvas()));
        for (const char* status :
             {"freakstatus", "geekstatus", "masterstatus", "champstatus", "pinheadstatus"}) {
            QCOMPARE(labelText(status), QString());
        }
    }

    // The menu commands that change the table act on it once it has caught up.
    void theInitialCashShowsAfterThePlayback() {
        TForm1& w = startSeeded(5u);
        standStillAfterTheFirstStep(Pace::Relaxed);
        click("btnpass");
        QVERIFY(w.pace().playingBack());
        action("N5001")->trigger();
        QVERIFY(!w.pace().playingBack());
        QCOMPARE(labelText("cash"), QStringLiteral("499"));
        QCOMPARE(labelText("lblpinhcash"), QStringLiteral("499"));
    }

    void closingTheWindowDuringThePlaybackIsSafe() {
        startSeeded(8u);
        window().pace().setPause(Pace::Quick, 1ms);
        window().pace().setPace(Pace::Quick);
        click("btnbet");
        QVERIFY(window().pace().playingBack());
        window().close();
        closeWindow();
        QTest::qWait(20); // no step of the pace comes after the window has gone
    }

    // The pace changes what the player sees between presses, never the game:
    // the same hands, cash and history, and after every press the same table.
    void theSameSeedPlaysTheSameAtInstantAndRelaxed_data() {
        QTest::addColumn<Variant>("variant");
        QTest::newRow("hold'em") << Variant::TexasHoldem;
        QTest::newRow("stud") << Variant::SevenCardStud;
    }
    void theSameSeedPlaysTheSameAtInstantAndRelaxed() {
        QFETCH(Variant, variant);
        constexpr std::uint32_t kSeed = 424242u;
        const Played instant = playSeeded(kSeed, variant, Pace::Instant);
        const Played relaxed = playSeeded(kSeed, variant, Pace::Relaxed);
        QCOMPARE(relaxed.afterEachPress.size(), instant.afterEachPress.size());
        for (qsizetype i = 0; i < instant.afterEachPress.size(); ++i) {
            QCOMPARE(relaxed.afterEachPress[i].controls, instant.afterEachPress[i].controls);
            QVERIFY2(relaxed.afterEachPress[i].table == instant.afterEachPress[i].table,
                     qPrintable(QStringLiteral("the table after press %1").arg(i)));
        }
        QVERIFY(!instant.history.isEmpty());
        QCOMPARE(relaxed.history, instant.history);
        QCOMPARE(relaxed.cash, instant.cash);
    }
};

QTEST_MAIN(PaceWindowTest)
#include "pace_window_test.moc"
