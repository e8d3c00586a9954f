// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_play.h"
#include "shell/main_menu.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::testing {

// Random play over whole games, on through game over into new ones. Besides the
// betting buttons the human presses Deal, starts new games of either variant
// (answering Yes or No) and uses every menu command, and now and then the
// settings file refuses to be written. After every action the table is checked
// as RandomPlay checks it, and against the states of a game besides: which
// buttons and Initial cash items are enabled, the game-over messages, what a
// refused write leaves, what Deal stores and plays.
class WholeGamesPlay : public RandomPlay {
public:
    // The game always starts as Texas hold'em; seven card stud is reached later, when the human
    // answers Yes to a new game.
    explicit WholeGamesPlay(std::uint32_t seed) : RandomPlay(seed, Variant::TexasHoldem) {}

    // The base class starts the table first, then the expectations are set to match: a hand is
    // running and the Initial cash items are open. They must be set before checkPhase(), which
    // compares the window with them.
    void startGame() {
        RandomPlay::startGame();
        sharp_ = pick(3) == 0;
        phase_ = Phase::Hand;
        initialCashOpen_ = true;
        checkPhase();
    }

    // One action of the human, chosen among what the window offers now.
    void act() {
        // The checks read these records as the result of one action alone, such as "no events"
        // after a sound toggle, so what the last action left is emptied first.
        view.events.clear();
        view.cleared.clear();
        view.messages.clear();
        view.questions.clear();
        view.repaints = 0;
        sounds.played.clear();
        // Decided once, before the action is chosen, so that every write within one action meets
        // the same answer.
        settings.refuseWrites = refuseNext();

        std::vector<Action> offered;
        for (const Offer& offer : kOffers) {
            if (isOffered(offer.action)) {
                // An action goes in as many times as its weight, which makes the even pick below a
                // weighted one. Between hands, with the Initial cash items closed, the entries
                // come to 600 + 1 + 1 + 20 + 30 + 20 + 30 = 702, so Deal is chosen about 85 times
                // in 100.
                offered.insert(offered.end(), static_cast<std::size_t>(offer.weight), offer.action);
            }
        }
        run(offered[pick(offered.size())]);
        ++actions_;
    }

    // These counts run on over all the games of one object; neither startGame() nor a new game
    // sets them back.
    int gamesLost() const { return gamesLost_; }
    int gamesWon() const { return gamesWon_; }
    int newGames() const { return newGames_; }
    int refusedDeals() const { return refusedDeals_; }
    long actions() const { return actions_; }

protected:
    bool gameOver() const override { return phase_ == Phase::GameOver; }

private:
    // A betting button moves Hand to BetweenHands, Deal moves on to Hand or GameOver, and a new
    // game answered Yes leads back to Hand from any of them.
    enum class Phase { Hand, BetweenHands, GameOver };

    enum class Action {
        Check,
        Bet,
        Fold,
        Deal,
        NewHoldem,
        NewStud,
        AiLevel,
        InitialCash,
        BettingLimit,
        Background,
        SoundToggle,
    };

    struct Offer {
        Action action;
        int weight;
    };

    // How often the human reaches for each action that is on offer. The menu is
    // used now and then; a new game rarely, so that most games run to their end.
    static constexpr std::array<Offer, 11> kOffers = {{
        {Action::Check, 500},
        {Action::Bet, 300},
        {Action::Fold, 100},
        {Action::Deal, 600},
        {Action::NewHoldem, 1},
        {Action::NewStud, 1},
        {Action::AiLevel, 20},
        {Action::InitialCash, 30},
        {Action::BettingLimit, 30},
        {Action::Background, 20},
        {Action::SoundToggle, 30},
    }};

    // The window's own buttons decide here, not phase_, so a disabled button is never pressed.
    // Whether the buttons suit the phase is checked apart, in checkPhase().
    bool isOffered(Action action) const {
        switch (action) {
        case Action::Check:
            return enabled(Button::btnstay);
        case Action::Bet:
            return enabled(Button::btnbet);
        case Action::Fold:
            return enabled(Button::btnpass);
        case Action::Deal:
            return enabled(Button::btnnew);
        case Action::InitialCash:
            return initialCashEnabled();
        // The remaining menu commands are on offer in every phase. The list in act() is therefore
        // never empty, and a new game can be reached after game over.
        default:
            return true;
        }
    }

