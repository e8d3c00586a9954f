// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "betting/classic_opponents.h"
#include "ports/decider.h"
#include "ports/hand_recorder.h"
#include "ports/random_source.h"
#include "ports/settings_store.h"
#include "ports/sound_player.h"
#include "ports/table_view.h"
#include "rules/opponent_kind.h"
#include "rules/seat_view.h"
#include "rules/seen_moves.h"
#include "rules/stakes.h"
#include "table/table_state.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trelvane {

// The game: owns the one TableState and runs every game step on it, talking to
// the desktop only through the interfaces it is given. Its public event
// methods are what the window's clicks and menu commands call. The classic
// opponents are the game's own, since they read the whole table; the thinking
// ones are handed in, and see only what their seat may.
class Game {
public:
    Game(TableView& view, SoundPlayer& sounds, SettingsStore& settings, RandomSource& random,
         Decider& thinking);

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
    // What `seat` may know now, and nothing else (table/seat_views.cpp).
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

    // The human's three buttons (table/player_actions.cpp).
    void playerbets();
    void playerstays();
    void playerpasses();
    // What the human may do now, for every driver of the game (the window's
    // buttons, the match tool, the tests): none once the hand is over, Call
    // and Fold while a bet waits, else Check, Fold and Bet when the cash
    // covers a small bet.
    std::vector<Move> legalMoves() const;
    // Plays one of legalMoves(); anything else does nothing and answers false.
    bool act(Move move);
    // Dealt and not yet over: the human has a move to make.
    bool handInPlay() const { return state_.handInPlay; }
    // Shows the cards of the round just begun, then ends the hand at the last
    // round or lets the opponents take their own turns.
    void openRound();

    // Opponent turns (table/opponent_turns.cpp): each asks the seat's decider.
    void answerRaise(Seat seat);
    void takeTurn(Seat seat);
    void winByFolds();

    // Showdown (table/showdown.cpp).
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
    // Every seat holds `cash`, and a new game gives every seat as much: for a
    // driver that deals each hand from the same stacks, as a match does.
    void setStacks(int cash);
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
    Decider& deciderOf(Seat seat);
    void moveToPot(Seat seat, int amount);
    void callBet(Seat seat);
    void seatChosenOpponents();
    void startSight();
    void tellDecidersHandOver(bool shownDown);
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
    ClassicOpponents classic_{PrivilegedView{state_, random_}};
    Decider& thinking_;
};

} // namespace trelvane
