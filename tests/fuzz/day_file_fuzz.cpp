// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file in the hands folder as the game's own read-in meets it: read line by
// line into a hand database, every readable hand stored, the whole file seen
// through. The database is kept from one input to the next, as a player's is.

#include "store/day_file_reader.h"
#include "store/hand_store.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path folder() {
    static const std::filesystem::path made = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("trelvane-fuzz-day-file-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "hands");
        return path;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static trelvane::HandStore store((folder() / "hands.sqlite").string());
    {
        std::ofstream file(folder() / "hands" / "2026-12-20.txt", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::atomic<bool> stop = false;
    const trelvane::ReadInProgress done =
        trelvane::DayFileReader((folder() / "hands").string(), store, stop, {}).run();
    if (!done.finished) {
        std::abort();
    }
    return 0;
}
