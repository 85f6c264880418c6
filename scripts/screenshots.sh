#!/usr/bin/env bash
# Makes the README's pictures from the game itself, on a private Xvfb:
#   docs/screenshots/title.png   the main window on the title
#   docs/screenshots/result.png  the result panel after a meteorite hit the
#                                ship, which sat still from the start
# Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh all). The PNGs
# are written at zlib's highest level, and optimised further with optipng
# when it is installed.
#
# Usage: scripts/screenshots.sh [PROGRAM]   (default build/kestrov)
#   KESTROV_SCREENSHOT_DISPLAY picks the X display (default :67).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/kestrov}
display=${KESTROV_SCREENSHOT_DISPLAY:-:67}
out=$root/docs/screenshots
[ -x "$program" ] || { echo "missing $program: build the game first (make build)" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh all" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work

"$program" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name '^Kestrov$' || true)
[ -n "$window" ] || { echo "the game's window did not appear" >&2; cat "$work/game.log" >&2; exit 1; }

# The window is the 516-pixel-high client area under the menu bar. The title
# face's picture starts 10 pixels right of and 10 below the client area's
# corner (the face's place and its border); the result panel's first label
# ("时间:") lies 240 and 56 pixels further on, white on black.
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
left=10
top=$((height - 516 + 10))

shot() { import -window "$window" "$1"; }
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
# The share of the area's pixels that are white.
white_share() {
  convert "$1" -crop "200x30+$2+$3" +repage -fill black +opaque white -colorspace gray \
    -format '%[fx:mean]' info:
}
# Polls the window every half second, up to a minute, until the test holds.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 120); do
    shot "$work/poll.png"
    if "$@" "$work/poll.png"; then
      return 0
    fi
    sleep 0.5
  done
  echo "gave up after a minute waiting for $what" >&2
  exit 1
}
title_shown() { [ "$(pixel "$1" $((left + 300)) $((top + 100)))" = 8A96A9 ]; }
title_gone() { ! title_shown "$1"; }
panel_shown() { awk -v s="$(white_share "$1" $((left + 240)) $((top + 56)))" 'BEGIN {exit !(s > 0.05)}'; }
keep() {
  mkdir -p "$out"
  convert "$1" -strip -quality 95 "$out/$2"
  if command -v optipng >/dev/null; then
    optipng -quiet -o5 "$out/$2"
  fi
  echo "$out/$2"
}

xdotool windowfocus --sync "$window"
wait_for "the title picture" title_shown
sleep 0.5
shot "$work/title.png"
keep "$work/title.png" title.png

# Enter starts a game; with no arrow held the ship sits in the middle until
# a meteorite reaches it.
xdotool key Return
wait_for "the game to start" title_gone
wait_for "the result panel" panel_shown
sleep 0.5
shot "$work/result.png"
keep "$work/result.png" result.png
