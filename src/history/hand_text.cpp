// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_text.h"

#include "eval/hand_names.h"
#include "history/hand_words.h"
#include "rules/ai_levels.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace trelvane {

namespace {

using namespace hand_words;

// Where a seat that folded left the hand, by betting round, as the summary says it.
inline constexpr std::array<const char*, 5> kHoldemFoldStreets = {
    "", "before the Flop", "on the Flop", "on the Turn", "on the River"};
// Indexed by betting round counted from 1, hence the empty first entry. Stud has five rounds to
// hold'em's four, so round 5 has a name only here.
inline constexpr std::array<const char*, 6> kStudFoldStreets = {
    "", "on 3rd Street", "on 4th Street", "on 5th Street", "on 6th Street", "on 7th Street"};

// What each kind of action reads as after the seat's name.
inline constexpr std::array<const char*, 5> kActionWords = {"checks", "bets", "raises", "calls",
                                                            "folds"};

// The texts here are built by appending: a literal put before a temporary
// string makes GCC 12 at -O3 warn falsely that the copy may overlap.
std::string cardsText(const std::vector<Card>& cards) {
    // An empty list still gives the brackets, "[]".
    std::string text = "[";
    text += cardListText(cards);
    return text += ']';
}

// Pads 7 to "07" and leaves 12 as it is; meant for values that are not negative.
std::string twoDigits(int value) {
    std::string text = value < 10 ? "0" : "";
    return text += std::to_string(value);
}

// Gives "2026/03/07 09:05:00". The UTC offset is not written, so it cannot be read back from this
// text.
std::string dateText(const DateTime& t) {
    return std::to_string(t.year) + "/" + twoDigits(t.month) + "/" + twoDigits(t.day) + " " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

// Builds the text in one pass over the record. The board and each seat's cards pile up in board_
// and held_ as the streets are written, so streets must come in order and each object can write
// only once. It keeps a reference to the record, which must outlive it.
class Writer {
public:
    explicit Writer(const HandRecord& hand) : hand_(hand) {}

    std::string write() {
        // The ending comes last because its summary prints the board that the streets have
        // gathered.
        header();
        for (const Street& street : hand_.streets) {
            streetCards(street);
            for (const RecordedAction& action : street.actions) {
                line(name(action.seat) + ": " + actionText(action));
            }
        }
        ending();
        return text_;
    }

private:
    void line(const std::string& text) {
        text_ += text;
        text_ += '\n';
    }

    static std::string name(Seat seat) { return std::string(kSeatNames[seat]); }

    // The stakes, then the AI level when it is known, who the opponents were
    // and whether a new game began with the hand.
    void header() {
        std::string title = std::string(kHandStart) + std::to_string(hand_.number) + ": " +
                            std::string(kVariantNames[static_cast<std::size_t>(hand_.variant)]) +
                            " (" + moneyText(hand_.smallBet) + "/" + moneyText(hand_.bigBet) +
                            ", ante " + moneyText(hand_.ante);
        const std::string level = aiLevelName(hand_.aiLevel);
        // A level without an entry in kAiLevelDesigns has an empty name, and the whole phrase is
        // then left out.
        if (!level.empty()) {
            title += ", AI level ";
            title += level;
        }
        // These words bring their own leading comma, so the empty entry for classic opponents
        // leaves no trace in the line.
        title += kOpponentsWords[static_cast<std::size_t>(hand_.opponents)];
        if (hand_.firstOfGame) {
            title += ", new game";
        }
        title += ") - ";
        title += dateText(hand_.dealtAt);
        line(title);
        // Seats that are out are listed too, with " is out" at the end. Seat numbers count from 1,
        // while indexOf counts from 0.
        for (Seat seat : kAllSeats) {
            line("Seat " + std::to_string(indexOf(seat) + 1) + ": " + name(seat) + " (" +
                 moneyText(hand_.cashBefore[seat]) + " in chips)" +
                 (hand_.dealtIn[seat] ? "" : " is out"));
        }
        for (Seat seat : kAllSeats) {
            if (hand_.dealtIn[seat]) {
                line(name(seat) + ": posts the ante " + moneyText(hand_.ante));
            }
        }
    }

    void streetCards(const Street& street) {
        if (hand_.variant == Variant::TexasHoldem) {
            holdemStreet(street);
        } else {
            studStreet(street);
        }
    }

    // The flop, turn and river show the board so far, then the new cards.
    void holdemStreet(const Street& street) {
        // Used as an unchecked index below, so the round must lie within kHoldemStreets, 0 to 4.
        const auto round = static_cast<std::size_t>(street.round);
        std::string title = "*** ";
        title += kHoldemStreets[round];
        title += " ***";
        // A flop reads "*** FLOP *** [2c 3d 4h]" and the turn after it "*** TURN *** [2c 3d 4h]
        // [5s]". A street without community cards gets the bare title.
        if (!street.board.empty()) {
            if (!board_.empty()) {
                title += ' ';
                title += cardsText(board_);
            }
            title += ' ';
            title += cardsText(street.board);
            // Added only after the title is built; any earlier and the new cards would also show
            // up in the bracket of old ones.
            board_.insert(board_.end(), street.board.begin(), street.board.end());
        }
        line(title);
        dealtLines(street);
    }

    void studStreet(const Street& street) {
        std::string title = "*** ";
        title += kStudStreets[static_cast<std::size_t>(street.round)];
        title += " ***";
        line(title);
        dealtLines(street);
    }

    // Each seat's cards so far, then what this street gave it.
    void dealtLines(const Street& street) {
        for (Seat seat : kAllSeats) {
            const std::vector<Card>& now = street.dealt[seat];
            if (now.empty()) {
                continue;
            }
            // A reference, so that the cards added below are remembered for the seat's next
            // street. With Kd and Kc held and Ts dealt, the line ends in "[Kd Kc] [Ts]"; a first
            // deal has just one bracket.
            std::vector<Card>& before = held_[seat];
            line("Dealt to " + name(seat) + " " + (before.empty() ? "" : cardsText(before) + " ") +
                 cardsText(now));
            before.insert(before.end(), now.begin(), now.end());
        }
    }

    static std::string actionText(const RecordedAction& action) {
        // The enum value is the index, so kActionWords must keep the order of ActionKind.
        const std::string word = kActionWords[static_cast<std::size_t>(action.kind)];
        switch (action.kind) {
        case ActionKind::Bet:
        case ActionKind::Call:
            return word + " " + moneyText(action.amount);
        case ActionKind::Raise:
            // A seat with $2 in on this street that puts in $6 more "raises $6 to $8": first what
            // this action added, then the seat's total for the street.
            return word + " " + moneyText(action.amount) + " to " + moneyText(action.total);
        case ActionKind::Check:
        case ActionKind::Fold:
            break;
        }
        return word;
    }

    void ending() {
        switch (hand_.ending) {
        case HandEnding::InPlay:
            // Returns rather than breaks, so an unfinished hand gets no summary.
            return;
        case HandEnding::Showdown:
            showdown();
            break;
        case HandEnding::WonByFolds:
            collectedLines();
            break;
        case HandEnding::Abandoned:
            line(hand_.abandonedAtQuit ? "Hand abandoned: the game was quit"
                                       : "Hand abandoned: a new game was started");
            break;
        }
        summary();
    }

    void showdown() {
        // The heading is left out when nobody turned cards up, though the lines on collected money
        // still follow.
        if (!hand_.shown.empty()) {
            line("*** SHOW DOWN ***");
        }
        for (const ShownHand& shown : hand_.shown) {
            // Qualified because the local variable has the same name as the function. An empty
            // name drops the parentheses as well.
            const std::string handName = trelvane::handName(shown.value);
            line(name(shown.seat) + ": shows " + cardsText(shown.cards) +
                 (handName.empty() ? "" : " (" + handName + ")"));
        }
        collectedLines();
        for (Seat seat : kAllSeats) {
            // Names only seats that took money without an entry in shown; a losing seat that kept
            // its cards hidden gets no line here, just "mucked" in the summary.
            if (hand_.collected[seat] > 0 && !shownHandOf(hand_, seat)) {
                line(name(seat) + ": doesn't show hand");
            }
        }
    }

    void collectedLines() {
        for (Seat seat : kAllSeats) {
            if (hand_.collected[seat] > 0) {
                line(name(seat) + " collected " + moneyText(hand_.collected[seat]) + " from pot");
            }
        }
    }

    void summary() {
        line("*** SUMMARY ***");
        std::string pot = "Total pot " + moneyText(hand_.pot);
        // Tested first, so an abandoned hand never mentions money lost to a split.
        if (hand_.ending == HandEnding::Abandoned) {
            pot += " | Dropped with the hand";
        } else if (hand_.lost > 0) {
            pot += " | Lost to the split " + moneyText(hand_.lost);
        }
        line(pot);
        // Only holdemStreet fills board_, so stud hands, and hold'em hands that ended before the
        // flop, have no such line.
        if (!board_.empty()) {
            line("Board " + cardsText(board_));
        }
        for (Seat seat : kAllSeats) {
            std::string text = "Seat ";
            text += std::to_string(indexOf(seat) + 1);
            text += ": ";
            text += name(seat);
            text += ' ';
            text += seatOutcome(seat);
            line(text);
        }
    }

    // How the hand ended for the seat, as the summary's line for it says.
    std::string seatOutcome(Seat seat) const {
        // The order of the tests matters: the first that fits decides. Sitting out and folding
        // come before cards or winnings are looked at, and "mucked" is what remains when nothing
        // else fits.
        if (!hand_.dealtIn[seat]) {
            return "sat out";
        }
        if (const Street* street = foldedOn(hand_, seat)) {
            return std::string("folded ") + foldStreet(street->round);
        }
        const int won = hand_.collected[seat];
        if (const ShownHand* shown = shownHandOf(hand_, seat)) {
            const std::string handName = trelvane::handName(shown->value);
            std::string text = "showed ";
            text += cardsText(shown->cards);
            // Gives, for example, "showed [Kd Kc] and won ($30)", followed by the hand's name if
            // it has one.
            if (won > 0) {
                text += " and won (";
                text += moneyText(won);
                text += ')';
            } else {
                text += " and lost";
            }
            if (!handName.empty()) {
                text += " with ";
                text += handName;
            }
            return text;
        }
        if (won > 0) {
            std::string text = "collected (";
            text += moneyText(won);
            return text += ')';
        }
        if (hand_.ending == HandEnding::Abandoned) {
            return "stayed in until the hand was abandoned";
        }
        // In to the end without its cards shown: out of cash at the showdown,
        // or the last opponent after the human's fold.
        return "mucked";
    }

    const char* foldStreet(int round) const {
        // A negative round turns into a huge index here, so at() throws std::out_of_range for it
        // just as for a round past the table's end.
        const auto index = static_cast<std::size_t>(round);
        return hand_.variant == Variant::TexasHoldem ? kHoldemFoldStreets.at(index)
                                                     : kStudFoldStreets.at(index);
    }

    const HandRecord& hand_;
    std::string text_;
    std::vector<Card> board_;
    // Face-up cards each seat was dealt on the streets written so far.
    PerSeat<std::vector<Card>> held_{};
};

} // namespace

std::string cardText(const Card& card) {
    if (card.rank < 0 || card.rank >= kRanks || card.suit < 0 || card.suit >= kSuits) {
        return "??";
    }
    // The braces make a string of these two characters: rank 11 and suit 1 give "Kd".
    return {kRankLetters[static_cast<std::size_t>(card.rank)],
            kSuitLetters[static_cast<std::size_t>(card.suit)]};
}

std::string moneyText(std::int64_t amount) {
    std::string text = amount < 0 ? "-$" : "$";
    // The sign already stands before the dollar, so only the size is added: -3 becomes "-$3", not
    // "$-3".
    return text += std::to_string(std::llabs(amount));
}

// Appended rather than put before a temporary string, which GCC 12 at -O3
// warns about falsely.
std::string signedMoneyText(std::int64_t amount) {
    // Only a gain needs a sign here, since moneyText writes the minus of a loss; zero stays "$0".
    std::string text = amount > 0 ? "+" : "";
    return text += moneyText(amount);
}

std::string aiLevelName(int aiLevel) {
    for (const AiLevelDesign& level : kAiLevelDesigns) {
        if (level.level == aiLevel) {
            return std::string(level.name);
        }
    }
    return {};
}

int aiLevelOf(std::string_view name) {
    for (const AiLevelDesign& level : kAiLevelDesigns) {
        // The match must be exact, including upper and lower case.
        if (name == level.name) {
            return level.level;
        }
    }
    // The same value HandRecord uses for a level that is not known.
    return 0;
}

std::string cardListText(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        // cardText never returns an empty string, so empty text means this is the first card,
        // which takes no blank before it.
        if (!text.empty()) {
            text += ' ';
        }
        text += cardText(card);
    }
    return text;
}

std::string isoTime(const DateTime& t) {
    const std::string year = std::to_string(t.year);
    // Pads the year to four digits, 987 to "0987". The size test keeps the unsigned subtraction
    // from wrapping round for longer years.
    std::string text(year.size() < 4 ? 4 - year.size() : 0, '0');
    text += year;
    text += '-';
    text += twoDigits(t.month);
    text += '-';
    text += twoDigits(t.day);
    text += 'T';
    text += twoDigits(t.hour);
    text += ':';
    text += twoDigits(t.minute);
    text += ':';
    text += twoDigits(t.second);
    // The sign is taken off first and written once below. An offset of -12600 seconds gives 210
    // minutes, hence "-03:30"; seconds beyond a whole minute are dropped.
    const int minutes = std::abs(t.utcOffset) / 60;
    text += t.utcOffset < 0 ? '-' : '+';
    text += twoDigits(minutes / 60);
    text += ':';
    text += twoDigits(minutes % 60);
    return text;
}

std::string handText(const HandRecord& hand) {
    // A new Writer for each call starts with no text, board or held cards left from another hand.
    return Writer(hand).write();
}

} // namespace trelvane
