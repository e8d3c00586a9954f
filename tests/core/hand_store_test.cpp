// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_figures.h"
#include "history/hand_history.h"
#include "history/hand_parser.h"
#include "history/hand_text.h"
#include "history/statistics_totals.h"
#include "random_play.h"
#include "store/day_file_reader.h"
#include "store/hand_statistics.h"
#include "store/hand_store.h"
#include "whole_games_play.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;
namespace fs = std::filesystem;

// The history's clock stopped at one moment, with the offset that local time
// has then: what a hand read back from its text is given.
DateTime stoppedClock() {
    // The date tests below look for "2026/12/22" in the text of these hands, so a change of day
    // here has to be made there too.
    DateTime t{2026, 12, 22, 14, 3, 11};
    t.utcOffset = localUtcOffset(t);
    return t;
}

// The finished hands of random play: whole games with every menu command,
// and plain hands of each variant.
std::vector<HandRecord> randomHands() {
    std::vector<HandRecord> hands;
    // The play loops stop after a fixed count of hands or steps, which can leave a hand in
    // progress. That hand is dropped here, since these tests compare finished ones.
    auto keep = [&hands](const HandHistory& history) {
        for (const HandRecord& hand : history.hands()) {
            if (handOver(hand)) {
                hands.push_back(hand);
            }
        }
    };
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        // Fixed seeds make the same play come up on each run, so the counts and indices the tests
        // rely on stay put.
        RandomPlay play(variant == Variant::TexasHoldem ? 4242u : 777u, variant);
        HandHistory history(stoppedClock);
        // The recorder is set before the game starts, so that the first hand is recorded from its
        // beginning.
        play.game.setRecorder(&history);
        play.startGame();
        while (play.hands() < 400) {
            play.step();
        }
        keep(history);
    }
    WholeGamesPlay play(31u);
    HandHistory history(stoppedClock);
    play.game.setRecorder(&history);
    play.startGame();
    for (int i = 0; i < 4000; ++i) {
        play.act();
    }
    keep(history);
    return hands;
}

// The play runs once, at the first call, and the tests share its result. They pick hands by index,
// so the order must stay as randomHands builds it.
const std::vector<HandRecord>& someHands() {
    static const std::vector<HandRecord> hands = randomHands();
    return hands;
}

