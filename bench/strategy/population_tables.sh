#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The opponents against every built-in player in both variants, on duplicate
# deals: three groups of players a variant, six processes at once, each
# group's tables in a file of its own.
#   bench/strategy/population_tables.sh [deals] [seed] [out-dir]
set -euo pipefail
bench=${MATCH_BENCH:-build/default/bench/match_bench}
deals=${1:-1000}
seed=${2:-2027}
out=${3:-.}
groups=(
    "caller,random,raiser,odds,station,tight-passive"
    "tight-aggressive,loose-aggressive,maniac,scare-bluffer,last-bettor"
    "never-caller,equity,last-folder,slow-player,adaptive"
)
mkdir -p "$out"
for variant in holdem stud; do
    for i in "${!groups[@]}"; do
        "$bench" "$variant" "$deals" "$seed" all "${groups[$i]}" >"$out/$variant-$i.md" &
    done
done
wait
