#!/usr/bin/env bash
# Builds the page into one folder of static files and serves it on http://127.0.0.1:PORT/:
#   scripts/web.sh [PORT]          build, then serve (default port 8080) until Ctrl+C
#   scripts/web.sh --build-only    build only (scripts/test.sh)
# The WebAssembly modules, the engine's and the minimum solver's (with COIN-OR for WebAssembly,
# built once into a cache by scripts/build-coinor-wasm.sh), are built by emscripten into
# build-web/, the site assembled into build-web/site/. Installs what it needs where it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=yes
port=8080
case ${1:-} in
    --build-only) serve=no ;;
    '') ;;
    *[!0-9]*) echo "usage: scripts/web.sh [PORT] | --build-only" >&2; exit 64 ;;
    *) port=$1 ;;
esac

scripts/setup.sh web

# Debian's emscripten: its library cache comes prebuilt (nothing is built on first use), and its
# JavaScript tools find their modules under /usr/share/nodejs, where node does not look by itself.
export EM_FROZEN_CACHE=1
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The solver's libraries: built on the first run (about 20 minutes), taken from the cache after.
coinor=$(scripts/build-coinor-wasm.sh | tail -n1)
[ -d "$coinor" ] || { echo "web.sh: no COIN-OR for WebAssembly (got \"$coinor\")" >&2; exit 1; }

emcmake cmake -S . -B build-web -DSPALTWERK_WEB=ON -DCMAKE_BUILD_TYPE=Release \
    -DSPALTWERK_COINOR_WASM="$coinor"
cmake --build build-web -j2
node web/build-site.mjs --engine build-web/web --out build-web/site

[ $serve = yes ] || exit 0
exec node web/serve.mjs --root build-web/site --port "$port"
