// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catch_up.h"
#include "fakes.h"
#include "ports/seat_controls.h"
#include "rules/round_rules.h"
#include "seeded_random.h"
#include "shell/pace/pace_steps.h"
#include "shell/pace/paced_table_view.h"
#include "strategy/thinking_opponents.h"
#include "table/game.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace trelvane;
using namespace std::chrono_literals;

namespace {

std::string described(const TableUpdate& update) {
    return std::visit(
        [](const auto& u) -> std::string {
            using U = std::decay_t<decltype(u)>;
            if constexpr (std::is_same_v<U, update::Text>) {
                return "text " + std::to_string(static_cast<int>(u.label)) + " '" + u.text + "'";
            } else if constexpr (std::is_same_v<U, update::Colour>) {
                return "colour " + std::to_string(static_cast<int>(u.label)) + " " +
                       std::to_string(static_cast<int>(u.colour));
            } else if constexpr (std::is_same_v<U, update::Left>) {
                return "left " + std::to_string(static_cast<int>(u.label)) + " " +
                       std::to_string(u.left);
            } else if constexpr (std::is_same_v<U, update::Clear>) {
                return "clear " + std::to_string(static_cast<int>(u.region));
            } else if constexpr (std::is_same_v<U, update::Cards>) {
                return "cards";
            } else if constexpr (std::is_same_v<U, update::Repaint>) {
                return "repaint";
            } else {
                return "play " + std::to_string(static_cast<int>(u.sound)) +
                       (u.wait ? " waiting" : "");
            }
        },
        update);
}

// Everything the table was told, the labels, cards and sounds in one sequence
// and the buttons and menu items in another; the cards with the table they
// were painted from.
class ShownTable final : public TableView, public SoundPlayer {
public:
    const TableState* live = nullptr;
    std::vector<TableUpdate> updates;
    std::vector<std::string> controls;
    std::map<Button, bool> enabled;

    std::vector<std::string> descriptions() const {
        std::vector<std::string> lines;
        for (const TableUpdate& u : updates) {
            lines.push_back(described(u));
        }
        return lines;
    }

    void setLabelText(Label label, const std::string& text) override {
        updates.emplace_back(update::Text{label, text});
    }
    void setLabelColour(Label label, LabelColour colour) override {
        updates.emplace_back(update::Colour{label, colour});
    }
    void setLabelLeft(Label label, int left) override {
        updates.emplace_back(update::Left{label, left});
    }
    void setButtonCaption(Button button, const std::string& caption) override {
        controls.push_back("caption " + std::to_string(static_cast<int>(button)) + " " + caption);
    }
    void setButtonEnabled(Button button, bool on) override {
        enabled[button] = on;
        controls.push_back("enabled " + std::to_string(static_cast<int>(button)) +
                           (on ? " on" : " off"));
    }
    void setInitialCashEnabled(bool on) override {
        controls.push_back(on ? "initial cash on" : "initial cash off");
    }
    void clearRegion(Region region) override { updates.emplace_back(update::Clear{region}); }
    void paintCards() override { updates.emplace_back(update::Cards{*live}); }
    void repaintNow() override { updates.emplace_back(update::Repaint{*live}); }
    // Message boxes keep their place among the updates, as the game's text.
    void showMessage(const std::string& text, const std::string&) override {
        updates.emplace_back(update::Text{Label::theresult, "message " + text});
    }
    bool askQuestion(const std::string& text, const std::string&) override {
        updates.emplace_back(update::Text{Label::theresult, "question " + text});
        return true;
    }
    void play(Sound sound, bool wait) override { updates.emplace_back(update::Play{sound, wait}); }
};

// A game shown straight on a recorded table.
struct PlainGame {
    explicit PlainGame(std::uint32_t seed) : random(seed) { shown.live = &game.state(); }
    ShownTable shown;
    testing::FakeSettings settings;
    testing::SeededRandom random;
    ThinkingOpponents thinking;
    Game game{shown, shown, settings, random, thinking};
};

// The same game through the pace, whose pauses are none: the steps still come
// one timer event after the other.
struct PacedGame {
    explicit PacedGame(std::uint32_t seed) : random(seed) {
        shown.live = &game.state();
        paced.setTable(game.state());
        for (Pace pace : {Pace::Quick, Pace::Relaxed}) {
            paced.setPause(pace, 0ms);
        }
    }
    ShownTable shown;
    PacedTableView paced{shown, shown};
    testing::FakeSettings settings;
    testing::SeededRandom random;
    ThinkingOpponents thinking;
    Game game{paced, paced, settings, random, thinking};
};

// A player that presses an enabled button at random, deals when the hand is
// over and starts a new game of the variant when the game is.
class Presser {
public:
    Presser(std::uint32_t seed, Variant variant) : choices_(seed), variant_(variant) {}

