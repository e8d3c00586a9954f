// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How strong the opponents are, measured with duplicate deals: every deal is
// played six times, each seat's cards going round the table, so that your seat
// holds every hand once; and every table of opponents plays the very same
// hands, so that two tables are compared hand by hand. Figures are big bets per
// 100 hands for your seat with 95 % intervals over the deals.
// `genius` plays only the two Genius tables, the same-table match and the
// styles, for a quick look while tuning; a list of players, comma-separated,
// plays only those (`all` for every one, the default).
//   build/default/bench/match_bench [holdem|stud] [deals] [seed] [all|genius] [players]
#include "builtin_players.h"
#include "deals_file.h"
#include "match_table.h"
#include "population/population.h"
#include "table/deck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace trelvane;
using namespace trelvane::match;

namespace {

// Both the number of seats and the length of a block in the list of hands: duplicateDeals writes
// the turns of one deal side by side, and perDeal reads them back in blocks of this size.
constexpr int kRotations = static_cast<int>(kSeatCount);

// Returns deals × kRotations hands. One generator runs through all the deals, so a longer run with
// the same seed starts with the very deals of a shorter one. std::shuffle is not fixed by the
// standard, so another standard library may deal other cards from the same seed.
std::vector<DealtCards> duplicateDeals(Variant variant, int deals, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<DealtCards> hands;
    // Stud deals all seven cards of every seat in advance, 42 for six seats; hold'em takes 12 and
    // then 5 for the board.
    const int perSeat = variant == Variant::TexasHoldem ? 2 : 7;
    for (int d = 0; d < deals; ++d) {
        // Each deal shuffles a deck built afresh in picture order, so only the state of the
        // generator carries over from the deal before.
        std::vector<Card> deck;
        for (int k = 0; k < kDeckSize; ++k) {
            deck.push_back(cardOfPicture(k));
        }
        std::shuffle(deck.begin(), deck.end(), random);
        DealtCards deal;
        auto next = deck.begin();
        for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
            deal.seats[seat].assign(next, next + perSeat);
            next += perSeat;
        }
        if (variant == Variant::TexasHoldem) {
            deal.board.assign(next, next + 5);
        }
        // Only the seats' cards are turned. The board is copied unchanged, so each hole hand meets
        // the same board from every seat.
        for (int r = 0; r < kRotations; ++r) {
            DealtCards turned = deal;
            for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
                // Turn 0 is the deal as dealt. At turn 2 seat 5 gets the cards of seat (5 + 2) % 6
                // = 1; over the six turns each seat holds each of the six hands once.
                turned.seats[seat] = deal.seats[(seat + static_cast<std::size_t>(r)) % kSeatCount];
            }
            hands.push_back(turned);
        }
    }
    return hands;
}

// One figure per deal: the mean of its six hands, in big bets per 100 hands.
std::vector<double> perDeal(const std::vector<double>& hands) {
    std::vector<double> deals;
    // Steps a whole block at a time; a block cut short at the end would be left out rather than
    // averaged over too few hands.
    for (std::size_t i = 0; i + kRotations <= hands.size(); i += kRotations) {
        double sum = 0;
        for (int r = 0; r < kRotations; ++r) {
            sum += hands[i + static_cast<std::size_t>(r)];
        }
        // Six hands that win 0.3 big bets together give 100 × 0.3 / 6 = +5 per 100 hands.
        deals.push_back(100 * sum / kRotations);
    }
    return deals;
}

struct Interval {
    double mean;
    double half; // 95 %
};

// The normal approximation, with the sample variance over n - 1. Its values should be one figure
// per deal: the six hands of a deal share their cards and are not independent. For {1, 3} the mean
// is 2, the squared deviations add up to 2, and the half width is 1.96 × sqrt(2 / 1 / 2) = 1.96.
// Fewer than two values give no number.
Interval intervalOf(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double spread = 0;
    for (double v : values) {
        spread += (v - mean) * (v - mean);
    }
    return {mean, 1.96 * std::sqrt(spread / (n - 1) / n)};
}

