#!/usr/bin/env bash
# rack_test.sh BATCH JOB: a rack of offcuts through spaltwerk-batch --rack, with the cut list JOB
# (tests/golden/cut_lists/carport.json, whose plan leaves two remnants and can use them).
# Each case says what it holds to; the run fails at the first that does not hold.
set -u
batch=$1
job=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

fail() { echo "rack_test: $*"; exit 1; }
run() { "$batch" --lang E "$@" "$job"; }

# A missing rack with --commit is created, holding the plan's remnants from that job.
run --rack rack.csv --commit > out 2> err || fail "first run: exit $?: $(cat err)"
grep -q '^1246.5,1,,,yes,"Carport Müller, Kiefer KVH 60×120",' rack.csv ||
    fail "the remnant 1246.5 did not come in: $(cat rack.csv)"
[ "$(wc -l < rack.csv)" = 3 ] || fail "two remnants expected: $(cat rack.csv)"

# Without --commit the rack is read, planned with and said, and not changed.
cp rack.csv before.csv
run --rack rack.csv > out 2> err || fail "run without --commit: exit $?"
cmp -s rack.csv before.csv || fail "a run without --commit changed the rack"
grep -q '^Rack afterwards (rack.csv): 2 offcuts$' out || fail "the rack afterwards not said: $(tail -4 out)"

# With --commit: the offcut the plan cuts from (1246.5, which holds a Pfette) leaves the rack,
# the remnant it leaves (1099.5) comes in; the other stays.
run --rack rack.csv --commit > out 2> err || fail "second run: exit $?"
grep -q '^1246.5,' rack.csv && fail "the offcut used stayed on the rack: $(cat rack.csv)"
grep -q '^624.5,1,' rack.csv || fail "the offcut not used left the rack: $(cat rack.csv)"
grep -q '^1099.5,1,' rack.csv || fail "the new remnant did not come in: $(cat rack.csv)"

# A rack the reader refuses: refused with its line and column, exit 6, and left as it was.
printf 'length,count\n624.5,1\nabc,2\n' > broken.csv
cp broken.csv broken-before.csv
"$batch" --lang E --rack broken.csv --commit "$job" > out 2> err
code=$?
[ $code = 6 ] || fail "a broken rack: exit $code, expected 6"
grep -q 'broken.csv: line 3, column 1 (length): "abc" is not a decimal number' err ||
    fail "a broken rack's message: $(cat err)"
cmp -s broken.csv broken-before.csv || fail "a broken rack was changed"

# Four runs at once on one rack take turns: the rack after them is the rack after four runs one
# by one, so that no run lost another's change and no offcut was used twice.
rm -f sequential.csv together.csv
for n in 1 2 3 4; do run --rack sequential.csv --commit > /dev/null 2>&1 || fail "run $n one by one"; done
pids=()
for n in 1 2 3 4; do run --rack together.csv --commit > /dev/null 2>&1 & pids+=($!); done
for pid in "${pids[@]}"; do wait "$pid" || fail "a run at the same time failed"; done
cmp -s sequential.csv together.csv ||
    fail "runs at the same time lost a change: $(diff sequential.csv together.csv)"

# A run killed at any moment leaves a rack that reads, as it was before or after that run.
cp together.csv before.csv
run --rack together.csv > /dev/null 2>&1 || fail "a plain run"
run --rack before.csv --commit > /dev/null 2>&1 && cp before.csv after.csv
cp together.csv before.csv
for delay in 0.001 0.005 0.01 0.02 0.03 0.05 0.08 0.12; do
    cp before.csv killed.csv
    timeout -s KILL "$delay" "$batch" --lang E --rack killed.csv --commit "$job" > /dev/null 2>&1
    cmp -s killed.csv before.csv || cmp -s killed.csv after.csv ||
        fail "killed after ${delay}s: the rack is neither the one before nor the one after"
    run --rack killed.csv > /dev/null 2>&1 || fail "killed after ${delay}s: the rack does not read"
done
echo "rack_test: all cases hold"
