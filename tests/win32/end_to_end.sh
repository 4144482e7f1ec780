#!/usr/bin/env bash
# Starts the built program under Wine in a private X server, checks that its
# window opens under its title, centred on the screen, and paints, saves a
# screenshot of it, presses Esc and expects exit status 0. Then starts it
# with --period, which opens the 期限计算 window and no calculator, and with
# no argument or another one, which open only the calculator.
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

calculator="Quendal1.0-By:Qorv kelm31"
period="期限计算"

# Starts the program with the arguments given, expects the window titled
# $1 and none titled $2, and closes it with Esc (status 0).
opens_only() {
    local expected="$1" unexpected="$2" app window status=0
    shift 2
    wine "$program" "$@" >/dev/null 2>&1 </dev/null &
    app=$!
    if ! window="$(wait_for_window "$expected" 300)"; then
        echo "quendal.exe $*: no window titled '$expected'"
        kill "$app" 2>/dev/null || true
        return 1
    fi
    sleep 1  # a second window would be mapped by now
    if wait_for_window "$unexpected" 1 >/dev/null; then
        echo "quendal.exe $*: a window titled '$unexpected' opened as well"
        status=1
    fi
    close_with_escape "$window" "$app" 100 || { echo "quendal.exe $*: not ended with status 0"; status=1; }
    return "$status"
}

opens_only "$period" "$calculator" --period
opens_only "$calculator" "$period"
opens_only "$calculator" "$period" --periods
opens_only "$calculator" "$period" --period extra
echo "each start opened its one window"
