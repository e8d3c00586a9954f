// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/sound_player.h"
#include "rules/ai_levels.h"
#include "rules/opponent_kind.h"
#include "rules/stakes.h"
#include "shell/pace/pace.h"

#include <array>
#include <span>

namespace trelvane {

// How the items of one submenu behave.
enum class MenuKind {
    Commands, // radio items that are never checked: each starts a new game
    Radio,    // one radio group: checking one unchecks the others
    Checks,   // independent check items
};

struct MenuItem {
    const char* name; // the item's objectName
    const char* caption;
};

struct MenuDesign {
    const char* name;
    const char* caption;
    MenuKind kind;
    std::span<const MenuItem> items;
};

inline constexpr std::array kNewGameItems = {
    MenuItem{"Texasholdem1", "Texas hold'em "},
    MenuItem{"N7cardstud1", "7 card stud"},
};
inline constexpr std::array kAiLevelItems = {
    MenuItem{"Amateur1", " Amateur"},
    MenuItem{"Expert1", " Expert"},
    MenuItem{"Master1", " Master"},
    MenuItem{"Genius1", " Genius"},
};
inline constexpr std::array kOpponentsItems = {
    MenuItem{"Classic1", " Classic"},
    MenuItem{"Thinking1", " Thinking"},
};
inline constexpr std::array kInitialCashItems = {
    MenuItem{"N2001", "$200"},   MenuItem{"N3001", "$300"}, MenuItem{"N4001", "$400"},
    MenuItem{"N5001", "$500"},   MenuItem{"N7001", "$700"}, MenuItem{"N8501", "$1000"},
    MenuItem{"N10001", "$1500"},
};
inline constexpr std::array kBettingLimitItems = {
    MenuItem{"ante21", "ante: $1      | smallbet: $2      | bigbet: $4"},
    MenuItem{"ante41", "ante: $2      | smallbet: $4      | bigbet: $8"},
    MenuItem{"ante61", "ante: $2      | smallbet: $5      | bigbet: $10"},
    MenuItem{"ante81", "ante: $5      | smallbet: $10    | bigbet: $20"},
};
inline constexpr std::array kBackgroundItems = {
    MenuItem{"Greentable1", " Green"},  MenuItem{"Lighttable1", " Wood"},
    MenuItem{"Blacktable1", " Bricks"}, MenuItem{"Redtable1", " Navy"},
    MenuItem{"Navytable1", " Wood 2"},  MenuItem{"Gray1", " Bricks 2"},
};
inline constexpr std::array kSoundItems = {
    MenuItem{"cardflip1", " cardflip"},
    MenuItem{"button1", " button"},
    MenuItem{"raise1", " raise"},
    MenuItem{"shuffle1", " shuffle"},
};

inline constexpr std::array kPaceItems = {
    MenuItem{"Instant1", " Instant"},
    MenuItem{"Quick1", " Quick"},
    MenuItem{"Relaxed1", " Relaxed"},
};

// The main menu, left to right; "History", "Odds", "Statistics" and "Help" follow as
// commands of their own.
inline constexpr std::array kMainMenu = {
    MenuDesign{"Pokervariant1", "New game", MenuKind::Commands, kNewGameItems},
    MenuDesign{"Difficultylevel1", "AI level", MenuKind::Radio, kAiLevelItems},
    MenuDesign{"Opponents1", "Opponents", MenuKind::Radio, kOpponentsItems},
    MenuDesign{"Money1", "Initial cash", MenuKind::Radio, kInitialCashItems},
    MenuDesign{"Ante1", "Betting limits", MenuKind::Radio, kBettingLimitItems},
    MenuDesign{"Design1", "Background", MenuKind::Radio, kBackgroundItems},
    MenuDesign{"Sounds1", "Sounds", MenuKind::Checks, kSoundItems},
    MenuDesign{"Pace1", "Pace", MenuKind::Radio, kPaceItems},
};
inline constexpr MenuItem kHistoryItem{"History1", "History"};
inline constexpr MenuItem kOddsItem{"Odds1", "Odds"};
inline constexpr MenuItem kStatisticsItem{"Statistics1", "Statistics"};
inline constexpr MenuItem kHelpItem{"About", "Help"};

// The amounts of the Initial cash items, in menu order.
inline constexpr std::array kInitialCashAmounts = {200, 300, 400, 500, 700, 1000, 1500};
// Who plays the opponents for each Opponents item, in menu order.
inline constexpr std::array kOpponentKinds = {OpponentKind::Classic, OpponentKind::Thinking};
// The sound each Sounds item switches, in menu order.
inline constexpr std::array kSoundItemSounds = {Sound::cardflip, Sound::button, Sound::raise,
                                                Sound::shuffle};

static_assert(kInitialCashAmounts.size() == kInitialCashItems.size());
// The AI level and Betting limits items are in the order of the table's levels
// and limits.
static_assert(kAiLevels.size() == kAiLevelItems.size());
static_assert(kStakes.size() == kBettingLimitItems.size());
static_assert(kOpponentKinds.size() == kOpponentsItems.size());
static_assert(kSoundItemSounds.size() == kSoundItems.size());
// The Pace items are in the order of the paces.
static_assert(kPaceItems.size() == kPaceDesigns.size());

// Where the preferences keep the pace, and who plays the opponents.
inline constexpr const char* kPaceKey = "Table/pace";
inline constexpr const char* kOpponentsKey = "Table/opponents";

} // namespace trelvane
