// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"
#include "rules/variant.h"

#include <array>

namespace trelvane {

// How one opponent likes to play. The equity it needs is measured against the
// pot odds when it answers a bet, and against its fair share of the pot (one
// over the players still in) on its own turn. Playing forward, it leans
// towards money or away from it by a share of a bet, and on later rounds bets
// and calls from a little above or below the scores that answer the others
// best. Early on, its first cards decide which pots it enters at all.
struct Style {
    double callMargin; // share of the pot odds added to what a call needs; below 0 calls lighter
    double betEdge;    // how many fair shares its equity must reach for a bet
    double bluff;      // how often it bets a weak hand into few players who fold
    double sticky;     // how often it calls anyway with a hand it meant to fold
    double betLean;    // bets worth this share of a bet less still made (below 0: fewer)
    double callLean;   // calls worth this share of the call less still made, on the first
                       // two rounds on view (a third of it later; in hold'em later only
                       // a lean away from calls)
    double betShift;   // later rounds played forward: bets from this much higher a score
    double callShift;  // and calls from this much higher a score, than answers the others best
    double enters;     // on the first two rounds, puts no first money in with first cards
                       // below this share of all first cards, unless its hand is now strong
};

// Freak loose and aggressive, Geek tight and passive, Master tight and
// aggressive, Champ balanced, Pinhead a caller. The human's entry is unused.
inline constexpr PerSeat<Style> kStyles = {{{
    {0.0, 1.4, 0.0, 0.0, 0, 0, 0, 0, 0},                       // You
    {-0.10, 1.05, 0.30, 0.04, 0.20, -0.20, -0.13, -0.03, 0.0}, // Freak
    {0.15, 1.70, 0.02, 0.0, -0.15, -0.60, 0.12, 0.10, 0.35},   // Geek
    {0.20, 1.15, 0.15, 0.0, 0.15, -0.30, -0.06, 0.05, 0.15},   // Master
    {0.05, 1.35, 0.10, 0.03, 0.0, 0.10, 0, 0, 0.0},            // Champ
    {-0.05, 1.50, 0.0, 0.03, -0.50, 1.20, 0.22, -0.15, 0.0},   // Pinhead
}}};

// In stud every opponent plays fewer pots than in hold'em, and the tight ones
// would run together with the others: there Geek and Master keep out of a
// little more, and Champ, the balanced one, calls a little more.
struct StudShift {
    double enters;
    double callLean;
};
inline constexpr PerSeat<StudShift> kStudShifts = {{{
    {0, 0},    // You
    {0, 0},    // Freak
    {0.07, 0}, // Geek
    {0.07, 0}, // Master
    {0, 0.10}, // Champ
    {0, 0},    // Pinhead
}}};

// The style a seat plays in a variant.
constexpr Style styleFor(Seat seat, Variant variant) {
    Style style = kStyles[seat];
    if (variant == Variant::SevenCardStud) {
        style.enters += kStudShifts[seat].enters;
        style.callLean += kStudShifts[seat].callLean;
    }
    return style;
}

// What the AI level gives a thinking opponent: how many hands it values per
// decision, how far it reads the others' moves, how sure it is of its figures,
// how often it slips, how much it learns of the players, and whether it plays
// the hand forward (how many deals, and how close two choices must be for it
// to mix them, in bets).
struct Skill {
    int level;        // the table's aiLevel
    int evaluations;  // hands valued for one decision, at most
    double ranges;    // 0 plays against random hands, 1 reads every move
    double noise;     // spread of the error in its equity
    double slips;     // chance of a beginner's wrong choice
    double looseness; // added to its call margin: a beginner calls too much
    double learning;  // 0 learns nothing, 1 all it sees
    int forwardDeals; // 0: decides by its equity alone
    double closeness; // choices this close in worth are mixed
};

inline constexpr std::array<Skill, 4> kSkills = {{
    {100, 120, 0.0, 0.10, 0.10, -0.10, 0.0, 0, 0},  // Amateur
    {70, 300, 0.4, 0.07, 0.06, -0.10, 0.3, 0, 0},   // Expert
    {50, 600, 0.8, 0.0, 0.0, 0.0, 0.92, 160, 0.2},  // Master
    {20, 1000, 1.0, 0.0, 0.0, 0.0, 1.0, 600, 0.12}, // Genius
}};

constexpr const Skill& skillFor(int aiLevel) {
    for (const Skill& skill : kSkills) {
        if (skill.level == aiLevel) {
            return skill;
        }
    }
    return kSkills.back();
}

} // namespace trelvane
