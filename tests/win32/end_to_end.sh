#!/usr/bin/env bash
# Starts the built program under Wine in a private X server, checks that its
# window opens under its title, centred on the screen, and paints, saves a
# screenshot of it, presses Esc and expects exit status 0.
# Usage: end_to_end.sh <quendal.exe> <screenshot.png>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
program="$1" screenshot="$2"

use_private_wine
rm -f "$screenshot"
open_and_close_under_wine "$program" "$screenshot"

# The 471 x 276 frame centred on the screen, with truncating division.
read -r width height < <(xdotool getdisplaygeometry)
expected="$(((width - 471) / 2)),$(((height - 276) / 2))"
if [[ "$QUENDAL_WINDOW_POSITION" != "$expected" ]]; then
    echo "window at $QUENDAL_WINDOW_POSITION, expected $expected on a ${width}x$height screen"
    exit 1
fi

# A window that painted nothing is one flat colour.
colours="$(convert "$screenshot" -format %k info:)"
echo "colours in the screenshot: $colours"
((colours > 1))
