// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/spoken_table.h"
#include "game_on_fakes.h"
#include "history/hand_history.h"
#include "random_play.h"
#include "stacked_deck.h"
#include "table/cards_on_view.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Checks the texts that describe the table to a screen reader, both as exact wording for scripted
// hands and as a rule over random play. The fixture scripts the random draws so that a chosen deck
// and chosen opponent decisions come up, then presses the game's own buttons. Texts about the
// present come from the table state s, while the list of events comes from the hand history, which
// hears of the hand as the game's recorder. The random test puts ShownCards between game and
// history to learn which cards have been face up, and searches every text for the rest.
struct SpokenTable : ::testing::Test, GameOnFakes {
    // The clock returns one fixed moment, so the recorded hands do not depend on when the tests
    // run.
    HandHistory history{[] { return DateTime{2026, 12, 22, 14, 3, 11}; }};

    // Attached before any hand is dealt; otherwise the first hand would be missing from the
    // history that events() reads.
    SpokenTable() { game.setRecorder(&history); }

    // The draws are used in order: first those that shuffle a fresh deck into the wanted one, then
    // those that make the opponents decide as listed. They must be scripted before startUp, which
    // already shuffles and deals.
    void startUpWith(const Deck& deck, std::initializer_list<Decision> decisions) {
        random.script(thenDraws(shuffleDrawsTurning(freshDeck(), deck), drawsFor(decisions)));
        game.startUp();
    }
    // Starts stud through its menu command. The tests call startUp first, so a hold'em hand is
    // already on the table and is left behind.
    void newStudGameWith(const Deck& deck, std::initializer_list<Decision> decisions) {
        random.script(thenDraws(shuffleDrawsTurning(freshDeck(), deck), drawsFor(decisions)));
        game.N7cardstud1Click();
    }

    // Reads the table afresh on each call, so a test can compare the names before and after a
    // press.
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const SpokenPart& part : spokenParts(s)) {
            names.push_back(part.name);
        }
        return names;
    }
    // Takes the latest hand only, which leaves out the hold'em hand that precedes a stud game. At
    // least one hand must have been dealt, since back() on an empty list is undefined.
    std::vector<std::string> events() const { return handEvents(history.hands().back()); }
};

// Before the flop every opponent shows two backs and the board is all to come;
// the flop names its cards and what is still to come; at the showdown the
// hands turned up are named with their hand names, a folded seat as folded.
TEST_F(SpokenTable, AHoldemHandIsNamedAsTheTableShowsIt) {
    // The decisions answer the human's first bet in seat order: Freak, Geek and Master call, Champ
    // and Pinhead fold.
    startUpWith(kingsSharedDeck(), {Calls, Calls, Calls, Folds, Folds});
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "Your cards: King of clubs, Queen of diamonds",
                           "Board: five cards to come",
                           "Freak: two cards face down",
                           "Geek: two cards face down",
                           "Master: two cards face down",
                           "Champ: two cards face down",
                           "Pinhead: two cards face down",
                           "Pot: 6 dollars",
                       }));
    // In hold'em part 0 is the human's cards, part 1 the board, and the opponents follow from part
    // 2 in seat order.
    EXPECT_EQ(spokenParts(s)[2].description, "Freak has 299 dollars");
    EXPECT_EQ(yourCardsReading(s), "Your cards: King of clubs, Queen of diamonds. You hold King.");
    EXPECT_EQ(potReading(s), "Pot: 6 dollars. Nothing to call.");

    // The bet and its three calls add 2 dollars each, taking the pot from 6 to 6 + 4 * 2 = 14. The
    // press also runs on to the flop, because the opponents' answers close the round.
    game.playerbets();
    EXPECT_EQ(names()[1],
              "Board: King of spades, Nine of diamonds, Five of clubs, two cards to come");
    EXPECT_EQ(names()[5], "Champ: folded");
    EXPECT_EQ(yourCardsReading(s),
              "Your cards: King of clubs, Queen of diamonds. You hold One pair Kings.");
    // The table reading leaves out the human's own cards, which yourCardsReading covers, and
    // closes with who is still in.
    EXPECT_EQ(tableReading(s),
              "Board: King of spades, Nine of diamonds, Five of clubs, two cards to come. "
              "Freak: two cards face down. Geek: two cards face down. Master: two cards face "
              "down. Champ: folded. Pinhead: folded. Pot: 14 dollars. "
              "Still in: you, Freak, Geek and Master.");

    // One check for each of the flop, turn and river; the third ends the last round and brings the
    // showdown.
    game.playerstays();
    game.playerstays();
    game.playerstays();
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "Your cards: King of clubs, Queen of diamonds; you show One pair Kings",
                           "Board: King of spades, Nine of diamonds, Five of clubs, Three of "
                           "hearts, Two of spades",
                           "Freak shows One pair Nines: Nine of hearts, Four of clubs",
                           "Geek shows One pair Kings: King of hearts, Jack of clubs",
                           "Master shows One pair Kings: King of diamonds, Eight of clubs",
                           "Champ: folded",
                           "Pinhead: folded",
                           "Pot: 14 dollars",
                       }));
    EXPECT_EQ(potReading(s), "Pot: 14 dollars. The hand is over.");
    // The history still tells the hand from its start after the table has moved on. The 14 dollars
    // are split three ways as 4 each in whole dollars, and the Queen, Jack and Eight beside the
    // kings do not break the tie.
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "New hand. You hold King of clubs, Queen of diamonds.",
                            "You bet.",
                            "Freak calls.",
                            "Geek calls.",
                            "Master calls.",
                            "Champ folds.",
                            "Pinhead folds.",
                            "Flop: King of spades, Nine of diamonds, Five of clubs.",
                            "Freak checks.",
                            "Geek checks.",
                            "Master checks.",
                            "You check.",
                            "Turn: Three of hearts.",
                            "Freak checks.",
                            "Geek checks.",
                            "Master checks.",
                            "You check.",
                            "River: Two of spades.",
                            "Freak checks.",
                            "Geek checks.",
                            "Master checks.",
                            "You check.",
                            "You show One pair Kings.",
                            "Freak shows One pair Nines.",
                            "Geek shows One pair Kings.",
                            "Master shows One pair Kings.",
                            "You, Geek and Master win 4 dollars each.",
                        }));
}

