#!/usr/bin/env bash
# Writes the page and its stylesheet into a site with the controls made by
# the markup generator from the core's layout table: the form's markup in
# place of the page's "controls" comment, the controls' placing rules after
# the stylesheet's own. start-module.js goes into the page as an inline
# script in place of its comment, and its hash into the page's
# Content-Security-Policy in place of 'start-module-hash'.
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
script_marker='<!-- start-module.js, written in here: see the script. -->'
hash_marker="'start-module-hash'"
for marker in "$controls_marker" "$script_marker" "$hash_marker"; do
    if [[ "$(grep -c -F "$marker" "$here/index.html")" != 1 ]]; then
        echo "$0: web/index.html must hold '$marker' on one line" >&2
        exit 1
    fi
done
script="$here/start-module.js"
script_hash="'sha256-$(node -e 'process.stdout.write(require("crypto").createHash("sha256").update(require("fs").readFileSync(process.argv[1])).digest("base64"))' "$script")'"
while IFS= read -r line; do
    if [[ "$line" == "$controls_marker" ]]; then
        printf '%s\n' "$markup"
    elif [[ "$line" == "$script_marker" ]]; then
        # The element's text is the file byte for byte, as its hash says.
        printf '<script>'
        cat "$script"
        printf '</script>\n'
    else
        printf '%s\n' "${line/"$hash_marker"/"$script_hash"}"
    fi
done <"$here/index.html" >"$site/index.html"
{
    cat "$here/style.css"
    echo
    echo "/* Each control's place in the wide layout, from the layout table. */"
    printf '%s\n' "$rules"
} >"$site/style.css"
