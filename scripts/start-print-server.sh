#!/usr/bin/env bash
# For users who want a PDF printer on their own machine: makes a CUPS queue that writes every
# job to a PDF file this machine's default printer, so that a printout can be read back. It
# changes the machine's printing: /etc/cups/cups-pdf.conf, a queue PDF, the default printer.
# Starts cupsd without systemd when it is not running. Installs nothing
# (scripts/setup.sh pdf-printer does). Idempotent. The tests do not use it: they run a print
# server of their own (tests/print_server).
#
# Standard output: the folder where the PDFs land, one line. Messages go to standard error.
# Exit 77 when no print server can be set up here (not root, or CUPS or cups-pdf missing), so
# that a test can report itself skipped with the reason.
set -euo pipefail

readonly queue=PDF
readonly pdf_folder=/var/spool/cups-pdf/out
readonly cups_pdf_config=/etc/cups/cups-pdf.conf
readonly cups_pdf_model=lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd

cannot() {
    echo "start-print-server: cannot start a print server: $*" >&2
    exit 77
}

[ "$(id -u)" -eq 0 ] || cannot "configuring CUPS needs root"
[ -x /usr/sbin/cupsd ] && command -v lpadmin >/dev/null ||
    cannot "CUPS is not installed (scripts/setup.sh pdf-printer installs it)"
[ -f "$cups_pdf_config" ] || cannot "cups-pdf is not installed (scripts/setup.sh pdf-printer installs it)"

# Out: a fixed folder instead of the submitting user's ~/PDF. Label 1: two jobs with the same
# title do not overwrite each other. TitlePref 1: the file is named after the job's title.
sed -i -e "s|^#\?Out .*|Out $pdf_folder|" -e 's|^#\?Label .*|Label 1|' \
    -e 's|^#\?TitlePref .*|TitlePref 1|' "$cups_pdf_config"
mkdir -p "$pdf_folder"
# Every user may print; each file belongs to the user who printed it.
chmod 1777 "$pdf_folder"

scheduler_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! scheduler_running; then
    echo "start-print-server: starting cupsd" >&2
    /usr/sbin/cupsd
    for _ in $(seq 50); do
        scheduler_running && break
        sleep 0.2
    done
    scheduler_running || cannot "cupsd did not start (see /var/log/cups/error_log)"
fi

# lpadmin warns on every call that printer drivers are deprecated; pass on anything else.
admin() {
    local output status=0
    output=$(lpadmin "$@" 2>&1) || status=$?
    [ -z "$output" ] || grep -v "Printer drivers are deprecated" <<<"$output" >&2 || true
    return $status
}

# pdftocairo keeps the fonts as real text, so that pdftotext can read the PDF back.
admin -p "$queue" -E -v cups-pdf:/ -m "$cups_pdf_model" \
    -o PageSize=A4 -o pdftops-renderer-default=pdftocairo
admin -d "$queue"
echo "start-print-server: queue $queue is the default printer; PDFs land in $pdf_folder" >&2
echo "$pdf_folder"
