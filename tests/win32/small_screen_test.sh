#!/usr/bin/env bash
# Runs the window's start-up test on a screen narrower than the window: a
# 400 x 300 Wine virtual desktop, where the frame keeps its 471 x 276 size
# and starts at left (400 - 471) / 2 = -35, neither clamped nor shrunk.
# Usage: small_screen_test.sh <win32_window_test.exe>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
tests="$1"

# A copy of the prefix: the virtual desktop would stay with the shared one,
# and every later window test would run on a 400 x 300 screen.
use_copy_of_private_wine
# explorer ends with status 0 whatever the program did: read the verdict.
output="$(timeout 120 wine explorer /desktop=quendal-small,400x300 "$tests" \
    --gtest_filter=WindowTest.StartUpState 2>&1 </dev/null || true)"
echo "$output"
grep -q '^\[  PASSED  \] 1 test' <<<"$output"
