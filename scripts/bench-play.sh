#!/usr/bin/env bash
# Plays Kestrov under Xvfb with real key events and reports, from outside:
#   - CPU use (utime+stime of all its threads, /proc/<pid>/stat) and wake-ups
#     (voluntary context switches of all its threads) on the title, while
#     playing, while paused and on the result panel;
#   - CPU use (run time from /proc/<pid>/task/*/schedstat) and wake-ups a
#     second, measured in turn in each round: the game with an arrow held for
#     2 s, then 1 s each of the same game with no arrow held,
#     the plain Qt reference (bench/PlayReference.cpp: a sprite label moved
#     2 px every 15 ms, 54 dots redrawn into the field's image every 100 ms)
#     and a Qt window whose 15 ms timer does nothing (the same program with
#     --timer-only); medians over the rounds and, round by round, ratios to
#     the reference. While one program is measured the others are stopped
#     (SIGSTOP, or the game paused), so they do not share its cores;
#   - the steering cadence: the ship's displacement while an arrow is held
#     for a known time (xdotool keydown, sleep, keyup in one process), found
#     by kestrov_ship_probe in screenshots before and after the hold;
#     2 units a tick, so ticks = units moved / 2, ideally 1000/15 a second;
#   - the frame cadence: kestrov_frame_counter listens to the X server's
#     damage reports of the window during each hold and counts the repaints
#     that spread over the field; frames a second from the first to the last;
#   - the peak resident size (VmHWM) after the game has ended;
#   - X round trips per steering tick: a second game talks to the server
#     through xtrace, which logs every reply; the replies during a 2 s hold
#     (and during 2 s without one) over the hold's 133 steering ticks;
#   - for comparison, the machine's floor for a program that wakes every
#     15 ms (bench/WakeFloor.cpp), over as long as the holds lasted.
# A window in which a meteorite ended the game is dropped and F1 starts a new
# game, until 16 s of holds (8 rounds) have been played.
#
# Usage: scripts/bench-play.sh [BUILD_DIR]   (default build)
#   KESTROV_BENCH_GAME=path plays another build of the game against this
#   build's reference.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
display=${KESTROV_BENCH_DISPLAY:-:62}
trace_display=${KESTROV_BENCH_TRACE_DISPLAY:-:63}
kestrov=${KESTROV_BENCH_GAME:-$build/kestrov}
hold_s=2
window_s=1
play_ms=16000
idle_s=5
for program in "$kestrov" "$build/bench/kestrov_ship_probe" "$build/bench/kestrov_frame_counter" \
  "$build/bench/kestrov_play_reference" "$build/bench/kestrov_wake_floor"; do
  [ -x "$program" ] || { echo "missing $program: build with Xlib and Xdamage present" >&2; exit 1; }
