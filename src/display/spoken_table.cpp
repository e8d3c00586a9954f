// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/spoken_table.h"

#include "eval/evaluator.h"
#include "eval/hand_names.h"
#include "history/hand_words.h"
#include "table/cards_on_view.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

namespace trelvane {

namespace {

using hand_words::kSeatNames;

// Indexed by a card's rank from 0, so 0 is Two and 12 is Ace.
inline constexpr std::array<std::string_view, kRanks> kRankWords = {
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
inline constexpr std::array<std::string_view, kSuits> kSuitWords = {"clubs", "diamonds", "hearts",
                                                                    "spades"};
// Counts as a screen reader should say them, up to a seat's seven cards.
inline constexpr std::array<std::string_view, 8> kCountWords = {"no",   "one",  "two", "three",
                                                                "four", "five", "six", "seven"};

// The last round, reached when the betting is over, by Variant.
inline constexpr std::array<int, 2> kFinalRound = {5, 6};
// A seat's whole hand, by Variant, and the hold'em board's.
inline constexpr std::array<int, 2> kHandSize = {kHoleCards, 7};
inline constexpr int kBoardSize = 5;

// Hold'em's streets by betting round, as the announcement opens them.
inline constexpr std::array<std::string_view, 5> kHoldemStreetWords = {"", "", "Flop", "Turn",
                                                                       "River"};
// Stud's streets by betting round, so round 2 opens with "4th street". The first two entries are
// blank because streetCardsText() words round 1 itself.
inline constexpr std::array<std::string_view, 6> kStudStreetWords = {
    "", "", "4th street", "5th street", "6th street", "7th street"};

// After the seat's name, by ActionKind.
inline constexpr std::array<std::string_view, 5> kActionWords = {"checks", "bets", "raises",
                                                                 "calls", "folds"};
// The same order as kActionWords, in the form that follows "You"; both are indexed by the same
// kind.
inline constexpr std::array<std::string_view, 5> kYourActionWords = {"check", "bet", "raise",
                                                                     "call", "fold"};

// In the order of kOpponents, since spokenParts() pairs the two by index.
inline constexpr std::array<TablePart, kOpponentCount> kOpponentParts = {
    TablePart::Freak, TablePart::Geek, TablePart::Master, TablePart::Champ, TablePart::Pinhead};

// Appended rather than put after a literal: a literal before a temporary
// string makes GCC 12 at -O3 warn falsely that the copy may overlap.
std::string words(std::string_view first, const std::string& rest) {
    std::string text(first);
    return text += rest;
}

std::string seatName(Seat seat) {
    return std::string(kSeatNames[seat]);
}

std::string countWord(int count) {
    // A count outside the table takes the nearest word: 9 reads "seven" and -1 reads "no".
    return std::string(kCountWords[static_cast<std::size_t>(std::clamp(count, 0, 7))]);
}

// "a, b and c", as a sentence lists things.
std::string listed(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            // With three items the second is joined by a comma and the third by "and"; with two
            // there is only the "and".
            text += i + 1 == words.size() ? " and " : ", ";
        }
        text += words[i];
    }
    return text;
}

// Cards one after the other, as a part's name reads them.
template <typename Cards>
std::string cardsText(const Cards& cards) {
    std::string text;
    for (const Card& card : cards) {
        if (!text.empty()) {
            text += ", ";
        }
        text += cardName(card);
    }
    return text;
}

bool handOver(const TableState& s) {
    // The hand ends at the last round, or earlier once as many seats are out as there are
    // opponents, which leaves at most one player.
    return s.bettingRound >= kFinalRound[static_cast<std::size_t>(s.variant)] ||
           s.seatsOut >= kOpponentCount;
}

// What the table shows of the hand, read once for all the parts.
struct OnView {
    // Only a reference, so the table state must outlive this view. It must also stay the first
    // member, because the two below are initialised from it in order of declaration.
    const TableState& state;
    PerSeat<SeatCardsOnView> seats = seatCardsOnView(state);
    CardList board = faceUpCards(state).board;

    bool holdem() const { return state.variant == Variant::TexasHoldem; }

    // The seat's whole hand lies face up at the end of the hand, with the
    // whole board in hold'em: the showdown shows it.
    bool showsDown(Seat seat) const {
        const SeatCardsOnView& row = seats[seat];
        // The round must be exactly the last one, so a hand that everyone folded earlier is not
        // read as a showdown. A row with a missing or hidden card does not count either.
        return state.bettingRound == kFinalRound[static_cast<std::size_t>(state.variant)] &&
               row.count == kHandSize[static_cast<std::size_t>(state.variant)] &&
               row.faceDown() == 0 && (!holdem() || board.count == kBoardSize);
    }

