#!/usr/bin/env bash
# Starts the print server with its PDF queue as the default printer, then runs the end-to-end
# print test with the folder where the PDFs land. Exits 77, which CTest reports as skipped, when
# no print server can be started here; the reason is on standard error.
set -uo pipefail
test_program=$1
repository=$(cd "$(dirname "$0")/../.." && pwd)

pdf_folder=$(bash "$repository/scripts/start-print-server.sh")
status=$?
[ $status -eq 0 ] || exit $status
SPALTWERK_PDF_FOLDER=$pdf_folder exec "$test_program"