    void run(Action action) {
        switch (action) {
        case Action::Check:
            pressBetting(Button::btnstay);
            break;
        case Action::Bet:
            pressBetting(Button::btnbet);
            break;
        case Action::Fold:
            pressBetting(Button::btnpass);
            break;
        case Action::Deal:
            pressDeal();
            break;
        case Action::NewHoldem:
            startNewGame(Variant::TexasHoldem);
            break;
        case Action::NewStud:
            startNewGame(Variant::SevenCardStud);
            break;
        case Action::AiLevel:
            chooseAiLevel();
            break;
        case Action::InitialCash:
            chooseInitialCash();
            break;
        case Action::BettingLimit:
            chooseBettingLimit();
            break;
        case Action::Background:
            chooseBackground();
            break;
        case Action::SoundToggle:
            toggleSound();
            break;
        }
        // Both checks follow every action, a refused write included, because the handlers catch
        // that exception themselves.
        check();
        checkPhase();
    }

    void pressBetting(Button b) {
        // In a sharp game the chosen button only means that the human acts now; sharpChoice()
        // decides what it does.
        press(sharp_ ? sharpChoice() : b);
        // The hand is over when the final round is reached or when only one seat is left in. Seats
        // that were broke at the deal are already part of seatsOut.
        if (s.bettingRound == finalRound(s) || s.seatsOut == kOpponentCount) {
            phase_ = Phase::BetweenHands;
        }
        expect(view.messages.empty() && view.questions.empty(), "a betting button asked something");
    }

    void pressDeal() {
        // Who is broke has to be noted before newgame() runs, because the antes change the cash: a
        // seat with exactly the ante left can still play, yet would look broke afterwards.
        const bool humanBroke = s.cash[Seat::You] <= 0;
        const bool opponentsBroke = std::all_of(kOpponents.begin(), kOpponents.end(),
                                                [this](Seat seat) { return s.cash[seat] <= 0; });
        const int broke = static_cast<int>(
            std::count_if(s.cash.begin(), s.cash.end(), [](int cash) { return cash <= 0; }));
        const int handsDealt = s.handsDealt;
        const std::string result = view.text(Label::theresult);
        try {
            game.newgame();
        } catch (const SettingsWriteError&) {
            // The wipes and the count, nothing more: Deal is pressed again later.
            ++refusedDeals_;
            expect(settings.refuseWrites, "a Deal gave up on a write the file took");
            // The count goes up before the write is tried, so refused presses count too: from 7,
            // two refusals and one success lead to 10.
            expect(s.handsDealt == handsDealt + 1, "a refused Deal was not counted");
            expect(view.events.size() == view.cleared.size() && view.cleared.size() == 6,
                   "a refused Deal went on past the wipes");
            // phase_ stays BetweenHands, so checkPhase() expects Deal to be enabled still.
            return;
        }
        expect(!settings.refuseWrites, "a Deal went on past a refused write");
        // This and the stored settings are checked ahead of the game-over branch, since they hold
        // for a Deal that ends the game as well.
        expect(s.handsDealt == handsDealt + 1, "a Deal was not counted");
        expect(settings.stored == storedSettings(),
               "a Deal stored other settings than the table's");
        if (humanBroke || opponentsBroke) {
            // The human's own ruin is looked at first, so it decides the message even if every
            // opponent is broke too.
            const std::pair<std::string, std::string> told{humanBroke ? "You lose!" : "You win!",
                                                           "Game over"};
            expect(view.messages == std::vector{told}, "the game ended with the wrong message");
            expect(view.text(Label::theresult) == result, "game over emptied the last result");
            expect(sounds.played.empty(), "a sound at game over");
            ++(humanBroke ? gamesLost_ : gamesWon_);
            phase_ = Phase::GameOver;
            initialCashOpen_ = true;
            return;
        }
        expect(view.messages.empty(), "a message while a hand starts");
        // With two of six seats broke and an ante of 5, seatsOut is 2 and the pot is 4 * 5 = 20.
        // Only opponents can be among the broke here, as a broke human has returned above.
        expect(s.seatsOut == broke && s.pot == (static_cast<int>(kSeatCount) - broke) * s.ante,
               "the broke seats were not counted out of the pot");
        expect(view.text(Label::theresult).empty(), "a new hand kept the last result");
        const std::vector<std::pair<Sound, bool>> shuffle = {{Sound::shuffle, true}};
        // With the switch off the expected list is empty, so any sound at all is a fault.
        expect(sounds.played == (s.soundShuffle ? shuffle : decltype(shuffle){}),
               "the shuffle sound was wrong for its switch");
        phase_ = Phase::Hand;
        initialCashOpen_ = false;
        handStarted();
    }

