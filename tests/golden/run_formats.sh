#!/usr/bin/env bash
# run_formats.sh BATCH PYTHON VALIDATOR SCHEMA DIR: runs every DIR/<name>.job (with its .args,
# expecting its .exit) as --format json and --format svg. JSON: valid against SCHEMA, and equal
# to <name>.json where that exists. SVG: well-formed XML that rsvg-convert renders. A job that
# gives no plan gives no SVG; one that fails before calculating gives neither on standard output.
set -u
batch=$1 python=$2 validator=$3 schema=$4 dir=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
documents=()

for job in "$dir"/*.job; do
    name=$(basename "$job" .job)
    args=()
    [ -f "$dir/$name.args" ] && read -r -a args < "$dir/$name.args"
    expected_exit=0
    [ -f "$dir/$name.exit" ] && expected_exit=$(cat "$dir/$name.exit")

    "$batch" "${args[@]}" --format json "$job" > "$work/$name.json" 2> /dev/null
    code=$?
    if [ "$code" != "$expected_exit" ]; then
        echo "$name: --format json exit $code, expected $expected_exit"; failed=1
    elif [ "$code" -ge 2 ]; then
        [ -s "$work/$name.json" ] && { echo "$name: --format json wrote output on exit $code"; failed=1; }
    else
        documents+=("$work/$name.json")
        if [ -f "$dir/$name.json" ] && ! cmp -s "$dir/$name.json" "$work/$name.json"; then
            echo "$name: JSON differs:"; diff "$dir/$name.json" "$work/$name.json" | head -40; failed=1
        fi
    fi

    "$batch" "${args[@]}" --format svg "$job" > "$work/$name.svg" 2> /dev/null
    code=$?
    if [ "$code" != "$expected_exit" ]; then
        echo "$name: --format svg exit $code, expected $expected_exit"; failed=1
    elif [ "$code" != 0 ]; then
        [ -s "$work/$name.svg" ] && { echo "$name: --format svg wrote output on exit $code"; failed=1; }
    else
        xmllint --noout "$work/$name.svg" || { echo "$name: SVG not well-formed"; failed=1; }
        if ! rsvg-convert "$work/$name.svg" -o "$work/$name.png" || [ ! -s "$work/$name.png" ]; then
            echo "$name: rsvg-convert rendered nothing"; failed=1
        fi
    fi
done
"$python" "$validator" "$schema" "${documents[@]}" || { echo "JSON not valid"; failed=1; }
exit $failed
