// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/hand_statistics.h"

#include "history/hand_text.h"
#include "store/net_curve.h"
#include "store/schema.h"

#include <algorithm>

namespace trelvane {

namespace {

// Every figure takes the same four choices: ?1 the variant, ?2 to ?4 the
// limit, ?5 the AI level ('' for hands whose level is not known), ?6 the kind
// of opponents; a NULL choice takes every hand.
inline constexpr const char* kSelection =
    " WHERE (?1 IS NULL OR variant = ?1) AND (?2 IS NULL OR (ante = ?2 AND small_bet = ?3 AND "
    "big_bet = ?4)) AND (?5 IS NULL OR ai_level = ?5) AND (?6 IS NULL OR opponents = ?6)";

// Puts the shared WHERE clause between head and tail, so head ends with the table name and tail
// holds what may follow a WHERE, such as GROUP BY.
std::string selecting(const char* head, const char* tail = "") {
    std::string sql = head;
    sql += kSelection;
    sql += tail;
    return sql;
}

} // namespace

HandStatistics::HandStatistics(const std::string& path) : path_(path) {
    // SQLite puts off reading the file's content, so a damaged file shows up at the first query
    // rather than here. A missing file does fail here, since read-only mode creates none.
    db_ = Database(path, Database::Mode::ReadOnly);
    if (!db_.isOpen()) {
        fail();
        return;
    }
    db_.setBusyTimeout(2000);
}

// Turns the connection's last failure into the line for the player. A connection that is not open
// counts as Other whatever its code, and its message still says why the open failed.
void HandStatistics::fail() {
    switch (db_.isOpen() ? faultOf(db_.code()) : DatabaseFault::Other) {
    case DatabaseFault::Damaged:
        problem_ = "The hand database is damaged: " + db_.message() + " (" + path_ + ")";
        break;
    case DatabaseFault::Locked:
        problem_ = "The hand database was locked by another program for too long";
        break;
    case DatabaseFault::None:
    case DatabaseFault::ReadOnly:
    case DatabaseFault::Newer:
    case DatabaseFault::Other:
        problem_ = "The hand database " + path_ + " cannot be read: " + db_.message();
        break;
    }
}

// The parameter of an unset choice stays unbound, which SQLite reads as NULL, so that part of the
// clause lets every row through. This relies on a freshly prepared statement with no older
// bindings.
void HandStatistics::bindSelection(Statement& statement, const HandSelection& s) const {
    if (s.variant) {
        statement.bind(1, variantKey(*s.variant));
    }
    // The clause tests only ?2 for NULL, so the three amounts are bound together or not at all.
    if (s.stakes) {
        statement.bind(2, s.stakes->ante).bind(3, s.stakes->smallBet).bind(4, s.stakes->bigBet);
    }
    if (s.aiLevel) {
        statement.bind(5, aiLevelName(*s.aiLevel));
    }
    if (s.opponents) {
        statement.bind(6, tableOpponentsWord(*s.opponents));
    }
}

std::optional<StatisticsTotals> HandStatistics::totals(const HandSelection& selection) {
    if (!db_.isOpen()) {
        return std::nullopt;
    }
    // One read transaction, so that both figures see the same hands.
    if (!db_.run("BEGIN")) {
        fail();
        return std::nullopt;
    }
    StatisticsTotals t;
    bool ok = false;
    {
        // An aggregate without GROUP BY gives one row even when nothing matches, and total() is
        // then 0 where sum() would be NULL. A step without a row is therefore a failure, not an
        // empty selection.
        Statement own(db_, selecting("SELECT total(hands), total(won_showdown), total(won_folds), "
                                     "total(folded), total(put_money_in), total(raised_first), "
                                     "total(net), total(net_big_bets_x100), "
                                     "coalesce(max(biggest_pot_won), 0) FROM totals"));
        bindSelection(own, selection);
        if (own.step()) {
            // Follows the order of the SELECT's columns: column 0 goes to hands, column 6 to net,
            // column 8 to biggestPotWon. A change to one list needs the same change to the other.
            std::array<std::int64_t*, 9> fields = {
                &t.hands,  &t.wonAtShowdown,       &t.wonByFolds,
                &t.folded, &t.putMoneyIn,          &t.raisedFirstRound,
                &t.net,    &t.netBigBetHundredths, &t.biggestPotWon};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                *fields[i] = own.integer(static_cast<int>(i));
            }
            ok = true;
        }
        Statement opponents(
            db_, selecting("SELECT seat, sum(hands), sum(faced_your_bet), sum(folded_to_you), "
                           "sum(showdowns), sum(you_won), sum(it_won), sum(split), "
                           "sum(dealt_in), sum(put_money_in), sum(raised_first), "
                           "sum(bets_raises), sum(calls), sum(went_to_showdown), "
                           "sum(won_at_showdown) FROM opponent_totals",
                           " GROUP BY seat"));
        bindSelection(opponents, selection);
        while (ok && opponents.step()) {
            // Seats are stored counting from 1, so a stored 3 is index 2. Index 0 and anything
            // from kSeatCount up are passed over before the value is used as an array index.
            const std::int64_t seat = opponents.integer(0) - 1;
            if (seat < 1 || seat >= static_cast<std::int64_t>(kSeatCount)) {
                continue;
            }
            OpponentTotals& o = t.opponents[static_cast<std::size_t>(seat)];
            std::array<std::int64_t*, 14> fields = {&o.hands,           &o.facedYourBet,
                                                    &o.foldedToYourBet, &o.showdowns,
                                                    &o.youWon,          &o.itWon,
                                                    &o.split,           &o.dealtIn,
                                                    &o.putMoneyIn,      &o.raisedFirstRound,
                                                    &o.betsAndRaises,   &o.calls,
                                                    &o.wentToShowdown,  &o.wonAtShowdown};
            // Column 0 is the seat, so field i comes from column i + 1: calls, field 11, is column
            // 12.
            for (std::size_t i = 0; i < fields.size(); ++i) {
                *fields[i] = opponents.integer(static_cast<int>(i) + 1);
            }
        }
        // No opponent rows at all is a valid answer; done() tells that apart from a step that
        // failed.
        ok = ok && opponents.done();
    }
    if (!ok) {
        fail();
    }
    // Nothing was written, so a rollback is enough to end the read transaction.
    db_.rollback();
    return ok ? std::optional(t) : std::nullopt;
}