// The human folds before the flop to the last opponent in: its cards stay
// backs, and the board that never came is not named.
TEST_F(SpokenTable, TheLastOpponentAfterTheHumansFoldStaysFaceDown) {
    // Champ alone calls, so the pot is 6 + 2 + 2 = 10 when the human passes, and Champ wins it
    // without a showdown.
    startUpWith(kingsSharedDeck(), {Folds, Folds, Folds, Calls, Folds});
    game.playerbets();
    game.playerpasses();
    EXPECT_EQ(names()[0], "Your cards: folded");
    EXPECT_EQ(names()[1], "Board: no cards on view");
    EXPECT_EQ(names()[5], "Champ: two cards face down");
    EXPECT_EQ(events().back(), "Champ wins 10 dollars.");
}

// Stud names every slot: the two down cards as face down, the up cards by
// name; a folded seat shows nothing.
TEST_F(SpokenTable, AStudHandNamesEachSlot) {
    game.startUp();
    // The first five decisions answer the opening bet and leave only Freak in. The last two are
    // his on 4th street: he checks, then folds to the human's second bet.
    newStudGameWith(studDealTold(), {Calls, Folds, Folds, Folds, Folds, Checks, Folds});
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "Your cards: Ace of hearts, King of diamonds, Nine of spades",
                           "Freak: face down, face down, King of spades",
                           "Geek: face down, face down, Ten of clubs",
                           "Master: face down, face down, Queen of diamonds",
                           "Champ: face down, face down, Jack of hearts",
                           "Pinhead: face down, face down, Five of spades",
                           "Pot: 6 dollars",
                       }));
    game.playerbets();
    // Stud has no board part, so Freak is at index 1 here and not at 2 as in hold'em.
    EXPECT_EQ(names()[1], "Freak: face down, face down, King of spades, Eight of hearts");
    EXPECT_EQ(names()[2], "Geek: folded");
    game.playerbets();
    // The 12 dollars are the 6 in the pot at the start, 2 each from the human and Freak, and the
    // human's last bet of 2 that nobody called.
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "New hand. You hold Ace of hearts, King of diamonds, Nine of spades. "
                            "Freak shows King of spades. Geek shows Ten of clubs. Master shows "
                            "Queen of diamonds. Champ shows Jack of hearts. Pinhead shows Five of "
                            "spades.",
                            "You bet.",
                            "Freak calls.",
                            "Geek folds.",
                            "Master folds.",
                            "Champ folds.",
                            "Pinhead folds.",
                            "4th street: You get Four of clubs. Freak gets Eight of hearts.",
                            "Freak checks.",
                            "You bet.",
                            "Freak folds.",
                            "You win 12 dollars.",
                        }));
}

