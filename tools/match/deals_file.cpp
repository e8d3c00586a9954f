// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deals_file.h"

#include "history/hand_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>

namespace trelvane::match {

namespace {

using Json = nlohmann::json;

// Turns deals files into hands and back, one JSON object to a line, and builds the deck that deals
// a given hand. On reading, each line passes the length limit, the JSON parser and then the checks
// of shape, card counts and repeated cards; the first failure ends the read with a MatchError that
// carries the line number. Writing builds the same JSON from the cards. The deck builder pairs
// each card with its deck position.
inline constexpr std::string_view kRankLetters = "23456789TJQKA";
// The index of a letter in these two strings is the number stored in a Card, so their order
// matters: "Kd" becomes suit 1, rank 11.
inline constexpr std::string_view kSuitLetters = "cdhs";
inline constexpr int kStudCards = 7;
inline constexpr int kBoardCards = 5;

std::vector<Card> cardsOf(const Json& list, std::size_t count, const std::string& what) {
    if (!list.is_array() || list.size() != count) {
        throw MatchError(what + " must be a list of " + std::to_string(count) + " cards");
    }
    std::vector<Card> cards;
    for (const Json& item : list) {
        // The string test has to come first, because get_ref throws the library's own type error
        // on another kind of value; the empty optional sends such a value to the same refusal as a
        // bad card text.
        const auto card =
            item.is_string() ? cardOf(item.get_ref<const std::string&>()) : std::optional<Card>();
        if (!card) {
            throw MatchError(what + " holds " +
                             (item.is_string()
                                  ? item.dump(-1, ' ', false, Json::error_handler_t::replace)
                                  : std::string("a value")) +
                             ", which is not a card");
        }
        cards.push_back(*card);
    }
    return cards;
}

// One set of flags serves all the seats and the board, so a card held by a seat and repeated on
// the board is caught too. It relies on pictureOf giving each card its own index below kDeckSize.
void refuseTwice(const DealtCards& deal) {
    std::array<bool, kDeckSize> seen{};
    const auto check = [&seen](const Card& c) {
        if (seen[static_cast<std::size_t>(pictureOf(c))]) {
            throw MatchError(cardText(c) + " is dealt twice");
        }
        seen[static_cast<std::size_t>(pictureOf(c))] = true;
    };
    for (const auto& cards : deal.seats) {
        std::for_each(cards.begin(), cards.end(), check);
    }
    std::for_each(deal.board.begin(), deal.board.end(), check);
}

// Every variant but hold'em is read as stud, with seven cards a seat. Members other than "seats"
// and "board" are ignored.
DealtCards dealOf(const Json& line, Variant variant) {
    const bool holdem = variant == Variant::TexasHoldem;
    if (!line.is_object() || !line.contains("seats")) {
        throw MatchError("a hand is an object with \"seats\"");
    }
    // Reading a missing name from a const Json is undefined, so the contains test above must stay
    // ahead of this.
    const Json& seats = line["seats"];
    if (!seats.is_array() || seats.size() != kSeatCount) {
        throw MatchError("\"seats\" must list the cards of 6 seats");
    }
    DealtCards deal;
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        deal.seats[i] =
            cardsOf(seats[i], holdem ? kHoleCards : kStudCards, "seat " + std::to_string(i));
    }
    if (holdem) {
        if (!line.contains("board")) {
            throw MatchError("a hold'em hand needs its \"board\"");
        }
        deal.board = cardsOf(line["board"], kBoardCards, "the board");
    } else if (line.contains("board")) {
        // Even an empty list under "board" is refused here.
        throw MatchError("a stud hand has no board");
    }
    refuseTwice(deal);
    return deal;
}

// The next line without its newline, or nothing at the end of the file. A
// line past the limit is not read further: the file is refused there.
std::optional<std::string> boundedLine(std::istream& in, int number) {
    std::string line;
    // Bytes come straight from the stream buffer, so the end shows as eof from sbumpc and not in
    // the flags of the stream. Keeping c an int tells eof from a byte of 0xFF.
    std::streambuf& from = *in.rdbuf();
    for (int c = from.sbumpc(); c != '\n'; c = from.sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            // A last line without a newline still counts as a line, while the nothing after a
            // final newline does not.
            if (line.empty()) {
                return std::nullopt;
            }
            break;
        }
        // Tested before the byte is added: a line of exactly 65536 bytes passes, and one more byte
        // is refused. The message names the line itself because readDeals calls this outside its
        // try block.
        if (line.size() == kLongestDealLine) {
            throw MatchError("deals file, line " + std::to_string(number) + ": longer than " +
                             std::to_string(kLongestDealLine) + " bytes");
        }
        line.push_back(static_cast<char>(c));
    }
    return line;
}