// A folder of the test's own, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the folder's final name over the six X's, so it needs a string whose
        // buffer may be changed.
        std::string pattern = (fs::temp_directory_path() / "trelvane-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // The folder is made writable again first, because its entries can't be removed without that
    // right. The error_code forms keep a failed clean-up from throwing out of a destructor.
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode keeps the bytes as they are, which the tests for an unchanged file depend on. A file
// that can't be opened reads as empty.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that ends with this statement, so the text is flushed and the file
// closed before the caller opens it. What the file held before is replaced.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the first column of the first row, or -1 when there is no row. No count can be -1, so a
// query that yields nothing fails its comparison.
std::int64_t count(Database& db, const std::string& sql) {
    Statement statement(db, sql);
    return statement.step() ? statement.integer(0) : -1;
}

// Callers compare these texts by position with the records they stored, so the rows are read in
// the order of their ids.
std::vector<std::string> storedTexts(Database& db) {
    std::vector<std::string> texts;
    Statement statement(db, "SELECT text FROM hands ORDER BY id");
    while (statement.step()) {
        texts.push_back(statement.text(0));
    }
    return texts;
}

TEST(HandTextRoundTrip, EveryHandOfRandomGamesReadsBackAsItsRecord) {
    const std::vector<HandRecord>& hands = someHands();
    // Without this check a play that yielded no hands would let the loop below pass with nothing
    // compared.
    ASSERT_GT(hands.size(), 800u);
    int abandoned = 0;
    int firstOfGame = 0;
    for (const HandRecord& hand : hands) {
        const std::string text = handText(hand);
        const std::optional<HandRecord> parsed = parseHandText(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_EQ(*parsed, hand) << text;
        abandoned += hand.ending == HandEnding::Abandoned;
        firstOfGame += hand.firstOfGame;
    }
    // The play reached the cases the text has to carry.
    EXPECT_GT(abandoned, 2);
    EXPECT_GT(firstOfGame, 10);
}

TEST(HandTextRoundTrip, EveryHandStoredReadsBackAsItsText) {
    TempFolder folder;
    const std::vector<HandRecord>& hands = someHands();
    {
        // This store is closed at the end of the block, so the comparison below reads what reached
        // the file through a new connection.
        HandStore store(folder.file("hands.sqlite"));
        ASSERT_EQ(store.problem(), "");
        for (const HandRecord& hand : hands) {
            ASSERT_TRUE(store.store(hand, handText(hand))) << store.problem();
        }
    }
    HandStore store(folder.file("hands.sqlite"));
    const std::vector<std::string> texts = storedTexts(store.database());
    ASSERT_EQ(texts.size(), hands.size());
    for (std::size_t i = 0; i < hands.size(); ++i) {
        ASSERT_EQ(texts[i], handText(hands[i]));
        // parseHandText gives an optional, and an empty one differs from any record, so a text
        // that can't be parsed fails here too.
        ASSERT_EQ(parseHandText(texts[i]), hands[i]);
    }
    // The database's figures are the same as those of the records themselves.
    HandStatistics statistics(folder.file("hands.sqlite"));
    // One selection for all hands, then one each by variant, by stakes and by AI level. An empty
    // part sets no limit.
    for (const HandSelection& selection :
         {HandSelection{}, HandSelection{Variant::SevenCardStud, {}, {}},
          HandSelection{{}, Stakes{2, 4, 8}, {}}, HandSelection{{}, {}, 50}}) {
        EXPECT_EQ(statistics.totals(selection), totalsOf(hands, selection));
    }
    Statement mode(store.database(), "PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
}

// Builds a finished hand action by action.
class ScriptedHand {
public:
    // All six seats pay the ante, so the pot starts at 6 for an ante of 1 and at 30 for an ante of
    // 5. The first street is opened here because act() adds to the last street and needs one to be
    // there.
    ScriptedHand(Variant variant, Stakes stakes, int aiLevel) {
        hand_.variant = variant;
        hand_.ante = stakes.ante;
        hand_.smallBet = stakes.smallBet;
        hand_.bigBet = stakes.bigBet;
        hand_.aiLevel = aiLevel;
        hand_.cashBefore.fill(300);
        hand_.dealtIn.fill(true);
        hand_.pot = 6 * stakes.ante;
        street(1);
    }
    // Opens the next betting round and sets each seat's running total back to zero, since an
    // action's total counts only what was put in on its own street.
    ScriptedHand& street(int round) {
        hand_.streets.emplace_back().round = round;
        totals_ = {};
        return *this;
    }
    // The amount is what the seat adds now, and the action also records the seat's total on this
    // street. In hand 1 below the human bets 2 on each of two streets, and both actions carry a
    // total of 2, not 4.
    ScriptedHand& act(Seat seat, ActionKind kind, int amount = 0) {
        totals_[seat] += amount;
        hand_.pot += amount;
        hand_.streets.back().actions.push_back({seat, kind, amount, totals_[seat]});
        return *this;
    }
    // Adds the same action for each opponent in the order of kOpponents. The human's own action
    // has to be scripted separately.
    ScriptedHand& everyOpponent(ActionKind kind, int amount = 0) {
        for (Seat seat : kOpponents) {
            act(seat, kind, amount);
        }
        return *this;
    }
    // Records a shown hand by its value alone and leaves its cards empty. The value doesn't decide
    // who is paid; the script must name winners in paid() that agree with it.
    ScriptedHand& show(Seat seat, int value) {
        hand_.shown.push_back({seat, {}, value});
        return *this;
    }
    // Sets the ending and who collected what, then returns a copy, so the record outlives the
    // temporary builder. The sums aren't checked against the pot: the script must make them agree,
    // as in hand 2, where 30 in antes and two bets of 10 make the 50 that Freak collects.
    HandRecord paid(HandEnding ending, std::initializer_list<std::pair<Seat, int>> paid) {
        hand_.ending = ending;
        for (const auto& [seat, amount] : paid) {
            hand_.collected[seat] = amount;
        }
        return hand_;
    }

private:
    HandRecord hand_;
    // What each seat has put in on the current street, antes not included.
    PerSeat<int> totals_{};
};

// Five hands whose figures are worked out by hand below.
std::vector<HandRecord> scriptedHands() {
    // Ante, small bet and big bet, in that order. The two limits have different big bets, so a net
    // counted in dollars and one counted in big bets can't be mistaken for each other.
    constexpr Stakes kLow{1, 2, 4};
    constexpr Stakes kHigh{5, 10, 20};
    using enum ActionKind;
    // A net is what the human collects less the ante and all bets. Hand 1 gives 14 - 1 - 2 - 2 =
    // 9, hand 3 gives 8 - 1 - 2 = 5, hand 4 gives 0 - 1 - 2 = -3 and hand 5 gives 3 - 1 = 2.
    return {
        // 1. Hold'em: the human bets, Freak calls, the rest fold; on the flop
        // Freak calls again and loses the showdown. Pot 6 + 4 + 4 = 14, net +9.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Bet, 2)
            .act(Seat::Freak, Call, 2)
            .act(Seat::Geek, Fold)
            .act(Seat::Master, Fold)
            .act(Seat::Champ, Fold)
            .act(Seat::Pinhead, Fold)
            .street(2)
            .act(Seat::Freak, Check)
            .act(Seat::You, Bet, 2)
            .act(Seat::Freak, Call, 2)
            .show(Seat::You, 211)
            .show(Seat::Freak, 105)
            .paid(HandEnding::Showdown, {{Seat::You, 14}}),
        // 2. Stud at the high limit, Genius: Freak bets, the human folds, Geek
        // calls and loses to Freak. Net -5 (a quarter of a big bet).
        ScriptedHand(Variant::SevenCardStud, kHigh, 20)
            .act(Seat::Freak, Bet, 10)
            .act(Seat::You, Fold)
            .act(Seat::Geek, Call, 10)
            .act(Seat::Master, Fold)
            .act(Seat::Champ, Fold)
            .act(Seat::Pinhead, Fold)
            .show(Seat::Freak, 300)
            .show(Seat::Geek, 112)
            .paid(HandEnding::Showdown, {{Seat::Freak, 50}}),
        // 3. Everybody folds to the human's bet: pot 8, net +5.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Bet, 2)
            .everyOpponent(Fold)
            .paid(HandEnding::WonByFolds, {{Seat::You, 8}}),
        // 4. The human checks and calls Freak's bet, then a new game drops the
        // hand: net -3.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Check)
            .act(Seat::Freak, Bet, 2)
            .act(Seat::You, Call, 2)
            .paid(HandEnding::Abandoned, {}),
        // 5. Everybody checks; the human and Geek split the antes: net +2.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Check)
            .everyOpponent(Check)
            .show(Seat::You, 110)
            .show(Seat::Freak, 12)
            .show(Seat::Geek, 110)
            .show(Seat::Master, 11)
            .show(Seat::Champ, 9)
            .show(Seat::Pinhead, 8)
            .paid(HandEnding::Showdown, {{Seat::You, 3}, {Seat::Geek, 3}}),
    };
}

// Numbered and timed one after the other, as they were dealt.
std::vector<HandRecord> scriptedRun() {
    std::vector<HandRecord> hands = scriptedHands();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        // The script leaves number and time unset. Numbers 1 to 5 and start times one second apart
        // tell the hands apart and fix their order for the net curve.
        hands[i].number = static_cast<int>(i) + 1;
        hands[i].dealtAt = DateTime{2026, 12, 20, 10, 0, static_cast<int>(i)};
    }
    return hands;
}

StatisticsTotals scriptedTotals() {
    StatisticsTotals t;
    t.hands = 5;
    t.wonAtShowdown = 2;    // hands 1 and 5
    t.wonByFolds = 1;       // hand 3
    t.folded = 1;           // hand 2
    // A call counts as well as a bet, which brings in hand 4. Hand 5 has only checks, and in hand
    // 2 the human paid no more than the ante.
    t.putMoneyIn = 3;       // hands 1, 3 and 4
    t.raisedFirstRound = 2; // hands 1 and 3
    t.net = 9 - 5 + 5 - 3 + 2;
    // Each net is divided by its own hand's big bet, in hundredths: 9 / 4 gives 225, -5 / 20 gives
    // -25, 5 / 4 gives 125, -3 / 4 gives -75 and 2 / 4 gives 50.
    t.netBigBetHundredths = 225 - 25 + 125 - 75 + 50;
    // This is hand 1. The pot of 50 in hand 2 was larger, but Freak won it.
    t.biggestPotWon = 14;
    // Freak: called the human's bets in hand 1, folded to it in hand 3, and
    // lost the showdowns of hands 1 and 5.
    t.opponents[Seat::Freak] = {5, 2, 1, 2, 2, 0, 0};
    // Geek: folded to the human's bets in hands 1 and 3, split hand 5.
    t.opponents[Seat::Geek] = {5, 2, 2, 1, 0, 0, 1};
    for (Seat seat : {Seat::Master, Seat::Champ, Seat::Pinhead}) {
        // They fold to the human in hands 1 and 3 and lose to the human's 110 in hand 5.
        t.opponents[seat] = {5, 2, 2, 1, 1, 0, 0};
    }
    return t;
}

TEST(Statistics, AScriptedSetOfHandsGivesTheFiguresWorkedOutByHand) {
    const std::vector<HandRecord> hands = scriptedRun();
    // The same expected figures are held against the totals taken from the records and, further
    // down, against those from the database, so the two ways of counting can't drift apart.
    EXPECT_EQ(totalsOf(hands, {}), scriptedTotals());

    TempFolder folder;
    HandStore store(folder.file("hands.sqlite"));
    for (const HandRecord& hand : hands) {
        ASSERT_TRUE(store.store(hand, handText(hand))) << store.problem();
    }
    HandStatistics statistics(folder.file("hands.sqlite"));
    EXPECT_EQ(statistics.totals({}), scriptedTotals());

    // Hand 2 is the only stud hand, the only one at the high limit and the only one at AI level
    // 20, so several selections must give these same figures.
    StatisticsTotals stud;
    stud.hands = 1;
    stud.folded = 1;
    stud.net = -5;
    stud.netBigBetHundredths = -25;
    for (Seat seat : kOpponents) {
        // The other opponent figures stay at zero: the human made no bet for anyone to answer and
        // was out before the showdown.
        stud.opponents[seat].hands = 1;
    }
    EXPECT_EQ(statistics.totals({Variant::SevenCardStud, {}, {}}), stud);
    EXPECT_EQ(statistics.totals({{}, Stakes{5, 10, 20}, 20}), stud);
    // A selection that matches no hand gives totals of zero, which is an answer and not a failure.
    EXPECT_EQ(statistics.totals({{}, {}, 70}), StatisticsTotals{});
    EXPECT_EQ(totalsOf(hands, {Variant::SevenCardStud, {}, {}}), stud);

    // The net over the hands in the order they were dealt.
    EXPECT_EQ(statistics.netCurve({}, 100),
              (std::vector<CurvePoint>{{0, 0}, {1, 9}, {2, 4}, {3, 9}, {4, 6}, {5, 8}}));

    // The shares are of the 5 hands, so 2 shows as 40%. The 300 hundredths are 3 big bets won in 5
    // hands, which makes 60 in 100.
    const std::vector<StatisticsLine> lines = statisticsLines(scriptedTotals());
    std::vector<std::string> shown;
    for (const StatisticsLine& line : lines) {
        shown.push_back(line.label + ": " + line.value);
    }
    EXPECT_EQ(
        shown,
        (std::vector<std::string>{
            "Hands played: 5",
            "Won at the showdown: 2 (40%)",
            "Won by folds: 1 (20%)",
            "Folded: 1 (20%)",
            "Put money in beyond the ante: 3 (60%)",
            "Raised in the first round: 2 (40%)",
            "Net result: +$8",
            "Big bets per 100 hands: +60.00",
            "Biggest pot won: $14",
            "Freak: 5 hands against you, folded to your bet or raise 1 of 2 (50%), showdowns "
            "with you 2 (you won 2, Freak won 0, split 0, others won 0)",
            "Geek: 5 hands against you, folded to your bet or raise 2 of 2 (100%), showdowns "
            "with you 1 (you won 0, Geek won 0, split 1, others won 0)",
            "Master: 5 hands against you, folded to your bet or raise 2 of 2 (100%), showdowns "
            "with you 1 (you won 1, Master won 0, split 0, others won 0)",
            "Champ: 5 hands against you, folded to your bet or raise 2 of 2 (100%), showdowns "
            "with you 1 (you won 1, Champ won 0, split 0, others won 0)",
            "Pinhead: 5 hands against you, folded to your bet or raise 2 of 2 (100%), showdowns "
            "with you 1 (you won 1, Pinhead won 0, split 0, others won 0)",
        }));
}

TEST(Statistics, ALongCurveKeepsEachStretchsLowestAndHighest) {
    std::vector<CurvePoint> curve;
    for (std::int64_t hand = 0; hand <= 10'000; ++hand) {
        // The curve stays between 0 and 6 except for one deep low and one high peak, each a single
        // point wide. Taking points at even steps could miss both.
        curve.push_back({hand, hand == 5'000 ? -900 : hand == 7'000 ? 900 : hand % 7});
    }
    const std::vector<CurvePoint> kept = thinned(curve, 200);
    // The limit of 200 is allowed to run over by a few points.
    EXPECT_LE(kept.size(), 205u);
    EXPECT_EQ(kept.front(), curve.front());
    EXPECT_EQ(kept.back(), curve.back());
    EXPECT_NE(std::find(kept.begin(), kept.end(), CurvePoint{5'000, -900}), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), CurvePoint{7'000, 900}), kept.end());
    // Drawing the curve needs its points in the order of the hands, so a stretch's low and high
    // must come out in the order they occurred.
    EXPECT_TRUE(
        std::is_sorted(kept.begin(), kept.end(), [](auto& a, auto& b) { return a.hand < b.hand; }));
}

// A kill in the middle of a write: the hands before it are all there and the
// file is sound.
TEST(HandStoreFaults, AWriteCutShortLosesOnlyTheHandInIt) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    const std::vector<HandRecord>& hands = someHands();
    {
        HandStore store(path);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(store.store(hands[i], handText(hands[i])));
        }
    }
    // Once with the connection dropped, once by a process that dies in the write.
    {
        // The store is closed at the end of this block with its transaction still open, and SQLite
        // then rolls that transaction back.
        HandStore store(path);
        const StoredHand cut{hands[3], handText(hands[3]), {}};
        store.writeWithoutCommit({&cut, 1});
    }
    // No store is open at this point, which matters because an SQLite connection must not be
    // carried over a fork. The child opens one of its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HandStore store(path);
        const StoredHand cut{hands[4], handText(hands[4]), {}};
        store.writeWithoutCommit({&cut, 1});
        _exit(0); // no close, no rollback: as a kill leaves it
    }
    int status = 0;
    // Waiting for the child to end makes sure that its locks are gone before the file is opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    HandStore store(path);
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"), 3);
    // The totals table has to agree with the hands table: a hand cut off in the write may leave no
    // trace in either.
    EXPECT_EQ(count(store.database(), "SELECT sum(hands) FROM totals"), 3);
    Statement check(store.database(), "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), "ok");
    // A further hand goes in, so the dead writer has left no lock behind.
    EXPECT_TRUE(store.store(hands[5], handText(hands[5])));
}

