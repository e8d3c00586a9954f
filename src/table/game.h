#pragma once

#include "table/random_source.h"
#include "table/settings_store.h"
#include "table/sound_player.h"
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

private:
    void readSettings();
    void writeSettings();
    void collectAntes();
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