    void startNewGame(Variant variant) {
        const bool yes = pick(2) == 0;
        // The reply must be in place before the click, as the question is asked and answered
        // within that call.
        view.answer = yes;
        const TableState before = s;
        const int writes = settings.writes;
        variant == Variant::TexasHoldem ? game.Texasholdem1Click() : game.N7cardstud1Click();
        const std::pair<std::string, std::string> asked{
            "Are you sure?",
            variant == Variant::TexasHoldem ? "New Texas hold'em game" : "New 7 card stud game"};
        expect(view.questions == std::vector{asked}, "a new game asked the wrong question");
        // After a No the old game goes on, so phase_, sharp_ and the starting amounts are left as
        // they are.
        if (!yes) {
            expect(s == before && view.events.size() == 1,
                   "a new game answered No changed the table");
            return;
        }
        ++newGames_;
        sharp_ = pick(3) == 0;
        expect(s.variant == variant, "a new game of the wrong variant");
        // With an initial cash of 500 and an ante of 5, each of the six seats holds 495 and the
        // pot 30.
        expect(std::all_of(s.cash.begin(), s.cash.end(),
                           [&](int cash) { return cash == s.initialCash - s.ante; }) &&
                   s.pot == static_cast<int>(kSeatCount) * s.ante,
               "a new game did not start every seat afresh");
        expect(s.handsDealt == before.handsDealt && s.noBetYet == before.noBetYet,
               "a new game reset what it leaves alone");
        expect(settings.writes == writes && sounds.played.empty(),
               "a new game stored settings or played a sound");
        phase_ = Phase::Hand;
        initialCashOpen_ = true;
        // The hand of a new game keeps the Bet button's caption of the hand before.
        ++hands_;
        // The later money checks start from these amounts, so they are taken once the antes have
        // been paid.
        moneyAtStart_ = tableMoney();
        cashAtStart_ = s.cash;
    }

    void chooseAiLevel() {
        const int level = kAiLevels[pick(kAiLevels.size())];
        // The one expected change is made on a copy and the whole state compared, so a change to
        // any other field shows up. Choosing the level already set passes too.
        TableState expected = s;
        expected.aiLevel = level;
        game.chooseAiLevel(level);
        expect(s == expected && view.events.empty(), "an AI level changed more than the level");
    }

    // The new amounts replace the cash; what each seat has put in this hand and
    // the pot stay as they were.
    void chooseInitialCash() {
        const int amount = kInitialCashAmounts[pick(kInitialCashAmounts.size())];
        const PerSeat<int> before = s.cash;
        const int pot = s.pot;
        game.chooseInitialCash(amount);
        for (Seat seat : kAllSeats) {
            expect(s.cash[seat] == amount - s.ante &&
                       view.text(kSeatControls[seat].cash) == std::to_string(s.cash[seat]),
                   "an Initial cash item gave a seat the wrong amount");
            // The starting amounts move by the same difference as the cash, which keeps what a
            // seat has put in. Say it started at 495 and holds 480: with 1000 chosen and an ante
            // of 5 it holds 995, its start becomes 1010, and the 15 between them remains.
            cashAtStart_[seat] += s.cash[seat] - before[seat];
            moneyAtStart_ += s.cash[seat] - before[seat];
        }
        expect(s.initialCash == amount && s.pot == pot, "an Initial cash item touched the pot");
    }

    void chooseBettingLimit() {
        const Stakes& stakes = kStakes[pick(kStakes.size())];
        // Only the three stakes may differ, so a change in the middle of a hand must leave the pot
        // and all cash alone.
        TableState expected = s;
        expected.ante = stakes.ante;
        expected.smallBet = stakes.smallBet;
        expected.bigBet = stakes.bigBet;
        game.chooseStakes(stakes);
        expect(s == expected && view.events.empty(),
               "a betting limit changed more than the stakes");
    }

    void chooseBackground() {
        const int index = static_cast<int>(pick(kBackgroundItems.size()));
        bool refused = false;
        try {
            game.chooseBackground(index);
        } catch (const SettingsWriteError&) {
            refused = true;
        }
        expect(refused == settings.refuseWrites, "a background write went wrong");
        // A refused write does not undo the choice: the table keeps the new index but is not
        // repainted. The next Deal that succeeds stores it with the other settings.
        expect(s.backgroundIndex == index, "the background was not taken");
        expect(view.repaints == (refused ? 0 : 1), "the table was repainted wrongly");
        expect(refused || settings.stored.backgroundIndex == index,
               "the background was not stored");
    }

