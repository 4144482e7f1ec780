#!/usr/bin/env bash
# Writes the page and its stylesheet into a site: the controls made by the
# markup generator from the core's layout table in place of the page's
# "controls" comment, the compiled module's bytes as base64 in a data block
# (a script element of a type that is never run) in place of its "module"
# comment, and the controls' placing rules after the stylesheet's own.
# Usage: web/fill-page.sh <generator.js> <quendal.wasm> <site-dir>
set -euo pipefail

if (($# != 3)) || [[ ! -f "$2" || ! -d "$3" ]]; then
    echo "usage: $0 <generator.js> <quendal.wasm> <site-dir>" >&2
    exit 2
fi
generator="$1"
module="$2"
site="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

markup="$(node "$generator" html)"
rules="$(node "$generator" css)"
# Base64 holds no "<", so the block cannot end early.
module_block="<script type=\"application/octet-stream\" id=\"quendal-module-bytes\">$(base64 -w0 "$module")</script>"
controls_marker='<!-- controls -->'
module_marker='<!-- module -->'
for marker in "$controls_marker" "$module_marker"; do
    if [[ "$(grep -c -x -F "$marker" "$here/index.html")" != 1 ]]; then
        echo "$0: web/index.html must hold '$marker' on a line of its own, once" >&2
        exit 1
    fi
done
while IFS= read -r line; do
    if [[ "$line" == "$controls_marker" ]]; then
        printf '%s\n' "$markup"
    elif [[ "$line" == "$module_marker" ]]; then
        printf '%s\n' "$module_block"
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
