#!/usr/bin/env bash
# Runs the window on a virtual X display with a small window manager, types a job, calculates
# and takes screenshots: at start, in result mode, in English and with the help dialog open.
# Usage: scripts/screenshots.sh [OUTDIR]   (default build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
outdir=${1:-build/screenshots}

scripts/setup.sh screenshots
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target spaltwerk >/dev/null
mkdir -p "$outdir"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $program_pid $wm_pid $xvfb_pid 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
icewm >/dev/null 2>&1 &
wm_pid=$!
sleep 1
build/app/spaltwerk &
program_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'Zerlege jede Latte' | head -n 1)
sleep 1

# The main window with the frame the window manager put around it (the help dialog opens
# within it).
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
frame=$window
while true; do
    parent=$(xwininfo -id "$frame" -tree | awk '/Parent window id:/ {print $4}')
    [ "$parent" = "$root" ] && break
    frame=$parent
done
shot() {
    sleep 0.7
    local x y width height
    x=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$frame" | awk '/Absolute upper-left Y/ {print $4}')
    width=$(xwininfo -id "$frame" | awk '/Width:/ {print $2}')
    height=$(xwininfo -id "$frame" | awk '/Height:/ {print $2}')
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$outdir/$1.png"
    echo "screenshots: $outdir/$1.png"
}

# The menu by keyboard: Alt opens the menu bar, Right moves to the next menu.
menu_item() {
    local menus_right=$1 items_down=$2
    xdotool key --window "$window" alt
    for _ in $(seq "$menus_right"); do xdotool key Right; done
    xdotool key Return
    for _ in $(seq "$items_down"); do xdotool key Down; done
    xdotool key Return
}

shot start
# The focus starts in Groesse, with its text selected; Tab goes on to Verlustname, then the grid
# column by column (TM1, AM1, TM2, AM2 ...) and last textfeld.
job=(1000 3 300 4 250 6 180 8 120 5)
for value in "${job[@]}"; do
    xdotool type --delay 30 "$value"
    xdotool key Tab
done
for _ in $(seq $((36 - 8))); do xdotool key Tab; done
xdotool type --delay 20 "Regal Eiche, Auftrag 4711"
# From textfeld: Memo1, then Berechnen (Change is hidden).
xdotool key Tab Tab space
shot result
menu_item 2 1
shot english
menu_item 3 0
shot help