TEST(HandStoreFaults, ADamagedFileIsNamedAndLeftAsItIs) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    // A run of one letter doesn't start with the header of an SQLite file, so it can't be opened
    // as a database.
    const std::string damage(4096, 'x');
    writeFile(path, damage);
    HandStore store(path);
    EXPECT_EQ(store.fault(), DatabaseFault::Damaged);
    // Only the beginning is compared, since the rest of the message is detail about the damage.
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(store.problem().rfind("The hand database is damaged: ", 0), 0u) << store.problem();
    EXPECT_EQ(store.problem().find('\n'), std::string::npos);
    EXPECT_FALSE(store.store(someHands()[0], handText(someHands()[0])));
    // The hand isn't held back for a later try, unlike one that meets a lock.
    EXPECT_EQ(store.waiting(), 0u);
    EXPECT_EQ(readFile(path), damage);
    HandStatistics statistics(path);
    EXPECT_FALSE(statistics.totals({}));
    EXPECT_EQ(statistics.problem().rfind("The hand database is damaged: ", 0), 0u)
        << statistics.problem();
}

TEST(HandStoreFaults, AReadOnlyFileIsNamedAndLeftAsItIs) {
    // The permission bits don't stop root from writing, so the read-only state can't be set up for
    // that user.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write any file";
    }
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    {
        HandStore store(path);
        ASSERT_TRUE(store.store(someHands()[0], handText(someHands()[0])));
    }
    // Closed, the file holds everything: no -wal or -shm is left.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    // Taken once the first store is closed, so that nothing still on its way to the file can make
    // the later comparison fail.
    const std::string before = readFile(path);
    HandStore store(path);
    EXPECT_EQ(store.fault(), DatabaseFault::ReadOnly);
    EXPECT_EQ(store.problem(), "The hand database " + path + " is read-only");
    EXPECT_FALSE(store.store(someHands()[1], handText(someHands()[1])));
    EXPECT_EQ(readFile(path), before);
}

