// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/opponent_kind.h"
#include "rules/seat.h"

#include <array>
#include <string_view>

// The words of the hand history's text, which the writer puts down and the
// reader takes back.
namespace trelvane::hand_words {

// The first words of every hand.
inline constexpr std::string_view kHandStart = "Trelvane Hand #";

inline constexpr std::string_view kRankLetters = "23456789TJQKA";
inline constexpr std::string_view kSuitLetters = "cdhs";

inline constexpr PerSeat<std::string_view> kSeatNames = {
    {{"You", "Freak", "Geek", "Master", "Champ", "Pinhead"}}};

// By Variant.
inline constexpr std::array<std::string_view, 2> kVariantNames = {"Hold'em Limit",
                                                                  "7 Card Stud Limit"};

// What the header says of the opponents, by TableOpponents: nothing of the
// classic ones, which every older text had.
inline constexpr std::array<std::string_view, 3> kOpponentsWords = {"", ", thinking opponents",
                                                                    ", mixed opponents"};

// Texas hold'em's streets by betting round; the first names no cards.
inline constexpr std::array<std::string_view, 5> kHoldemStreets = {"", "HOLE CARDS", "FLOP", "TURN",
                                                                   "RIVER"};
// 7 card stud's streets by betting round: the cards each seat holds by then.
inline constexpr std::array<std::string_view, 6> kStudStreets = {
    "", "3rd STREET", "4th STREET", "5th STREET", "6th STREET", "7th STREET"};

} // namespace trelvane::hand_words
