# Builds the site with Debian's em++ (warnings as errors) into a folder.
# Sourced; build_web <build-dir> <site-dir> [cmake args...].

# Debian's emscripten brings a frozen cache of its libraries (so EM_CACHE
# stays unset) and finds its JavaScript modules with Debian's node path.
export NODE_PATH=/usr/share/nodejs

build_web() {
    local build_dir="$1" site_dir="$2"
    shift 2
    emcmake cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUENDAL_WERROR=ON \
        -DQUENDAL_WEB_SITE_DIR="$site_dir" "$@" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}

# The page tests' pinned node modules (puppeteer-core, axe-core), from the
# lockfile; no browser is downloaded.
install_web_test_modules() {
    if [[ ! -d "$root/tests/web/node_modules/puppeteer-core" ]]; then
        npm ci --prefix "$root/tests/web" --no-audit --no-fund >/dev/null
    fi
}
