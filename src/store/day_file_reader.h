// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/hand_store.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace trelvane {

// How reading in the day files goes.
struct ReadInProgress {
    int files = 0;     // day files found
    int filesRead = 0; // of them read so far
    int handsStored = 0;
    bool finished = false;
    // One line for each hand that could not be read back, and each file that
    // could not be opened: "Hand #977 in 2026-12-20.txt could not be read".
    std::vector<std::string> unreadable;
};

// Whether `folder` holds any day file to read in; it opens no database.
bool holdsDayFiles(const std::string& folder);

// Reads every day file of `folder` (2026-12-20.txt, oldest first) into the
// store, a few hundred hands to a transaction; a hand already stored is left
// out, one that cannot be read back is named and skipped. A file is read hand
// by hand, never whole: a line or a hand longer than any the game writes is
// named and skipped, and a file that holds no hand at all is named. No file is
// changed.
// Stops between files when `stop` is set. Once every file has been read the
// store remembers it, so that the files are read in only once.
class DayFileReader {
public:
    using Report = std::function<void(const ReadInProgress&)>;

    // Far beyond any line or hand the game writes.
    static constexpr std::size_t kLongestLine = 4096;
    static constexpr std::size_t kLongestHand = 256 * 1024;

    DayFileReader(std::string folder, HandStore& store, const std::atomic<bool>& stop,
                  Report report);

    ReadInProgress run();

private:
    // A hand as its lines are read: its text, and whether it kept within the bounds.
    struct HandSoFar {
        std::string text;
        bool started = false;
        bool fits = true;
        int number = 0;
    };

    void readFile(const std::string& path, const std::string& name);
    void addLine(HandSoFar& hand, const std::string& line, bool whole, bool ended);
    void finishHand(HandSoFar& hand, const std::string& name);
    void nameUnreadable(int number, const std::string& name);
    void flush();

    std::string folder_;
    HandStore& store_;
    const std::atomic<bool>& stop_;
    Report report_;
    ReadInProgress progress_;
    std::vector<StoredHand> batch_;
    bool complete_ = true;
};

} // namespace trelvane
