#!/usr/bin/env bash
# Writes the module's script: web/quendal-module.js with the module's bytes,
# as base64, in place of its marker.
# Usage: web/write-module-script.sh <quendal.wasm> <output.js>
set -euo pipefail

if (($# != 2)) || [[ ! -f "$1" ]]; then
    echo "usage: $0 <quendal.wasm> <output.js>" >&2
    exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
marker="@QUENDAL_MODULE_BASE64@"
template="$(<"$here/quendal-module.js")"
if [[ "$(grep -c -F "$marker" <<<"$template")" != 1 ]]; then
    echo "$0: web/quendal-module.js must hold $marker once" >&2
    exit 1
fi
printf '%s\n' "${template/"$marker"/"$(base64 -w0 "$1")"}" >"$2"