// A file that a later version of the game has moved on is read by nobody
// here and written by nobody; an up-to-date one is opened as it is.
TEST(HandStoreFaults, AFileOfALaterVersionIsLeftAsItIs) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    {
        HandStore store(path);
        EXPECT_TRUE(store.created());
        ASSERT_TRUE(store.store(someHands()[0], handText(someHands()[0])));
    }
    {
        HandStore store(path);
        EXPECT_FALSE(store.created());
        EXPECT_EQ(store.problem(), "");
        Database db(path, Database::Mode::ReadWrite);
        // SQLite leaves user_version to the application. Raising it through a second connection
        // makes the file look like one from a later version while its tables stay the same.
        ASSERT_TRUE(db.run("PRAGMA user_version = 2"));
    }
    HandStore store(path);
    EXPECT_EQ(store.fault(), DatabaseFault::Newer);
    EXPECT_EQ(store.problem(),
              "The hand database " + path +
                  " was written by a newer version of the game and is left as it is");
    EXPECT_FALSE(store.store(someHands()[1], handText(someHands()[1])));
    // The one hand from before is still there, and the refused one hasn't been added.
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"), 1);
}

TEST(HandStoreFaults, AHandKeptBackByALockIsStoredWithTheNext) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    HandStore store(path);
    const std::vector<HandRecord>& hands = someHands();
    {
        Database other(path, Database::Mode::ReadWrite);
        // The exclusive transaction holds the write lock until the rollback below, so the store
        // can't write in the meantime.
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(store.store(hands[0], handText(hands[0])));
        EXPECT_EQ(store.fault(), DatabaseFault::Locked);
        EXPECT_EQ(store.problem(), "The hand database was locked by another program for too long: "
                                   "a hand waits to be stored");
        EXPECT_EQ(store.waiting(), 1u);
        other.run("ROLLBACK");
    }
    // Storing the next hand writes the waiting one first, so the rows keep the order of play, and
    // the problem is cleared.
    EXPECT_TRUE(store.store(hands[1], handText(hands[1])));
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(storedTexts(store.database()),
              (std::vector<std::string>{handText(hands[0]), handText(hands[1])}));
}

