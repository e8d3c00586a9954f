// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_record.h"

#include <algorithm>
#include <ctime>

namespace trelvane {

// Works out facts about one hand from its plain record, scanning the streets and actions afresh on
// each call and storing nothing. The net result builds on the sum put in, so both count the ante
// for dealt-in seats alone. The two lookups return pointers into the record, which last only while
// it lives unchanged. The time zone offset comes from the C library's calendar instead.
int putIn(const HandRecord& hand, Seat seat) {
    int total = hand.dealtIn[seat] ? hand.ante : 0;
    for (const Street& street : hand.streets) {
        for (const RecordedAction& action : street.actions) {
            if (action.seat == seat) {
                total += action.amount;
            }
        }
    }
    return total;
}

int netResult(const HandRecord& hand, Seat seat) {
    return hand.collected[seat] - putIn(hand, seat);
}

const Street* foldedOn(const HandRecord& hand, Seat seat) {
    for (const Street& street : hand.streets) {
        const bool folds = std::any_of(street.actions.begin(), street.actions.end(),
                                       [seat](const RecordedAction& a) {
                                           return a.seat == seat && a.kind == ActionKind::Fold;
                                       });
        if (folds) {
            return &street;
        }
    }
    return nullptr;
}

const ShownHand* shownHandOf(const HandRecord& hand, Seat seat) {
    const auto it = std::find_if(hand.shown.begin(), hand.shown.end(),
                                 [seat](const ShownHand& shown) { return shown.seat == seat; });
    return it == hand.shown.end() ? nullptr : &*it;
}

bool handOver(const HandRecord& hand) {
    return hand.ending != HandEnding::InPlay;
}

int localUtcOffset(const DateTime& time) {
    std::tm local{};
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    // A negative value makes mktime work out for itself whether daylight saving time applied at
    // that moment.
    local.tm_isdst = -1;
    // The call is made for its side effect: it fills in tm_gmtoff. A failure yields offset 0.
    if (std::mktime(&local) == static_cast<std::time_t>(-1)) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace trelvane
