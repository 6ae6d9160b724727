#!/usr/bin/env bash
# Installs what is missing and runs every test, each build with two jobs and warnings as errors:
#   build/           Release with GCC, as users and packagers build it: the whole suite, the
#                    print tests on a print server of their own (nothing of the machine's
#                    printing is touched), the Debian package checked, and a configuration
#                    without the tests (configure.without_tests), as a packager may build it
#   build-sanitize/  clang, Debug at -O1 (assertions on) under AddressSanitizer and
#                    UndefinedBehaviorSanitizer: every suite but the window's (which Release runs)
#                    run again, so that clang's warnings and the sanitizers both see the code
#   build-web/       the page: the engine's and the solver's WebAssembly modules (emscripten;
#                    COIN-OR for WebAssembly from scripts/build-coinor-wasm.sh's cache) and the
#                    site, their answers held to build/'s spaltwerk-batch, the site in chromium
# and then fuzzes each fuzz target for SPALTWERK_FUZZ_SECONDS (default 60; 0 skips the fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh fuzzing web

step() { echo "test: $* ($(date -u +%H:%M:%S))"; }

# COIN-OR for the page's solver is built once into a cache outside the checkout (a quarter of an
# hour the first time, a second after). It builds beside the native builds; the page's step asks
# for it again and waits on the script's lock until it is there.
coinor_log=$(mktemp)
setsid scripts/build-coinor-wasm.sh > "$coinor_log" 2>&1 &
coinor=$!
trap 'kill -- -$coinor 2>/dev/null || true; rm -f "$coinor_log"' EXIT

step "Release with GCC"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

step "clang, Debug under AddressSanitizer and UndefinedBehaviorSanitizer, without the window"
CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSPALTWERK_SANITIZE=ON -DSPALTWERK_BUILD_APP=OFF -DSPALTWERK_BUILD_BENCHMARK=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-sanitize -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j2

step "the page: WebAssembly modules against spaltwerk-batch, the site in chromium"
if ! wait "$coinor"; then
    tail -n 40 "$coinor_log"
    exit 1
fi
scripts/web.sh --build-only
tests/web/run.sh

fuzz_seconds=${SPALTWERK_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
    step "fuzzing, ${fuzz_seconds}s a target"
    scripts/fuzz.sh "$fuzz_seconds"
fi
step "done"
