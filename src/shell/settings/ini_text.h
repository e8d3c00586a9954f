// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvane {

// The text of an INI file: "[Section]" lines, each followed by its
// "name=value" lines. Lines that are neither, comments among them, are kept
// as they are. A UTF-8 byte order mark at the start is kept, and stands
// before the first line rather than in it.
class IniText {
public:
    explicit IniText(std::string_view text);

    // The value of `name` in `section`, blanks around it trimmed, or none.
    // Where a file names a key twice the later one counts.
    std::optional<std::string> value(std::string_view section, std::string_view name) const;

    // Sets one value: its line is rewritten wherever its section has it, or
    // added after the last line of the section's first appearance, or the
    // section is added at the end. Every other line stays as it is.
    void setValue(std::string_view section, std::string_view name, std::string_view value);

    // The whole text, each line ended.
    std::string text() const;

private:
    std::string byteOrderMark_;
    std::vector<std::string> lines_;
};

} // namespace trelvane
