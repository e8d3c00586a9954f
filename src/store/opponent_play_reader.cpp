// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/opponent_play_reader.h"

#include "history/hand_figures.h"

#include <array>
#include <cstddef>
#include <string>

namespace trelvane {

// All three queries sort by hand id, which lets run() walk them side by side in one pass. A null
// ai_level is read as '', since in SQL a null would never equal the value that write() compares.
OpponentPlayReader::OpponentPlayReader(Database& db)
    : db_(db), hands_(db, "SELECT id, variant, ante, small_bet, big_bet, coalesce(ai_level, ''), "
                          "opponents, ending = 'showdown' FROM hands ORDER BY id"),
      seats_(db, "SELECT hand, seat, dealt_in, shown IS NOT NULL, collected > 0 FROM seats "
                 "WHERE seat > 1 ORDER BY hand, seat"),
      actions_(db, "SELECT hand, seat, round, kind IN ('bet', 'raise'), kind = 'call' FROM actions "
                   "ORDER BY hand, seq") {}

bool OpponentPlayReader::run() {
    if (!hands_.ok() || !seats_.ok() || !actions_.ok()) {
        return false;
    }
    // Both cursors are put on their first row before the loop, because addHand() looks at the
    // current row before it steps.
    seatsLeft_ = seats_.step();
    actionsLeft_ = actions_.step();
    while (hands_.step()) {
        addHand();
    }
    // Nothing is written unless the reading went through. A cursor still on a row, past the last
    // hand's id, has not failed; one that stopped must have reached its end.
    return hands_.done() && (seatsLeft_ || seats_.done()) && (actionsLeft_ || actions_.done()) &&
           write();
}

// Actions are counted before the seats, because countEnd() and the sums need a seat's play
// complete. Rows with a smaller id than this hand belong to no hand in the table and are passed
// over; rows with a larger id stay for a later call.
void OpponentPlayReader::addHand() {
    const std::int64_t id = hands_.integer(0);
    // Indexed by seat number, so 0 and 1 stay unused, while kAllSeats counts from zero: seat 3
    // uses hand[3] and kAllSeats[2].
    std::array<SeatPlay, 7> hand{};
    for (; actionsLeft_ && actions_.integer(0) <= id; actionsLeft_ = actions_.step()) {
        const std::int64_t seat = actions_.integer(1);
        if (actions_.integer(0) < id || seat < 2 || seat > 6) {
            continue;
        }
        countAction(hand[static_cast<std::size_t>(seat)],
                    kAllSeats[static_cast<std::size_t>(seat - 1)],
                    static_cast<int>(actions_.integer(2)), actions_.integer(3) != 0,
                    actions_.integer(4) != 0);
    }
    const bool showdown = hands_.integer(7) != 0;
    // Hands that agree in all six columns share one entry; write() binds the key's fields in this
    // same order.
    Seats& sums = sums_[Key{hands_.text(1), hands_.integer(2), hands_.integer(3), hands_.integer(4),
                            hands_.text(5), hands_.text(6)}];
    for (; seatsLeft_ && seats_.integer(0) <= id; seatsLeft_ = seats_.step()) {
        const std::int64_t seat = seats_.integer(1);
        if (seats_.integer(0) < id || seat < 2 || seat > 6) {
            continue;
        }
        SeatPlay& p = hand[static_cast<std::size_t>(seat)];
        // Shown cards count only if the hand ended in a showdown.
        countEnd(p, seats_.integer(2) != 0, showdown && seats_.integer(3) != 0,
                 seats_.integer(4) != 0);
        // Summing happens per seats row, so a seat with actions but no such row adds nothing.
        Play& sum = sums[static_cast<std::size_t>(seat)];
        sum.dealtIn += p.dealtIn;
        sum.putMoneyIn += p.putMoneyIn;
        sum.raisedFirst += p.raisedFirstRound;
        sum.betsRaises += p.betsAndRaises;
        sum.calls += p.calls;
        sum.wentToShowdown += p.wentToShowdown;
        sum.wonAtShowdown += p.wonAtShowdown;
    }
}

// Sets the figures rather than adding to them, and creates no rows: a combination missing from
// opponent_totals is left out without an error.
bool OpponentPlayReader::write() {
    Statement update(db_, "UPDATE opponent_totals SET dealt_in = ?8, put_money_in = ?9, "
                          "raised_first = ?10, bets_raises = ?11, calls = ?12, "
                          "went_to_showdown = ?13, won_at_showdown = ?14 WHERE variant = ?1 "
                          "AND ante = ?2 AND small_bet = ?3 AND big_bet = ?4 AND "
                          "ai_level = ?5 AND opponents = ?6 AND seat = ?7");
    for (const auto& [key, seats] : sums_) {
        // Starts at 2 because the seats query leaves out seat 1.
        for (std::size_t seat = 2; seat < seats.size(); ++seat) {
            const Play& p = seats[seat];
            update.bind(1, std::get<0>(key))
                .bind(2, std::get<1>(key))
                .bind(3, std::get<2>(key))
                .bind(4, std::get<3>(key))
                .bind(5, std::get<4>(key))
                .bind(6, std::get<5>(key))
                .bind(7, static_cast<std::int64_t>(seat))
                .bind(8, p.dealtIn)
                .bind(9, p.putMoneyIn)
                .bind(10, p.raisedFirst)
                .bind(11, p.betsRaises)
                .bind(12, p.calls)
                .bind(13, p.wentToShowdown)
                .bind(14, p.wonAtShowdown);
            if (!update.execute()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace trelvane
