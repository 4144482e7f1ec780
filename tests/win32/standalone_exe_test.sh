#!/usr/bin/env bash
# The shipped program is one file: a stripped Windows GUI executable of at
# most 1 MiB that imports only DLLs a Windows system has (those in the Wine
# prefix's system32, where nothing of this project is put).
# Usage: standalone_exe_test.sh <dist/quendal.exe>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
program="$1"
objdump=x86_64-w64-mingw32-objdump
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

size="$(stat -c %s "$program")"
echo "size: $size bytes"
((size <= 1048576)) || fail "larger than 1 MiB"

# Read whole: grep -q ending a pipe early would fail it under pipefail.
sections="$("$objdump" -h "$program")"
headers="$("$objdump" -p "$program")"

if grep -q '\.debug_' <<<"$sections"; then
    fail "not stripped: debug sections present"
fi

# Subsystem 2 is the GUI one: a console subsystem would open a console
# window beside the program's own.
if ! grep -qE '^Subsystem[[:space:]]+00000002' <<<"$headers"; then
    fail "not a Windows GUI executable"
fi

use_private_wine
system32="$WINEPREFIX/drive_c/windows/system32"
while read -r dll; do
    echo "imports $dll"
    if [[ -z "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]]; then
        fail "imports $dll, which Windows does not provide"
    fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

((failures == 0))
