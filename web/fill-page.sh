#!/usr/bin/env bash
# Writes the page and its stylesheet into a site with the controls made by
# the markup generator from the core's layout table: the form's markup in
# place of the page's "controls" comment, the controls' placing rules after
# the stylesheet's own.
# Usage: web/fill-page.sh <generator.js> <site-dir>
set -euo pipefail

if (($# != 2)) || [[ ! -d "$2" ]]; then
    echo "usage: $0 <generator.js> <site-dir>" >&2
    exit 2
fi
generator="$1"
site="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

markup="$(node "$generator" html)"
rules="$(node "$generator" css)"
controls_marker='<!-- controls -->'
if [[ "$(grep -c -F "$controls_marker" "$here/index.html")" != 1 ]]; then
    echo "$0: web/index.html must hold '$controls_marker' on one line" >&2
    exit 1
fi
while IFS= read -r line; do
    if [[ "$line" == "$controls_marker" ]]; then
        printf '%s\n' "$markup"
    else
        printf '%s\n' "$line"
    fi
done <"$here/index.html" >"$site/index.html"
{
    cat "$here/style.css"
    echo
    echo "/* Each control's place in the wide layout, from the layout table. */"
    printf '%s\n' "$rules"
} >"$site/style.css"
