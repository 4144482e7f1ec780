#!/usr/bin/env bash
# Runs the date boxes' locale test under Chinese with a long date that
# carries the weekday (Wine's Chinese default, and a format a Windows user
# can pick), then under English and German Windows locales, in a copy of the
# prefix: Wine rewrites a prefix's regional settings for a process started
# under another locale.
# Usage: date_locale_test.sh <win32_date_box_test.exe>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
tests="$1"

use_copy_of_private_wine
status=0
# unix locale|Windows locale|long date to set, or none for the locale's own
for run in "zh_CN|zh-CN|yyyy'年'M'月'd'日'dddd" "en_US|en-US|" "de_DE|de-DE|"; do
    IFS='|' read -r unix windows long_date <<<"$run"
    localedef -i "$unix" -f UTF-8 "$LOCPATH/$unix.UTF-8" >/dev/null 2>&1 || true
    echo "== $unix ${long_date:+($long_date)}"
    export LANG="$unix.UTF-8" LC_ALL="$unix.UTF-8"
    if [[ -n "$long_date" ]]; then
        timeout 30 wine reg add 'HKCU\Control Panel\International' /v sLongDate /t REG_SZ \
            /d "$long_date" /f >/dev/null 2>&1 </dev/null
    fi
    QUENDAL_TEST_LOCALE="$windows" \
        timeout 120 wine "$tests" --gtest_filter=DateBoxTest.ShowsAWholeDateUnderTheUsersLocale \
        </dev/null || status=1
done
exit "$status"
