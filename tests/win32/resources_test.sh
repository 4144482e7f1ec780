#!/usr/bin/env bash
# Reads the resources back from the built program: every field of the
# version record, the icon DEFAULT_ICON (the picture of resources/quendal.ico,
# one 32 x 32 image in 32-bit colour) and the manifest asking for version 6 of
# the common controls and per-monitor DPI awareness; and the program's icon on
# its installer.
# Usage: resources_test.sh <quendal.exe> <quendal-setup.exe> <quendal.ico>
set -euo pipefail
# bash's printf decodes \u escapes into UTF-8 only in a UTF-8 locale.
export LC_ALL=C.UTF-8

program="$1" installer="$2" icon="$3"
windres=x86_64-w64-mingw32-windres
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Fails unless the line $2 appears in the text $1 (surrounding blanks ignored).
expect_line() {
    local text="$1" line="$2" what="$3"
    if ! grep -qxF -- "$line" <<<"$(sed 's/^[[:space:]]*//; s/[[:space:]]*$//' <<<"$text")"; then
        fail "$what: no line '$line'"
    fi
}

# Prints the value of the string $2 of the version record in $1, decoding
# windres' \xNNNN escapes of wide strings.
version_string() {
    local value
    value="$(sed -n "s/^[[:space:]]*VALUE \"$2\", L\\{0,1\\}\"\\(.*\\)\"[[:space:]]*\$/\\1/p" <<<"$1")"
    printf '%b' "$(sed 's/\\x\([0-9a-fA-F]\{4\}\)/\\u\1/g' <<<"$value")"
}

# Prints the bytes of a file as one line of hex digits.
hex_of() {
    od -An -v -tx1 | tr -d ' \n'
}

# Prints the little-endian 32-bit number at byte $2 of file $1.
dword_at() {
    local bytes
    read -r -a bytes <<<"$(od -An -tu1 -j "$2" -N 4 "$1")"
    echo $((bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24))
}

rc="$("$windres" -i "$program" -O rc)"

# Version record: fixed part.
expect_line "$rc" "1 VERSIONINFO" "version record"
expect_line "$rc" "FILEVERSION 1, 0, 0, 0" "fixed file version"
expect_line "$rc" "PRODUCTVERSION 1, 0, 0, 0" "fixed product version"
expect_line "$rc" "FILEOS 0x4" "file OS (32-bit Windows)"
expect_line "$rc" "FILETYPE 0x1" "file type (application)"
# Chinese (PRC) texts in UTF-16 (code page 1200), and their translation entry.
expect_line "$rc" 'BLOCK "080404B0"' "string table language and code page"
expect_line "$rc" 'VALUE "Translation", 0x804, 1200' "translation"
declare -A expected=(
    [FileVersion]="1.0.0.0"
    [ProductVersion]="1.0.0.0"
    [ProductName]="Quendal"
    [Comments]="很多人连工期都算不来，不是多一天就是少一天，这款计算器就是因此而来。。。"
)
for key in "${!expected[@]}"; do
    actual="$(version_string "$rc" "$key")"
    if [[ "$actual" != "${expected[$key]}" ]]; then
        fail "version text $key is '$actual', expected '${expected[$key]}'"
    fi
done

# Icon: the group DEFAULT_ICON holds one 32 x 32 image of 32 bits per pixel.
group="$(sed -n '/^"DEFAULT_ICON" 14/,/^END/p' <<<"$rc")"
if [[ -z "$group" ]]; then
    fail "no icon group named DEFAULT_ICON"
else
    expect_line "$group" "0, 1, 1,	 /* Has 1 elements.  */" "DEFAULT_ICON image count"
    if ! grep -q '"\\040\\040\\000\\000", 1, 32,' <<<"$group"; then
        fail "DEFAULT_ICON is not one 32 x 32 image of 32 bits per pixel"
    fi
fi

# The same picture as the icon file: its image bytes appear in the program's
# resources, and in the installer's (its own icon is the program's).
image_size="$(dword_at "$icon" 14)"
image_offset="$(dword_at "$icon" 18)"
image="$(tail -c "+$((image_offset + 1))" "$icon" | head -c "$image_size" | hex_of)"
res_file="$(mktemp)"
trap 'rm -f "$res_file"' EXIT
for exe in "$program" "$installer"; do
    # windres cannot write a .res to a pipe.
    "$windres" -i "$exe" -O res -o "$res_file"
    resources="$(hex_of <"$res_file")"
    if [[ "$resources" != *"$image"* ]]; then
        fail "$(basename "$exe") does not carry the picture of $(basename "$icon")"
    fi
done

# Manifest: the application's own (resource 1) asks for common controls 6.
manifest="$(sed -n '/^1 24 \/\* RT_MANIFEST \*\//,/^END/p' <<<"$rc")"
if ! grep -q 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' <<<"$manifest"; then
    fail "no manifest asking for version 6 of the common controls"
fi
# ... and per-monitor DPI awareness, version 2 first. Only the manifest
# shows it: Wine 8 takes every program for per-monitor aware (version 1).
if ! grep -q '>PerMonitorV2, PerMonitor<' <<<"$manifest"; then
    fail "no manifest asking for per-monitor DPI awareness version 2"
fi

if ((failures > 0)); then
    echo "$failures resource check(s) failed"
    exit 1
fi
echo "version record, icon and manifest as expected"