    void press(Game& game, const std::map<Button, bool>& enabled) {
        const auto on = [&](Button b) {
            const auto it = enabled.find(b);
            return it != enabled.end() && it->second;
        };
        if (on(Button::btnnew)) {
            game.newgame();
            return;
        }
        std::vector<Button> buttons;
        for (Button b : {Button::btnstay, Button::btnstay, Button::btnstay, Button::btnbet,
                         Button::btnbet, Button::btnpass}) {
            if (on(b)) {
                buttons.push_back(b);
            }
        }
        if (buttons.empty()) {
            newGame(game);
            return;
        }
        switch (
            buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(choices_)]) {
        case Button::btnstay:
            game.playerstays();
            break;
        case Button::btnbet:
            game.playerbets();
            break;
        default:
            game.playerpasses();
            break;
        }
    }

    void newGame(Game& game) const {
        if (variant_ == Variant::TexasHoldem) {
            game.Texasholdem1Click();
        } else {
            game.N7cardstud1Click();
        }
    }

private:
    std::mt19937 choices_;
    Variant variant_;
};

std::optional<Seat> opponentOfStatus(Label label) {
    for (Seat seat : kOpponents) {
        if (kSeatControls[seat].status == label) {
            return seat;
        }
    }
    return std::nullopt;
}

bool isStatus(Label label) {
    return label == Label::playerstatus || opponentOfStatus(label).has_value();
}

// The steps of one click as the pace would show them, each checked against
// what the player must see: one opponent's action at a time with all that
// belongs to it, new cards apart, at a showdown each hand named in turn, and a
// hand that stays hidden never named even for a moment.
struct EndsSeen {
    int shownDown = 0;
    int hidden = 0;
};

void checkSteps(const std::vector<TableUpdate>& click, EndsSeen& ends) {
    const std::vector<std::size_t> starts = paceStepStarts(click);
    QVERIFY(click.empty() || (!starts.empty() && starts.front() == 0));
    std::vector<std::size_t> stepOf(click.size());
    for (std::size_t s = 0, i = 0; i < click.size(); ++i) {
        if (s + 1 < starts.size() && starts[s + 1] == i) {
            ++s;
        }
        stepOf[i] = s;
    }
    const auto beginsStep = [&](std::size_t i) { return starts[stepOf[i]] == i; };
    std::map<std::size_t, int> actionsInStep;
    std::optional<std::size_t> handOverFrom;
    bool hidden = false;
    for (std::size_t i = 0; i < click.size(); ++i) {
        const TableUpdate& u = click[i];
        if (const auto* cards = std::get_if<update::Cards>(&u)) {
            if (!handOverFrom) {
                const bool afterCards =
                    i > 0 && std::holds_alternative<update::Cards>(click[i - 1]);
                QVERIFY2(afterCards || beginsStep(i), "new cards begin a step");
                if (cards->table.bettingRound == finalRound(cards->table)) {
                    handOverFrom = stepOf[i];
                    hidden = cards->table.noShowdown;
                    ++(hidden ? ends.hidden : ends.shownDown);
                }
            }
            continue;
        }
        const auto* text = std::get_if<update::Text>(&u);
        if (!text || text->text.empty() || !isStatus(text->label)) {
            continue;
        }
        if (handOverFrom) {
            if (hidden) {
                QCOMPARE(stepOf[i], *handOverFrom);
            } else {
                QVERIFY2(beginsStep(i), "each hand is named in turn");
            }
            continue;
        }
        const std::optional<Seat> seat = opponentOfStatus(text->label);
        if (!seat) {
            continue; // the player's own fold, in the first step
        }
        QVERIFY2(++actionsInStep[stepOf[i]] == 1, "one opponent's action at a time");
        // What the action brings with it shows with it: its wiped cards or its
        // yellow line before, its sound, its cash and the pot after.
        if (i > 0) {
            const TableUpdate& before = click[i - 1];
            if (const auto* clear = std::get_if<update::Clear>(&before);
                clear && clear->region == kSeatControls[*seat].region) {
                QCOMPARE(stepOf[i - 1], stepOf[i]);
            }
            if (const auto* colour = std::get_if<update::Colour>(&before);
                colour && colour->colour == LabelColour::Yellow) {
                QCOMPARE(stepOf[i - 1], stepOf[i]);
            }
        }
        for (std::size_t j = i + 1; j < click.size(); ++j) {
            const auto* after = std::get_if<update::Text>(&click[j]);
            const bool money = after && (after->label == kSeatControls[*seat].cash ||
                                         after->label == Label::betsize);
            if (!std::holds_alternative<update::Play>(click[j]) && !money) {
                break;
            }
            QCOMPARE(stepOf[j], stepOf[i]);
        }
    }
}

} // namespace