    std::vector<Card> faceUp(Seat seat) const {
        std::vector<Card> cards;
        for (int i = 0; i < seats[seat].count; ++i) {
            // A slot that shows its back holds no card and is dropped, so the result may be
            // shorter than the row.
            if (const std::optional<Card>& card = seats[seat].cards[static_cast<std::size_t>(i)]) {
                cards.push_back(*card);
            }
        }
        return cards;
    }

    // The best hand the seat's face-up cards make with the board so far, in the
    // game's hand names; empty when they make none that has a name.
    std::string handSoFar(Seat seat) const {
        std::vector<Card> cards = faceUp(seat);
        cards.insert(cards.end(), board.begin(), board.end());
        // The evaluator is asked only about one to seven cards; otherwise the hand has no name and
        // the callers leave that part of the sentence out.
        if (cards.empty() || cards.size() > 7) {
            return {};
        }
        return handName(valueOfKnownCards(std::span<const Card>(cards)));
    }

    // Slot by slot, "face down" for every card that shows its back.
    std::string slotsText(Seat seat) const {
        const SeatCardsOnView& row = seats[seat];
        // When every card is hidden they are counted once, as in "two cards face down", instead of
        // repeating "face down" for each slot. An empty row would also come here, but opponent()
        // has dealt with it through noCardsText().
        if (row.faceDown() == row.count) {
            return countWord(row.count) + (row.count == 1 ? " card" : " cards") + " face down";
        }
        std::string text;
        for (int i = 0; i < row.count; ++i) {
            if (!text.empty()) {
                text += ", ";
            }
            const std::optional<Card>& card = row.cards[static_cast<std::size_t>(i)];
            text += card ? cardName(*card) : "face down";
        }
        return text;
    }

    // Why a seat shows no cards, or empty when it shows some.
    std::string noCardsText(Seat seat) const {
        // The order decides which reason is heard: sitting out comes before folding, and folding
        // before the cards, so a folded seat reads "folded" even if its row still has cards.
        if (!state.dealtIn[seat]) {
            return seat == Seat::You ? "none, you sit out" : "sits out";
        }
        if (state.folded[seat]) {
            return "folded";
        }
        if (seats[seat].count > 0) {
            return {};
        }
        // Reached only by a seat that was dealt in, has not folded and yet has no cards on view;
        // its cash picks the wording.
        return state.cash[seat] <= 0 ? "out of cash" : "not shown";
    }

    std::string yourCards() const {
        const std::string none = noCardsText(Seat::You);
        if (!none.empty()) {
            return "Your cards: " + none;
        }
        std::string text = words("Your cards: ", cardsText(faceUp(Seat::You)));
        // The hand is named here only at the showdown. Before that yourCardsReading() adds the
        // name in a sentence of its own.
        if (showsDown(Seat::You)) {
            const std::string hand = handSoFar(Seat::You);
            if (!hand.empty()) {
                text += "; you show ";
                text += hand;
            }
        }
        return text;
    }

    std::string opponent(Seat seat) const {
        const std::string none = noCardsText(seat);
        if (!none.empty()) {
            return seatName(seat) + ": " + none;
        }
        // At the showdown the name of the hand comes before its cards, as in "shows a name:
        // cards"; without a name the cards follow "shows" directly. At other times the row is read
        // slot by slot, hidden cards included.
        if (showsDown(seat)) {
            const std::string hand = handSoFar(seat);
            return seatName(seat) + " shows " + (hand.empty() ? "" : hand + ": ") +
                   cardsText(faceUp(seat));
        }
        return seatName(seat) + ": " + slotsText(seat);
    }

    std::string boardText() const {
        std::string text = "Board: ";
        // After a flop of three cards, two are still to come. Once the hand is over no more will
        // be dealt, so a board that stopped at three is read without a remainder.
        const int toCome = handOver(state) ? 0 : kBoardSize - board.count;
        // Only a hand that ended before any board card gets here; while it is in play an empty
        // board reads "five cards to come".
        if (board.count == 0 && toCome == 0) {
            return text + "no cards on view";
        }
        text += cardsText(board);
        if (toCome > 0) {
            if (board.count > 0) {
                text += ", ";
            }
            text += countWord(toCome) + (toCome == 1 ? " card" : " cards") + " to come";
        }
        return text;
    }

    std::string potText() const { return words("Pot: ", dollarsText(state.pot)); }

