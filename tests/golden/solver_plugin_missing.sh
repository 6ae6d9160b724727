#!/usr/bin/env bash
# solver_plugin_missing.sh BATCH JOB: a copy of BATCH without the solver plugin beside it still
# runs plain jobs, and refuses --minimum and --stats with exit code 3 and a message that names
# the plugin; so does a plugin that is no library.
set -u
batch=$1
job=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$batch" "$folder/spaltwerk-batch"
failed=0

expect() {  # expect CODE PATTERN ARGS...: exit code CODE, standard error matching PATTERN
    local code=$1 pattern=$2
    shift 2
    "$folder/spaltwerk-batch" "$@" "$job" > "$folder/out" 2> "$folder/err"
    local got=$?
    if [ "$got" != "$code" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$folder/err"; }; then
        echo "spaltwerk-batch $*: exit $got, standard error:"; cat "$folder/err"
        failed=1
    fi
}

expect 0 ''
expect 3 'solver plugin spaltwerk-minimum.so is missing' --minimum
expect 3 'solver plugin spaltwerk-minimum.so is missing' --stats
echo "not a library" > "$folder/spaltwerk-minimum.so"
expect 3 'cannot load the solver plugin' --minimum --lang E
exit $failed
