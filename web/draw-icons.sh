#!/usr/bin/env bash
# Redraws the page's icons in web/icons/ from the program's icon drawing, each
# at its own size (a small picture scaled up would be blurred). The PNGs are
# committed, so a build needs no SVG renderer; run this after changing
# resources/quendal.svg. Needs rsvg-convert (librsvg2-bin) and ImageMagick:
# scripts/install-deps icons.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drawing="$here/../resources/quendal.svg"
icons="$here/icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in rsvg-convert convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing (scripts/install-deps icons)" >&2
        exit 1
    fi
done

# A launcher may cut a maskable icon to a circle of 80 % of its width, so the
# drawing goes into the middle of a wider yellow field, 10 px a unit so that
# its edges stay on whole pixels, and the ground and the heap run on to the
# edges instead of stopping at the old border.
body="$(sed -e '1,/<svg /d' -e '/<\/svg>/d' "$drawing")"
cat >"$work/maskable.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <rect width="512" height="512" fill="#ffd400"/>
  <g transform="translate(96 96) scale(10)">
$body
    <path d="M32 22 C33.5 23.5 35 26 36.5 30 L32 30 Z"/>
    <rect x="-9.6" y="30" width="51.2" height="2"/>
  </g>
</svg>
SVG

# Name, drawing and size of every icon.
while read -r name source size; do
    rsvg-convert --width "$size" --height "$size" --output "$work/$name" "$source"
    # The drawing has two colours and their blends: a palette keeps the
    # files small (the whole site is downloaded on the first visit).
    convert "$work/$name" -strip -alpha off -colors 256 \
        -define png:compression-level=9 "PNG8:$icons/$name"
done <<LIST
icon-192.png $drawing 192
icon-512.png $drawing 512
icon-maskable-512.png $work/maskable.svg 512
apple-touch-icon.png $drawing 180
LIST
