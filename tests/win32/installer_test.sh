#!/usr/bin/env bash
# Installs the program silently under Wine with its installer, checks the
# installed files (the program and the user's guide), the Start-menu
# shortcuts (the program, its period window, the guide) and the uninstall
# registration, starts the installed program
# (window, Esc, status 0), checks that the registered silent uninstall
# removes nothing while the program runs and all of it once it has been
# closed.
# Usage: installer_test.sh <quendal-setup.exe> <the quendal.exe it holds> <docs/guide>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
installer="$1" program="$2" guide="$3"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendal'
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Prints the data of value $1 of the uninstall key; fails if it is missing.
registry_value() {
    local output
    output="$(timeout 30 wine reg query "$key" /v "$1" 2>/dev/null </dev/null | tr -d '\r')" || return 1
    sed -n "s/^[[:space:]]*$1[[:space:]]\\+REG_[A-Z_]\\+[[:space:]]\\+//p" <<<"$output"
}

key_exists() {
    timeout 30 wine reg query "$key" >/dev/null 2>&1 </dev/null
}

use_private_wine
install_dir="$WINEPREFIX/drive_c/Program Files/Quendal"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut="$start_menu/Quendal.lnk"
guide_shortcut="$start_menu/Quendal 使用说明.lnk"
period_shortcut="$start_menu/Quendal 期限计算.lnk"
if [[ -e "$install_dir" || -e "$shortcut" || -e "$guide_shortcut" || -e "$period_shortcut" ]] || key_exists; then
    echo "the prefix already holds an installation"
    exit 1
fi

status=0
timeout 120 wine "$installer" /S >/dev/null 2>&1 </dev/null || status=$?
echo "silent install ended with status $status"
((status == 0)) || exit 1

# Files and shortcut.
if ! cmp -s "$program" "$install_dir/quendal.exe"; then
    fail "installed quendal.exe missing or not the built one"
fi
[[ -f "$install_dir/uninstall.exe" ]] || fail "no uninstaller installed"
if [[ ! -f "$shortcut" ]]; then
    fail "no Start-menu shortcut"
elif ! strings -el "$shortcut" | grep -q 'C:\\Program Files\\Quendal\\quendal.exe$'; then
    # The icon location is the only full path a shell link keeps as text.
    fail "the shortcut does not take its icon from the installed program"
fi
if [[ ! -f "$period_shortcut" ]]; then
    fail "no Start-menu shortcut to the period window"
else
    # A shell link keeps its arguments and icon location as UTF-16 text,
    # each after its length (Wine's: a tab before "--period").
    strings -el "$period_shortcut" | grep -qE -- '^[[:space:]]*--period$' ||
        fail "the period window's shortcut does not pass --period"
    strings -el "$period_shortcut" | grep -q 'C:\\Program Files\\Quendal\\quendal.exe$' ||
        fail "the period window's shortcut does not take its icon from the installed program"
fi
cmp -s "$guide/index.html" "$install_dir/guide.html" || fail "installed guide.html missing or not the guide"
cmp -s "$guide/guide.css" "$install_dir/guide.css" || fail "installed guide.css missing or not the guide's"
if [[ ! -f "$guide_shortcut" ]]; then
    fail "no Start-menu shortcut to the guide"
elif ! strings "$guide_shortcut" | grep -q 'C:\\Program Files\\Quendal\\guide.html$'; then
    # A link to a file keeps the file's full path in its ANSI link info.
    fail "the guide's shortcut does not lead to the installed guide.html"
fi

# Uninstall registration.
declare -A expected=(
    [DisplayName]='Quendal'
    [DisplayIcon]='C:\Program Files\Quendal\quendal.exe,0'
    [DisplayVersion]='1.0.0.0'
    [Publisher]='Quendal developers'
    [UninstallString]='"C:\Program Files\Quendal\uninstall.exe"'
    [QuietUninstallString]='"C:\Program Files\Quendal\uninstall.exe" /S'
    [NoModify]='0x1'
    [NoRepair]='0x1'
)
for name in "${!expected[@]}"; do
    actual="$(registry_value "$name")" || actual="(missing)"
    [[ "$actual" == "${expected[$name]}" ]] || fail "$name is '$actual', expected '${expected[$name]}'"
done
size="$(registry_value EstimatedSize)" || size=0
echo "estimated size: $((size)) KB"
(((size) > 0)) || fail "no estimated size"

# The installed program runs on its own.
open_and_close_under_wine "$install_dir/quendal.exe" || fail "the installed program did not start and end with status 0"

# Runs the registered silent uninstall the way Windows does. The uninstaller
# copies itself to a temporary folder and returns at once: wait until that
# copy has ended.
quiet_uninstall() {
    local quiet status=0
    quiet="$(registry_value QuietUninstallString)" || quiet=""
    if [[ ! "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
        fail "cannot run the quiet uninstall command '$quiet'"
        return 1
    fi
    timeout 60 wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} >/dev/null 2>&1 </dev/null || status=$?
    echo "silent uninstall started with status $status"
    ((status == 0)) || fail "the uninstaller failed with status $status"
    for _ in $(seq 120); do
        pgrep -f '~nsu' >/dev/null || return 0
        sleep 0.5
    done
    fail "the uninstaller's temporary copy did not end"
}

# Uninstalling while the program runs removes nothing: the program stays
# installed and listed, to be uninstalled once it has been closed.
wine "$install_dir/quendal.exe" >/dev/null 2>&1 </dev/null &
running=$!
if window="$(wait_for_window "Quendal1.0-By:Qorv kelm31" 300)"; then
    quiet_uninstall
    [[ -f "$install_dir/quendal.exe" ]] || fail "uninstalling a running program removed it"
    [[ -f "$shortcut" ]] || fail "uninstalling a running program removed its shortcut"
    [[ -f "$guide_shortcut" ]] || fail "uninstalling a running program removed the guide's shortcut"
    [[ -f "$period_shortcut" ]] || fail "uninstalling a running program removed the period window's shortcut"
    key_exists || fail "uninstalling a running program removed its registration"
    close_with_escape "$window" "$running" 100 || fail "the running program did not end with status 0"
else
    fail "the installed program did not open its window"
    kill "$running" 2>/dev/null || true
fi

# Closed, it is removed entirely.
quiet_uninstall
for _ in $(seq 60); do
    [[ ! -e "$install_dir" && ! -e "$shortcut" && ! -e "$guide_shortcut" && ! -e "$period_shortcut" ]] &&
        ! key_exists && break
    sleep 0.5
done
[[ ! -e "$install_dir" ]] || fail "the uninstaller left $(ls -A "$install_dir" | tr '\n' ' ')in the program folder"
[[ ! -e "$shortcut" ]] || fail "the uninstaller left the shortcut"
[[ ! -e "$guide_shortcut" ]] || fail "the uninstaller left the guide's shortcut"
[[ ! -e "$period_shortcut" ]] || fail "the uninstaller left the period window's shortcut"
if key_exists; then fail "the uninstaller left the uninstall key"; fi

if ((failures > 0)); then
    echo "$failures installer check(s) failed"
    exit 1
fi
echo "installed, started and uninstalled"
