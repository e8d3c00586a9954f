// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_value.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace trelvane::match {

namespace {

// Parses one JSON value by recursive descent and quotes text for JSON output. The first character
// of a value picks the method that reads it, and objects and arrays call back into the same choice
// for what they hold. All the methods share one position, which each moves past what it has read.
// A failure travels up as an empty result, while the message of the first one is kept for the
// caller.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Blanks may follow the value, but other text makes the whole parse fail. The caller's error
    // is written only on failure.
    std::optional<JsonValue> document(std::string& error) {
        auto value = this->value();
        skipBlanks();
        if (value && pos_ != text_.size()) {
            fail("text after the value");
            value.reset();
        }
        if (!value) {
            error = error_;
        }
        return value;
    }

private:
    std::optional<JsonValue> value() {
        skipBlanks();
        if (pos_ >= text_.size()) {
            return fail("the line ends before a value");
        }
        const char c = text_[pos_];
        if (c == '{') {
            return object();
        }
        if (c == '[') {
            return array();
        }
        if (c == '"') {
            JsonValue v;
            v.kind = JsonValue::Kind::String;
            if (!string(v.text)) {
                return std::nullopt;
            }
            return v;
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            return number();
        }
        return word();
    }

    std::optional<JsonValue> object() {
        JsonValue v;
        v.kind = JsonValue::Kind::Object;
        ++pos_;
        skipBlanks();
        // Testing for the end before the loop lets "{}" through; after a comma a name is required,
        // so {"a":1,} is refused.
        if (peek('}')) {
            return v;
        }
        while (true) {
            skipBlanks();
            std::string key;
            // The quote is checked first because string() skips its first character unseen. If
            // string() itself fails, its message stands, since fail keeps the earliest.
            if (pos_ >= text_.size() || text_[pos_] != '"' || !string(key)) {
                return fail("a name in quotes expected");
            }
            skipBlanks();
            if (!peek(':')) {
                return fail("':' expected");
            }
            auto member = value();
            if (!member) {
                return std::nullopt;
            }
            // When a name is repeated, the later value replaces the earlier one.
            v.members[key] = std::move(*member);
            skipBlanks();
            if (peek('}')) {
                return v;
            }
            if (!peek(',')) {
                return fail("',' or '}' expected");
            }
        }
    }

    std::optional<JsonValue> array() {
        JsonValue v;
        v.kind = JsonValue::Kind::Array;
        ++pos_;
        skipBlanks();
        // As with objects, only an empty array may close here: "[1,]" goes on to value(), which
        // fails at column 4.
        if (peek(']')) {
            return v;
        }
        while (true) {
            auto item = value();
            if (!item) {
                return std::nullopt;
            }
            v.items.push_back(std::move(*item));
            skipBlanks();
            if (peek(']')) {
                return v;
            }
            if (!peek(',')) {
                return fail("',' or ']' expected");
            }
        }
    }

    // Expects the position on the opening quote and leaves it after the closing one. On false the
    // error is set and out may hold part of the text.
    bool string(std::string& out) {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\') {
                if (pos_ >= text_.size()) {
                    break;
                }
                c = text_[pos_++];
                if (c == 'n') {
                    c = '\n';
                } else if (c == 't') {
                    c = '\t';
                } else if (c != '"' && c != '\\' && c != '/') {
                    fail("an escape this reader does not know");
                    return false;
                }
            }
            out += c;
        }
        if (pos_ >= text_.size()) {
            fail("a string without its closing quote");
            return false;
        }
        ++pos_;
        return true;
    }

    std::optional<JsonValue> number() {
        // strtod needs a terminating null, which a string_view does not promise, hence the copy.
        // The distance to end is what was consumed: 4 for "12.5,".
        const std::string rest(text_.substr(pos_));
        char* end = nullptr;
        const double n = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) {
            return fail("not a number");
        }
        pos_ += static_cast<std::size_t>(end - rest.c_str());
        JsonValue v;
        v.kind = JsonValue::Kind::Number;
        v.number = n;
        return v;
    }

    std::optional<JsonValue> word() {
        JsonValue v;
        for (const auto& [w, kind, b] : {std::tuple{"true", JsonValue::Kind::Bool, true},
                                         std::tuple{"false", JsonValue::Kind::Bool, false},
                                         std::tuple{"null", JsonValue::Kind::Null, false}}) {
            // Only the start is compared, so "trueish" reads as true and leaves "ish" for the
            // caller, which refuses it as text out of place.
            if (text_.substr(pos_).starts_with(w)) {
                pos_ += std::string_view(w).size();
                v.kind = kind;
                v.boolean = b;
                return v;
            }
        }
        return fail("not a JSON value");
    }

    void skipBlanks() {
        // The cast matters: isspace is undefined for a negative char other than EOF.
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }

    // Consumes the character when it matches and leaves the position alone when it does not, so
    // callers must not step over it again.
    bool peek(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Columns count bytes from 1. Returning nullopt lets a caller fail and return an empty value
    // in one statement.
    std::nullopt_t fail(const char* why) {
        if (error_.empty()) {
            error_ = std::string(why) + " at column " + std::to_string(pos_ + 1);
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace

std::optional<JsonValue> parseJson(std::string_view text, std::string& error) {
    return Reader(text).document(error);
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace trelvane::match
