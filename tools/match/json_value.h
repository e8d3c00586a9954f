// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvane::match {

// Just enough JSON for one line of a deals file: objects, arrays, strings,
// numbers and the three words.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;
};

// The value, or the reason it is not one (set in `error`).
std::optional<JsonValue> parseJson(std::string_view text, std::string& error);

// A string as JSON writes it, quotes included.
std::string jsonString(std::string_view text);

} // namespace trelvane::match