// The library's exceptions become MatchErrors because readDeals adds the line number to that type
// alone. parse_error derives from exception, so its handler has to come first.
Json parsed(const std::string& line) {
    try {
        return Json::parse(line);
    } catch (const Json::parse_error& e) {
        throw MatchError("not JSON at byte " + std::to_string(e.byte));
    } catch (const Json::exception&) {
        // A number too large for a double.
        throw MatchError("not JSON");
    }
}

Json cardsJson(const std::vector<Card>& cards) {
    Json list = Json::array();
    for (const Card& c : cards) {
        list.push_back(cardText(c));
    }
    return list;
}

} // namespace

// Letters must match in case: "kd" is no card.
std::optional<Card> cardOf(std::string_view text) {
    if (text.size() == 3 && text.substr(0, 2) == "10") {
        // Dropping the "1" of "10s" leaves "0s", so the suit is at index 1; the rank 8 returned
        // below is the index of 'T'.
        text = text.substr(1);
        const auto suit = kSuitLetters.find(text[1]);
        if (suit == std::string_view::npos) {
            return std::nullopt;
        }
        return Card{static_cast<int>(suit), 8};
    }
    if (text.size() != 2) {
        return std::nullopt;
    }
    const auto rank = kRankLetters.find(text[0]);
    const auto suit = kSuitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return std::nullopt;
    }
    return Card{static_cast<int>(suit), static_cast<int>(rank)};
}

std::vector<DealtCards> readDeals(std::istream& in, Variant variant) {
    std::vector<DealtCards> deals;
    for (int number = 1;; ++number) {
        const std::optional<std::string> line = boundedLine(in, number);
        if (!line) {
            break;
        }
        try {
            // A '\r' counts as blank, so an empty line with a Windows ending is refused as empty,
            // and one after a hand is plain white space to the parser.
            if (line->find_first_not_of(" \t\r") == std::string::npos) {
                throw MatchError("an empty line");
            }
            deals.push_back(dealOf(parsed(*line), variant));
        } catch (const MatchError& e) {
            throw MatchError("deals file, line " + std::to_string(number) + ": " + e.what());
        }
    }
    // A caller therefore gets at least one deal or an exception.
    if (deals.empty()) {
        throw MatchError("deals file: no hands in it");
    }
    return deals;
}

// The line comes back without a newline. A board in a stud deal is left out, as dealOf would
// refuse it.
std::string dealLine(const DealtCards& deal, Variant variant) {
    Json seats = Json::array();
    for (const auto& cards : deal.seats) {
        seats.push_back(cardsJson(cards));
    }
    // The library makes an object of this list because it holds a pair that starts with a string.
    Json line = {{"seats", seats}};
    if (variant == Variant::TexasHoldem) {
        line["board"] = cardsJson(deal.board);
    }
    return line.dump();
}

// The index in a seat's cards is the slot they are dealt to, so their order must be the order
// dealt. An empty board adds no positions.
Deck deckDealing(const DealtCards& deal, Variant variant) {
    std::vector<CardInDeck> placed;
    for (Seat seat : kAllSeats) {
        const auto& cards = deal.seats[seat];
        for (std::size_t slot = 0; slot < cards.size(); ++slot) {
            placed.push_back({dealtPosition(variant, seat, static_cast<int>(slot)), cards[slot]});
        }
    }
    for (std::size_t k = 0; k < deal.board.size(); ++k) {
        placed.push_back({boardPosition(kBoardFirstSlot + static_cast<int>(k)), deal.board[k]});
    }
    return deckWith(placed);
}

} // namespace trelvane::match
