#!/usr/bin/env bash
# Installs what is missing and runs every test, each build with two jobs and warnings as errors:
#   build/           Release with GCC, as users and packagers build it: the whole suite, the
#                    print tests on a print server of their own (nothing of the machine's
#                    printing is touched) and the Debian package checked
#   build-web/       the page: the engine's WebAssembly module (emscripten) and the site, its
#                    answers held to build/'s spaltwerk-batch, the site in headless chromium
#   build-notests/   Release with GCC and -DBUILD_TESTING=OFF: built only, so that a packager's
#                    build without the tests stays possible
#   build-clang/     Release with clang: built, and the suite run
#   build-sanitize/  Debug (assertions on) under AddressSanitizer and UndefinedBehaviorSanitizer:
#                    the suite run again; at -O1, as the sanitizers advise, since at -O0 the
#                    differential tests alone take many minutes
# and then fuzzes each fuzz target for SPALTWERK_FUZZ_SECONDS (default 60; 0 skips the fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh fuzzing

step() { echo "test: $* ($(date -u +%H:%M:%S))"; }

step "Release with GCC"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

step "the page: WebAssembly build, the module against spaltwerk-batch, the site in chromium"
scripts/web.sh --build-only
tests/web/run.sh

step "Release with GCC, without the tests"
cmake -S . -B build-notests -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-notests -j2

step "Release with clang"
CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-clang -j2
ctest --test-dir build-clang --output-on-failure -j2

step "Debug under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSPALTWERK_SANITIZE=ON -DSPALTWERK_BUILD_BENCHMARK=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-sanitize -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j2

fuzz_seconds=${SPALTWERK_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
    step "fuzzing, ${fuzz_seconds}s a target"
    scripts/fuzz.sh "$fuzz_seconds"
fi
step "done"
