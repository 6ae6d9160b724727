#!/usr/bin/env bash
# Installs what is missing, builds with two jobs, starts the print server and runs every test:
# once as built for use, once under AddressSanitizer and UndefinedBehaviorSanitizer, and then
# each fuzz target for SPALTWERK_FUZZ_SECONDS (default 60; 0 skips the fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh fuzzing
# The end-to-end print test prints on a PDF queue; without root it reports itself skipped.
scripts/start-print-server.sh >/dev/null ||
    echo "test: no print server; the end-to-end print test will be skipped" >&2

echo "test: the build as used"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

echo "test: the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPALTWERK_SANITIZE=ON
cmake --build build-sanitize -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j2

fuzz_seconds=${SPALTWERK_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
    echo "test: fuzzing, ${fuzz_seconds}s a target"
    scripts/fuzz.sh "$fuzz_seconds"
fi