// Pairs by index, so both lists must come from the same deals in the same order. Subtracting deal
// by deal before the interval is taken lets the luck of the cards common to both drop out.
std::vector<double> minus(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> d(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < d.size(); ++i) {
        d[i] = a[i] - b[i];
    }
    return d;
}

// The sign is printed for gains too: 3.24 and 1.5 read "+3.2 ± 1.5".
std::string text(const Interval& i) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%+.1f ± %.1f", i.mean, i.half);
    return buffer;
}

// The name is the column heading and also the key of the results. The paired differences look
// tables up by the literal name, so a renamed table must be renamed there as well.
struct Table {
    const char* name;
    OpponentKind kind;
    int aiLevel;
};

// A lower level is a stronger opponent. The order here is the order of the columns, and main picks
// out levels 20 and 100 by number.
constexpr Table kTables[] = {
    {"classic Amateur", OpponentKind::Classic, 100},
    {"classic Genius", OpponentKind::Classic, 20},
    {"thinking Amateur", OpponentKind::Thinking, 100},
    {"thinking Expert", OpponentKind::Thinking, 70},
    {"thinking Master", OpponentKind::Thinking, 50},
    {"thinking Genius", OpponentKind::Thinking, 20},
};

// Every match gets the same deals and the same seed, and a player made anew, so that matches
// differ only in the opponents and the player. The number of hands counts every turn of a deal,
// not the deals.
MatchSummary play(Variant variant, const PerSeat<OpponentKind>& kinds, int aiLevel,
                  const std::string& player, const std::vector<DealtCards>& deals,
                  std::uint64_t seed) {
    MatchOptions options;
    options.variant = variant;
    options.kinds = kinds;
    options.aiLevel = aiLevel;
    options.hands = static_cast<int>(deals.size());
    options.seed = seed;
    auto you = makeBuiltinPlayer(player, seed);
    return playMatch(options, *you, &deals, nullptr);
}

PerSeat<OpponentKind> allOf(OpponentKind kind) {
    PerSeat<OpponentKind> kinds{};
    for (Seat seat : kOpponents) {
        kinds[seat] = kind;
    }
    return kinds;
}

// Never returns an empty list: without a comma the whole text is one name. Names are not checked
// here, and nothing between two commas counts as an empty name.
std::vector<std::string> playersNamed(const std::string& list) {
    std::vector<std::string> players;
    if (list == "all") {
        players.assign(std::begin(kBuiltinPlayers), std::end(kBuiltinPlayers));
        players.insert(players.end(), std::begin(kPopulation), std::end(kPopulation));
        return players;
    }
    std::string::size_type from = 0;
    while (from <= list.size()) {
        // With no comma left, find gives npos and min makes it the end of the text, so the last
        // name is taken and from passes the end. "a,bc" gives "a" with from = 2, then "bc" with
        // from = 5, which stops the loop.
        const auto comma = std::min(list.find(',', from), list.size());
        players.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return players;
}

// Whether the five styles read as the README describes them at one table.
void printStyleChecks(const std::string& player, const MatchSummary& s) {
    // All four start at the first opponent and move only on a strict comparison, so on a tie the
    // earlier seat in kOpponents stays.
    auto loosest = kOpponents[0];
    auto tightest = kOpponents[0];
    auto boldest = kOpponents[0];
    auto meekest = kOpponents[0];
    for (Seat seat : kOpponents) {
        loosest = s.vpip[seat] > s.vpip[loosest] ? seat : loosest;
        tightest = s.vpip[seat] < s.vpip[tightest] ? seat : tightest;
        boldest = s.aggression[seat] > s.aggression[boldest] ? seat : boldest;
        meekest = s.aggression[seat] < s.aggression[meekest] ? seat : meekest;
    }
    const auto yes = [](bool b) { return b ? "yes" : "NO"; };
    // The floor of 0.01 keeps the ratio finite when the meekest seat has no aggression at all. The
    // order of the values must follow the heading that main prints.
    std::printf("| %s | %.2f | %.2f | %s | %s | %s | %s | %s | %s |\n", player.c_str(),
                s.vpip[loosest] - s.vpip[tightest],
                s.aggression[boldest] / std::max(0.01, s.aggression[meekest]),
                yes(tightest == Seat::Geek), yes(loosest == Seat::Pinhead),
                yes(meekest == Seat::Pinhead), yes(boldest == Seat::Freak),
                yes(s.aggression[Seat::Master] > s.aggression[Seat::Champ]),
                yes(s.vpip[Seat::Master] < s.vpip[Seat::Champ]));
}

} // namespace

