#!/usr/bin/env bash
# The committed holiday table is what scripts/generate-holiday-table writes
# from the packages pinned in calendar/package-lock.json (installed with
# npm ci, as scripts/test does), byte for byte.
set -euo pipefail

root="$1"
regenerated="$(mktemp)"
trap 'rm -f "$regenerated"' EXIT
node "$root/scripts/generate-holiday-table" "$regenerated" >/dev/null
if ! cmp -s "$regenerated" "$root/core/calendar/holiday_table.cpp"; then
    echo "core/calendar/holiday_table.cpp differs from a regeneration (- committed, + regenerated):"
    diff -u "$root/core/calendar/holiday_table.cpp" "$regenerated" | head -60
    exit 1
fi
