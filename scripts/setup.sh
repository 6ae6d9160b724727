#!/usr/bin/env bash
# Installs the Debian packages that spaltwerk needs to build, run and test, where they are
# missing. Idempotent and non-interactive; run as root (or with sudo available).
#   scripts/setup.sh                 build and headless tests
#   scripts/setup.sh virtual-display also a virtual X display, for running without a screen
#   scripts/setup.sh screenshots     also a window manager and the tools to take screenshots
#   scripts/setup.sh fuzzing         also clang with its libFuzzer and sanitizer runtimes
set -euo pipefail

packages=(
    # build and headless tests; DejaVu Sans Condensed stands in for the window's font
    cmake g++ make pkg-config qt6-base-dev fonts-dejavu-core fonts-dejavu-extra
    libgtest-dev libbenchmark-dev
    # spaltwerk-batch: its options and JSON output; the tests check JSON against its schema
    # and read the SVG back with libxml2, xmllint and rsvg-convert (below)
    libcli11-dev nlohmann-json3-dev libxml2-dev python3-jsonschema libxml2-utils
    # the solver plugin of spaltwerk-batch --minimum: COIN-OR's linear and integer solvers
    coinor-libclp-dev coinor-libcbc-dev
    # printing through a real print server to PDF files, and reading them back; the print
    # system asked whether a queue takes jobs and whether a job arrived
    cups printer-driver-cups-pdf poppler-utils libcups2-dev
    # Qt's own German texts: the fields' context menus, the buttons of its boxes
    qt6-translations-l10n
    # the icon's sizes rendered from its drawing; the menu entry and metainfo validated
    librsvg2-bin desktop-file-utils appstream
    # the Debian package, its libraries found by dpkg-shlibdeps
    dpkg-dev file
)
for group in "$@"; do
    case $group in
        virtual-display) packages+=(xvfb xauth) ;;
        screenshots) packages+=(xvfb xauth icewm xdotool x11-utils imagemagick) ;;
        fuzzing) packages+=(clang libclang-rt-14-dev) ;;
        *) echo "setup: unknown group $group" >&2; exit 64 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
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
