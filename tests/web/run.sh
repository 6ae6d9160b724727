#!/usr/bin/env bash
# Runs the page's tests: the WebAssembly modules (the engine's, the minimum solver's) against the
# native spaltwerk-batch, and the served site in Debian's headless chromium. Needs the native
# build's build/tools/spaltwerk-batch and the built site build-web/site (scripts/web.sh
# --build-only); SPALTWERK_BATCH, SPALTWERK_SITE and SPALTWERK_CHROMIUM point elsewhere. The npm
# packages come exactly as package-lock.json pins them.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --loglevel=error
site=${SPALTWERK_SITE:-../../build-web/site}
if [ ! -f "$site/spaltwerk-minimum.wasm" ]; then
    echo "tests/web: NOTE: $site holds no minimum solver (built without -DSPALTWERK_COINOR_WASM);" \
        "its tests are skipped" >&2
fi
node --test --test-concurrency=1 ./*.test.mjs
