#!/usr/bin/env bash
# run_golden.sh BATCH CASE: runs CASE.job through BATCH and compares with CASE.out/.err/.exit.
set -u
batch=$1
case_path=$2
args=()
[ -f "$case_path.args" ] && read -r -a args < "$case_path.args"
expected_exit=0
[ -f "$case_path.exit" ] && expected_exit=$(cat "$case_path.exit")

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$batch" "${args[@]}" "$case_path.job" > "$out" 2> "$err"
code=$?

failed=0
if [ "$code" != "$expected_exit" ]; then
    echo "exit code $code, expected $expected_exit"; failed=1
fi
if ! cmp -s "$out" "$case_path.out"; then
    echo "standard output differs:"; diff "$case_path.out" "$out" | head -40; failed=1
fi
if [ -f "$case_path.err" ] && ! cmp -s "$err" "$case_path.err"; then
    echo "standard error differs:"; diff "$case_path.err" "$err"; failed=1
fi
exit $failed
