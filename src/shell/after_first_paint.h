// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace trelvane {

// Runs `then` once, from the event loop, right after `widget` has painted for
// the first time: for work the first sight of the table need not wait for.
void runAfterFirstPaint(QWidget& widget, std::function<void()> then);

} // namespace trelvane
