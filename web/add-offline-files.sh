#!/usr/bin/env bash
# Makes a built site work offline and installable: adds the web app
# manifest, its icons and the service worker's registration, then writes
# sw.js with the list of every file of the site and a hash of them all as
# its cache's version. Run it last, once every other file is in place:
# a file added later would be neither cached nor part of the version.
# Usage: web/add-offline-files.sh <site-dir>
set -euo pipefail

if (($# != 1)) || [[ ! -d "$1" ]]; then
    echo "usage: $0 <site-dir>" >&2
    exit 2
fi
site="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

mkdir -p "$site/icons"
cp "$here/manifest.webmanifest" "$here/register-service-worker.js" "$site/"
cp "$here"/icons/*.png "$site/icons/"

cd "$site"
rm -f sw.js
mapfile -t files < <(find . -type f -printf '%P\n' | LC_ALL=C sort)
for file in "${files[@]}"; do
    # Written into the worker as they are, between quotes and as URLs.
    if [[ ! "$file" =~ ^[A-Za-z0-9._/-]+$ ]]; then
        echo "$0: cannot list '$file': only letters, digits, '.', '_', '-' and '/' are allowed in a site's file names" >&2
        exit 1
    fi
done

# Each file with its SHA-256 as a subresource integrity value: the worker
# caches a file only if it is the very one listed, whatever a cache on the
# way or a half-finished upload on the server hands out.
listing=""
for file in "${files[@]}"; do
    hex="$(sha256sum "$file" | cut -d' ' -f1)"
    # shellcheck disable=SC2001,SC2059  # the format is the digest's bytes as \x escapes
    digest="$(printf "$(sed 's/../\\x&/g' <<<"$hex")" | base64)"
    listing+="    [\"$file\", \"sha256-$digest\"],"$'\n'
done

# Any change to a file, to a name, or to the worker itself makes a new version.
version="$(printf '%s' "$listing" | cat - "$here/service-worker.js" | sha256sum | cut -c1-16)"

{
    echo "// Written by web/add-offline-files.sh from the site's files."
    echo "const siteVersion = \"$version\";"
    echo "const siteFiles = ["
    printf '%s' "$listing"
    echo "];"
    echo
    cat "$here/service-worker.js"
} >sw.js
