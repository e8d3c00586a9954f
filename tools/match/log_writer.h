// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"

#include <ostream>
#include <string>

namespace trelvane::match {

// Writes each finished hand's text as the day files have it.
class LogWriter final : public HistoryListener {
public:
    explicit LogWriter(std::ostream& out) : out_(out) {}
    void handUpdated(const HandRecord&) override {}
    void handEnded(const HandRecord&, const std::string& text) override { out_ << text << "\n"; }

private:
    std::ostream& out_;
};

} // namespace trelvane::match