// Two copies of the game writing at once both keep every hand.
TEST(HandStoreFaults, TwoWritersAtOnceBothKeepTheirHands) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    const std::vector<HandRecord>& hands = someHands();
    // The writers take the ranges from 0 to half and from half to twice half. These don't overlap,
    // and halving the size keeps the second within the list.
    const std::size_t half = std::min<std::size_t>(hands.size() / 2, 300);
    std::atomic<int> refused = 0;
    // Each thread opens its own store on the same file. The counter is atomic because both add to
    // it. A hand refused at first counts as a failure even if it gets in later, and so does one
    // still waiting at the end.
    auto write = [&](std::size_t from) {
        HandStore store(path);
        for (std::size_t i = from; i < from + half; ++i) {
            refused += !store.store(hands[i], handText(hands[i]));
        }
        refused += static_cast<int>(store.waiting());
    };
    std::thread first(write, 0);
    std::thread second(write, half);
    first.join();
    second.join();
    EXPECT_EQ(refused, 0);
    HandStore store(path);
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"),
              static_cast<std::int64_t>(2 * half));
}

// The text of a hand as the game wrote it before the summary had its line per
// seat and the header its AI level.
std::string olderText(const HandRecord& hand) {
    // Starts from today's text and takes out what the older form lacked, so everything else in it
    // stays as handText writes it.
    std::string text = handText(hand);
    if (const std::size_t level = text.find(", AI level "); level != std::string::npos) {
        // The search starts one past the comma that opens the entry and stops at the next comma or
        // bracket, which is kept: ", AI level 100)" becomes ")".
        text.erase(level, text.find_first_of(",)", level + 1) - level);
    }
    std::istringstream lines(text);
    std::string kept;
    bool summary = false;
    for (std::string line; std::getline(lines, line);) {
        // Once the summary line is met the flag stays set, so only the seat lines after it are
        // dropped. Those above it list the players and must stay.
        summary = summary || line == "*** SUMMARY ***";
        if (!(summary && line.starts_with("Seat "))) {
            kept += line + "\n";
        }
    }
    return kept;
}

