// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_record.h"

#include <algorithm>

namespace trelvane {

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

bool handOver(const HandRecord& hand) {
    return hand.ending != HandEnding::InPlay;
}

} // namespace trelvane