// The totals rows of the chosen hands, then every hand of the curve in the
// order they were dealt, an hour to a row, in one read transaction.
std::vector<CurvePoint> HandStatistics::netCurve(const HandSelection& selection, std::size_t most) {
    std::vector<CurvePoint> curve;
    if (!db_.isOpen()) {
        return curve;
    }
    if (!db_.run("BEGIN")) {
        fail();
        return curve;
    }
    // One flag for each totals row, indexed by its id, so that testing a hand is a single look-up.
    // Ids 2 and 5 give six flags with two of them set.
    std::vector<bool> chosen;
    Statement rows(db_, selecting("SELECT id FROM totals"));
    bindSelection(rows, selection);
    while (rows.step()) {
        const auto id = static_cast<std::size_t>(std::max<std::int64_t>(rows.integer(0), 0));
        chosen.resize(std::max(chosen.size(), id + 1));
        chosen[id] = true;
    }
    Statement hours(db_, "SELECT hands FROM net_curve ORDER BY hour");
    bool ok = rows.done();
    std::int64_t total = 0;
    std::int64_t hand = 0;
    curve.push_back({0, 0});
    while (ok && !chosen.empty() && hours.step()) {
        const unsigned char* at = hours.blobData(0);
        const std::size_t size = hours.blobSize(0);
        // Each hand takes eight bytes. A blob of 20 bytes gives the hands at 0 and 8, and the 4
        // bytes left over are not read.
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            const CurveHand h = curveHandAt(at + i);
            // A hand may belong to a totals row beyond the highest chosen id, so the range is
            // checked before the flag: with ids up to 5 chosen, a hand of row 9 is left out.
            if (h.totals >= 0 && static_cast<std::size_t>(h.totals) < chosen.size() &&
                chosen[static_cast<std::size_t>(h.totals)]) {
                total += h.net;
                // Counts the chosen hands only. Results of 20 and -5 give the points {0, 0}, {1,
                // 20} and {2, 15}.
                curve.push_back({++hand, total});
            }
        }
    }
    // With no totals row chosen the hours are never stepped and their done() stays false, which is
    // no failure.
    ok = ok && (chosen.empty() || hours.done());
    if (!ok) {
        fail();
    }
    db_.rollback();
    return ok ? thinned(curve, most) : std::vector<CurvePoint>{};
}

std::vector<CurvePoint> thinned(const std::vector<CurvePoint>& curve, std::size_t most) {
    // A limit below 2 would make most / 2 zero and divide by it below; under 4 the curve is
    // returned whole.
    if (curve.size() <= most || most < 4) {
        return curve;
    }
    // Rounded up, so there are at most most / 2 stretches of two points each. With 1001 points and
    // a limit of 100 a stretch is (1001 + 49) / 50 = 21 points, which makes 48 stretches and at
    // most 96 points besides the two ends.
    const std::size_t stretch = (curve.size() + most / 2 - 1) / (most / 2);
    std::vector<CurvePoint> kept;
    kept.reserve(most + 2);
    kept.push_back(curve.front());
    for (std::size_t start = 1; start < curve.size(); start += stretch) {
        const auto first = curve.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last =
            curve.begin() + static_cast<std::ptrdiff_t>(std::min(curve.size(), start + stretch));
        const auto [low, high] =
            std::minmax_element(first, last, [](const CurvePoint& a, const CurvePoint& b) {
                return a.value < b.value;
            });
        // The two are kept in the order of their hands, so the curve never runs backwards. In a
        // flat stretch minmax_element gives the first lowest and the last highest, which keeps
        // both its ends; low equals high only where the stretch is a single point.
        if (low->hand < high->hand) {
            kept.push_back(*low);
            kept.push_back(*high);
        } else if (low == high) {
            kept.push_back(*low);
        } else {
            kept.push_back(*high);
            kept.push_back(*low);
        }
    }
    // The last hand need not be a low or a high of its stretch, yet the curve has to end at the
    // final total.
    if (!(kept.back() == curve.back())) {
        kept.push_back(curve.back());
    }
    return kept;
}

} // namespace trelvane
