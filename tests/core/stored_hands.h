// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"
#include "history/hand_text.h"
#include "random_play.h"
#include "store/database.h"
#include "whole_games_play.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <vector>

// What the tests of the hand database share: hands of random play, a folder
// of a test's own, and a look into the database.
namespace trelvane::testing {

// The history's clock stopped at one moment, with the offset that local time
// has then: what a hand read back from its text is given.
inline DateTime stoppedClock() {
    DateTime t{2026, 12, 22, 14, 3, 11};
    t.utcOffset = localUtcOffset(t);
    return t;
}

// The finished hands of random play: whole games with every menu command,
// and plain hands of each variant.
inline std::vector<HandRecord> randomHands() {
    std::vector<HandRecord> hands;
    auto keep = [&hands](const HandHistory& history) {
        for (const HandRecord& hand : history.hands()) {
            if (handOver(hand)) {
                hands.push_back(hand);
            }
        }
    };
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        RandomPlay play(variant == Variant::TexasHoldem ? 4242u : 777u, variant);
        HandHistory history(stoppedClock);
        play.game.setRecorder(&history);
        play.startGame();
        while (play.hands() < 400) {
            play.step();
        }
        keep(history);
    }
    WholeGamesPlay play(31u);
    HandHistory history(stoppedClock);
    play.game.setRecorder(&history);
    play.startGame();
    for (int i = 0; i < 4000; ++i) {
        play.act();
    }
    keep(history);
    return hands;
}

inline const std::vector<HandRecord>& someHands() {
    static const std::vector<HandRecord> hands = randomHands();
    return hands;
}

// A folder of the test's own, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trelvane-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::int64_t count(Database& db, const std::string& sql) {
    Statement statement(db, sql);
    return statement.step() ? statement.integer(0) : -1;
}

inline std::vector<std::string> storedTexts(Database& db) {
    std::vector<std::string> texts;
    Statement statement(db, "SELECT text FROM hands ORDER BY id");
    while (statement.step()) {
        texts.push_back(statement.text(0));
    }
    return texts;
}

} // namespace trelvane::testing
