#!/usr/bin/env bash
# Writes the golden run: the bot over levels 1-3 with seed 1, recorded as a replay file (its
# state hash every 60 frames). A test plays the same run and compares its hashes with this file;
# when a change alters play on purpose, run this script and commit the file with the change
# (its diff shows where play went another way).
#   bash scripts/update-golden.sh [FILE]     (default tests/golden/bot-levels-1-3.jsonl)
# ROADWRECK names the program to run (default build/app/roadwreck).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-tests/golden/bot-levels-1-3.jsonl}
program=${ROADWRECK:-build/app/roadwreck}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$program" --headless --no-render --autoplay --levels 3 --seed 1 --content content --data-dir "$data" --record "$out"