    std::string stillIn() const {
        std::vector<std::string> names;
        for (Seat seat : kAllSeats) {
            if (state.dealtIn[seat] && !state.folded[seat]) {
                // In small letters, since the name follows "Still in:" within the sentence.
                names.push_back(seat == Seat::You ? "you" : seatName(seat));
            }
        }
        return names.empty() ? "Nobody is still in" : words("Still in: ", listed(names));
    }
};

std::string sentence(std::string text) {
    // Closes the text with one full stop: empty text stays empty, and text that already ends in
    // one gets no second.
    if (!text.empty() && text.back() != '.') {
        text += '.';
    }
    return text;
}

// Hold'em's first street deals only the human's own cards; stud's shows each
// seat's up card as well. A later street names only what it brought.
bool streetHasCards(const HandRecord& hand, const Street& street) {
    if (street.round == 1) {
        return true;
    }
    if (hand.variant == Variant::TexasHoldem) {
        return !street.board.empty();
    }
    return std::any_of(street.dealt.begin(), street.dealt.end(),
                       [](const std::vector<Card>& dealt) { return !dealt.empty(); });
}

std::string streetCardsText(const HandRecord& hand, const Street& street) {
    const auto round = static_cast<std::size_t>(street.round);
    // Later hold'em streets read the board alone. The first goes on to the code shared with stud,
    // where seats without recorded cards are skipped.
    if (hand.variant == Variant::TexasHoldem && street.round > 1) {
        // at() throws for a round beyond the table, where plain indexing would read past its end.
        return words(kHoldemStreetWords.at(round), ": ") + cardsText(street.board) + ".";
    }
    std::string text = street.round == 1 ? "New hand." : std::string(kStudStreetWords.at(round));
    if (street.round > 1) {
        text += ':';
    }
    for (Seat seat : kAllSeats) {
        const std::vector<Card>& dealt = street.dealt[seat];
        if (dealt.empty()) {
            continue;
        }
        text += ' ';
        if (seat == Seat::You) {
            text += street.round == 1 ? "You hold " : "You get ";
        } else {
            text += seatName(seat) + (street.round == 1 ? " shows " : " gets ");
        }
        text += cardsText(dealt);
        text += '.';
    }
    return text;
}

std::string actionText(const RecordedAction& action) {
    const auto kind = static_cast<std::size_t>(action.kind);
    // The human's actions take the other list of verbs: "You raise." but a seat's name with
    // "raises."
    if (action.seat == Seat::You) {
        return words("You ", std::string(kYourActionWords[kind])) + ".";
    }
    return seatName(action.seat) + " " + std::string(kActionWords[kind]) + ".";
}

std::string shownText(const ShownHand& shown) {
    const std::string hand = handName(shown.value);
    std::string text = shown.seat == Seat::You ? "You show" : seatName(shown.seat) + " shows";
    text += ' ';
    // A hand without a name is read card by card, so the sentence never ends after "shows".
    text += hand.empty() ? cardsText(shown.cards) : hand;
    return text + ".";
}

// Who took the pot and how much each.
std::string winnersText(const HandRecord& hand) {
    std::vector<std::string> names;
    int share = 0;
    for (Seat seat : kAllSeats) {
        if (hand.collected[seat] > 0) {
            // "You" is capitalised only when it opens the sentence; after another winner's name it
            // is "you".
            names.push_back(seat == Seat::You ? (names.empty() ? "You" : "you") : seatName(seat));
            share = hand.collected[seat];
        }
    }
    if (names.empty()) {
        return "Nobody wins the pot.";
    }
    if (names.size() == 1) {
        // The verb follows the subject: "You win" but "wins" after a seat's name.
        return names.front() + (names.front() == "You" ? " win " : " wins ") + dollarsText(share) +
               ".";
    }
    return listed(names) + " win " + dollarsText(share) + " each.";
}

// Must match the sentences handEventsFrom() adds for the same ending: a showdown with two shown
// hands gives 2 + 1 = 3, the last being the winners.
std::size_t endingEventCount(const HandRecord& hand) {
    switch (hand.ending) {
    case HandEnding::InPlay:
        return 0;
    case HandEnding::Showdown:
        return hand.shown.size() + 1;
    case HandEnding::WonByFolds:
    case HandEnding::Abandoned:
        break;
    }
    return 1;
}

} // namespace

std::string cardName(const Card& card) {
    // Checked before the words are looked up, so a rank or suit outside the tables reads as a
    // hidden card instead of indexing past them.
    if (card.rank < 0 || card.rank >= kRanks || card.suit < 0 || card.suit >= kSuits) {
        return "face down";
    }
    return std::string(kRankWords[static_cast<std::size_t>(card.rank)]) + " of " +
           std::string(kSuitWords[static_cast<std::size_t>(card.suit)]);
}

std::string dollarsText(int amount) {
    std::string text = amount < 0 ? "minus " : "";
    // The sign is spoken as a word and the number without it: -1 gives "minus 1 dollar" and 0
    // gives "0 dollars".
    text += std::to_string(std::abs(amount));
    return text += std::abs(amount) == 1 ? " dollar" : " dollars";
}

