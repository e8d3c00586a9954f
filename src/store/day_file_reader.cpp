// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/day_file_reader.h"

#include "history/hand_parser.h"
#include "history/hand_words.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <streambuf>
#include <system_error>
#include <utility>

namespace trelvane {

namespace {

using hand_words::kHandStart;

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

namespace {

// One line of the file without its end, at most `longest` bytes of it: the
// rest of a longer line is passed over. False at the end of the file.
bool readLine(std::streambuf& file, std::size_t longest, std::string& line, bool& whole,
              bool& ended) {
    line.clear();
    whole = true;
    ended = false;
    using Traits = std::streambuf::traits_type;
    for (Traits::int_type c = file.sbumpc(); c != Traits::eof(); c = file.sbumpc()) {
        if (c == '\n') {
            ended = true;
            return true;
        }
        if (line.size() < longest) {
            line.push_back(Traits::to_char_type(c));
        } else {
            whole = false;
        }
    }
    return !line.empty() || !whole;
}

} // namespace

// Hands of one game follow each other in a file; each begins with its first
// line and runs up to the next hand's, and what comes before the first hand
// is no hand at all.
void DayFileReader::readFile(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        progress_.unreadable.push_back(name + " could not be read");
        complete_ = false;
        return;
    }
    HandSoFar hand;
    bool anyHand = false;
    bool anyText = false;
    std::string line;
    bool whole = true;
    bool ended = false;
    while (readLine(*file.rdbuf(), kLongestLine, line, whole, ended)) {
        anyText = true;
        if (line.starts_with(kHandStart)) {
            finishHand(hand, name);
            hand = HandSoFar{{}, true, true, handNumberOf(line)};
            anyHand = true;
        }
        addLine(hand, line, whole, ended);
    }
    finishHand(hand, name);
    if (file.bad()) {
        progress_.unreadable.push_back(name + " could not be read");
        complete_ = false;
    } else if (anyText && !anyHand) {
        // An empty file reads as nothing at all, and that is no fault.
        progress_.unreadable.push_back(name + " holds no hand");
    }
}

void DayFileReader::addLine(HandSoFar& hand, const std::string& line, bool whole, bool ended) {
    if (!hand.started || !hand.fits) {
        return;
    }
    if (!whole || hand.text.size() + line.size() + 1 > kLongestHand) {
        hand.fits = false;
        hand.text.clear();
        return;
    }
    hand.text += line;
    if (ended) {
        hand.text += '\n';
    }
}

void DayFileReader::finishHand(HandSoFar& hand, const std::string& name) {
    if (!hand.started) {
        return;
    }
    std::string text = std::move(hand.text);
    const int number = hand.number;
    const bool fits = hand.fits;
    hand = HandSoFar{};
    while (text.ends_with("\n\n")) {
        text.pop_back(); // the blank line between hands
    }
    std::optional<HandRecord> record = fits ? parseHandText(text) : std::nullopt;
    if (!record) {
        nameUnreadable(number, name);
        return;
    }
    // The file keeps one blank line between hands; the database only the
    // hand, with its last newline.
    batch_.push_back(StoredHand{std::move(*record), std::move(text), name});
    if (batch_.size() >= kBatch) {
        flush();
    }
}

void DayFileReader::nameUnreadable(int number, const std::string& name) {
    std::string line = number > 0 ? "Hand #" + std::to_string(number) : std::string("A hand");
    line += " in ";
    line += name;
    line += " could not be read";
    progress_.unreadable.push_back(std::move(line));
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
