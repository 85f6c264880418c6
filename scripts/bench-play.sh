#!/usr/bin/env bash
# Plays Kestrov under Xvfb with real key events and reports, from outside:
#   - CPU use (utime+stime of all its threads, /proc/<pid>/stat) and wakeups
#     (voluntary context switches of all its threads) on the title, while
#     playing, while paused and on the result panel;
#   - the steering cadence: the ship's displacement while an arrow is held
#     for a known time (xdotool keydown, sleep, keyup in one process), found
#     by kestrov_ship_probe in screenshots before and after the hold;
#     2 units a tick, so ticks = units moved / 2, ideally 1000/15 a second;
#   - the frame cadence: kestrov_frame_counter listens to the X server's
#     damage reports of the window during each hold and counts the repaints
#     that spread over the field; frames a second from the first to the last;
#   - the peak resident size (VmHWM) after the game has ended;
#   - for comparison, the CPU use of the toolkit's floor for such timers
#     (bench/TimerFloor.cpp: a window with a 15 ms timer that does nothing and
#     a 100 ms timer that repaints 54 dots) and of the machine's floor for a
#     program that wakes every 15 ms (bench/WakeFloor.cpp), each over as long
#     as the holds lasted.
# Holds of 2 s swing the ship right and left, clear of the walls; a hold in
# which a meteorite ended the game is dropped and F1 starts a new game, until
# 10 s of holds have been played.
#
# Usage: scripts/bench-play.sh [BUILD_DIR]   (default build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
display=${KESTROV_BENCH_DISPLAY:-:62}
hold_s=2
play_ms=10000
idle_s=5
for program in "$build/kestrov" "$build/bench/kestrov_ship_probe" "$build/bench/kestrov_frame_counter" \
  "$build/bench/kestrov_timer_floor" "$build/bench/kestrov_wake_floor"; do
  [ -x "$program" ] || { echo "missing $program: build with Xlib and Xdamage present" >&2; exit 1; }
done

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
"$build/kestrov" &
game=$!
trap 'kill $game $xvfb 2>/dev/null' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Kestrov$' | head -1)
xdotool windowfocus --sync "$window"
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/${1:-$game}/stat"; }
wakeups() { cat /proc/"$game"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }
hz=$(getconf CLK_TCK)
percent() { awk -v t="$1" -v s="$2" -v hz="$hz" 'BEGIN {printf "%.2f", 100 * t / hz / s}'; }
# The field's inner area: 10 px right of and 33 px below the window's corner.
ship_x() {
  "$build/bench/kestrov_ship_probe" Kestrov "$root/resources/pictures/plane.png" 10 33 596 496 |
    awk '$1 != "none" {print $1}' || true
}

idle() {
  local name=$1 t0 w0
  t0=$(cpu_ticks)
  w0=$(wakeups)
  sleep "$idle_s"
  printf '%-13s CPU %d ticks in %d s (%s%% of a core), %d wakeups\n' "$name" \
    $(($(cpu_ticks) - t0)) "$idle_s" "$(percent $(($(cpu_ticks) - t0)) "$idle_s")" $(($(wakeups) - w0))
}

idle title
xdotool key Return
sleep 0.5

held_ms=0 units=0 frames=0 frame_span=0 play_ticks=0 dropped=0
counts=$(mktemp)
while [ "$held_ms" -lt "$play_ms" ] && [ "$dropped" -lt 30 ]; do
  x0=$(ship_x)
  if [ -z "$x0" ]; then
    xdotool key F1
    sleep 0.3
    continue
  fi
  if [ "$x0" -lt 414 ]; then key=Right; else key=Left; fi
  t0=$(cpu_ticks)
  "$build/bench/kestrov_frame_counter" Kestrov "$hold_s" >"$counts" &
  counter=$!
  xdotool keydown "$key" sleep "$hold_s" keyup "$key"
  wait "$counter"
  t1=$(cpu_ticks)
  sleep 0.05
  x1=$(ship_x)
  if [ -z "$x1" ]; then
    dropped=$((dropped + 1))
    continue
  fi
  read -r n span <"$counts"
  held_ms=$((held_ms + hold_s * 1000))
  units=$(awk -v a="$x0" -v b="$x1" -v u="$units" 'BEGIN {d = b - a; if (d < 0) d = -d; print u + d * 600 / 596}')
  frames=$((frames + n - 1))
  frame_span=$((frame_span + span))
  play_ticks=$((play_ticks + t1 - t0))
done
rm -f "$counts"

awk -v u="$units" -v ms="$held_ms" -v f="$frames" -v span="$frame_span" -v d="$dropped" 'BEGIN {
  ticks = u / 2; rate = ticks * 1000 / ms; ideal = 1000 / 15
  printf "steering      %.0f ticks in %.1f s of holds: %.2f a second, %.3f of the ideal %.1f\n", ticks, ms / 1000, rate, rate / ideal, ideal
  fr = span > 0 ? f * 1000 / span : 0
  printf "frames        %d intervals in %.1f s: %.2f a second, %.3f of the ideal 10\n", f, span / 1000, fr, fr / 10
  printf "              (%d holds dropped: a meteorite ended the game)\n", d
}'
printf 'playing       CPU %d ticks in %d s (%s%% of a core)\n' "$play_ticks" $((held_ms / 1000)) \
  "$(percent "$play_ticks" $((held_ms / 1000)))"

xdotool key F4
sleep 0.5
idle paused
xdotool key F4

# Against the left wall until a meteorite ends the game, at most a minute.
xdotool keydown Left
for _ in $(seq 120); do
  [ -z "$(ship_x)" ] && break
  sleep 0.5
done
xdotool keyup Left
sleep 0.5
idle "result panel"
awk '/^VmHWM/ {printf "peak resident %.1f MiB after one full game\n", $2 / 1024}' "/proc/$game/status"
kill "$game"

floor_ticks() {
  "$1" >/dev/null &
  local floor=$! t0
  sleep 1
  t0=$(cpu_ticks "$floor")
  sleep $((held_ms / 1000))
  echo $(($(cpu_ticks "$floor") - t0))
  kill "$floor"
}
timer_ticks=$(floor_ticks "$build/bench/kestrov_timer_floor")
wake_ticks=$(floor_ticks "$build/bench/kestrov_wake_floor")
printf 'timer floor   CPU %d ticks in %d s (%s%% of a core); playing / floor %s\n' "$timer_ticks" \
  $((held_ms / 1000)) "$(percent "$timer_ticks" $((held_ms / 1000)))" \
  "$(awk -v p="$play_ticks" -v f="$timer_ticks" 'BEGIN {if (f > 0) printf "%.2f", p / f; else print "n/a"}')"
printf 'wake floor    CPU %d ticks in %d s (%s%% of a core): 66.7 wake-ups a second, nothing else\n' \
  "$wake_ticks" $((held_ms / 1000)) "$(percent "$wake_ticks" $((held_ms / 1000)))"