// The order of the list is fixed: your cards, the board in hold'em only, the opponents in the
// order of kOpponents, then the pot. The view is used only while the strings are built, so the
// parts do not depend on the state afterwards.
std::vector<SpokenPart> spokenParts(const TableState& shown) {
    const OnView view{shown};
    std::vector<SpokenPart> parts;
    parts.push_back({TablePart::YourCards, view.yourCards(),
                     words("You have ", dollarsText(shown.cash[Seat::You]))});
    if (view.holdem()) {
        parts.push_back({TablePart::Board, view.boardText(), {}});
    }
    for (std::size_t i = 0; i < kOpponents.size(); ++i) {
        const Seat seat = kOpponents[i];
        parts.push_back({kOpponentParts[i], view.opponent(seat),
                         seatName(seat) + " has " + dollarsText(shown.cash[seat])});
    }
    parts.push_back({TablePart::Pot, view.potText(), {}});
    return parts;
}

std::string yourCardsReading(const TableState& shown) {
    const OnView view{shown};
    std::string text = sentence(view.yourCards());
    // Skipped when there are no cards to name, and at the showdown, where yourCards() has already
    // said what you show.
    if (view.noCardsText(Seat::You).empty() && !view.showsDown(Seat::You)) {
        const std::string hand = view.handSoFar(Seat::You);
        if (!hand.empty()) {
            text += " You hold " + hand + ".";
        }
    }
    return text;
}

std::string tableReading(const TableState& shown) {
    const OnView view{shown};
    std::string text;
    if (view.holdem()) {
        // Each piece is closed by sentence() and followed by a space; the last piece below adds
        // none, so the reading does not end in a blank.
        text += sentence(view.boardText()) + " ";
    }
    for (Seat seat : kOpponents) {
        text += sentence(view.opponent(seat)) + " ";
    }
    text += sentence(view.potText()) + " ";
    return text + sentence(view.stillIn());
}

std::string potReading(const TableState& shown) {
    const OnView view{shown};
    std::string text = sentence(view.potText());
    const bool raiseOpen = std::any_of(kOpponents.begin(), kOpponents.end(),
                                       [&shown](Seat seat) { return shown.raised[seat]; });
    // Tested before the raise, so a finished hand never quotes the price of a call, even if a seat
    // is still marked as having raised.
    if (handOver(shown)) {
        text += " The hand is over.";
    } else if (raiseOpen) {
        text += words(" A call costs ", dollarsText(shown.amountToCall));
        text += '.';
    } else {
        text += " Nothing to call.";
    }
    return text;
}

std::vector<std::string> handEvents(const HandRecord& hand) {
    return handEventsFrom(hand, 0);
}

// Sentences are numbered from 0 over the whole hand, and those from `first` on are returned. A
// `first` at or past the end gives an empty list.
std::vector<std::string> handEventsFrom(const HandRecord& hand, std::size_t first) {
    std::vector<std::string> events;
    std::size_t next = 0;
    // Each sentence is written only when it is one asked for.
    auto add = [&](auto write) {
        // The number goes up for skipped sentences too, so each keeps the same number whatever
        // `first` is.
        if (next++ >= first) {
            events.push_back(write());
        }
    };
    for (const Street& street : hand.streets) {
        const std::size_t inStreet = (streetHasCards(hand, street) ? 1 : 0) + street.actions.size();
        // With 4 sentences before this street and 3 in it, a `first` of 7 passes over it whole; a
        // `first` of 6 goes through it and writes only the last. The count must move on by the
        // full street, or later sentences would be numbered too low.
        if (next + inStreet <= first) {
            next += inStreet; // the whole street was said before
            continue;
        }
        if (streetHasCards(hand, street)) {
            add([&] { return streetCardsText(hand, street); });
        }
        for (const RecordedAction& action : street.actions) {
            // Actions follow the street's cards in the order they were recorded.
            add([&] { return actionText(action); });
        }
    }
    switch (hand.ending) {
    case HandEnding::InPlay:
        break;
    case HandEnding::Showdown:
        // Every shown hand is a sentence of its own, and the winners come after them.
        for (const ShownHand& shown : hand.shown) {
            add([&] { return shownText(shown); });
        }
        add([&] { return winnersText(hand); });
        break;
    case HandEnding::WonByFolds:
        add([&] { return winnersText(hand); });
        break;
    case HandEnding::Abandoned:
        add([] { return std::string("The hand is abandoned."); });
        break;
    }
    return events;
}

// Counts without writing any text, by the same rules as handEventsFrom(): one for a street's cards
// if it has any, one for each action, then the ending. The two must change together, or a count
// used as `first` would repeat or lose sentences.
std::size_t handEventCount(const HandRecord& hand) {
    std::size_t count = endingEventCount(hand);
    for (const Street& street : hand.streets) {
        count += (streetHasCards(hand, street) ? 1 : 0) + street.actions.size();
    }
    return count;
}

} // namespace trelvane
