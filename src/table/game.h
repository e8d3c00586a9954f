// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/hand_recorder.h"
#include "table/opponent_kind.h"
#include "table/random_source.h"
#include "table/seat_view.h"
#include "table/settings_store.h"
#include "table/sound_player.h"
#include "table/stakes.h"
#include "table/table_state.h"
#include "table/table_view.h"
#include "table/thinkers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    // Lets a hand history listen to the play; null, the default, for none.
    void setRecorder(HandRecorder* recorder) { recorder_ = recorder; }

    // Who plays the opponents' seats from the next Deal or new game on; a hand
    // in play goes on with those it was dealt with.
    void chooseOpponents(OpponentKind kind);
    void chooseOpponent(Seat seat, OpponentKind kind);
    // The thinking opponents' own random source, seeded from the clock at
    // start-up and at every new game, like the table's.
    void seedThinking(std::uint64_t seed);
    // Puts other minds in the thinking seats (a match tool that times them).
    void useThinkers(std::unique_ptr<Thinkers> thinkers);
    // What `seat` may know now, and nothing else (betting/seat_views.cpp).
    // `answering`: a bet waits for its call.
    SeatView seatView(Seat seat, bool answering) const;

    // Gives a fresh table its start-up values and deals the first Texas hold'em
    // hand. Throws SettingsWriteError when the settings cannot be written back.
    void startUp();

    // Deck (table/deck.cpp).
    void buildDeck();
    void shuffleAndDeal();

    // Recomputes noShowdown, then has the view draw every visible card.
    void paintCards();

    // Takes one ante from every seat that has cash; the pot starts with them.
    void collectAntes();
    // Shows the pot and every seat's cash.
    void showCash();
    // A seat's status line, as the view shows it and the game remembers it:
    // every status text goes through here.
    void showStatus(Seat seat, const std::string& text);

    // The human's three buttons (betting/player_actions.cpp).
    void playerbets();
    void playerstays();
    void playerpasses();
    // Shows the cards of the round just begun, then ends the hand at the last
    // round or lets the opponents take their own turns.
    void openRound();

    // Opponent hand reading (betting/hand_reading.cpp).
    void readBoard();
    void readOwnCards(Seat seat);
    void readHumanUpCards();
    void peekAtHuman();
    void updateAggression();

    // Opponent decisions (betting/decisions.cpp): one random draw each.
    void decideRaise();
    void decideFold();

    // Opponent turns (betting/opponent_turns.cpp).
    void answerRaise(Seat seat);
    void takeTurn(Seat seat);
    void winByFolds();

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

private:
    void readSettings();
    void writeSettings();
    void wipeCards(bool board, bool playerRow);
    void endGame(const char* message);
    void startHand();
    void startNewGame(Variant variant);
    void enableBettingButtons();
    void showSeatCash();
    void valueEverySeat();
    void nameSeatsStillIn(const PerSeat<bool>& inHand);
    // What each seat was paid.
    PerSeat<int> payWinners();

    bool takesPart(Seat seat) const;
    bool thinks(Seat seat) const;
    void moveToPot(Seat seat, int amount);
    void callBet(Seat seat);
    void answerByThinking(Seat seat);
    void seatChosenOpponents();
    void startSight();
    void tellThinkersHandOver(bool shownDown);
    bool runOwnTurns(std::size_t firstSeat);
    void callOpenRaise(Seat raiser);
    void foldOpponent(Seat seat);
    void betOnOwnTurn(Seat seat);
    void whitenOpponentStatus();
    void endHandButtons();

    // What the recorder is told (table/game_recording.cpp). Each only reads the
    // table and does nothing without a recorder, but that a move is also kept
    // for the seats' views.
    void recordNewGame();
    void recordDeal();
    void recordRoundOpened();
    void recordMove(Seat seat, Move move, int amount);
    void recordShowdown(const PerSeat<bool>& inShowdown, const PerSeat<int>& collected);
    void recordWinByFolds();
    void recordCashSet();

    TableState state_{};
    // What each status line shows: an opponent that checks keeps a call on show.
    PerSeat<std::string> statusShown_{};
    TableView& view_;
    SoundPlayer& sounds_;
    SettingsStore& settings_;
    RandomSource& random_;
    HandRecorder* recorder_ = nullptr;
    std::unique_ptr<Thinkers> thinkers_;
};

} // namespace trelvane
