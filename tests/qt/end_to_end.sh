#!/usr/bin/env bash
# Starts the built program in a private X server, checks that its window
# opens under its title and no other, presses Esc and expects exit status 0;
# then the same for the period window of quendal --period.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
program="$1"
calculator="Quendal1.0-By:Qorv kelm31"
period="期限计算"

# Starts the program with the given arguments, expects the window titled
# $1 and none titled $2, and closes it with Esc.
opens_only() {
    local title="$1" absent="$2" app window status=0
    shift 2
    "$program" "$@" &
    app=$!
    if ! window="$(wait_for_window "$title")"; then
        echo "no window titled '$title' appeared"
        kill "$app" 2>/dev/null || true
        return 1
    fi
    echo "window $window: $(xdotool getwindowname "$window")"
    sleep 0.5
    if xdotool search --onlyvisible --name "^${absent}\$" >/dev/null 2>&1; then
        echo "a window titled '$absent' opened as well"
        kill "$app" 2>/dev/null || true
        return 1
    fi
    close_with_escape "$window" "$app" || status=$?
    echo "exit status $status"
    [[ "$status" == 0 ]]
}

start_private_xvfb
opens_only "$calculator" "$period"
opens_only "$period" "$calculator" --period
