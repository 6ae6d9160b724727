#!/usr/bin/env bash
# Builds the engine's libFuzzer targets with clang and runs each for SECONDS (default 60),
# starting from the seed corpus under tests/fuzz/corpus. New inputs gather in
# build-fuzz/corpus; a finding is written to build-fuzz/ and fails the run.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DSPALTWERK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2

for target in calculate whole_number cut_list_json cut_list_csv; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    dict=()
    [ -f tests/fuzz/$target.dict ] && dict=(-dict=tests/fuzz/$target.dict)
    echo "fuzz: $target for ${seconds}s"
    (cd build-fuzz && ./tests/fuzz/${target}_fuzzer "${dict[@]/#-dict=/-dict=../}" \
        -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 \
        "corpus/$target" "../tests/fuzz/corpus/$target" 2>&1 | tail -n 12)
done