int main(int argc, char** argv) {
    const Variant variant =
        argc > 1 && std::string(argv[1]) == "stud" ? Variant::SevenCardStud : Variant::TexasHoldem;
    // At least two deals, since intervalOf divides by n - 1; text that is no number reads as 0 and
    // so becomes 2.
    const int dealCount = argc > 2 ? std::max(2, std::atoi(argv[2])) : 300;
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::atoi(argv[3]) : 2026);
    const bool geniusOnly = argc > 4 && std::string(argv[4]) == "genius";
    const std::vector<std::string> players = playersNamed(argc > 5 ? argv[5] : "all");
    const std::vector<DealtCards> deals = duplicateDeals(variant, dealCount, seed);
    const char* variantName = variant == Variant::TexasHoldem ? "Texas hold'em" : "7 card stud";
    std::printf("## %s: %d deals, each played from all six seats (%zu hands per match), "
                "limit $2/$4, ante $1\n\n",
                variantName, dealCount, deals.size());

    // By player, then by table name: one figure per deal, all in the order of the deals, which is
    // what makes the paired differences valid.
    std::map<std::string, std::map<std::string, std::vector<double>>> results;
    // The thinking Genius match is kept under the player's name, the classic one under "classic:"
    // and the name; the style tables below rely on both keys.
    std::map<std::string, MatchSummary> styleSummaries;
    std::vector<double> decisions;
    std::vector<double> p99s;
    for (const std::string& player : players) {
        for (const Table& table : kTables) {
            // Level 100 stays in because thinking Genius is also compared with classic Amateur.
            // Tables at levels 70 and 50 get no results.
            if (geniusOnly && table.aiLevel != 20 && table.aiLevel != 100) {
                continue;
            }
            const MatchSummary s =
                play(variant, allOf(table.kind), table.aiLevel, player, deals, seed);
            results[player][table.name] = perDeal(s.bigBetsByHand[Seat::You]);
            // Decision times are gathered from this table alone, one median and one p99 for each
            // player.
            if (table.kind == OpponentKind::Thinking && table.aiLevel == 20) {
                styleSummaries[player] = s;
                decisions.push_back(s.decisionMedian);
                p99s.push_back(s.decisionP99);
            }
            if (table.kind == OpponentKind::Classic && table.aiLevel == 20) {
                styleSummaries["classic:" + player] = s;
            }
        }
    }

    std::printf("### Your seat's big bets per 100 hands (95 %% interval)\n\n| player |");
    for (const Table& t : kTables) {
        std::printf(" %s |", t.name);
    }
    std::printf("\n|---|");
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        std::printf("---|");
    }
    std::printf("\n");
    for (const std::string& player : players) {
        std::printf("| %s |", player.c_str());
        for (const Table& t : kTables) {
            std::printf(" %s |", text(intervalOf(results[player][t.name])).c_str());
        }
        std::printf("\n");
    }

    std::printf(
        "\n### Paired differences, the same deals (95 %% interval)\n\n"
        "| player | thinking Genius − classic Amateur | thinking Genius − classic Genius "
        "| Expert − Amateur | Master − Expert | Genius − Master |\n|---|---|---|---|---|---|\n");
    for (const std::string& player : players) {
        auto& r = results[player];
        std::printf("| %s | %s | %s | %s | %s | %s |\n", player.c_str(),
                    text(intervalOf(minus(r["thinking Genius"], r["classic Amateur"]))).c_str(),
                    text(intervalOf(minus(r["thinking Genius"], r["classic Genius"]))).c_str(),
                    text(intervalOf(minus(r["thinking Expert"], r["thinking Amateur"]))).c_str(),
                    text(intervalOf(minus(r["thinking Master"], r["thinking Expert"]))).c_str(),
                    text(intervalOf(minus(r["thinking Genius"], r["thinking Master"]))).c_str());
    }

    // Thinking and classic Genius at one table, then with the kinds swapped,
    // so that every seat is played by both.
    std::printf("\n### Thinking and classic Genius at the same table (big bets per 100 hands "
                "per seat, 95 %% interval)\n\n| player | each thinking seat | each classic seat | "
                "thinking − classic |\n|---|---|---|---|\n");
    for (const std::string& player : players) {
        std::vector<double> thinking(deals.size() / kRotations, 0.0);
        std::vector<double> classic(thinking.size(), 0.0);
        // At swap 0 the opponents at indexes 0, 2 and 4 think and 1 and 3 are classic; at swap 1
        // it is the other way round.
        for (int swap = 0; swap < 2; ++swap) {
            PerSeat<OpponentKind> kinds{};
            for (std::size_t i = 0; i < kOpponents.size(); ++i) {
                kinds[kOpponents[i]] = (i % 2 == static_cast<std::size_t>(swap))
                                           ? OpponentKind::Thinking
                                           : OpponentKind::Classic;
            }
            const MatchSummary s = play(variant, kinds, 20, player, deals, seed);
            const double thinkers = swap == 0 ? 3 : 2;
            for (Seat seat : kOpponents) {
                const std::vector<double> d = perDeal(s.bigBetsByHand[seat]);
                const bool thinks = kinds[seat] == OpponentKind::Thinking;
                // Each match adds the mean over the seats of a kind, halved because there are two
                // matches. If three thinking seats make 6, 3 and 3 on a deal, they add 12 / 3 / 2
                // = 2; two making 4 and 2 in the other match add 6 / 2 / 2 = 1.5, for 3.5 in all.
                for (std::size_t k = 0; k < d.size(); ++k) {
                    (thinks ? thinking : classic)[k] +=
                        d[k] / (thinks ? thinkers : 5 - thinkers) / 2;
                }
            }
        }
        std::printf("| %s | %s | %s | %s |\n", player.c_str(), text(intervalOf(thinking)).c_str(),
                    text(intervalOf(classic)).c_str(),
                    text(intervalOf(minus(thinking, classic))).c_str());
    }

    std::printf("\n### Styles: thinking Genius opponents, over the matches of every player\n\n"
                "| opponent | VPIP | PFR | aggression |\n|---|---|---|---|\n");
    // Indexed by indexOf(seat), so the names must keep the order of the seats; the first only
    // holds the place of your own.
    constexpr const char* kNames[] = {"You", "Freak", "Geek", "Master", "Champ", "Pinhead"};
    for (const std::string prefix : {"", "classic:"}) {
        for (Seat seat : kOpponents) {
            double vpip = 0;
            double pfr = 0;
            double aggression = 0;
            // Dividing each share by the number of players builds the mean as it goes, every
            // player weighing the same.
            for (const std::string& player : players) {
                const MatchSummary& s = styleSummaries[prefix + player];
                vpip += s.vpip[seat] / static_cast<double>(players.size());
                pfr += s.pfr[seat] / static_cast<double>(players.size());
                aggression += s.aggression[seat] / static_cast<double>(players.size());
            }
            std::printf("| %s%s | %.2f | %.2f | %.2f |\n", prefix.empty() ? "" : "classic ",
                        kNames[indexOf(seat)], vpip, pfr, aggression);
        }
    }
    std::printf("\n### Styles of thinking Genius against each player\n\n"
                "| player | VPIP spread | aggression ratio | Geek tightest | Pinhead loosest | "
                "Pinhead most passive | Freak most aggressive | Master bolder than Champ | "
                "Master tighter than Champ |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string& player : players) {
        printStyleChecks(player, styleSummaries[player]);
    }
    std::sort(decisions.begin(), decisions.end());
    std::sort(p99s.begin(), p99s.end());
    // With an even number of players this is the upper of the two middle medians. Neither list can
    // be empty, as there is always a player and the thinking Genius table is never skipped.
    std::printf("\nThinking Genius decision time: median of the matches' medians %.1f us, "
                "largest p99 %.1f us\n",
                decisions[decisions.size() / 2], p99s.back());
    return 0;
}
