// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_parser.h"

#include "eval/evaluator.h"
#include "eval/hand_names.h"
#include "history/hand_text.h"
#include "history/hand_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>

namespace trelvane {

namespace {

using namespace hand_words;

// Takes `prefix` off the front of `text` when it is there.
bool take(std::string_view& text, std::string_view prefix) {
    // On a mismatch the text is left untouched, so callers can try one prefix after another on the
    // same line.
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// Reads a decimal int, with a minus sign allowed but no plus sign or leading space. A number too
// large for an int is refused, and a failure leaves both text and value as they were.
bool takeNumber(std::string_view& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// "$30" or "-$3".
bool takeMoney(std::string_view& text, int& amount) {
    // The sign stands before the dollar, so "-$3" gives -3 while "$-3" is refused by the check for
    // a negative number. A failure may leave the text partly consumed; callers give up on the line
    // then.
    const bool negative = take(text, "-");
    if (!take(text, "$") || !takeNumber(text, amount) || amount < 0) {
        return false;
    }
    amount = negative ? -amount : amount;
    return true;
}

bool takeSeat(std::string_view& text, Seat& seat) {
    for (Seat s : kAllSeats) {
        const std::string_view name = kSeatNames[s];
        // The name must be followed by a colon or a space, so a longer word that merely begins
        // with a seat's name does not match. That character stays in the text for the caller to
        // check.
        if (text.starts_with(name) && text.size() > name.size() &&
            (text[name.size()] == ':' || text[name.size()] == ' ')) {
            text.remove_prefix(name.size());
            seat = s;
            return true;
        }
    }
    return false;
}

// The position of a letter in kRankLetters or kSuitLetters is the card's number, so the order of
// those letters matters. The text has the rank first, as in "Kd", but Card takes the suit first.
bool takeCard(std::string_view& text, Card& card) {
    if (text.size() < 2) {
        return false;
    }
    const std::size_t rank = kRankLetters.find(text[0]);
    const std::size_t suit = kSuitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return false;
    }
    card = Card{static_cast<int>(suit), static_cast<int>(rank)};
    text.remove_prefix(2);
    return true;
}

// "[Kd Kc]"
bool takeCards(std::string_view& text, std::vector<Card>& cards) {
    if (!take(text, "[")) {
        return false;
    }
    cards.clear();
    // The loop reads a card before it looks for a space, so "[]" is refused, and so is a space
    // before the closing bracket.
    do {
        Card card{};
        if (!takeCard(text, card)) {
            return false;
        }
        cards.push_back(card);
    } while (take(text, " "));
    return take(text, "]");
}

// The cards in a line such as "[Ks 9d 5c] [3h]": those shown so far, which
// must be `before`, then the new ones.
bool takeNewCards(std::string_view& text, const std::vector<Card>& before,
                  std::vector<Card>& cards) {
    // With nothing shown before, the line has a single group, the new cards. Otherwise the first
    // group must equal `before` in the same order. The caller has to add the new cards to its own
    // list afterwards, or the next such line will not match.
    if (!before.empty()) {
        std::vector<Card> earlier;
        if (!takeCards(text, earlier) || earlier != before || !take(text, " ")) {
            return false;
        }
    }
    return takeCards(text, cards);
}

constexpr bool leapYear(int year) {
    // By these rules 2024 and 2000 are leap years and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be known to lie in 1 to 12, as it indexes the table. takeDate tests the
// month first and relies on || stopping there.
constexpr int daysIn(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// "2026/12/22 14:03:11", a moment that exists.
bool takeDate(std::string_view& text, DateTime& t) {
    const bool read = takeNumber(text, t.year) && take(text, "/") && takeNumber(text, t.month) &&
                      take(text, "/") && takeNumber(text, t.day) && take(text, " ") &&
                      takeNumber(text, t.hour) && take(text, ":") && takeNumber(text, t.minute) &&
                      take(text, ":") && takeNumber(text, t.second);
    if (!read || t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > daysIn(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59) {
        return false;
    }
    // The text carries no offset from UTC, so it is worked out from the local time just read, once
    // that is known to be a real date.
    t.utcOffset = localUtcOffset(t);
    return true;
}

// The value a hand name stands for; the names are unique.
int valueOfName(std::string_view name) {
    // Built on the first call by asking handName for every value up to kStraightFlush, then kept
    // for the rest of the run. The transparent std::less<> lets a string_view be looked up without
    // making a string of it.
    static const std::map<std::string, int, std::less<>> kValues = [] {
        std::map<std::string, int, std::less<>> values;
        for (int value = 0; value <= kStraightFlush; ++value) {
            const std::string text = handName(value);
            // Values without a name are left out, so an empty name is never found.
            if (!text.empty()) {
                values.emplace(text, value);
            }
        }
        return values;
    }();
    const auto it = kValues.find(name);
    // -1 cannot be mistaken for a value, since those in the map start at 0.
    return it == kValues.end() ? -1 : it->second;
}

// Sums of amounts are taken wide, so that a file's outsized amounts are
// refused rather than wrapped round.
constexpr bool fitsAnInt(std::int64_t sum) {
    return sum >= std::numeric_limits<int>::min() && sum <= std::numeric_limits<int>::max();
}

// What a seat put in, the ante included, without the risk of wrapping round.
std::int64_t putInWide(const HandRecord& hand, Seat seat) {
    // A seat that was dealt in has paid the ante, which is not among the recorded actions and so
    // has to be added here.
    std::int64_t total = hand.dealtIn[seat] ? hand.ante : 0;
    for (const Street& street : hand.streets) {
        for (const RecordedAction& action : street.actions) {
            total += action.seat == seat ? action.amount : 0;
        }
    }
    return total;
}

// A card may be on the table only once.
bool cardsDiffer(std::span<const Card> cards, std::span<const Card> more = {}) {
    // Joins both lists first, so a repeat within either one is caught as well as a card they
    // share. Every pair is compared, which is cheap for so few cards.
    std::vector<Card> all(cards.begin(), cards.end());
    all.insert(all.end(), more.begin(), more.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (all[i].suit == all[j].suit && all[i].rank == all[j].rank) {
                return false;
            }
        }
    }
    return true;
}

// Reads one hand from top to bottom, filling hand_ as it goes. The lines must come in a fixed
// order, because later steps check against what earlier ones stored. The text passed in must
// outlive the parser, which only keeps a view of it.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    std::optional<HandRecord> parse() {
        // The order matters: antes needs the ante from the header and the seats dealt in, and
        // summary needs the ending that body settles. The first step to fail ends the parse, and
        // the half-filled hand_ is never handed out.
        if (!header() || !seats() || !antes() || !body() || !summary()) {
            return std::nullopt;
        }
        return hand_;
    }

private:
    bool nextLine(std::string_view& line) {
        if (rest_.empty()) {
            return false;
        }
        // The last line may lack its newline; find then gives npos and the rest of the text is
        // taken. A blank line comes back as an empty view and still counts as a line.
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return true;
    }

    // Shows the next line without consuming it, so summary can check it before moving on.
    bool peekLine(std::string_view& line) const {
        if (rest_.empty()) {
            return false;
        }
        line = rest_.substr(0, rest_.find('\n'));
        return true;
    }

    bool header() {
        std::string_view line;
        if (!nextLine(line) || !take(line, kHandStart) || !takeNumber(line, hand_.number) ||
            !take(line, ": ")) {
            return false;
        }
        // The search also consumes the name, since take removes it from the line on a match. The
        // index found becomes the Variant, so kVariantNames must be in the order of that enum.
        const auto* variant = std::find_if(kVariantNames.begin(), kVariantNames.end(),
                                           [&](std::string_view v) { return take(line, v); });
        if (variant == kVariantNames.end()) {
            return false;
        }
        hand_.variant = static_cast<Variant>(variant - kVariantNames.begin());
        // takeMoney accepts amounts such as "-$3", so the stakes need their own check against
        // negative values.
        if (!take(line, " (") || !takeMoney(line, hand_.smallBet) || !take(line, "/") ||
            !takeMoney(line, hand_.bigBet) || !take(line, ", ante ") ||
            !takeMoney(line, hand_.ante) || hand_.smallBet < 0 || hand_.bigBet < 0 ||
            hand_.ante < 0) {
            return false;
        }
        if (take(line, ", AI level ")) {
            // The level's name runs up to the next comma or the closing bracket. Both a name that
            // aiLevelOf turns into 0 and a missing end are refused before remove_prefix uses
            // `end`.
            const std::size_t end = line.find_first_of(",)");
            hand_.aiLevel = aiLevelOf(line.substr(0, end));
            if (hand_.aiLevel == 0 || end == std::string_view::npos) {
                return false;
            }
            line.remove_prefix(end);
        }
        // Classic when the header says nothing of them, as older texts never do.
        for (std::size_t kind = 1; kind < kOpponentsWords.size(); ++kind) {
            if (take(line, kOpponentsWords[kind])) {
                hand_.opponents = static_cast<TableOpponents>(kind);
                break;
            }
        }
        // The optional parts are tried in one fixed order: AI level, opponents, new game. Written
        // in another order they would be left in the line, and the check for ")" below would
        // refuse it.
        hand_.firstOfGame = take(line, ", new game");
        return take(line, ") - ") && takeDate(line, hand_.dealtAt) && line.empty();
    }

    bool seats() {
        // All six seats must be listed in seat order, numbered from 1, including those that are
        // out. The cash may be negative.
        for (Seat seat : kAllSeats) {
            std::string_view line;
            Seat named{};
            if (!nextLine(line) || !take(line, "Seat ") ||
                !take(line, std::to_string(indexOf(seat) + 1)) || !take(line, ": ") ||
                !takeSeat(line, named) || named != seat || !take(line, " (") ||
                !takeMoney(line, hand_.cashBefore[seat]) || !take(line, " in chips)")) {
                return false;
            }
            // Nothing after the chips means the seat was dealt in; the only other ending accepted
            // is " is out".
            hand_.dealtIn[seat] = line.empty();
            if (!hand_.dealtIn[seat] && line != " is out") {
                return false;
            }
        }
        return true;
    }

    bool antes() {
        for (Seat seat : kAllSeats) {
            // A seat that is out has no ante line. The others must post in seat order, and exactly
            // the ante named in the header.
            if (!hand_.dealtIn[seat]) {
                continue;
            }
            std::string_view line;
            Seat named{};
            int ante = 0;
            if (!nextLine(line) || !takeSeat(line, named) || named != seat ||
                !take(line, ": posts the ante ") || !takeMoney(line, ante) || ante != hand_.ante ||
                !line.empty()) {
                return false;
            }
        }
        return true;
    }

    // Everything from the first street to the summary.
    bool body() {
        std::string_view line;
        while (nextLine(line)) {
            if (line == "*** SUMMARY ***") {
                // A summary before any street is refused. The ending is settled here because
                // summary reads its first line differently for an abandoned hand.
                return !hand_.streets.empty() && settle();
            }
            if (!bodyLine(line)) {
                return false;
            }
        }
        // The text ran out before the summary, so the hand is incomplete.
        return false;
    }

    // Sorts a line by how it begins. What is left after these prefixes must start with a seat's
    // name, and the text after the name decides between a payment, a showdown line and an action.
    bool bodyLine(std::string_view line) {
        if (take(line, "*** ")) {
            return streetLine(line);
        }
        if (take(line, "Dealt to ")) {
            return dealtLine(line);
        }
        if (line == "Hand abandoned: a new game was started" ||
            line == "Hand abandoned: the game was quit") {
            abandoned_ = true;
            hand_.abandonedAtQuit = line.ends_with("quit");
            return true;
        }
        Seat seat{};
        if (!takeSeat(line, seat)) {
            return false;
        }
        if (take(line, " collected ")) {
            return takeMoney(line, hand_.collected[seat]) && line == " from pot";
        }
        if (line == ": doesn't show hand") {
            // A seat that keeps its cards hidden is still in a showdown, so settle must not take
            // the hand for one won by folds.
            showdown_ = true;
            return true;
        }
        if (take(line, ": shows ")) {
            return shownLine(seat, line);
        }
        return take(line, ": ") && actionLine(seat, line);
    }

    bool streetLine(std::string_view line) {
        if (line == "SHOW DOWN ***") {
            showdown_ = true;
            return true;
        }
        // The index in the list of street names is the betting round; index 0 is skipped because
        // rounds count from 1.
        const bool holdem = hand_.variant == Variant::TexasHoldem;
        const auto names = holdem ? std::span<const std::string_view>(kHoldemStreets)
                                  : std::span<const std::string_view>(kStudStreets);
        // The streets come in their order, each once, and none after the showdown.
        const int last = hand_.streets.empty() ? 0 : hand_.streets.back().round;
        for (std::size_t round = 1; round < names.size(); ++round) {
            // Each name is tried on a fresh copy, as a name that matches without the " ***" after
            // it would otherwise leave the line cut short for the next try.
            std::string_view rest = line;
            if (take(rest, names[round]) && take(rest, " ***")) {
                if (showdown_ || static_cast<int>(round) <= last) {
                    return false;
                }
                Street& street = hand_.streets.emplace_back();
                street.round = static_cast<int>(round);
                // Totals count from zero on every street, and actionLine checks the "to" amount of
                // a raise against them.
                streetTotal_ = {};
                if (holdem && round > 1) {
                    // Hold'em's first street has no board. The next shows one group, as in "[Ks 9d
                    // 5c]", and a later one repeats it before its own card, as in "[Ks 9d 5c]
                    // [3h]".
                    if (!take(rest, " ") || !takeNewCards(rest, board_, street.board) ||
                        !cardsDiffer(board_, street.board)) {
                        return false;
                    }
                    // Only now may the new cards join the board, since the checks above compare
                    // them with the cards shown earlier.
                    board_.insert(board_.end(), street.board.begin(), street.board.end());
                }
                return rest.empty();
            }
        }
        return false;
    }

    bool dealtLine(std::string_view line) {
        Seat seat{};
        if (hand_.streets.empty() || showdown_ || !takeSeat(line, seat) || !take(line, " ")) {
            return false;
        }
        std::vector<Card>& dealt = hand_.streets.back().dealt[seat];
        // One line per seat and street: a second one finds `dealt` filled and is refused. Cards
        // from earlier streets must be repeated first, just as held_ has them.
        if (!dealt.empty() || !takeNewCards(line, held_[seat], dealt) || !line.empty()) {
            return false;
        }
        held_[seat].insert(held_[seat].end(), dealt.begin(), dealt.end());
        return true;
    }

    bool actionLine(Seat seat, std::string_view line) {
        // An action belongs to the street last opened, so there must be one, and nobody acts once
        // the showdown has begun.
        if (hand_.streets.empty() || showdown_) {
            return false;
        }
        RecordedAction action{seat, ActionKind::Check, 0, 0};
        if (line == "checks") {
            action.kind = ActionKind::Check;
        } else if (line == "folds") {
            action.kind = ActionKind::Fold;
        } else if (take(line, "bets ")) {
            action.kind = ActionKind::Bet;
            if (!takeMoney(line, action.amount) || !line.empty()) {
                return false;
            }
        } else if (take(line, "calls ")) {
            action.kind = ActionKind::Call;
            if (!takeMoney(line, action.amount) || !line.empty()) {
                return false;
            }
        } else if (take(line, "raises ")) {
            action.kind = ActionKind::Raise;
            int to = 0;
            // The first amount is what the seat adds now and the second its total on the street.
            // With $10 already in, "raises $20 to $30" fits and "raises $20 to $20" does not. The
            // sum is taken wide so that it cannot overflow.
            if (!takeMoney(line, action.amount) || !take(line, " to ") || !takeMoney(line, to) ||
                !line.empty() || to != std::int64_t{streetTotal_[seat]} + action.amount) {
                return false;
            }
        } else {
            return false;
        }
        const std::int64_t total = std::int64_t{streetTotal_[seat]} + action.amount;
        // Refuses the negative amounts takeMoney lets through, and totals too large for the int
        // they are stored in below.
        if (action.amount < 0 || !fitsAnInt(total)) {
            return false;
        }
        streetTotal_[seat] = static_cast<int>(total);
        action.total = streetTotal_[seat];
        hand_.streets.back().actions.push_back(action);
        return true;
    }

    // "[Kc Qd] (One pair Kings)", or the cards alone when the hand has no name.
    bool shownLine(Seat seat, std::string_view line) {
        ShownHand shown{seat, {}, 0};
        // The cards must differ from each other, from the board and from every hand shown earlier.
        if (!takeCards(line, shown.cards) || !cardsDiffer(shown.cards, board_) ||
            !differsFromShown(shown.cards)) {
            return false;
        }
        if (take(line, " (")) {
            if (!line.ends_with(')')) {
                return false;
            }
            // The closing bracket is cut off before the lookup. A name handName does not produce
            // gives -1, and the whole text is refused.
            shown.value = valueOfName(line.substr(0, line.size() - 1));
            if (shown.value < 0) {
                return false;
            }
        } else if (line.empty()) {
            shown.value = valueOfCards(shown.cards);
        } else {
            return false;
        }
        hand_.shown.push_back(std::move(shown));
        // A shown hand marks the showdown by itself, even without a "SHOW DOWN" line before it.
        // Streets, deals and actions after it are refused.
        showdown_ = true;
        return true;
    }

    // No card of a shown hand is in another one shown before it.
    bool differsFromShown(const std::vector<Card>& cards) const {
        // True for the first hand shown, as there is nothing yet to compare it with.
        return std::all_of(hand_.shown.begin(), hand_.shown.end(),
                           [&](const ShownHand& other) { return cardsDiffer(cards, other.cards); });
    }

    // A hand without a name is valued from its cards and the board.
    int valueOfCards(const std::vector<Card>& cards) const {
        std::vector<Card> known(cards);
        known.insert(known.end(), board_.begin(), board_.end());
        return valueOfKnownCards(known);
    }

    bool settle() {
        // An abandoned hand stays abandoned whatever else was read, so this is tested first.
        if (abandoned_) {
            hand_.ending = HandEnding::Abandoned;
        } else if (showdown_) {
            hand_.ending = HandEnding::Showdown;
        } else {
            const bool anyCollected = std::any_of(hand_.collected.begin(), hand_.collected.end(),
                                                  [](int c) { return c > 0; });
            // Without any showdown line, a payment means the others folded. If nobody collected
            // anything the hand counts as a showdown, the one ending for which addsUp accepts a
            // pot that was not paid out.
            hand_.ending = anyCollected ? HandEnding::WonByFolds : HandEnding::Showdown;
        }
        return true;
    }

    // The pot, then the board and the line per seat that only repeat the body.
    bool summary() {
        std::string_view line;
        if (!nextLine(line) || !take(line, "Total pot ") || !takeMoney(line, hand_.pot)) {
            return false;
        }
        // An abandoned hand must say that its pot was dropped. For the other endings the line may
        // only add the chips lost to the split.
        if (hand_.ending == HandEnding::Abandoned) {
            if (line != " | Dropped with the hand") {
                return false;
            }
        } else if (take(line, " | Lost to the split ")) {
            if (!takeMoney(line, hand_.lost) || hand_.lost < 0 || !line.empty()) {
                return false;
            }
        } else if (!line.empty()) {
            return false;
        }
        while (peekLine(line)) {
            // Board lines, seat lines and blank lines are skipped without comparing them with the
            // body; anything else makes the parse fail.
            if (!line.starts_with("Board [") && !line.starts_with("Seat ") && !line.empty()) {
                return false;
            }
            nextLine(line);
        }
        return addsUp();
    }

    // What was collected and lost is the pot, and the pot is what went in;
    // an abandoned hand's pot is what was in it when it was dropped.
    bool addsUp() const {
        // A pot of $61 shared by two seats may read as $30 collected by each and $1 lost, which
        // adds up to 61 again.
        std::int64_t paid = hand_.lost;
        std::int64_t in = 0;
        for (Seat seat : kAllSeats) {
            if (hand_.collected[seat] < 0) {
                return false;
            }
            paid += hand_.collected[seat];
            in += putInWide(hand_, seat);
        }
        if (!fitsAnInt(paid)) {
            return false;
        }
        // `in` must equal the pot for every ending, and as it is compared wide, a sum beyond an
        // int cannot match. What was paid out is not compared for an abandoned hand.
        return in == hand_.pot && (hand_.ending == HandEnding::Abandoned || paid == hand_.pot ||
                                   (paid == 0 && hand_.ending == HandEnding::Showdown));
    }

    // What is still unread; nextLine shortens it from the front.
    std::string_view rest_;
    HandRecord hand_;
    // The community cards of all streets so far, in the order they were turned up. Used to check
    // later streets and shown hands and to value hands without a name.
    std::vector<Card> board_;
    PerSeat<std::vector<Card>> held_{}; // each seat's cards dealt so far
    // What each seat has put in on the current street, without the ante.
    PerSeat<int> streetTotal_{};
    bool abandoned_ = false;
    // Set by the showdown heading, by a shown hand or by a seat that doesn't show. It closes the
    // betting and steers settle.
    bool showdown_ = false;
};

} // namespace

// Expects the text of a single hand, such as one piece from splitHands, and gives nullopt as soon
// as a line or a sum does not fit.
std::optional<HandRecord> parseHandText(std::string_view text) {
    return Parser(text).parse();
}

// The pieces are views into dayFile, which must stay alive as long as they are used. Anything
// before the first hand is left out, and a file without a hand gives an empty list.
std::vector<std::string_view> splitHands(std::string_view dayFile) {
    std::vector<std::string_view> hands;
    std::size_t start = dayFile.find(kHandStart);
    while (start != std::string_view::npos) {
        std::size_t next = start;
        do {
            // The next hand counts only at the beginning of a line; the same words further along a
            // line are passed over. The search starts beyond `start`, so next - 1 is always a
            // valid index.
            next = dayFile.find(kHandStart, next + 1);
        } while (next != std::string_view::npos && dayFile[next - 1] != '\n');
        std::string_view hand = dayFile.substr(
            start, next == std::string_view::npos ? std::string_view::npos : next - start);
        // Stops at a single newline, so the last line of the hand keeps its own.
        while (hand.ends_with("\n\n")) {
            hand.remove_suffix(1); // the blank line between hands
        }
        hands.push_back(hand);
        start = next;
    }
    return hands;
}

// Reads no further than the colon after the number, so the rest of the hand goes unchecked. Gives
// 0 when the text does not start like a hand.
int handNumberOf(std::string_view text) {
    int number = 0;
    if (!take(text, kHandStart) || !takeNumber(text, number) || !text.starts_with(':')) {
        return 0;
    }
    return number;
}

} // namespace trelvane
