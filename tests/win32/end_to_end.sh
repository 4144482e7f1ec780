#!/usr/bin/env bash
# Starts the built program under Wine in a private X server, checks that its
# window opens under its title and paints, saves a screenshot of it, presses
# Esc and expects exit status 0.
# Usage: end_to_end.sh <quendal.exe> <screenshot.png>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
program="$1" screenshot="$2"

use_private_wine
rm -f "$screenshot"
open_and_close_under_wine "$program" "$screenshot"

# A window that painted nothing is one flat colour.
colours="$(convert "$screenshot" -format %k info:)"
echo "colours in the screenshot: $colours"
((colours > 1))
