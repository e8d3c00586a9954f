// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand database: storing a hand as it ends, every figure of the Statistics
// window over a million hands, reading in day files, and the room a hand takes.

#include "history/hand_text.h"
#include "sample_hands.h"
#include "store/day_file_reader.h"
#include "store/hand_statistics.h"
#include "store/hand_store.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace trelvane {
namespace {

namespace fs = std::filesystem;

// A folder of the benchmark's own, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "trelvane-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

const std::vector<HandRecord>& samples() {
    static const std::vector<HandRecord> hands = bench::sampleHands(10'000);
    return hands;
}

std::int64_t sizeOnDisk(const std::string& path) {
    std::int64_t size = 0;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        const auto bytes = fs::file_size(path + suffix, error);
        size += error ? 0 : static_cast<std::int64_t>(bytes);
    }
    return size;
}

// One finished hand stored as the game stores it at the click that ends it,
// into a database that grows as a player's does; its 99th percentile too.
// Back to back (argument 0) the writer copies the log into the file itself
// whenever it has grown ten times too long; with a pause of a millisecond
// between hands (1), still far quicker than anyone plays, a thread copies it
// in the pauses, as the game has it copied while the table is still.
void storeOneHand(benchmark::State& state) {
    TempFolder folder;
    HandStore store(folder.file("hands.sqlite"));
    const std::vector<HandRecord>& hands = samples();
    const bool paced = state.range(0) == 1;
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        // Another copy of a sample each time round, so that none is left out as already there.
        state.PauseTiming();
        if (paced) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        HandRecord hand = hands[next % hands.size()];
        hand.number += static_cast<int>(next / hands.size()) * 100'000;
        const std::string text = handText(hand);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.store(hand, text));
        if (paced) {
            store.checkpointInBackground(); // as the game does once the table is still
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        ++next;
    }
    std::error_code noLog;
    state.counters["log_mb"] =
        static_cast<double>(fs::file_size(folder.file("hands.sqlite-wal"), noLog)) / 1e6;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(paced ? "a millisecond apart" : "back to back");
}
BENCHMARK(storeOneHand)->Arg(0)->Arg(1)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// Bytes a hand takes in the database beside its own text, over 10,000 hands.
void roomPerHand(benchmark::State& state) {
    for (auto _ : state) {
        TempFolder folder;
        const std::string path = folder.file("hands.sqlite");
        std::int64_t textBytes = 0;
        {
            HandStore store(path);
            std::vector<StoredHand> hands;
            for (const HandRecord& hand : samples()) {
                hands.push_back({hand, handText(hand), {}});
                textBytes += static_cast<std::int64_t>(hands.back().text.size());
            }
            store.storeAll(hands);
        }
        const double count = static_cast<double>(samples().size());
        state.counters["file_bytes_per_hand"] = static_cast<double>(sizeOnDisk(path)) / count;
        state.counters["text_bytes_per_hand"] = static_cast<double>(textBytes) / count;
        state.counters["beside_text_bytes_per_hand"] =
            static_cast<double>(sizeOnDisk(path) - textBytes) / count;
    }
}
BENCHMARK(roomPerHand)->Iterations(1)->Unit(benchmark::kMillisecond);

// A database of a million hands, made once for the figures below.
const std::string& millionHands() {
    static TempFolder folder;
    static const std::string path = [] {
        const std::string file = folder.file("hands.sqlite");
        std::vector<HandRecord> sample(samples().begin(), samples().begin() + 977);
        // A player who has played both kinds of opponents, and a few mixed
        // tables from the match tool.
        for (std::size_t i = 0; i < sample.size(); ++i) {
            sample[i].opponents = i % 2 == 0   ? TableOpponents::Classic
                                  : i % 7 == 1 ? TableOpponents::Mixed
                                               : TableOpponents::Thinking;
        }
        bench::fillDatabase(file, sample, 1'000'000);
        return file;
    }();
    return path;
}

// The choices measured: every hand, one variant, limit and AI level, and
// the thinking opponents alone.
const std::array<HandSelection, 4> kChoices = {
    HandSelection{},
    HandSelection{Variant::TexasHoldem, Stakes{2, 4, 8}, 70},
    HandSelection{{}, {}, {}, TableOpponents::Thinking},
    HandSelection{Variant::SevenCardStud, {}, {}, TableOpponents::Mixed},
};
const std::array<const char*, 4> kChoiceNames = {"all hands", "hold'em, $2/$4/$8, Expert",
                                                 "thinking opponents", "stud, mixed opponents"};

