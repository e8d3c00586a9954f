// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pace/pace_steps.h"

#include "ports/seat_controls.h"
#include "rules/round_rules.h"

#include <algorithm>
#include <optional>

namespace trelvane {

namespace {

// The opponent whose control `member` is `control`, if any.
template <typename Control>
std::optional<Seat> opponentWith(Control SeatControls::*member, Control control) {
    const auto it = std::find_if(kOpponents.begin(), kOpponents.end(),
                                 [&](Seat seat) { return kSeatControls[seat].*member == control; });
    return it == kOpponents.end() ? std::nullopt : std::optional<Seat>(*it);
}

std::optional<Seat> opponentWithStatus(Label label) {
    return opponentWith(&SeatControls::status, label);
}

bool isStatus(Label label) {
    return label == Label::playerstatus || opponentWithStatus(label).has_value();
}

// The opponent whose status line this update gives a text: the action it announces.
std::optional<Seat> announcer(const TableUpdate& u) {
    const auto* text = std::get_if<update::Text>(&u);
    return text && !text->text.empty() ? opponentWithStatus(text->label) : std::nullopt;
}

// Whether this update empties an opponent's status line.
bool emptiesOpponentLine(const TableUpdate& u) {
    const auto* text = std::get_if<update::Text>(&u);
    return text && text->text.empty() && opponentWithStatus(text->label);
}

// What comes just before an opponent's action text and belongs to it: the
// wiping of its cards when it folds, the yellow of its line when it bets.
std::optional<Seat> leadInOf(const TableUpdate& u) {
    if (const auto* clear = std::get_if<update::Clear>(&u)) {
        return opponentWith(&SeatControls::region, clear->region);
    }
    if (const auto* colour = std::get_if<update::Colour>(&u)) {
        return colour->colour == LabelColour::Yellow ? opponentWithStatus(colour->label)
                                                     : std::nullopt;
    }
    return std::nullopt;
}

// Whether an opponent's action begins at `i`: its text, or the lead-ins that
// run up to its text.
bool actionBeginsAt(std::span<const TableUpdate> updates, std::size_t i) {
    std::optional<Seat> seat = announcer(updates[i]);
    if (!seat) {
        seat = leadInOf(updates[i]);
        if (!seat) {
            return false;
        }
        std::size_t j = i;
        while (j < updates.size() && leadInOf(updates[j]) == seat) {
            ++j;
        }
        if (j == updates.size() || announcer(updates[j]) != seat) {
            return false;
        }
    }
    return i == 0 || leadInOf(updates[i - 1]) != seat;
}

bool shownStatus(const TableUpdate& u) {
    const auto* text = std::get_if<update::Text>(&u);
    return text && !text->text.empty() && isStatus(text->label);
}

bool shownResult(const TableUpdate& u) {
    const auto* text = std::get_if<update::Text>(&u);
    return text && !text->text.empty() && text->label == Label::theresult;
}

// Whether a step begins at `i` while the hand is being played: the player's
// own move is followed by each opponent's action, the cards of a new round,
// and the lines emptied once a round is settled.
bool beginsInPlay(std::span<const TableUpdate> updates, std::size_t i, bool stepShowsStatus) {
    const TableUpdate& u = updates[i];
    if (std::holds_alternative<update::Cards>(u)) {
        // The showdown paints again what the last round just painted.
        return !std::holds_alternative<update::Cards>(updates[i - 1]);
    }
    if (actionBeginsAt(updates, i)) {
        return true;
    }
    // After the last action is seen; a run of them is one step.
    return emptiesOpponentLine(u) && stepShowsStatus;
}

// Whether a step begins at `i` at a showdown: the cards turned up, then each
// hand named in turn, then the winners paid.
bool beginsAtShowdown(const TableUpdate& u) {
    return shownStatus(u) || shownResult(u);
}

// How the end of a hand is shown. When the human has folded to the last
// opponent, that hand stays hidden and so does its name, even for a moment:
// the showdown then names and empties the lines within one step.
enum class HandEnd { NotYet, ShownDown, Hidden };

} // namespace

std::vector<std::size_t> paceStepStarts(std::span<const TableUpdate> updates) {
    std::vector<std::size_t> starts;
    bool stepShowsStatus = false;
    HandEnd end = HandEnd::NotYet;
    for (std::size_t i = 0; i < updates.size(); ++i) {
        const TableUpdate& u = updates[i];
        bool begins = i == 0;
        if (!begins) {
            switch (end) {
            case HandEnd::NotYet:
                begins = beginsInPlay(updates, i, stepShowsStatus);
                break;
            case HandEnd::ShownDown:
                begins = beginsAtShowdown(u);
                break;
            case HandEnd::Hidden:
                break;
            }
        }
        if (begins) {
            starts.push_back(i);
            stepShowsStatus = false;
        }
        const auto* cards = std::get_if<update::Cards>(&u);
        if (cards && end == HandEnd::NotYet &&
            cards->table.bettingRound == finalRound(cards->table)) {
            end = cards->table.noShowdown ? HandEnd::Hidden : HandEnd::ShownDown;
        }
        stepShowsStatus = stepShowsStatus || shownStatus(u);
    }
    return starts;
}

} // namespace trelvane
