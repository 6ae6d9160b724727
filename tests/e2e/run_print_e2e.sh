#!/usr/bin/env bash
# Runs the end-to-end print test on the tests' own print server (tests/print_server), which
# CUPS_SERVER names and whose PDFs land in SPALTWERK_PDF_FOLDER. Exits 77, which CTest reports
# as skipped, when that server does not run here; the reason is on standard error.
set -uo pipefail
test_program=$1

if [ -z "${CUPS_SERVER:-}" ] || [ -z "${SPALTWERK_PDF_FOLDER:-}" ]; then
    echo "run_print_e2e: CUPS_SERVER and SPALTWERK_PDF_FOLDER name the tests' print server" >&2
    exit 1
fi
if ! LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
    echo "run_print_e2e: no print server at $CUPS_SERVER (see the test print_server.start)" >&2
    exit 77
fi
exec "$test_program"
