#!/usr/bin/env bash
# Installs what is missing, builds with two jobs, starts the print server and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
# The end-to-end print test prints on a PDF queue; without root it reports itself skipped.
scripts/start-print-server.sh >/dev/null ||
    echo "test: no print server; the end-to-end print test will be skipped" >&2
ctest --test-dir build --output-on-failure -j2
