// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_parser.h"
#include "history/hand_text.h"
#include "history/statistics_totals.h"
#include "store/day_file_reader.h"
#include "store/hand_statistics.h"
#include "store/hand_store.h"
#include "store/schema.h"
#include "stored_hands.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;
namespace fs = std::filesystem;

TEST(HandTextRoundTrip, EveryHandStoredReadsBackAsItsText) {
    TempFolder folder;
    const std::vector<HandRecord>& hands = someHands();
    {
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
        ASSERT_EQ(parseHandText(texts[i]), hands[i]);
    }
    // The database's figures are the same as those of the records themselves.
    HandStatistics statistics(folder.file("hands.sqlite"));
    for (const HandSelection& selection :
         {HandSelection{}, HandSelection{Variant::SevenCardStud, {}, {}},
          HandSelection{{}, Stakes{2, 4, 8}, {}}, HandSelection{{}, {}, 50}}) {
        EXPECT_EQ(statistics.totals(selection), totalsOf(hands, selection));
    }
    Statement mode(store.database(), "PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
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
        HandStore store(path);
        const StoredHand cut{hands[3], handText(hands[3]), {}};
        store.writeWithoutCommit({&cut, 1});
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HandStore store(path);
        const StoredHand cut{hands[4], handText(hands[4]), {}};
        store.writeWithoutCommit({&cut, 1});
        _exit(0); // no close, no rollback: as a kill leaves it
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    HandStore store(path);
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"), 3);
    EXPECT_EQ(count(store.database(), "SELECT sum(hands) FROM totals"), 3);
    Statement check(store.database(), "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), "ok");
    EXPECT_TRUE(store.store(hands[5], handText(hands[5])));
}

TEST(HandStoreFaults, ADamagedFileIsNamedAndLeftAsItIs) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    const std::string damage(4096, 'x');
    writeFile(path, damage);
    HandStore store(path);
    EXPECT_EQ(store.fault(), DatabaseFault::Damaged);
    EXPECT_EQ(store.problem().rfind("The hand database is damaged: ", 0), 0u) << store.problem();
    EXPECT_EQ(store.problem().find('\n'), std::string::npos);
    EXPECT_FALSE(store.store(someHands()[0], handText(someHands()[0])));
    EXPECT_EQ(store.waiting(), 0u);
    EXPECT_EQ(readFile(path), damage);
    HandStatistics statistics(path);
    EXPECT_FALSE(statistics.totals({}));
    EXPECT_EQ(statistics.problem().rfind("The hand database is damaged: ", 0), 0u)
        << statistics.problem();
}

TEST(HandStoreFaults, AReadOnlyFileIsNamedAndLeftAsItIs) {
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
        ASSERT_TRUE(db.run("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1)));
    }
    HandStore store(path);
    EXPECT_EQ(store.fault(), DatabaseFault::Newer);
    EXPECT_EQ(store.problem(),
              "The hand database " + path +
                  " was written by a newer version of the game and is left as it is");
    EXPECT_FALSE(store.store(someHands()[1], handText(someHands()[1])));
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"), 1);
}

TEST(HandStoreFaults, AHandKeptBackByALockIsStoredWithTheNext) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    HandStore store(path);
    const std::vector<HandRecord>& hands = someHands();
    {
        Database other(path, Database::Mode::ReadWrite);
        ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(store.store(hands[0], handText(hands[0])));
        EXPECT_EQ(store.fault(), DatabaseFault::Locked);
        EXPECT_EQ(store.problem(), "The hand database was locked by another program for too long: "
                                   "a hand waits to be stored");
        EXPECT_EQ(store.waiting(), 1u);
        other.run("ROLLBACK");
    }
    EXPECT_TRUE(store.store(hands[1], handText(hands[1])));
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(storedTexts(store.database()),
              (std::vector<std::string>{handText(hands[0]), handText(hands[1])}));
}

// The disk fills: the file may grow no further than it is, and the hands
// are stored while they fit. The number of the first that did not fit.
std::size_t fillTheDisk(HandStore& store) {
    const std::int64_t pages = count(store.database(), "PRAGMA page_count");
    EXPECT_TRUE(store.database().run("PRAGMA max_page_count = " + std::to_string(pages)));
    const std::vector<HandRecord>& hands = someHands();
    std::size_t i = 0;
    while (i < 100 && store.store(hands[i], handText(hands[i]))) {
        ++i;
    }
    EXPECT_LT(i, 100u);
    return i;
}

void makeRoom(HandStore& store) {
    ASSERT_TRUE(store.database().run("PRAGMA max_page_count = 1000000"));
}

std::vector<std::string> textsOf(std::span<const HandRecord> hands) {
    std::vector<std::string> texts;
    for (const HandRecord& hand : hands) {
        texts.push_back(handText(hand));
    }
    return texts;
}

// A full disk keeps every hand back, not only the first: once there is room
// the next hand goes in with all of them, each once and in the order played.
TEST(HandStoreFaults, HandsKeptBackByAFullDiskGoInOnceThereIsRoom) {
    TempFolder folder;
    HandStore store(folder.file("hands.sqlite"));
    const std::vector<HandRecord>& hands = someHands();
    const std::size_t full = fillTheDisk(store);
    const std::size_t kept = 40;
    for (std::size_t i = full + 1; i < full + kept; ++i) {
        EXPECT_FALSE(store.store(hands[i], handText(hands[i])));
        EXPECT_EQ(store.fault(), DatabaseFault::Other);
        EXPECT_TRUE(store.retries());
        EXPECT_EQ(store.waiting(), i - full + 1);
    }
    EXPECT_NE(store.problem().find("database or disk is full"), std::string::npos)
        << store.problem();
    makeRoom(store);
    const std::size_t next = full + kept;
    ASSERT_TRUE(store.store(hands[next], handText(hands[next]))) << store.problem();
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(store.waiting(), 0u);
    EXPECT_EQ(store.caughtUp(), kept);
    EXPECT_EQ(storedTexts(store.database()), textsOf(std::span(hands).first(next + 1)));
    // Nothing more is stored twice.
    ASSERT_TRUE(store.store(hands[next + 1], handText(hands[next + 1])));
    EXPECT_EQ(store.caughtUp(), 0u);
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"),
              static_cast<std::int64_t>(next + 2));
}

