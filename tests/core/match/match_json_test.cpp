// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match_json.h"
#include "match_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace trelvane::match {
namespace {

using Json = nlohmann::json;

// Bets whenever it may and keeps every act message it would have been sent.
class BettingListener final : public MatchPlayer {
public:
    std::string act(const ActRequest& r) override {
        messages.push_back(Json::parse(actMessage(r)));
        views.push_back(r.view);
        const bool mayBet = std::find(r.legal.begin(), r.legal.end(), "bet") != r.legal.end();
        return mayBet ? "bet" : "call";
    }
    void handEnded(const HandEnd&) override {}
    std::vector<Json> messages;
    std::vector<SeatView> views;
};

// An outside player reads the opponents from the act message as the thinking
// opponents read them from the table: every move so far, in order, with the
// round whose cards were on view.
TEST(MatchJson, TheActMessageCarriesTheMovesOfTheHandSoFar) {
    MatchOptions options;
    options.hands = 3;
    options.seed = 9;
    BettingListener player;
    playMatch(options, player, nullptr, nullptr);
    ASSERT_GE(player.messages.size(), 2u);
    EXPECT_EQ(player.messages[0]["moves"], Json::array());
    const Json& second = player.messages[1]["moves"];
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0], Json::parse(R"({"seat": 0, "round": 1, "move": "bet", "amount": 2})"));
    for (std::size_t m = 0; m < player.messages.size(); ++m) {
        const std::vector<SeenMove>& seen = player.views[m].moves;
        const Json& moves = player.messages[m]["moves"];
        ASSERT_EQ(moves.size(), seen.size());
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(moves[k]["seat"], indexOf(seen[k].seat));
            EXPECT_EQ(moves[k]["round"], seen[k].roundOnView);
            EXPECT_EQ(moves[k]["amount"], seen[k].amount);
        }
    }
    std::vector<std::string> words;
    for (const Json& message : player.messages) {
        for (const Json& move : message["moves"]) {
            words.push_back(move["move"]);
        }
    }
    for (const char* word : {"bet", "call", "fold"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
}

// The summary names the seats its figures are in the order of.
TEST(MatchJson, TheSummaryNamesTheSeats) {
    MatchSummary summary;
    summary.hands = 2;
    summary.bbPer100[Seat::Geek] = 12.34567;
    summary.decisionP99 = 81.26;
    const Json line = Json::parse(summaryJson(summary));
    EXPECT_EQ(line["seats"],
              Json::parse(R"(["You", "Freak", "Geek", "Master", "Champ", "Pinhead"])"));
    EXPECT_EQ(line["hands"], 2);
    EXPECT_DOUBLE_EQ(line["bb_per_100"][2].get<double>(), 12.35);
    EXPECT_DOUBLE_EQ(line["decision_us"]["p99"].get<double>(), 81.3);
}

// A player's answer: the word alone, in JSON's quotes or not, whatever spaces
// and line end surround it; a line is taken whole however its bytes arrive.
TEST(MatchJson, ReadsAnswersAsThePlayerWroteThem) {
    struct Case {
        std::string line;
        std::string word;
    };
    const std::vector<Case> cases = {
        {"fold", "fold"},
        {"  call\r", "call"},
        {"\"bet\"", "bet"},
        {" \"\\u0063heck\" ", "check"},
        {"\"fold", "\"fold"},
        {"[\"fold\"]", "[\"fold\"]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerWord(c.line), c.word) << c.line;
    }
    std::string pending;
    std::size_t searched = 0;
    std::vector<std::string> lines;
    for (const std::string chunk : {"fo", "ld\nca", "ll", "\n\nbet\n"}) {
        pending += chunk;
        while (const auto line = takeLine(pending, searched)) {
            lines.push_back(*line);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"fold", "call", "", "bet"}));
}

} // namespace
} // namespace trelvane::match
