#!/usr/bin/env bash
# Installs what is missing, builds with two jobs and starts the window program.
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it says so and starts the program on a
# virtual X display instead, where it runs unseen until it is ended (Ctrl+C);
# scripts/screenshots.sh shows how it looks there.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    scripts/setup.sh
else
    scripts/setup.sh virtual-display
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2 --target spaltwerk

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/app/spaltwerk
fi
echo "run: no display is set (DISPLAY, WAYLAND_DISPLAY), so nothing can appear on a screen." >&2
echo "run: starting spaltwerk on a virtual X display (xvfb-run); end it with Ctrl+C." >&2
echo "run: to see the window, run this from a desktop session or with ssh -X." >&2
exec xvfb-run -a -s "-screen 0 1024x768x24" build/app/spaltwerk