// Past the hands kept in memory the day files hold the rest: the store asks
// for them to be read in again, and each missing hand goes in once.
TEST(HandStoreFaults, HandsBeyondThoseKeptBackAreReadInFromTheDayFiles) {
    TempFolder folder;
    const fs::path days = folder.path() / "hands";
    fs::create_directories(days);
    const std::vector<HandRecord>& hands = someHands();
    HandStore store(folder.file("hands.sqlite"), 3);
    store.markReadIn();
    const std::size_t full = fillTheDisk(store);
    for (std::size_t i = full + 1; i < full + 6; ++i) {
        EXPECT_FALSE(store.store(hands[i], handText(hands[i])));
    }
    EXPECT_EQ(store.waiting(), 3u);
    makeRoom(store);
    // The new hand and the two newest of those kept back.
    ASSERT_TRUE(store.store(hands[full + 6], handText(hands[full + 6])));
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"),
              static_cast<std::int64_t>(full + 3));
    // The day file holds every hand, as the game wrote them.
    std::string dayFile;
    for (std::size_t i = 0; i <= full + 6; ++i) {
        dayFile += i > 0 ? "\n" : "";
        dayFile += handText(hands[i]);
    }
    writeFile((days / "2026-12-22.txt").string(), dayFile);
    ASSERT_TRUE(store.needsReadIn());
    std::atomic<bool> stop = false;
    const ReadInProgress done = DayFileReader(days.string(), store, stop, {}).run();
    EXPECT_EQ(done.handsStored, 4);
    EXPECT_FALSE(store.needsReadIn());
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands"),
              static_cast<std::int64_t>(full + 7));
}

// Two copies of the game writing at once both keep every hand.
TEST(HandStoreFaults, TwoWritersAtOnceBothKeepTheirHands) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    const std::vector<HandRecord>& hands = someHands();
    const std::size_t half = std::min<std::size_t>(hands.size() / 2, 300);
    std::atomic<int> refused = 0;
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

TEST(HandStoreTime, TheStartIsLocalTimeWithItsOffset) {
    EXPECT_EQ(isoTime(DateTime{2026, 12, 22, 14, 3, 11, 3600}), "2026-12-22T14:03:11+01:00");
    EXPECT_EQ(isoTime(DateTime{2026, 7, 2, 4, 5, 6, -9000}), "2026-07-02T04:05:06-02:30");
    EXPECT_EQ(isoTime(DateTime{2026, 7, 2, 4, 5, 6, 0}), "2026-07-02T04:05:06+00:00");
}

} // namespace
} // namespace trelvane