    void toggleSound() {
        const Sound sound = kSoundItemSounds[pick(kSoundItemSounds.size())];
        const TableState before = s;
        const int writes = settings.writes;
        const bool on = game.toggleSound(sound);
        TableState expected = before;
        // Which flag belongs to which sound is not spelled out here. Any flag that changed must
        // match the state toggleSound() returned and is copied into the expected state; all else
        // must be equal, and something must have changed.
        for (bool TableState::*flag : {&TableState::soundShuffle, &TableState::soundCardflip,
                                       &TableState::soundRaise, &TableState::soundButton}) {
            if (before.*flag != s.*flag) {
                expected.*flag = s.*flag;
                expect(s.*flag == on, "a sound toggle reported the wrong state");
            }
        }
        expect(s == expected && !(s == before), "a sound toggle changed something else");
        // The new switch reaches the file only with a later write, such as that of the next Deal.
        expect(settings.writes == writes && view.events.empty(),
               "a sound toggle was stored at once");
    }

    // Some games the human plays knowing every card: it stays in only with the
    // hand that wins the showdown, and raises it when it can. Those games tend to
    // end with every opponent broke.
    Button sharpChoice() const {
        // It folds even where checking would cost nothing, since it already knows how the showdown
        // ends.
        if (!humanHoldsTheBest()) {
            return Button::btnpass;
        }
        return enabled(Button::btnbet) ? Button::btnbet : Button::btnstay;
    }

    bool humanHoldsTheBest() const {
        const int you = finalValue(Seat::You);
        return std::all_of(kOpponents.begin(), kOpponents.end(), [&](Seat seat) {
            // Opponents that have folded or have no cash are passed over. The comparison is
            // strict, so a tie counts as not the best and the human folds rather than split the
            // pot.
            return s.folded[seat] || s.cash[seat] <= 0 || finalValue(seat) < you;
        });
    }

    // Values the seat's hand as it will stand in the final round, whatever the round is now. In
    // hold'em the seat's own cards fill slots 0 and 1 and the board is copied in from slot 2, on a
    // copy so that the table stays untouched; a stud hand is used as it is.
    int finalValue(Seat seat) const {
        CardSlots cards = s.hand[seat];
        if (s.variant == Variant::TexasHoldem) {
            std::copy(s.board.begin() + 2, s.board.end(), cards.begin() + 2);
        }
        return evaluateCards(cards, finalRound(s)).value;
    }

    // The buttons and the Initial cash items of each state of a game.
    void checkPhase() {
        const bool stay = enabled(Button::btnstay);
        const bool bet = enabled(Button::btnbet);
        const bool fold = enabled(Button::btnpass);
        switch (phase_) {
        // Bet is left out here because it may be disabled during a hand, which sharpChoice()
        // allows for as well.
        case Phase::Hand:
            expect(!enabled(Button::btnnew), "Deal enabled while a hand runs");
            expect(stay && fold, "Check or Fold disabled while a hand runs");
            break;
        case Phase::BetweenHands:
            expect(enabled(Button::btnnew) && !stay && !bet && !fold,
                   "the buttons between hands are wrong");
            break;
        case Phase::GameOver:
            expect(!enabled(Button::btnnew) && !stay && !bet && !fold,
                   "a button is enabled after game over");
            break;
        }
        expect(initialCashEnabled() == initialCashOpen_, "the Initial cash items are wrong");
    }

    Settings storedSettings() const {
        // The values go in by position, and the four switches are all bool, so two of them swapped
        // would still compile.
        return Settings{s.soundCardflip, s.soundButton,     s.soundRaise,
                        s.soundShuffle,  s.backgroundIndex, s.initialCash};
    }

    // Until the window has been told either way, the items count as enabled, which suits the start
    // of the first game.
    bool initialCashEnabled() const { return view.initialCashEnabled.value_or(true); }

    // The file refuses now and then, and then for a few actions in a row.
    bool refuseNext() {
        if (settings.refuseWrites) {
            return pick(3) != 0;
        }
        return pick(60) == 0;
    }

    // An even choice from 0 to n - 1, as the distribution includes both ends. n must not be 0, or
    // n - 1 would wrap round to a huge bound.
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(choices_);
    }

    // A fault is noted with its place in the play and the run goes on, so one run can gather
    // several.
    void expect(bool ok, const char* what) {
        if (!ok) {
            faults_.push_back(where() + what);
        }
    }

    Phase phase_ = Phase::Hand;
    // Drawn once per game with a chance of 1 in 3, and kept through all its hands.
    bool sharp_ = false;
    // What the Initial cash items should be: open from a new game until a Deal starts its next
    // hand, and open again at game over.
    bool initialCashOpen_ = true;
    int gamesLost_ = 0;
    int gamesWon_ = 0;
    int newGames_ = 0;
    int refusedDeals_ = 0;
    long actions_ = 0;
};

} // namespace trelvane::testing