// The pace between a game and a recorded table.
class PaceTest : public QObject {
    Q_OBJECT

private slots:
    // Whole games of random presses: what each click shows at a pace is the
    // game's own sequence of updates, split into steps as the player should
    // see them, and at Instant it is shown within the click itself.
    void everyPaceShowsWhatTheGameShowed_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<Pace>("pace");
        for (const auto& [variant, name] : {std::pair{Variant::TexasHoldem, "hold'em"},
                                            std::pair{Variant::SevenCardStud, "stud"}}) {
            for (const auto& [pace, paceName] :
                 {std::pair{Pace::Instant, "Instant"}, std::pair{Pace::Quick, "Quick"},
                  std::pair{Pace::Relaxed, "Relaxed"}}) {
                QTest::addRow("%s at %s", name, paceName) << variant << pace;
            }
        }
    }
    void everyPaceShowsWhatTheGameShowed() {
        QFETCH(Variant, variant);
        QFETCH(Pace, pace);
        constexpr std::uint32_t kSeed = 20261224u;
        PlainGame plain(kSeed);
        PacedGame paced(kSeed);
        Presser plainPlayer(kSeed, variant);
        Presser pacedPlayer(kSeed, variant);
        for (auto* game : {&plain.game, &paced.game}) {
            game->startUp();
        }
        paced.paced.finish();
        if (variant == Variant::SevenCardStud) {
            plainPlayer.newGame(plain.game);
            pacedPlayer.newGame(paced.game);
            paced.paced.finish();
        }
        paced.paced.setPace(pace);

        EndsSeen ends;
        int playbacks = 0;
        QObject::connect(&paced.paced, &PacedTableView::caughtUp, [&playbacks] { ++playbacks; });
        for (int press = 0; press < 400; ++press) {
            plain.shown.updates.clear();
            plain.shown.controls.clear();
            paced.shown.updates.clear();
            paced.shown.controls.clear();
            plainPlayer.press(plain.game, plain.shown.enabled);
            pacedPlayer.press(paced.game, paced.shown.enabled);
            // The buttons show their end state at once.
            QCOMPARE(paced.shown.controls, plain.shown.controls);
            checkSteps(plain.shown.updates, ends);
            if (QTest::currentTestFailed()) {
                return;
            }
            if (pace == Pace::Instant) {
                QVERIFY(!paced.paced.playingBack());
                QCOMPARE(paced.shown.descriptions(), plain.shown.descriptions());
                continue;
            }
            QVERIFY(catchUp(paced.paced));
            QCOMPARE(paced.shown.descriptions(), plain.shown.descriptions());
        }
        QCOMPARE(paced.game.state().handsDealt, plain.game.state().handsDealt);
        QCOMPARE(paced.game.state().cash, plain.game.state().cash);
        QVERIFY(plain.game.state().handsDealt > 40);
        QCOMPARE(playbacks > 0, pace != Pace::Instant);
        // The game came to both kinds of end.
        QVERIFY(ends.shownDown > 0);
        QVERIFY(ends.hidden > 0);
    }

    // A click played back partly and then finished shows every update once.
    void finishingShowsTheRestInOrder() {
        PlainGame plain(7u);
        PacedGame paced(7u);
        plain.game.startUp();
        paced.game.startUp();
        paced.paced.setPace(Pace::Relaxed);
        paced.paced.setPause(Pace::Relaxed, std::chrono::hours(1));
        plain.shown.updates.clear();
        paced.shown.updates.clear();
        plain.game.playerbets();
        paced.game.playerbets();
        QVERIFY(paced.shown.updates.empty()); // nothing until the click is over
        QTRY_VERIFY(!paced.shown.updates.empty());
        QVERIFY(paced.paced.playingBack());
        QVERIFY(paced.shown.updates.size() < plain.shown.updates.size());
        QVERIFY(paced.paced.finish());
        QVERIFY(!paced.paced.playingBack());
        QVERIFY(!paced.paced.finish());
        QCOMPARE(paced.shown.descriptions(), plain.shown.descriptions());
    }

    // A message box comes after everything the game showed before it.
    void aMessageBoxComesAfterAllBeforeIt() {
        PlainGame plain(9u);
        PacedGame paced(9u);
        plain.game.startUp();
        paced.game.startUp();
        paced.paced.setPace(Pace::Quick);
        for (auto* game : {&plain.game, &paced.game}) {
            game->playerpasses();
            game->state().cash[Seat::You] = 0; // the next Deal ends the game
        }
        QVERIFY(catchUp(paced.paced));
        plain.shown.updates.clear();
        paced.shown.updates.clear();
        plain.game.newgame();
        paced.game.newgame();
        QVERIFY(!paced.paced.playingBack());
        QCOMPARE(paced.shown.descriptions(), plain.shown.descriptions());
        QCOMPARE(paced.shown.descriptions().back(), std::string("text 15 'message You lose!'"));
    }
};

QTEST_MAIN(PaceTest)
#include "pace_test.moc"
