#pragma once

#include "table/random_source.h"
#include "table/settings_store.h"
#include "table/sound_player.h"
#include "table/stakes.h"
#include "table/table_state.h"
#include "table/table_view.h"

namespace trelvane {

// The game: owns the one TableState and runs every game step on it, talking to
// the desktop only through the three interfaces it is given. Its public event
// methods are what the window's clicks and menu commands call.
class Game {
public:
    Game(TableView& view, SoundPlayer& sounds, SettingsStore& settings, RandomSource& random);

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const TableState& state() const { return state_; }
    TableState& state() { return state_; }

    // Gives a fresh table its start-up values and deals the first Texas hold'em
    // hand. Throws SettingsWriteError when the settings cannot be written back.
    void startUp();

    // Deck (table/deck.cpp).
    void buildDeck();
    void shuffleAndDeal();

    // Recomputes noShowdown, then has the view draw every visible card.
    void paintCards();

    // Hand evaluation and showdown (eval/).
    // Values evalCards into evalResult and the three draw flags.
    void evaluateHand();
    // Ends a hand that was not won by folds: shows, names, announces and pays.
    void showdown();

    // Deal, game over, new games and the menu commands (table/deal.cpp,
    // table/new_game.cpp, table/menu_commands.cpp).
    // Deal: starts the next hand, or ends the game when the human or every
    // opponent is broke. Throws SettingsWriteError when the settings cannot be
    // written; the cards are then wiped and the press counted, nothing more.
    void newgame();
    // Each asks first; a No changes nothing but the seed. They work in every
    // state, game over included, and leave Deal disabled.
    void Texasholdem1Click();
    void N7cardstud1Click();
    void chooseAiLevel(int aiLevel);
    // Every seat gets the amount less the ante, to match the antes in the pot.
    void chooseInitialCash(int amount);
    void chooseStakes(const Stakes& stakes);
    // Stores the background at once and repaints the table. Throws
    // SettingsWriteError when it cannot be stored: backgroundIndex then already
    // holds the new value and the table shows it from its next paint.
    void chooseBackground(int backgroundIndex);
    // Switches one sound effect on or off; true when it is now on. Stored by the
    // next Deal.
    bool toggleSound(Sound sound);
    // Sets activeSeats, the pot and dealtIn, and takes the ante from every seat
    // with cash.
    void collectAntes();

private:
    void readSettings();
    void writeSettings();
    void wipeCards(bool board, bool playerRow);
    void endGame(const char* message);
    void startHand();
    void startNewGame(Variant variant);
    void enableBettingButtons();
    void showCash();
    void showSeatCash();
    void valueEverySeat();
    void nameSeatsStillIn(const PerSeat<bool>& inHand);
    void payWinners();

    TableState state_{};
    TableView& view_;
    SoundPlayer& sounds_;
    SettingsStore& settings_;
    RandomSource& random_;
};

} // namespace trelvane
