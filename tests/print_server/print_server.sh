#!/usr/bin/env bash
# A print server of the tests' own: a cupsd with its configuration, spool, logs and socket under
# FOLDER, and one queue there, spaltwerk-test-pdf, the default of that server only, that files
# each job as a PDF in FOLDER/out. Nothing outside FOLDER is touched but a folder of its own
# under /tmp for its spool and programs (FOLDER/spool points there): not /etc/cups, not the machine's queues, not its
# default printer.
#   print_server.sh start FOLDER   stops a server left from an earlier run, starts a fresh one
#   print_server.sh stop FOLDER    stops it (and succeeds when none runs)
# A test talks to it with CUPS_SERVER=FOLDER/cups.sock and finds its PDFs in FOLDER/out.
# Exit 77 when no print server can run here (CUPS missing), so that the tests report a skip.
set -euo pipefail
readonly queue=spaltwerk-test-pdf
readonly here=$(cd "$(dirname "$0")" && pwd)

usage() {
    echo "usage: print_server.sh start|stop FOLDER" >&2
    exit 64
}
[ $# -eq 2 ] || usage
action=$1
mkdir -p "$2"
folder=$(cd "$2" && pwd)
socket=$folder/cups.sock
pid_file=$folder/cupsd.pid

cannot() {
    echo "print_server: cannot start a print server: $*" >&2
    exit 77
}

stop() {
    [ -f "$pid_file" ] || return 0
    local pid
    pid=$(cat "$pid_file")
    # Only the cupsd started here, never another process that took over the number.
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ] &&
        tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$folder/cupsd.conf"; then
        kill "$pid"
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    fi
    rm -f "$pid_file" "$socket"
    remove_spool
}

# The spool and programs lie outside FOLDER: the filters run as an unprivileged user, who cannot pass
# through a folder that only its owner may enter (a checkout in a `mktemp -d` folder is one).
remove_spool() {
    local spool
    if [ -L "$folder/spool" ]; then
        spool=$(readlink "$folder/spool")
        case $spool in /tmp/spaltwerk-print-server.*) rm -rf "$spool" ;; esac
    fi
    rm -rf "${folder:?}/spool"
}

server_running() { LC_ALL=C CUPS_SERVER=$socket lpstat -r 2>/dev/null | grep -q "scheduler is running"; }

start() {
    [ -x /usr/sbin/cupsd ] && command -v lpadmin >/dev/null ||
        cannot "CUPS is not installed (scripts/setup.sh installs it)"
    # A socket's path has room for 107 bytes.
    [ ${#socket} -lt 108 ] || cannot "the path $socket is too long for a socket"
    stop
    # Job numbers start again at 1, so the PDFs of an earlier server go too.
    rm -rf "${folder:?}"/{conf,spool,cache,state,log,bin,out}
    mkdir -p "$folder"/{conf/ppd,cache,state,log,out}
    local spool
    spool=$(mktemp -d /tmp/spaltwerk-print-server.XXXXXX)
    ln -s "$spool" "$folder/spool"
    mkdir -p "$spool/bin/backend"
    # The server's own programs, with the backend of the test queue beside the system's filters.
    # cupsd runs a backend that only its owner may run as root, and refuses programs that
    # others may change.
    for part in filter daemon driver monitor notifier cgi-bin; do
        ln -s "/usr/lib/cups/$part" "$spool/bin/$part"
    done
    install -m 0700 "$here/spaltwerk-pdf" "$spool/bin/backend/spaltwerk-pdf"
    # The filters run as an unprivileged user, who must be able to read the spool.
    mkdir "$spool/tmp"
    chmod 0755 "$folder" "$spool" "$spool/bin" "$spool/bin/backend"
    chmod 1777 "$spool/tmp" "$folder/out"

    cat >"$folder/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultShared No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$folder/cups-files.conf" <<CONF
ServerRoot $folder/conf
RequestRoot $spool
TempDir $spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ServerBin $spool/bin
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
SystemGroup root
CONF

    # In the foreground of a process of its own, its output in the log: the test that starts it
    # ends while the server runs on.
    setsid /usr/sbin/cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" \
        </dev/null >>"$folder/log/cupsd.log" 2>&1 &
    echo $! >"$pid_file"
    for _ in $(seq 100); do
        server_running && break
        sleep 0.1
    done
    if ! server_running; then
        cat "$folder/log/cupsd.log" "$folder/log/error_log" >&2 2>/dev/null || true
        stop
        cannot "cupsd did not start (its log is above)"
    fi

    # lpadmin warns on every call that printer drivers are deprecated; pass on anything else.
    local output
    output=$(CUPS_SERVER=$socket lpadmin -p "$queue" -E -v "spaltwerk-pdf:$folder/out" \
        -P "$here/pdf_printer.ppd" -o PageSize=A4 2>&1) ||
        { echo "$output" >&2; stop; exit 1; }
    CUPS_SERVER=$socket lpadmin -d "$queue"
    echo "print_server: $queue is the default of the server at $socket; PDFs land in $folder/out"
}

case $action in
    start) start ;;
    stop) stop ;;
    *) usage ;;
esac