TEST(DayFiles, EveryReadableHandIsReadInOnceAndABrokenOneIsNamed) {
    TempFolder folder;
    const fs::path days = folder.path() / "hands";
    fs::create_directories(days);
    const std::vector<HandRecord>& hands = someHands();
    HandRecord older = hands[1];
    const std::string olderHand = olderText(older);
    older.aiLevel = 0; // not in the older text
    std::string broken = handText(hands[2]);
    // The 30th of February has the right form but isn't a date, so the hand keeps its header and
    // number and still can't be read.
    broken.replace(broken.find("2026/12/22"), 10, "2026/02/30");
    std::string noPot = handText(hands[3]);
    // Removes the whole line of the total pot with its line break, leaving no blank line in the
    // middle of the hand.
    noPot.erase(noPot.find("Total pot"),
                noPot.find('\n', noPot.find("Total pot")) + 1 - noPot.find("Total pot"));
    const std::string first = handText(hands[0]) + "\n" + olderHand + "\n" + broken;
    // The unreadable hand comes first in this file, which shows that the reader goes on to the
    // hand after it.
    const std::string second = noPot + "\n" + handText(hands[4]);
    writeFile((days / "2026-12-20.txt").string(), first);
    writeFile((days / "2026-12-21.txt").string(), second);
    writeFile((days / "notes.txt").string(), "not a day file");

    HandStore store(folder.file("hands.sqlite"));
    EXPECT_TRUE(store.created());
    EXPECT_TRUE(store.needsReadIn());
    std::atomic<bool> stop = false;
    int reports = 0;
    const ReadInProgress done =
        DayFileReader(days.string(), store, stop, [&](const ReadInProgress&) { ++reports; }).run();
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.files, 2);
    // Hands 0, 1 and 4. The one with the wrong date and the one without its pot are left out and
    // named below.
    EXPECT_EQ(done.handsStored, 3);
    EXPECT_GE(reports, 2);
    EXPECT_EQ(
        done.unreadable,
        (std::vector<std::string>{
            "Hand #" + std::to_string(hands[2].number) + " in 2026-12-20.txt could not be read",
            "Hand #" + std::to_string(hands[3].number) + " in 2026-12-21.txt could not be read"}));
    EXPECT_EQ(storedTexts(store.database()),
              (std::vector<std::string>{handText(hands[0]), olderHand, handText(hands[4])}));
    // The older text has no AI level, so the column is null rather than 0. The source column holds
    // the name of the day file.
    EXPECT_EQ(
        count(store.database(),
              "SELECT count(*) FROM hands WHERE ai_level IS NULL AND source = '2026-12-20.txt'"),
        1);
    // No file is changed, and the reading-in is done for good.
    EXPECT_EQ(readFile((days / "2026-12-20.txt").string()), first);
    EXPECT_EQ(readFile((days / "2026-12-21.txt").string()), second);
    EXPECT_FALSE(store.needsReadIn());
    // Read again, nothing is stored twice: a hand the game stored as it ended
    // is not read in beside itself either.
    const ReadInProgress again = DayFileReader(days.string(), store, stop, {}).run();
    EXPECT_EQ(again.handsStored, 0);
    // Storing a hand that is already there counts as a success but adds no row, so the count below
    // stays at 3.
    EXPECT_TRUE(store.store(hands[0], handText(hands[0])));
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"), 3);
}

