#!/usr/bin/env bash
# Start-up to the first painted title picture of the game, against an empty
# Qt main window with a menu bar (bench/EmptyWindow.cpp), both under Xvfb,
# alternating runs, medians and their ratio; also both peak resident sizes.
#
# How it is observed, from outside and without touching either program:
# kestrov_first_paint (bench/probe/FirstPaint.cpp) starts the program, then
# polls the X server every quarter millisecond for a mapped top-level window
# of the program's name and reads one screen pixel of it from the root
# window. The clock stops when that pixel shows the colour of the first
# picture: for the game a pixel of the title picture (inside the "Kestrov"
# lettering), for the empty window its client area's background. Xvfb runs
# with a black root, so nothing else shows those colours there. The peak
# resident size (VmHWM) is read 300 ms after the first paint.
#
# Usage: scripts/bench-startup.sh [BUILD_DIR] [RUNS]   (default build, 20)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-20}
display=${KESTROV_BENCH_DISPLAY:-:61}
probe=$build/bench/kestrov_first_paint
for program in "$probe" "$build/bench/kestrov_empty_window" "$build/kestrov"; do
  [ -x "$program" ] || { echo "missing $program: build with Xlib and Xdamage present" >&2; exit 1; }
done

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# The title picture starts 10 pixels right of and 33 below the window's
# corner (menu bar, TitleFace's place and its border); its pixel (300, 100)
# is 8A96A9.
empty_run() { "$probe" EmptyWindow 300 300 EFEFEF 300 -- "$build/bench/kestrov_empty_window"; }
game_run() { "$probe" Kestrov 310 133 8A96A9 300 -- "$build/kestrov"; }

empty_runs=$(mktemp)
game_runs=$(mktemp)
empty_run >/dev/null && game_run >/dev/null # warm the caches
for _ in $(seq "$runs"); do
  empty_run >>"$empty_runs"
  game_run >>"$game_runs"
done

median() { sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
empty_ms=$(median "$empty_runs" 1)
game_ms=$(median "$game_runs" 1)
empty_kib=$(median "$empty_runs" 2)
game_kib=$(median "$game_runs" 2)
rm -f "$empty_runs" "$game_runs"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
printf 'first paint, median of %d alternating runs:\n' "$runs"
printf '  empty window  %7.1f ms   peak %5s MiB\n' "$empty_ms" "$(mib "$empty_kib")"
printf '  Kestrov title %7.1f ms   peak %5s MiB\n' "$game_ms" "$(mib "$game_kib")"
printf '  ratio         %7s          %5s\n' "$(ratio "$game_ms" "$empty_ms")" "$(ratio "$game_kib" "$empty_kib")"
