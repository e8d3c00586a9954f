// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/hand_store.h"

#include <atomic>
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
// out, one that cannot be read back is named and skipped. No file is changed.
// Stops between files when `stop` is set. Once every file has been read the
// store remembers it, so that the files are read in only once.
class DayFileReader {
public:
    using Report = std::function<void(const ReadInProgress&)>;

    DayFileReader(std::string folder, HandStore& store, const std::atomic<bool>& stop,
                  Report report);

    ReadInProgress run();

private:
    void readFile(const std::string& path, const std::string& name);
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
