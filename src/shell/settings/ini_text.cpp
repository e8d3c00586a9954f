// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settings/ini_text.h"

#include <cstddef>

namespace trelvane {

namespace {

// Keeps an INI text as a list of lines and edits it in place, so that lines not being set survive
// a read and a write. The constructor splits the text at line feeds, value() and setValue() walk
// the lines while tracking whether the wanted section is open, and text() joins them again. There
// is no index: each call parses the lines afresh with the helpers here, whose views point into the
// line they were given. Names match exactly, case included.
std::string_view trimmed(std::string_view text) {
    // A line split from a CRLF text still ends in its carriage return, so that counts as a blank.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The section a "[Section]" line opens, or none for any other line.
std::optional<std::string_view> sectionOpened(std::string_view line) {
    const std::string_view text = trimmed(line);
    // The size test comes first because front() and back() need a non-empty view. "[]" passes and
    // opens a section with an empty name.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return std::nullopt;
    }
    return text.substr(1, text.size() - 2);
}

// The value of a "name=value" line for `name`, or none.
std::optional<std::string_view> valueFor(std::string_view line, std::string_view name) {
    const std::string_view text = trimmed(line);
    const std::size_t equals = text.find('=');
    // Only the first equals sign divides the line: "a = b=c" gives "b=c" for a.
    if (equals == std::string_view::npos || trimmed(text.substr(0, equals)) != name) {
        return std::nullopt;
    }
    return trimmed(text.substr(equals + 1));
}

} // namespace

IniText::IniText(std::string_view text) {
    // Editors on other systems start the file with the mark; the first
    // section is still the first section.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        byteOrderMark_ = kByteOrderMark;
        text.remove_prefix(kByteOrderMark.size());
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines_.emplace_back(text.substr(0, end));
        // A final line feed adds no empty line: "a\nb\n" and "a\nb" both give two lines.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view name) const {
    std::optional<std::string> found;
    bool inSection = false;
    for (const std::string& line : lines_) {
        if (const auto opened = sectionOpened(line)) {
            inSection = *opened == section;
        } else if (inSection) {
            if (const auto value = valueFor(line, name)) {
                found = std::string(*value);
            }
        }
    }
    return found;
}

void IniText::setValue(std::string_view section, std::string_view name, std::string_view value) {
    const std::string line = std::string(name) + '=' + std::string(value);
    bool inSection = false;
    bool pastFirst = false; // the section's first appearance has ended
    bool found = false;
    std::optional<std::size_t> endOfFirst; // after the last line of its first appearance
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto opened = sectionOpened(lines_[i])) {
            // Once another header ends the first appearance, this stays true and endOfFirst no
            // longer moves, even if the section opens again.
            pastFirst = pastFirst || inSection;
            inSection = *opened == section;
            if (inSection && !pastFirst) {
                endOfFirst = i + 1;
            }
            continue;
        }
        if (!inSection || trimmed(lines_[i]).empty()) {
            continue;
        }
        if (!pastFirst) {
            // Blank lines never get here, so for "[A]", "x=1", "", "[B]" the position is 2 and a
            // new key goes above the blank line.
            endOfFirst = i + 1;
        }
        if (valueFor(lines_[i], name)) {
            // The walk goes on after a match, so duplicates all get the new value.
            lines_[i] = line;
            found = true;
        }
    }
    if (found) {
        return;
    }
    if (endOfFirst) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*endOfFirst), line);
        return;
    }
    if (!lines_.empty() && !trimmed(lines_.back()).empty()) {
        lines_.emplace_back(); // a blank line between sections
    }
    lines_.push_back('[' + std::string(section) + ']');
    lines_.push_back(line);
}

std::string IniText::text() const {
    std::string text = byteOrderMark_;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace trelvane
