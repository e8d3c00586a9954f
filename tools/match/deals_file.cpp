// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deals_file.h"

#include "history/hand_text.h"
#include "json_value.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace trelvane::match {

namespace {

inline constexpr std::string_view kRankLetters = "23456789TJQKA";
inline constexpr std::string_view kSuitLetters = "cdhs";
inline constexpr int kStudCards = 7;
inline constexpr int kBoardCards = 5;

std::vector<Card> cardsOf(const JsonValue& list, std::size_t count, const std::string& what) {
    if (list.kind != JsonValue::Kind::Array || list.items.size() != count) {
        throw MatchError(what + " must be a list of " + std::to_string(count) + " cards");
    }
    std::vector<Card> cards;
    for (const JsonValue& item : list.items) {
        const auto card =
            item.kind == JsonValue::Kind::String ? cardOf(item.text) : std::optional<Card>();
        if (!card) {
            throw MatchError(what + " holds " +
                             (item.kind == JsonValue::Kind::String ? "\"" + item.text + "\""
                                                                   : std::string("a value")) +
                             ", which is not a card");
        }
        cards.push_back(*card);
    }
    return cards;
}

DealtCards dealOf(const JsonValue& line, Variant variant) {
    const bool holdem = variant == Variant::TexasHoldem;
    if (line.kind != JsonValue::Kind::Object || !line.members.contains("seats")) {
        throw MatchError("a hand is an object with \"seats\"");
    }
    const JsonValue& seats = line.members.at("seats");
    if (seats.kind != JsonValue::Kind::Array || seats.items.size() != kSeatCount) {
        throw MatchError("\"seats\" must list the cards of 6 seats");
    }
    DealtCards deal;
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        deal.seats[i] =
            cardsOf(seats.items[i], holdem ? kHoleCards : kStudCards, "seat " + std::to_string(i));
    }
    if (holdem) {
        if (!line.members.contains("board")) {
            throw MatchError("a hold'em hand needs its \"board\"");
        }
        deal.board = cardsOf(line.members.at("board"), kBoardCards, "the board");
    } else if (line.members.contains("board")) {
        throw MatchError("a stud hand has no board");
    }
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
    return deal;
}

std::string listText(const std::vector<Card>& cards) {
    std::string text = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        text += (i ? ", \"" : "\"") + cardText(cards[i]) + "\"";
    }
    return text + "]";
}

} // namespace

std::optional<Card> cardOf(std::string_view text) {
    if (text.size() == 3 && text.substr(0, 2) == "10") {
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
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; })) {
            throw MatchError("deals file, line " + std::to_string(number) + ": an empty line");
        }
        std::string error;
        const auto value = parseJson(line, error);
        try {
            if (!value) {
                throw MatchError("not JSON: " + error);
            }
            deals.push_back(dealOf(*value, variant));
        } catch (const MatchError& e) {
            throw MatchError("deals file, line " + std::to_string(number) + ": " + e.what());
        }
    }
    if (deals.empty()) {
        throw MatchError("deals file: no hands in it");
    }
    return deals;
}

std::string dealLine(const DealtCards& deal, Variant variant) {
    std::string text = "{\"seats\": [";
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        text += (i ? ", " : "") + listText(deal.seats[i]);
    }
    text += "]";
    if (variant == Variant::TexasHoldem) {
        text += ", \"board\": " + listText(deal.board);
    }
    return text + "}";
}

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
