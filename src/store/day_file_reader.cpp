// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/day_file_reader.h"

#include "history/hand_parser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

namespace trelvane {

namespace {

// Hands to a transaction: short enough that the game's own write of a hand
// never waits long for the reading-in.
inline constexpr std::size_t kBatch = 250;

// 2026-12-20.txt
bool isDayFileName(const std::string& name) {
    static constexpr std::string_view kForm = "dddd-dd-dd.txt";
    if (name.size() != kForm.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
        if (kForm[i] == 'd' ? !digit : name[i] != kForm[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool holdsDayFiles(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (isDayFileName(entry.path().filename().string())) {
            return true;
        }
    }
    return false;
}

DayFileReader::DayFileReader(std::string folder, HandStore& store, const std::atomic<bool>& stop,
                             Report report)
    : folder_(std::move(folder)), store_(store), stop_(stop), report_(std::move(report)) {}

ReadInProgress DayFileReader::run() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (isDayFileName(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    progress_.files = static_cast<int>(names.size());
    for (const std::string& name : names) {
        if (stop_) {
            return progress_;
        }
        readFile(folder_ + "/" + name, name);
        flush();
        ++progress_.filesRead;
        if (report_) {
            report_(progress_);
        }
    }
    if (complete_ && !stop_ && store_.fault() == DatabaseFault::None) {
        store_.markReadIn();
    }
    progress_.finished = true;
    if (report_) {
        report_(progress_);
    }
    return progress_;
}

// Hands of one game follow each other in a file; the history marks where a
// new game began.
void DayFileReader::readFile(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    if (!file || !(contents << file.rdbuf())) {
        // An empty file reads as nothing at all, and that is no fault.
        if (file && file.peek() == std::ifstream::traits_type::eof()) {
            return;
        }
        progress_.unreadable.push_back(name + " could not be read");
        complete_ = false;
        return;
    }
    const std::string text = std::move(contents).str();
    for (std::string_view hand : splitHands(text)) {
        std::optional<HandRecord> record = parseHandText(hand);
        if (!record) {
            const int number = handNumberOf(hand);
            std::string line = number > 0 ? "Hand #" : "A hand";
            line += number > 0 ? std::to_string(number) : std::string();
            line += " in ";
            line += name;
            line += " could not be read";
            progress_.unreadable.push_back(std::move(line));
            continue;
        }
        // The file keeps one blank line between hands; the database only the
        // hand, with its last newline.
        batch_.push_back(StoredHand{std::move(*record), std::string(hand), name});
        if (batch_.size() >= kBatch) {
            flush();
        }
    }
}

void DayFileReader::flush() {
    if (batch_.empty()) {
        return;
    }
    const int stored = store_.storeAll(batch_);
    if (stored < 0) {
        complete_ = false;
    } else {
        progress_.handsStored += stored;
    }
    batch_.clear();
    store_.checkpointInBackground();
}

} // namespace trelvane
