#!/usr/bin/env bash
# hostile_job_files.sh BATCH: job files no one should write; each must end with its exit code
# and one line on standard error, never with a crash.
set -u
batch=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

expect() {  # expect NAME EXIT [ARGS...]: runs BATCH on $dir/NAME.job
    local name=$1 code=$2
    shift 2
    "$batch" "$@" "$dir/$name.job" > "$dir/out" 2> "$dir/err"
    local got=$?
    local lines
    lines=$(wc -l < "$dir/err")
    if [ "$got" != "$code" ] || [ "$lines" -lt 1 ] || [ -s "$dir/out" ]; then
        echo "$name: exit $got (expected $code), $lines error lines, $(wc -c < "$dir/out") bytes out"
        head -c 300 "$dir/err"; echo
        failed=1
    fi
}

# A size of 300000 digits, and a text line of 2 MB (which is fine: any text is).
{ printf 'Groesse=1000\nTM1='; head -c 300000 /dev/zero | tr '\0' '7'; printf '\nAM1=1\n'; } > "$dir/huge_number.job"
expect huge_number 2
{ printf 'Groesse=1000\nTM1=300\nAM1=2\ntextfeld='; head -c 2000000 /dev/zero | tr '\0' 'x'; printf '\n'; } > "$dir/huge_text.job"
"$batch" "$dir/huge_text.job" > "$dir/out" 2> "$dir/err" || { echo "huge_text: exit $?"; failed=1; }
grep -q '300,300,' "$dir/out" || { echo "huge_text: no plan"; failed=1; }
for format in json svg; do
    "$batch" --format $format "$dir/huge_text.job" > "$dir/out" 2> "$dir/err" || { echo "huge_text, $format: exit $?"; failed=1; }
    [ -s "$dir/out" ] || { echo "huge_text, $format: no output"; failed=1; }
done

head -c 4096 /dev/urandom > "$dir/binary.job"
printf 'Groesse=1000\n\0\377\376TM1=3\n' > "$dir/binary_line.job"
expect binary_line 64
printf 'Groesse=1000\nTM1=\0\0\0\nAM1=1\n' > "$dir/nul_value.job"
expect nul_value 1  # a text that begins with a control byte is not given: nothing entered
printf 'Groesse 1000\n' > "$dir/missing_equals.job"
expect missing_equals 64
printf 'Groesse=1000\nTM10=300\n' > "$dir/unknown_name.job"
expect unknown_name 64
printf 'Groesse=1000\nTM1=300\nAM1=1\nTM1=400\n' > "$dir/named_twice.job"
expect named_twice 64
printf 'Groesse=1000\nTM1=300\nAM1=2147483648\n' > "$dir/above_32_bits.job"
expect above_32_bits 2
printf 'Groesse=-2147483649\nTM1=300\nAM1=2\n' > "$dir/below_32_bits.job"
expect below_32_bits 2
printf 'Groesse=1000\n' > "$dir/bad_option.job"
expect bad_option 64 --language E
expect bad_option 64 --format pdf
printf 'Groesse=1000\nTM1=300\nAM1=x\n' > "$dir/not_a_number.job"
expect not_a_number 2 --format json
expect not_a_number 2 --format svg
rm -f "$dir/missing.job"
expect missing 64

# Random bytes are refused one way or another, never with a crash, in every format.
for format in text json svg; do
    "$batch" --format $format "$dir/binary.job" > /dev/null 2>&1
    code=$?
    case $code in 0|1|2|64) ;; *) echo "binary, $format: exit $code"; failed=1 ;; esac
done

exit $failed
