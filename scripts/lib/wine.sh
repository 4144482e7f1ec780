# Helpers for running the Windows build under Wine in a private prefix;
# source this file (and scripts/lib/xvfb.sh first when a display is needed).

# Makes a private 64-bit prefix that behaves as a Chinese Windows (code page
# 936, Windows' default Chinese long date), starts its server and services
# with their output sent nowhere (a Wine process that inherits a test's
# output pipe keeps CTest waiting), exports WINEPREFIX and friends, and ends
# the server when the calling script exits. Start Xvfb before this if GUI
# programs will run: the prefix's desktop process keeps the display it was
# started with.
start_private_wine() {
    local work
    work="$(mktemp -d "${TMPDIR:-/tmp}/quendal-wine.XXXXXX")"
    export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    # A private locale folder: no root needed, and the machine's locales
    # stay as they are.
    export LOCPATH="$work/locales"
    mkdir -p "$LOCPATH"
    localedef -i zh_CN -f UTF-8 "$LOCPATH/zh_CN.UTF-8" >/dev/null 2>&1 || true
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    # Exported: a test started below this script reuses the prefix.
    export QUENDAL_WINE_WORK="$work"
    trap 'stop_private_wine' EXIT

    timeout 180 wineboot -i >/dev/null 2>&1 </dev/null || true
    timeout 60 wineserver -w >/dev/null 2>&1 </dev/null || true
    timeout 30 wine reg add 'HKCU\Control Panel\International' /v sLongDate /t REG_SZ \
        /d "yyyy'年'M'月'd'日'" /f >/dev/null 2>&1 </dev/null
    # Xvfb has no window manager: without this Wine waits two seconds at
    # every window's destruction for one to answer.
    timeout 30 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
    timeout 30 wineserver -w >/dev/null 2>&1 </dev/null || true
    # Server and services up front, detached from every pipe.
    wineserver -p >/dev/null 2>&1 </dev/null
    timeout 60 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# Ends this prefix's server and removes the prefix; also the Xvfb of
# scripts/lib/xvfb.sh if one was started.
stop_private_wine() {
    if [[ -n "${WINEPREFIX:-}" ]]; then
        timeout 30 wineserver -k >/dev/null 2>&1 </dev/null || true
    fi
    if [[ -n "${QUENDAL_XVFB_PID:-}" ]]; then
        kill "$QUENDAL_XVFB_PID" 2>/dev/null || true
    fi
    if [[ -n "${QUENDAL_WINE_WORK:-}" ]]; then
        rm -rf "$QUENDAL_WINE_WORK"
    fi
}

# Reuses the prefix and X server that a calling script prepared (the Windows
# test run prepares one for all its tests), or prepares both for this script.
use_private_wine() {
    if [[ -n "${QUENDAL_WINE_WORK:-}" && -d "${WINEPREFIX:-}" && -n "${DISPLAY:-}" ]]; then
        return 0
    fi
    start_private_xvfb
    start_private_wine
    QUENDAL_OWN_WINE=1
}

# For a test that changes its prefix: like use_private_wine, then a copy of
# that prefix with a server of its own becomes WINEPREFIX. The shared prefix
# stays as it was whatever becomes of the test; the copy lies in the run's
# work folder, so the run's clean-up removes it even if the test is killed,
# and its server ends a few seconds after its last program.
use_copy_of_private_wine() {
    use_private_wine
    QUENDAL_SHARED_PREFIX="$WINEPREFIX"
    QUENDAL_PREFIX_COPY="$(mktemp -d "$QUENDAL_WINE_WORK/copy.XXXXXX")"
    cp -a "$QUENDAL_SHARED_PREFIX" "$QUENDAL_PREFIX_COPY/prefix"
    export WINEPREFIX="$QUENDAL_PREFIX_COPY/prefix"
    trap 'stop_copy_of_private_wine' EXIT
    wineserver -p5 >/dev/null 2>&1 </dev/null
    timeout 60 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

stop_copy_of_private_wine() {
    timeout 30 wineserver -k >/dev/null 2>&1 </dev/null || true
    rm -rf "$QUENDAL_PREFIX_COPY"
    export WINEPREFIX="$QUENDAL_SHARED_PREFIX"
    if [[ -n "${QUENDAL_OWN_WINE:-}" ]]; then
        stop_private_wine
    fi
}

# Starts the Windows program $1 under Wine, waits for its window titled
# "Quendal1.0-By:Qorv kelm31", saves a screenshot of the window to $2 if
# given, presses Esc and returns the program's exit status (1 if no window
# appeared). The window's outer position is left in QUENDAL_WINDOW_POSITION
# ("left,top"). Needs scripts/lib/xvfb.sh and a prepared prefix.
open_and_close_under_wine() {
    local program="$1" screenshot="${2:-}" log app window status=0
    log="$(mktemp)"
    # Output to a file, not to the caller's pipe: Wine processes started on
    # the way (the desktop process) would keep that pipe open.
    wine "$program" >"$log" 2>&1 </dev/null &
    app=$!
    # The prefix's first window also starts Wine's desktop process: allow 30 s.
    if ! window="$(wait_for_window "Quendal1.0-By:Qorv kelm31" 300)"; then
        echo "no window titled 'Quendal1.0-By:Qorv kelm31' appeared; Wine said:"
        tail -20 "$log"
        kill "$app" 2>/dev/null || true
        rm -f "$log"
        return 1
    fi
    echo "window $window: $(xdotool getwindowname "$window")"
    # Without a window manager the X window is the whole outer frame.
    QUENDAL_WINDOW_POSITION="$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([-0-9]*,[-0-9]*\).*/\1/p')"
    echo "window position: $QUENDAL_WINDOW_POSITION"
    if [[ -n "$screenshot" ]]; then
        sleep 2  # let every control paint
        mkdir -p "$(dirname "$screenshot")"
        import -window "$window" "$screenshot"
        echo "screenshot: $screenshot"
    fi
    close_with_escape "$window" "$app" 100 || status=$?
    echo "exit status $status"
    rm -f "$log"
    return "$status"
}
