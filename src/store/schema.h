// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/opponent_kind.h"
#include "rules/variant.h"
#include "store/database.h"

namespace trelvane {

// The version of the tables this program writes (PRAGMA user_version).
inline constexpr int kSchemaVersion = 2;

enum class SchemaResult { Ready, Created, Newer, Failed };

// Brings the tables up to this program's version, each step in its own
// transaction: a new file gets them all (Created), an older one its missing
// steps. A file of a later version is left as it is (Newer).
SchemaResult migrate(Database& db);

// The variant as the tables name it: "holdem" or "stud".
constexpr const char* variantKey(Variant variant) {
    return variant == Variant::TexasHoldem ? "holdem" : "stud";
}

// The SQL that brings version `version` - 1 to `version`; what a test builds
// an older file with.
const char* migrationStep(int version);

} // namespace trelvane