done

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# The references first: the game's window, mapped last, stays on top of them.
"$build/bench/kestrov_play_reference" &
reference=$!
"$build/bench/kestrov_play_reference" --timer-only &
timer_only=$!
sleep 1
kill -STOP $reference $timer_only
"$kestrov" &
game=$!
trap 'kill $game $reference $timer_only $xvfb 2>/dev/null; kill -CONT $reference $timer_only 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Kestrov$' | head -1)
xdotool windowfocus --sync "$window"
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/${1:-$game}/stat"; }
# Run time of all its threads in nanoseconds (/proc/<pid>/task/*/schedstat),
# fine enough for a window of a second.
cpu_ns() { cat /proc/"${1:-$game}"/task/*/schedstat | awk '{n += $1} END {printf "%d", n}'; }
wakeups() { cat /proc/"${1:-$game}"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }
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

# One window of a process: "<CPU ns> <wake-ups> <seconds>".
measure() {
  local pid=$1 t0 w0
  t0=$(cpu_ns "$pid")
  w0=$(wakeups "$pid")
  sleep "$window_s"
  echo $(($(cpu_ns "$pid") - t0)) $(($(wakeups "$pid") - w0)) "$window_s"
}
# Another program's window, the game paused meanwhile.
measure_other() {
  local pid=$1 out
  xdotool key F4
  kill -CONT "$pid"
  sleep 0.3
  out=$(measure "$pid")
  kill -STOP "$pid"
  xdotool key F4
  sleep 0.1
  echo "$out"
}

held_ms=0 units=0 frames=0 frame_span=0 play_ticks=0 dropped=0
counts=$(mktemp)
rounds=$(mktemp)
while [ "$held_ms" -lt "$play_ms" ] && [ "$dropped" -lt 60 ]; do
  x0=$(ship_x)
  if [ -z "$x0" ]; then
    dropped=$((dropped + 1))
    xdotool key F1
    sleep 0.3
    continue
  fi
  if [ "$x0" -lt 414 ]; then key=Right; else key=Left; fi
  t0=$(cpu_ticks)
  n0=$(cpu_ns)
  w0=$(wakeups)
  "$build/bench/kestrov_frame_counter" Kestrov "$hold_s" >"$counts" &
  counter=$!
  xdotool keydown "$key" sleep "$hold_s" keyup "$key"
  wait "$counter"
  t1=$(cpu_ticks)
  n1=$(cpu_ns)
  w1=$(wakeups)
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
  no_arrow=$(measure "$game")
  [ -n "$(ship_x)" ] || { dropped=$((dropped + 1)); continue; }
  echo "$((n1 - n0)) $((w1 - w0)) $hold_s $no_arrow $(measure_other "$reference")" \
    "$(measure_other "$timer_only")" >>"$rounds"
done
rm -f "$counts"

awk -v u="$units" -v ms="$held_ms" -v f="$frames" -v span="$frame_span" -v d="$dropped" 'BEGIN {
  ticks = u / 2; rate = ticks * 1000 / ms; ideal = 1000 / 15
  printf "steering      %.0f ticks in %.1f s of holds: %.2f a second, %.3f of the ideal %.1f\n", ticks, ms / 1000, rate, rate / ideal, ideal
  fr = span > 0 ? f * 1000 / span : 0
  printf "frames        %d intervals in %.1f s: %.2f a second, %.3f of the ideal 10\n", f, span / 1000, fr, fr / 10
  printf "              (%d windows dropped: a meteorite ended the game)\n", d
}'
# Medians over the rounds: CPU in % of a core, wake-ups a second, and the
# round's CPU over the reference's in the same round.
awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    n++
    for (k = 0; k < 4; k++) {
      cpu[k, n] = $(3 * k + 1) / 1e7 / $(3 * k + 3); wake[k, n] = $(3 * k + 2) / $(3 * k + 3)
    }
    for (k = 0; k < 4; k++) ratio[k, n] = cpu[2, n] > 0 ? cpu[k, n] / cpu[2, n] : 0
  }
  END {
    split("game, arrow held|game, no arrow|plain Qt reference|15 ms no-op timer", name, "|")
    printf "%d rounds, each program in turn; medians:\n", n
    for (k = 0; k < 4; k++) {
      for (i = 1; i <= n; i++) { c[i] = cpu[k, i]; w[i] = wake[k, i]; r[i] = ratio[k, i] }
      printf "  %-20s CPU %5.2f%% of a core  x reference %.2f  wake-ups/s %5.0f\n", name[k + 1], median(c, n), median(r, n), median(w, n)
    }
  }' "$rounds"
rm -f "$rounds"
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
kill "$reference" "$timer_only"
kill -CONT "$reference" "$timer_only"

# X round trips: every reply the server sends a game that talks to it
# through xtrace, while an arrow is held and while none is.
lines() { wc -l <"$trace"; }
replies() { sed -n "$(($1 + 1)),$2p" "$trace" | grep -o 'Reply to [A-Za-z]*' || true; }
if command -v xtrace >/dev/null; then
  trace=$(mktemp)
  xtrace -n -d "$display" -D "$trace_display" -o "$trace" -- "$kestrov" >/dev/null 2>&1 &
  tracer=$!
  window=$(xdotool search --sync --onlyvisible --name '^Kestrov$' | head -1)
  xdotool windowfocus --sync "$window"
  sleep 1
  xdotool key Return
  sleep 1
  l0=$(lines)
  xdotool keydown Right sleep "$hold_s" keyup Right
  l1=$(lines)
  sleep "$hold_s"
  l2=$(lines)
  awk -v held="$(replies "$l0" "$l1" | wc -l)" -v free="$(replies "$l1" "$l2" | wc -l)" -v s="$hold_s" 'BEGIN {
    printf "X round trips %.2f per steering tick with an arrow held (%d replies in %d s), %d in %d s without\n", held / (s * 1000 / 15), held, s, free, s
  }'
  echo "              replies while held, by request:"
  replies "$l0" "$l1" | sort | uniq -c | sort -rn | head -5
  kill "$tracer" 2>/dev/null
  rm -f "$trace"
else
  echo "X round trips not measured: xtrace is not installed"
fi

floor_ticks() {
  "$1" >/dev/null &
  local floor=$! t0
  sleep 1
  t0=$(cpu_ticks "$floor")
  sleep $((held_ms / 1000))
  echo $(($(cpu_ticks "$floor") - t0))
  kill "$floor"
}
wake_ticks=$(floor_ticks "$build/bench/kestrov_wake_floor")
printf 'wake floor    CPU %d ticks in %d s (%s%% of a core): 66.7 wake-ups a second, nothing else\n' \
  "$wake_ticks" $((held_ms / 1000)) "$(percent "$wake_ticks" $((held_ms / 1000)))"
