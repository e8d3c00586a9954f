// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// clang-format off
// The deck's words come before Qt's, whose "slots" would change them.
#include "stacked_deck.h"
// clang-format on

#include "catch_up.h"
#include "display/spoken_table.h"
#include "modal_answers.h"
#include "scripted_random.h"
#include "shell/settings/ini_settings_store.h"
#include "strategy/thinking_opponents.h"
#include "table/cards_on_view.h"
#include "window_fixture.h"

#include <memory>
#include <random>
#include <set>
#include <vector>

#include <QAccessible>
#include <QApplication>

using namespace trelvane;
using namespace trelvane::testing;

namespace {

std::vector<int> dealing(const Deck& deck, std::initializer_list<Decision> decisions) {
    return thenDraws(shuffleDrawsTurning(freshDeck(), deck), drawsFor(decisions));
}

// A window whose every draw is scripted: the deal, then the decisions.
struct ScriptedWindow {
    explicit ScriptedWindow(std::vector<int> draws) : random(std::move(draws)) {}
    IniSettingsStore settings;
    SoundModule sounds{QStringList{}}; // silent
    ScriptedRandom random;
    ThinkingOpponents thinking;
    TForm1 window{settings, sounds, random, thinking};
};

QAccessibleInterface* tableOf(TForm1& w) {
    return QAccessible::queryAccessibleInterface(&w.canvas());
}

// The names of the table's own parts, the children that are no widget.
QStringList partNames(TForm1& w) {
    QAccessibleInterface* table = tableOf(w);
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (!child->object()) {
            names << child->text(QAccessible::Name);
        }
    }
    return names;
}

// Every name, description and value in the tree below `iface`.
void collectTexts(QAccessibleInterface* iface, QStringList& texts, int depth = 0) {
    if (!iface || depth > 12) {
        return;
    }
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        texts << iface->text(t);
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        collectTexts(iface->child(i), texts, depth + 1);
    }
}

// Connections to a test's own locals, undone before they go.
struct Following {
    std::vector<QMetaObject::Connection> connections;
    ~Following() {
        for (const QMetaObject::Connection& c : connections) {
            QObject::disconnect(c);
        }
    }
};

} // namespace

class TableAccessTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { useFreshConfig(); }
    void cleanup() {
        scripted_.reset();
        closeWindow();
    }

    // Before the flop every opponent shows two backs and the board is still to
    // come; the flop and a fold are named as they happen, and at the showdown
    // the hands turned up are named with their hand names. Each click's answer
    // is said in order on the status line.
    void holdemPartsAreNamedAsTheTableShowsThem() {
        TForm1& w = startScripted(dealing(kingsSharedDeck(), {Calls, Calls, Calls, Folds, Folds}));
        QCOMPARE(partNames(w), (QStringList{
                                   "Your cards: King of clubs, Queen of diamonds",
                                   "Board: five cards to come",
                                   "Freak: two cards face down",
                                   "Geek: two cards face down",
                                   "Master: two cards face down",
                                   "Champ: two cards face down",
                                   "Pinhead: two cards face down",
                                   "Pot: 6 dollars",
                               }));
        QVERIFY(w.statusLine().text().isEmpty()); // nobody listened to the deal

        button("btnbet")->click();
        QCOMPARE(w.statusLine().text(),
                 "You bet. Freak calls. Geek calls. Master calls. Champ folds. Pinhead folds. "
                 "Flop: King of spades, Nine of diamonds, Five of clubs. Freak checks. Geek "
                 "checks. Master checks.");
        QCOMPARE(partNames(w).at(1),
                 "Board: King of spades, Nine of diamonds, Five of clubs, two cards to come");
        QCOMPARE(partNames(w).at(5), "Champ: folded");
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.statusLine())->text(QAccessible::Name),
                 w.statusLine().text());

        for (int round = 0; round < 3; ++round) {
            button("btnstay")->click();
        }
        QCOMPARE(partNames(w),
                 (QStringList{
                     "Your cards: King of clubs, Queen of diamonds; you show One pair Kings",
                     "Board: King of spades, Nine of diamonds, Five of clubs, Three of hearts, Two "
                     "of spades",
                     "Freak shows One pair Nines: Nine of hearts, Four of clubs",
                     "Geek shows One pair Kings: King of hearts, Jack of clubs",
                     "Master shows One pair Kings: King of diamonds, Eight of clubs",
                     "Champ: folded",
                     "Pinhead: folded",
                     "Pot: 14 dollars",
                 }));
        QVERIFY2(
            w.statusLine().text().endsWith(
                "You show One pair Kings. Freak shows One pair Nines. Geek shows One pair "
                "Kings. Master shows One pair Kings. You, Geek and Master win 4 dollars each."),
            qPrintable(w.statusLine().text()));
    }

    // At Quick each step of the click is said as it is shown, and the steps
    // say together what Instant says at once, in the same order; the board's
    // name waits for the flop to be painted.
    void atAPaceEachStepIsSaidAsItIsShown() {
        TForm1& w = startScripted(dealing(kingsSharedDeck(), {Calls, Calls, Calls, Folds, Folds}));
        partNames(w); // a screen reader reads the table
        w.pace().setPause(Pace::Quick, std::chrono::milliseconds{1});
        action("Quick1")->trigger();
        QStringList said;
        QStringList boards;
        const Following following{{connect(&w.pace(), &PacedTableView::shownUpTo, this, [&] {
            said << w.statusLine().text();
            boards << partNames(w).at(1);
        })}};
        button("btnbet")->click();
        QVERIFY(catchUp(w.pace()));
        QCOMPARE(said, (QStringList{"You bet.", "Freak calls.", "Geek calls.", "Master calls.",
                                    "Champ folds.", "Pinhead folds.",
                                    // Their calls stay on show: the checks change nothing on view.
                                    "Flop: King of spades, Nine of diamonds, Five of clubs. Freak "
                                    "checks. Geek checks. Master checks."}));
        const int flop = 6;
        QCOMPARE(boards.at(flop - 1), "Board: five cards to come");
        QCOMPARE(boards.at(flop),
                 "Board: King of spades, Nine of diamonds, Five of clubs, two cards to come");
    }

    // In stud each slot is named, the down cards as face down; a folded seat
    // shows nothing. The keys read the table without changing it.
    void studPartsAndTheReadingKeys() {
        TForm1& w = startScripted({});
        scripted_->random.script(
            dealing(studDealTold(), {Calls, Folds, Calls, Calls, Calls, Checks, Checks, Checks}));
        {
            const ModalAnswers answers(QMessageBox::Yes);
            action("N7cardstud1")->trigger();
        }
        QCOMPARE(partNames(w), (QStringList{
                                   "Your cards: Ace of hearts, King of diamonds, Nine of spades",
                                   "Freak: face down, face down, King of spades",
                                   "Geek: face down, face down, Ten of clubs",
                                   "Master: face down, face down, Queen of diamonds",
                                   "Champ: face down, face down, Jack of hearts",
                                   "Pinhead: face down, face down, Five of spades",
                                   "Pot: 6 dollars",
                               }));
        button("btnbet")->click();
        QCOMPARE(partNames(w).at(2), "Geek: folded");
        QCOMPARE(partNames(w).at(1),
                 "Freak: face down, face down, King of spades, Eight of hearts");

        const TableState before = w.game().state();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Y);
        QCOMPARE(w.statusLine().text(),
                 "Your cards: Ace of hearts, King of diamonds, Nine of spades, Four of clubs. You "
                 "hold Ace.");
        QTest::keyClick(&w, Qt::Key_P);
        QCOMPARE(w.statusLine().text(), "Pot: 16 dollars. Nothing to call.");
        QTest::keyClick(&w, Qt::Key_T);
        QVERIFY2(w.statusLine().text().startsWith(
                     "Freak: face down, face down, King of spades, Eight of hearts. Geek: folded."),
                 qPrintable(w.statusLine().text()));
        QVERIFY2(w.statusLine().text().endsWith(
                     "Pot: 16 dollars. Still in: you, Freak, Master, Champ and Pinhead."),
                 qPrintable(w.statusLine().text()));
        QVERIFY(w.game().state() == before);
        QVERIFY(button("btnstay")->toolTip().contains("Y reads your cards"));
    }

    // Over whole hands of both games, at every AI level, with either kind of
    // opponent and at a pace, no text anywhere in the window's accessibility
    // tree (the table's parts, its labels and buttons, the status line, the
    // menus) ever names a card the table has not painted face up in the hand
    // so far, after a click or at any step of its playback.
    void noTextEverHoldsAHiddenCard_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("opponents");
        QTest::addColumn<QString>("pace");
        const char* levels[] = {"Amateur1", "Expert1", "Master1", "Genius1"};
        for (const char* game : {"Texasholdem1", "N7cardstud1"}) {
            for (const char* level : levels) {
                for (const char* opponents : {"Classic1", "Thinking1"}) {
                    QTest::addRow("%s %s %s", game, level, opponents)
                        << game << level << opponents << "Instant1";
                }
            }
            QTest::addRow("%s at Quick", game) << game << "Genius1"
                                               << "Classic1"
                                               << "Quick1";
        }
    }
    void noTextEverHoldsAHiddenCard() {
        QFETCH(QString, game);
        QFETCH(QString, level);
        QFETCH(QString, opponents);
        QFETCH(QString, pace);
        TForm1& w = startSeeded(qHash(game + level + opponents) % 100000u);
        w.pace().setPause(Pace::Quick, std::chrono::milliseconds{1});
        action(qPrintable(opponents))->trigger();
        action(qPrintable(level))->trigger();
        action(qPrintable(pace))->trigger();
        const ModalAnswers answers(QMessageBox::Yes);
        action(qPrintable(game))->trigger();
        QVERIFY(catchUp(w.pace()));

        // What the canvas has painted face up in the hand on view.
        std::set<int> painted;
        std::size_t hand = 0;
        QStringList faults;
        auto look = [&] {
            if (w.history().hands().size() != hand) {
                hand = w.history().hands().size();
                painted.clear();
            }
            const FaceUpCards up = faceUpCards(*w.canvas().table());
            for (const CardList& list : up.seats) {
                for (const Card& card : list) {
                    painted.insert(pictureOf(card));
                }
            }
            for (const Card& card : up.board) {
                painted.insert(pictureOf(card));
            }
        };
        auto check = [&] {
            look();
            QStringList texts;
            collectTexts(QAccessible::queryAccessibleInterface(&w), texts);
            const QString all = texts.join(QLatin1Char('\n'));
            for (int picture = 0; picture < kDeckSize; ++picture) {
                const QString name = QString::fromStdString(cardName(cardOfPicture(picture)));
                if (!painted.contains(picture) && all.contains(name)) {
                    faults << name + QStringLiteral(" in: ") + all;
                }
            }
        };
        const Following following{{connect(&w.canvas(), &TableCanvas::shownChanged, this, look),
                                   connect(&w.pace(), &PacedTableView::shownUpTo, this, check)}};
        tableOf(w)->childCount(); // the tree is built and follows the play

        std::mt19937 choices(7);
        for (int click = 0; click < 60 && faults.isEmpty(); ++click) {
            QStringList enabled;
            for (const char* name : {"btnnew", "btnstay", "btnstay", "btnbet", "btnpass"}) {
                if (button(name)->isEnabled()) {
                    enabled << QLatin1String(name);
                }
            }
            QVERIFY(!enabled.isEmpty());
            button(qPrintable(enabled[static_cast<int>(choices() % enabled.size())]))->click();
            QVERIFY(catchUp(w.pace()));
            check();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QVERIFY(w.history().hands().size() > 3);
    }

private:
    TForm1& startScripted(std::vector<int> draws) {
        scripted_ = std::make_unique<ScriptedWindow>(std::move(draws));
        scripted_->window.show();
        if (!QTest::qWaitForWindowExposed(&scripted_->window)) {
            qFatal("the main window was never shown");
        }
        return scripted_->window;
    }
    QPushButton* button(const char* name) const {
        return scripted_ ? scripted_->window.findChild<QPushButton*>(QLatin1String(name))
                         : WindowFixture::button(name);
    }
    QAction* action(const char* name) const {
        return (scripted_ ? scripted_->window : window())
            .menuBar()
            ->findChild<QAction*>(QLatin1String(name));
    }

    std::unique_ptr<ScriptedWindow> scripted_;
};

QTEST_MAIN(TableAccessTest)
#include "table_access_test.moc"