// Every figure of the "All hands" column, the opponents' play among them,
// and the chart, as the window asks for them: its own connection, the totals
// and the curve.
void everyFigure(benchmark::State& state) {
    const std::string& path = millionHands();
    const auto choice = static_cast<std::size_t>(state.range(0));
    const HandSelection selection = kChoices[choice];
    std::int64_t hands = 0;
    for (auto _ : state) {
        HandStatistics statistics(path);
        const std::optional<StatisticsTotals> totals = statistics.totals(selection);
        const std::vector<CurvePoint> curve = statistics.netCurve(selection, 2000);
        hands = totals ? totals->hands : -1;
        benchmark::DoNotOptimize(curve.data());
    }
    state.counters["hands"] = static_cast<double>(hands);
    state.SetLabel(kChoiceNames[choice]);
}
BENCHMARK(everyFigure)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The totals alone, the opponents' play among them, without the curve.
void totalsOnly(benchmark::State& state) {
    const std::string& path = millionHands();
    const auto choice = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        HandStatistics statistics(path);
        benchmark::DoNotOptimize(statistics.totals(kChoices[choice]));
    }
    state.SetLabel(kChoiceNames[choice]);
}
BENCHMARK(totalsOnly)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The curve of every hand as a pass over all of them reads it.
std::vector<CurvePoint> curveOfEveryHand(const std::string& path) {
    Database db(path, Database::Mode::ReadOnly);
    Statement nets(db, "SELECT net FROM hands ORDER BY started_at, number, id");
    std::vector<CurvePoint> curve = {{0, 0}};
    while (nets.step()) {
        curve.push_back({curve.back().hand + 1, curve.back().value + nets.integer(0)});
    }
    return thinned(curve, 2000);
}

// The curve alone; over every hand, whether it is the one a pass over the
// hands gives.
void curveOnly(benchmark::State& state) {
    const std::string& path = millionHands();
    const auto choice = static_cast<std::size_t>(state.range(0));
    std::vector<CurvePoint> curve;
    for (auto _ : state) {
        HandStatistics statistics(path);
        curve = statistics.netCurve(kChoices[choice], 2000);
        benchmark::DoNotOptimize(curve.data());
    }
    if (choice == 0) {
        state.counters["same_as_a_pass"] = curve == curveOfEveryHand(path);
    }
    state.SetLabel(kChoiceNames[choice]);
}
BENCHMARK(curveOnly)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A database of version 1 with a million hands moved on to version 2: the
// one wait of a player who kept every hand, once.
void migrateMillion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder folder;
        const std::string file = folder.file("hands.sqlite");
        fs::copy_file(millionHands(), file);
        {
            Database db(file, Database::Mode::ReadWrite);
            bench::backToVersionOne(db);
        }
        state.ResumeTiming();
        HandStore store(file);
        benchmark::DoNotOptimize(store.problem().size());
    }
}
BENCHMARK(migrateMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

// Day files of 10,000 hands read into a new database, as the first start of
// this version does in the background.
void readInDayFiles(benchmark::State& state) {
    TempFolder folder;
    const std::string days = folder.file("hands");
    fs::create_directories(days);
    std::int64_t bytes = 0;
    for (const HandRecord& hand : samples()) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d-%02d-%02d.txt", hand.dealtAt.year,
                      hand.dealtAt.month, hand.dealtAt.day);
        const std::string path = days + "/" + name;
        const bool first = !fs::exists(path);
        std::ofstream file(path, std::ios::app | std::ios::binary);
        std::string text = first ? "" : "\n";
        text += handText(hand);
        file << text;
        bytes += static_cast<std::int64_t>(text.size());
    }
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(folder.file("hands.sqlite"));
        fs::remove(folder.file("hands.sqlite-wal"));
        fs::remove(folder.file("hands.sqlite-shm"));
        state.ResumeTiming();
        HandStore store(folder.file("hands.sqlite"));
        std::atomic<bool> stop = false;
        stored = DayFileReader(days, store, stop, {}).run().handsStored;
    }
    state.counters["hands"] = stored;
    state.counters["day_file_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * stored);
}
BENCHMARK(readInDayFiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trelvane

BENCHMARK_MAIN();
