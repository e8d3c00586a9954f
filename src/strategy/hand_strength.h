// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"

namespace trelvane {

// How good two hold'em hole cards are before the flop, from 0 (the worst) to
// about 1 (a pair of Aces), roughly the share of hands they beat.
double holeScore(const Card& a, const Card& b);

// How good 7 card stud's first three cards are (the two down and the first
// up), on the same scale.
double firstThreeScore(const Card& a, const Card& b, const Card& c);

// The same first cards as a share of all first cards that score below them,
// ties counted half: a seat that plays a share f of its first cards plays
// those above 1 - f on this scale.
double holeShare(const Card& a, const Card& b);
double firstThreeShare(const Card& a, const Card& b, const Card& c);

// The value of a seat's cards together with the board's, hold'em's or none.
int valueWithBoard(const CardList& cards, const CardList& board);

// How good a seven-card value is at this game's showdown, from 0 to 1, roughly
// the share of seven-card hands it beats.
double showdownScore(int value);

} // namespace trelvane
