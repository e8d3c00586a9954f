#pragma once

#include <array>
#include <span>

namespace trelvane {

// How the items of one submenu behave.
enum class MenuKind {
    Commands, // radio items that are never checked: each starts a new game
    Radio,    // one radio group: checking one unchecks the others
    Checks,   // independent check items
};

struct MenuItemSpec {
    const char* name; // the item's objectName
    const char* caption;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    MenuKind kind;
    std::span<const MenuItemSpec> items;
};

inline constexpr std::array kNewGameItems = {
    MenuItemSpec{"Texasholdem1", "Texas hold'em "},
    MenuItemSpec{"N7cardstud1", "7 card stud"},
};
inline constexpr std::array kAiLevelItems = {
    MenuItemSpec{"Amateur1", " Amateur"},
    MenuItemSpec{"Expert1", " Expert"},
    MenuItemSpec{"Master1", " Master"},
    MenuItemSpec{"Genius1", " Genius"},
};
inline constexpr std::array kInitialCashItems = {
    MenuItemSpec{"N2001", "$200"},   MenuItemSpec{"N3001", "$300"}, MenuItemSpec{"N4001", "$400"},
    MenuItemSpec{"N5001", "$500"},   MenuItemSpec{"N7001", "$700"}, MenuItemSpec{"N8501", "$1000"},
    MenuItemSpec{"N10001", "$1500"},
};
inline constexpr std::array kBettingLimitItems = {
    MenuItemSpec{"ante21", "ante: $1      | smallbet: $2      | bigbet: $4"},
    MenuItemSpec{"ante41", "ante: $2      | smallbet: $4      | bigbet: $8"},
    MenuItemSpec{"ante61", "ante: $2      | smallbet: $5      | bigbet: $10"},
    MenuItemSpec{"ante81", "ante: $5      | smallbet: $10    | bigbet: $20"},
};
inline constexpr std::array kBackgroundItems = {
    MenuItemSpec{"Greentable1", " Green"},  MenuItemSpec{"Lighttable1", " Wood"},
    MenuItemSpec{"Blacktable1", " Bricks"}, MenuItemSpec{"Redtable1", " Navy"},
    MenuItemSpec{"Navytable1", " Wood 2"},  MenuItemSpec{"Gray1", " Bricks 2"},
};
inline constexpr std::array kSoundItems = {
    MenuItemSpec{"cardflip1", " cardflip"},
    MenuItemSpec{"button1", " button"},
    MenuItemSpec{"raise1", " raise"},
    MenuItemSpec{"shuffle1", " shuffle"},
};

// The main menu, left to right; "Help" follows as a command of its own.
inline constexpr std::array kMainMenu = {
    MenuSpec{"Pokervariant1", "New game", MenuKind::Commands, kNewGameItems},
    MenuSpec{"Difficultylevel1", "AI level", MenuKind::Radio, kAiLevelItems},
    MenuSpec{"Money1", "Initial cash", MenuKind::Radio, kInitialCashItems},
    MenuSpec{"Ante1", "Betting limits", MenuKind::Radio, kBettingLimitItems},
    MenuSpec{"Design1", "Background", MenuKind::Radio, kBackgroundItems},
    MenuSpec{"Sounds1", "Sounds", MenuKind::Checks, kSoundItems},
};
inline constexpr MenuItemSpec kHelpItem{"About", "Help"};

// The amounts of the Initial cash items, in menu order.
inline constexpr std::array kInitialCashAmounts = {200, 300, 400, 500, 700, 1000, 1500};
// The AI levels of the AI level items, in menu order.
inline constexpr std::array kAiLevels = {100, 70, 50, 20};
// (ante, small bet, big bet) of the Betting limits items, in menu order.
struct Stakes {
    int ante;
    int smallBet;
    int bigBet;
    friend constexpr bool operator==(const Stakes&, const Stakes&) = default;
};
inline constexpr std::array kStakes = {Stakes{1, 2, 4}, Stakes{2, 4, 8}, Stakes{2, 5, 10},
                                       Stakes{5, 10, 20}};

} // namespace trelvane
