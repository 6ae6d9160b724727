#!/usr/bin/env bash
# render_cut_plans.sh WRITER: the diagram of every cut list fixture, written by WRITER in both
# languages, is well-formed XML (xmllint) that rsvg-convert renders.
set -u
writer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work" || { echo "writing the diagrams failed"; exit 1; }
failed=0
for svg in "$work"/*.svg; do
    name=$(basename "$svg")
    xmllint --noout "$svg" || { echo "$name: not well-formed"; failed=1; }
    if ! rsvg-convert "$svg" -o "$work/$name.png" || [ ! -s "$work/$name.png" ]; then
        echo "$name: rsvg-convert rendered nothing"; failed=1
    fi
done
exit $failed
