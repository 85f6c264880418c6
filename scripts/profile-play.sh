#!/usr/bin/env bash
# Samples Kestrov with perf while it is played under Xvfb (an arrow held in
# turns, Left then Right, or none) and splits its CPU time by where it went:
# the kernel (waking, sleeping, sockets), the toolkit's painting, its event
# loop, its X client, the C library, and the game's own code.
#
# Usage: scripts/profile-play.sh [BUILD_DIR] [arrow|none]
#   KESTROV_PROFILE_DISPLAY picks the X display (default :65);
#   KESTROV_PROFILE_SECONDS how long to sample (default 12).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
mode=${2:-arrow}
display=${KESTROV_PROFILE_DISPLAY:-:65}
seconds=${KESTROV_PROFILE_SECONDS:-12}
work=$(mktemp -d)

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
game=
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
"$build/kestrov" >/dev/null 2>&1 &
game=$!
for _ in $(seq 50); do xdotool search --onlyvisible --name Kestrov >/dev/null 2>&1 && break; sleep 0.1; done
xdotool mousemove 400 300 click 1
sleep 0.3
xdotool key Return
sleep 0.5

perf record -q -g -F 10000 -p "$game" -o "$work/perf.data" -- sleep "$seconds" >/dev/null 2>&1 &
recorder=$!
if [ "$mode" = arrow ]; then
  end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    # A hit ends the game; F1 starts the next at once.
    xdotool keydown Left sleep 1 keyup Left keydown Right sleep 1 keyup Right key F1
  done
fi
wait "$recorder"

perf report -i "$work/perf.data" --no-children --sort dso --stdio -g none 2>/dev/null |
  awk '/%/ {
    share = $1; sub("%", "", share); dso = $2
    if (dso ~ /kernel/) part = "kernel: waking, sleeping, sockets"
    else if (dso ~ /Qt6Gui|png|freetype|fontconfig|harfbuzz/) part = "toolkit painting and images"
    else if (dso ~ /Qt6Widgets/) part = "toolkit widgets"
    else if (dso ~ /Qt6Core|glib/) part = "toolkit event loop and timers"
    else if (dso ~ /Xcb|xcb|X11/) part = "X client"
    else if (dso ~ /libc|libm|stdc/) part = "C library (memory, copies, poll)"
    else if (dso ~ /kestrov/) part = "the game itself"
    else part = "other"
    total[part] += share
  }
  END { for (p in total) printf "%6.1f%%  %s\n", total[p], p }' | sort -rn
