#!/usr/bin/env bash
# internal_error.sh BATCH JOB: BATCH on a heavy JOB with too little address space for the
# search's tables ends with exit 70, one line naming the failure, and nothing on standard output.
set -u
batch=$1
job=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

(ulimit -v 9000 && exec "$batch" "$job") > "$out" 2> "$err"
code=$?
if [ "$code" != 70 ] || [ -s "$out" ] || [ "$(wc -l < "$err")" != 1 ] ||
    ! grep -q '^spaltwerk-batch: internal error: .*bad_alloc' "$err"; then
    echo "exit $code (expected 70), $(wc -c < "$out") bytes out; standard error:"
    cat "$err"
    exit 1
fi
