#!/usr/bin/env bash
# Runs the window tests again at 144 dpi (150 %), the system DPI of the
# prefix: in a copy of the prefix, so the shared one stays at 96 dpi.
# Usage: high_dpi_test.sh <window test .exe>...
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"

use_copy_of_private_wine
# Wine 8 reads the user's value first, as Windows does.
timeout 30 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    >/dev/null 2>&1 </dev/null

export QUENDAL_TEST_DPI=144
status=0
log="$(mktemp -p "$QUENDAL_PREFIX_COPY")"
for tests in "$@"; do
    # Output to a file: Wine processes started on the way would keep a pipe open.
    timeout 240 wine "$tests" >"$log" 2>&1 </dev/null || status=1
    grep -E '^\[ *(FAILED|PASSED) *\]|Failure|^.*\.cpp:[0-9]+' "$log" || true
    grep -q '^\[  PASSED  \]' "$log" || status=1
done
exit "$status"
