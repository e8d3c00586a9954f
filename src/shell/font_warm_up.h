// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace trelvane {

// Reads the system's font configuration on a thread of its own. The table's
// first label needs every font on the system listed, which takes longer than
// anything else in building the window; started before the application
// connects to the display, the reading is mostly done by the time it is
// needed. Qt would read the same configuration itself: this only reads it
// sooner.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration has been read; call it before the first
    // widget asks for a font, so that it is not read twice.
    void wait();

private:
    std::thread reader_;
};

} // namespace trelvane
