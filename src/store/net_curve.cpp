// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/net_curve.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace trelvane {

namespace {

// The hands in the order they were dealt, each with its totals row.
inline constexpr const char* kHandsInOrder =
    "SELECT h.started_at, h.number, h.id, t.id, h.net FROM hands AS h INDEXED BY hands_by_time "
    "JOIN totals AS t ON t.variant = h.variant AND t.ante = h.ante AND t.small_bet = h.small_bet "
    "AND t.big_bet = h.big_bet AND t.ai_level = coalesce(h.ai_level, '') "
    "AND t.opponents = h.opponents";
// Ties on the start time fall to the number and then the id, the same three keys that add()
// compares, so the stored bytes and that comparison agree on what comes later.
inline constexpr const char* kInOrder = " ORDER BY h.started_at, h.number, h.id";

// An hour has one row at most: writing it again replaces its last hand and its whole blob, so the
// caller always passes the complete bytes, never just the new hand.
inline constexpr const char* kPut =
    "INSERT INTO net_curve (hour, last_at, last_number, last_id, hands) "
    "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (hour) DO UPDATE SET last_at = excluded.last_at, "
    "last_number = excluded.last_number, last_id = excluded.last_id, hands = excluded.hands";

std::string handsOfAnHour() {
    // The bounds are text: ';' follows ':' in ASCII, so for "2026-12-22T14" a start of
    // "2026-12-22T14:59" falls below "2026-12-22T14;" while "2026-12-22T15:00" does not.
    std::string sql = kHandsInOrder;
    // Every start in the hour is the hour, a colon and the rest.
    sql += " WHERE h.started_at > ?1 AND h.started_at < ?1 || ';'";
    return sql += kInOrder;
}

std::string everyHand() {
    std::string sql = kHandsInOrder;
    return sql += kInOrder;
}

// Lowest byte first. The shifts work on the unsigned value, so a negative number keeps its two's
// complement bits: -2 is written as FE FF FF FF.
void put32(std::string& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((bits >> shift) & 0xffu);
    }
}

std::int32_t get32(const unsigned char* at) {
    // Each byte is widened to unsigned before its shift, since a high byte of 0x80 or more shifted
    // by 24 would not fit a signed int.
    const std::uint32_t bits =
        static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
        static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    return static_cast<std::int32_t>(bits);
}

// Writes one hour's row from the hands read in order by `hands`, which has
// already stepped onto that hour's first hand; leaves it on the next hour's.
bool putHour(Statement& put, Statement& hands, bool& more) {
    // Copied, because hourOf() gives only a view and the loop below steps the statement on while
    // the hour is still needed.
    const std::string hour(hourOf(hands.text(0)));
    std::string bytes;
    NetCurve::Place last;
    // The first row is already waiting, so it is packed before any step. With starts at 14:05,
    // 14:40 and 15:02, two hands are packed, `last` is the 14:40 one and the statement rests on
    // 15:02.
    do {
        last = {hands.text(0), hands.integer(1), hands.integer(2)};
        appendCurveHand(bytes, {static_cast<std::int32_t>(hands.integer(3)),
                                static_cast<std::int32_t>(hands.integer(4))});
        more = hands.step();
    } while (more && hourOf(hands.text(0)) == hour);
    put.bind(1, hour).bind(2, last.startedAt).bind(3, last.number).bind(4, last.id);
    put.bindBlob(5, bytes.data(), bytes.size());
    return put.execute();
}

} // namespace

// The result is a view into the caller's text and must not outlive it. Text shorter than 13
// characters comes back whole.
std::string_view hourOf(std::string_view startedAt) {
    return startedAt.substr(0, 13);
}

// The totals row goes first, as curveHandAt() expects. The fixed 8 bytes a hand let
// insertEarlier() turn a position into an offset.
void appendCurveHand(std::string& bytes, CurveHand hand) {
    put32(bytes, hand.totals);
    put32(bytes, hand.net);
}

// Checks no length: the caller makes sure that 8 bytes can be read. The hand at position n of a
// row starts at byte n * 8.
CurveHand curveHandAt(const unsigned char* at) {
    return {get32(at), get32(at + 4)};
}

