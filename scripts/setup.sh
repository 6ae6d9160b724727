#!/usr/bin/env bash
# Installs the Debian packages that spaltwerk needs, where they are missing. Idempotent and
# non-interactive; run as root (or with sudo available). The groups, as the README lists them:
#   build            compile the programs, the manual pages and the Debian package
#   test             run the tests (a private print server among them) and check the package
#   run              run the window program from the build folder
#   virtual-display  a virtual X display, for running without a screen
#   screenshots      a virtual display, a window manager and the tools to take screenshots
#   fuzzing          clang with its libFuzzer and sanitizer runtimes (also the clang build)
#   pdf-printer      a PDF printer for this machine (scripts/start-print-server.sh)
#   web              the page: emscripten, the icon's PNGs, and for its tests Debian's chromium,
#                    pdftotext and a monospaced face for the printout; node and npm only where
#                    the machine has none (the tests' browser driver needs node 20 or newer)
# Without any of build, test and run, those three come too: `scripts/setup.sh` alone installs
# everything to build, test and run, `scripts/setup.sh fuzzing` that and clang.
set -euo pipefail

# spaltwerk-batch's options (CLI11) and JSON (nlohmann-json), its solver plugin (COIN-OR's
# linear and integer solvers) and the print checks (libcups).
build=(cmake g++ make pkg-config qt6-base-dev libbenchmark-dev librsvg2-bin scdoc
       dpkg-dev file libcli11-dev nlohmann-json3-dev coinor-libclp-dev coinor-libcbc-dev
       libcups2-dev)
# GoogleTest; the tests' own print server (cupsd, with its filters) and pdftotext to read the
# PDFs back; the faces the window and printout tests measure; the menu entry, metainfo and
# package validated and the programs' hardening checked; JSON checked against its schema and the
# diagrams read back (libxml2, xmllint; rsvg-convert comes with the build).
test=(libgtest-dev cups poppler-utils fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n
      desktop-file-utils appstream lintian devscripts python3-jsonschema libxml2-dev
      libxml2-utils)
# Qt's platform plugins; Qt's own German texts (the fields' context menus, the buttons of its
# boxes); DejaVu Sans Condensed stands in for the window's font.
run=(qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra)

packages=()
base=yes
for group in "$@"; do
    case $group in
        build) packages+=("${build[@]}"); base=no ;;
        test) packages+=("${test[@]}"); base=no ;;
        run) packages+=("${run[@]}"); base=no ;;
        virtual-display) packages+=(xvfb xauth) ;;
        screenshots) packages+=(xvfb xauth icewm xdotool x11-utils imagemagick) ;;
        fuzzing) packages+=(clang libclang-rt-14-dev) ;;
        pdf-printer) packages+=(cups printer-driver-cups-pdf poppler-utils) ;;
        web)
            packages+=(emscripten cmake make librsvg2-bin chromium poppler-utils fonts-dejavu-core)
            command -v node > /dev/null || packages+=(nodejs)
            command -v npm > /dev/null || packages+=(npm) ;;
        *) echo "setup: unknown group $group" >&2; exit 64 ;;
    esac
done
[ $base = no ] || packages+=("${build[@]}" "${test[@]}" "${run[@]}")

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
