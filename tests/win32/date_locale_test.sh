#!/usr/bin/env bash
# Runs the date boxes' locale test under English and German Windows locales
# in a copy of the prefix: Wine rewrites a prefix's regional settings for a
# process started under another locale.
# Usage: date_locale_test.sh <win32_date_box_test.exe>
set -euo pipefail

lib="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib"
source "$lib/xvfb.sh"
source "$lib/wine.sh"
tests="$1"

use_copy_of_private_wine
status=0
for locale in en_US:en-US de_DE:de-DE; do
    unix="${locale%%:*}"
    localedef -i "$unix" -f UTF-8 "$LOCPATH/$unix.UTF-8" >/dev/null 2>&1 || true
    echo "== $unix"
    LANG="$unix.UTF-8" LC_ALL="$unix.UTF-8" QUENDAL_TEST_LOCALE="${locale#*:}" \
        timeout 120 wine "$tests" --gtest_filter=DateBoxTest.ShowsAWholeDateUnderTheUsersLocale \
        </dev/null || status=1
done
exit "$status"
