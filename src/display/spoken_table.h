// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"
#include "rules/card.h"
#include "table/table_state.h"

#include <cstddef>
#include <string>
#include <vector>

// The table in words, for a player who listens to it rather than looks. Every
// card named here is one the table shows face up (or one the hand record kept,
// which holds only those); a face-down card is "face down", whatever lies there.
namespace trelvane {

// Rank, then suit: "King of diamonds", "Ten of spades".
std::string cardName(const Card& card);
// Whole dollars: "26 dollars", "1 dollar".
std::string dollarsText(int amount);

// The parts of the table a screen reader reads, in its reading order.
enum class TablePart { YourCards, Board, Freak, Geek, Master, Champ, Pinhead, Pot };

struct SpokenPart {
    TablePart part;
    std::string name;        // "Geek: two cards face down"
    std::string description; // "Geek has 296 dollars"

    bool operator==(const SpokenPart&) const = default;
};

// What the table shows, part by part; 7 card stud has no board.
std::vector<SpokenPart> spokenParts(const TableState& shown);

// What the keys read without changing anything: your cards and what they make
// so far; the board, the opponents' cards, the pot and who is still in; the
// pot and what a call costs.
std::string yourCardsReading(const TableState& shown);
std::string tableReading(const TableState& shown);
std::string potReading(const TableState& shown);

// The hand as the table showed it, a short sentence for each thing in order:
// the cards of each street, every move, each hand shown down, who won what.
std::vector<std::string> handEvents(const HandRecord& hand);
// The same from sentence `first` on, the ones before it not written at all.
std::vector<std::string> handEventsFrom(const HandRecord& hand, std::size_t first);
// How many sentences handEvents gives, counted without writing them.
std::size_t handEventCount(const HandRecord& hand);

} // namespace trelvane