// The card that 7th street deals an opponent lies face down beside its up cards.
TEST_F(SpokenTable, StudsLastCardIsFaceDown) {
    game.startUp();
    newStudGameWith(studDealTold(), {});
    // Four checks take the hand through rounds 1 to 4, each adding a card: 3 + 4 = 7, the last of
    // them face down.
    for (int round = 1; round < 5; ++round) {
        game.playerstays();
    }
    EXPECT_EQ(names()[1], "Freak: face down, face down, King of spades, Eight of hearts, Jack of "
                          "diamonds, Six of clubs, face down");
}

// Passes everything on to the history and keeps every card the game showed
// face up in the hand in play, at every moment it painted the table.
class ShownCards final : public HandRecorder {
public:
    // Keeps a reference, so the history must outlive this recorder.
    explicit ShownCards(HandHistory& history) : history_(history) {}

    const std::set<int>& seen() const { return seen_; }

    void newGame() override { history_.newGame(); }
    void handDealt(const HandDealt& hand, const FaceUpCards& onView) override {
        // Cleared before the new cards go in: a card shown in an earlier hand may be hidden in
        // this one, and keeping it would let a text name it unnoticed.
        seen_.clear();
        see(onView);
        history_.handDealt(hand, onView);
    }
    // A new round is where board or street cards turn up, so the view is taken here as well as at
    // the deal and the showdown.
    void roundOpened(int bettingRound, const FaceUpCards& onView) override {
        see(onView);
        history_.roundOpened(bettingRound, onView);
    }
    void moved(const SeatMove& move) override { history_.moved(move); }
    void shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) override {
        see(onView);
        history_.shownDown(outcome, onView);
    }
    void wonByFolds(int pot) override { history_.wonByFolds(pot); }
    void cashSet(const PerSeat<int>& cash) override { history_.cashSet(cash); }

    // Public so that the test can add what the table shows between recorder calls. Seeing a card
    // again changes nothing, because the pictures are kept in a set.
    void see(const FaceUpCards& up) {
        for (const CardList& list : up.seats) {
            for (const Card& card : list) {
                seen_.insert(pictureOf(card));
            }
        }
        for (const Card& card : up.board) {
            seen_.insert(pictureOf(card));
        }
    }

private:
    HandHistory& history_;
    std::set<int> seen_;
};

// Every text the table gives a screen reader, together.
std::string everyText(const TableState& s, const HandRecord& hand) {
    // Joined without separators, since the result is only searched for card names and never
    // compared as a whole.
    std::string texts = yourCardsReading(s) + tableReading(s) + potReading(s);
    for (const SpokenPart& part : spokenParts(s)) {
        texts += part.name + part.description;
    }
    for (const std::string& event : handEvents(hand)) {
        texts += event;
    }
    return texts;
}

// Whatever the human presses, no text ever names a card that the table has not
// shown face up in the hand so far: not an opponent's down card, not one still
// to come.
TEST(SpokenTableHonesty, NoTextNamesACardTheTableHasNotShown) {
    // Two variants, three seeds and 400 presses each make 2400 checked positions; the fixed seeds
    // make a failure repeatable.
    for (const Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        for (const std::uint32_t seed : {3u, 17u, 20261222u}) {
            RandomPlay play(seed, variant);
            HandHistory history;
            ShownCards shown(history);
            // Set before startGame, so that the cards of the first hand are noted too.
            play.game.setRecorder(&shown);
            play.startGame();
            for (int press = 0; press < 400; ++press) {
                play.step();
                // Adds the cards on view after the press, so that a card the table shows now
                // counts as shown even if no recorder call has passed it on.
                shown.see(faceUpCards(play.s));
                // Looked up again after each press, because the press may have started another
                // hand.
                const HandRecord& hand = history.hands().back();
                const std::vector<std::string> events = handEvents(hand);
                ASSERT_EQ(events.size(), handEventCount(hand));
                // Checks that reading from the middle gives the same tail as the full list: with 7
                // events half is 3, and the last four must match.
                const std::size_t half = events.size() / 2;
                ASSERT_EQ(handEventsFrom(hand, half),
                          std::vector<std::string>(events.begin() + static_cast<long>(half),
                                                   events.end()));
                const std::string texts = everyText(play.s, hand);
                for (int picture = 0; picture < kDeckSize; ++picture) {
                    const std::string name = cardName(cardOfPicture(picture));
                    // The rule runs one way: a hidden card must not be named, but a shown one need
                    // not be. Full names such as "King of spades" are searched for, so a hand name
                    // like "One pair Kings" does not count as naming a card.
                    if (!shown.seen().contains(picture)) {
                        ASSERT_EQ(texts.find(name), std::string::npos)
                            << name << " named, seed " << seed << ", press " << press << ": "
                            << texts;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace trelvane