TEST(DayFiles, TheHandsOfADayFileAreSplitAtEachHeader) {
    const std::string a = "Trelvane Hand #1: x\nline\n";
    const std::string b = "Trelvane Hand #2: y\nSeat 1: Trelvane Hand #9 is no header\n";
    const std::string file = a + "\n" + b;
    // The parts are views into the file's text, which must therefore outlive them. The blank line
    // between the two hands belongs to neither.
    const std::vector<std::string_view> hands = splitHands(file);
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0], a);
    EXPECT_EQ(hands[1], b);
    EXPECT_EQ(handNumberOf(b), 2);
    // Where no digits follow the sign the number is 0, which stands for none.
    EXPECT_EQ(handNumberOf("Trelvane Hand #x"), 0);
}

TEST(DayFiles, ImpossibleDatesAreRefused) {
    const std::string text = handText(someHands()[0]);
    for (const char* date : {"2026/02/29", "2026/13/01", "2026/12/22 24:00:00", "2026/12/32"}) {
        std::string changed = text;
        const std::string_view d(date);
        // As many characters are replaced as the new date has, so the one entry that brings an
        // hour also overwrites the time after the date.
        changed.replace(changed.find("2026/12/22"), d.size(), d);
        EXPECT_FALSE(parseHandText(changed)) << date;
    }
    std::string leap = text;
    // 2028 is a leap year, so the same day that is refused for 2026 must be accepted here.
    leap.replace(leap.find("2026/12/22"), 10, "2028/02/29");
    EXPECT_TRUE(parseHandText(leap));
}

TEST(HandStoreTime, TheStartIsLocalTimeWithItsOffset) {
    EXPECT_EQ(isoTime(DateTime{2026, 12, 22, 14, 3, 11, 3600}), "2026-12-22T14:03:11+01:00");
    // An offset of -9000 seconds is two and a half hours behind. The sign is written once, and
    // hours and minutes are both taken from the amount without it.
    EXPECT_EQ(isoTime(DateTime{2026, 7, 2, 4, 5, 6, -9000}), "2026-07-02T04:05:06-02:30");
    EXPECT_EQ(isoTime(DateTime{2026, 7, 2, 4, 5, 6, 0}), "2026-07-02T04:05:06+00:00");
}

} // namespace
} // namespace trelvane