NetCurve::NetCurve(Database& db)
    : find_(db, "SELECT last_at, last_number, last_id, hands FROM net_curve WHERE hour = ?1"),
      append_(db, kPut), hour_(db, handsOfAnHour()),
      order_(db, "SELECT id FROM hands INDEXED BY hands_by_time WHERE started_at > ?1 AND "
                 "started_at < ?1 || ';' ORDER BY started_at, number, id"),
      replace_(db, kPut) {}

// The hand must already be in the hands table, because the paths for an earlier hand look it up
// there. A hand equal to the row's last place does not count as in order either; if the row holds
// it already, the size check in insertEarlier() leads to a rebuild instead of a second entry.
bool NetCurve::add(const Place& place, CurveHand hand) {
    const std::string hour(hourOf(place.startedAt));
    find_.bind(1, hour);
    std::string bytes;
    Place last;
    bool inOrder = true;
    const bool there = find_.step();
    if (there) {
        last = {find_.text(0), find_.integer(1), find_.integer(2)};
        inOrder = std::tie(last.startedAt, last.number, last.id) <
                  std::tie(place.startedAt, place.number, place.id);
        bytes = find_.blob(3);
    }
    // No row is fine and starts the hour with this hand alone; a step that failed is not, as going
    // on would replace the hour's row with a single hand.
    const bool read = there || find_.done();
    find_.reset();
    if (!read) {
        return false;
    }
    // Day files read in while the game plays may bring hands of an earlier
    // moment of the hour: the hand goes where the order of the deal puts it.
    if (!inOrder) {
        return insertEarlier(hour, std::move(bytes), last, place.id, hand);
    }
    appendCurveHand(bytes, hand);
    append_.bind(1, hour).bind(2, place.startedAt).bind(3, place.number).bind(4, place.id);
    append_.bindBlob(5, bytes.data(), bytes.size());
    return append_.execute();
}

bool NetCurve::insertEarlier(const std::string& hour, std::string bytes, const Place& last,
                             std::int64_t id, CurveHand hand) {
    order_.bind(1, hour);
    // Say the hour's ids run 7, 9, 8, 4 and 8 is new: `before` stops at 2 and `hands` reaches 4,
    // so the row must hold 3 * 8 = 24 bytes and the new hand goes in at byte 16.
    std::size_t before = 0;
    std::size_t hands = 0;
    bool found = false;
    while (order_.step()) {
        found = found || order_.integer(0) == id;
        before += !found;
        ++hands;
    }
    const bool read = order_.done();
    order_.reset();
    // A row that does not hold the hour's other hands is worked out afresh.
    if (!read || !found || bytes.size() != (hands - 1) * 8) {
        return rebuildHour(hour);
    }
    std::string packed;
    appendCurveHand(packed, hand);
    bytes.insert(before * 8, packed);
    // The new hand sorts before the row's last one, so the last place is written back unchanged.
    replace_.bind(1, hour).bind(2, last.startedAt).bind(3, last.number).bind(4, last.id);
    replace_.bindBlob(5, bytes.data(), bytes.size());
    return replace_.execute();
}

bool NetCurve::rebuildHour(const std::string& hour) {
    hour_.bind(1, hour);
    bool more = hour_.step();
    // An hour without hands writes nothing and succeeds if the query ran to its end.
    const bool ok = more ? putHour(replace_, hour_, more) : hour_.done();
    hour_.reset();
    return ok;
}

// Opens no transaction of its own, so after a false return the table may be empty or partly
// filled. The delete comes first because the upserts would leave rows of hours that no longer have
// hands.
bool rebuildNetCurve(Database& db) {
    if (!db.run("DELETE FROM net_curve")) {
        return false;
    }
    Statement hands(db, everyHand());
    Statement put(db, kPut);
    if (!hands.ok() || !put.ok()) {
        return false;
    }
    bool more = hands.step();
    // One pass serves all hours: each putHour() leaves `hands` on the first hand of the next hour,
    // where the following call begins.
    while (more) {
        if (!putHour(put, hands, more)) {
            return false;
        }
    }
    return hands.done();
}

} // namespace trelvane
