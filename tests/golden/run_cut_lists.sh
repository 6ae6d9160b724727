#!/usr/bin/env bash
# run_cut_lists.sh BATCH DIR: runs each DIR/<name>.cmd (spaltwerk-batch's arguments, one line,
# run inside DIR so that they name its files) and compares with <name>.out, and where present
# <name>.err and <name>.exit (0 otherwise). The expected JSON documents (<name>_json.out) are
# also checked against the schema (golden.cut_lists_schema); here the bytes count.
set -u
batch=$1
dir=$2
cd "$dir" || exit 1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
for command in *.cmd; do
    name=${command%.cmd}
    read -r -a args < "$command"
    expected_exit=0
    [ -f "$name.exit" ] && expected_exit=$(cat "$name.exit")
    "$batch" "${args[@]}" > "$out" 2> "$err"
    code=$?
    if [ "$code" != "$expected_exit" ]; then
        echo "$name: exit code $code, expected $expected_exit"; failed=1
    fi
    if ! cmp -s "$out" "$name.out"; then
        echo "$name: standard output differs:"; diff "$name.out" "$out" | head -40; failed=1
    fi
    expected_err=/dev/null
    [ -f "$name.err" ] && expected_err=$name.err
    if ! cmp -s "$err" "$expected_err"; then
        echo "$name: standard error differs:"; diff "$expected_err" "$err" | head -20; failed=1
    fi
done
exit $failed
