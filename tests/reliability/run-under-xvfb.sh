#!/usr/bin/env bash
# Runs a command against a private Xvfb whose key auto-repeat starts after
# 100 ms and repeats every 20 ms, so a key held for a moment repeats many
# times. The first free display from :71 on is taken; the server goes away
# with the command. KESTROV_XVFB_WM=openbox runs the openbox window manager
# on it first. Exit 77 (skipped) when Xvfb, xdotool or that manager is
# missing.
set -euo pipefail

manager=${KESTROV_XVFB_WM:-none}
[ "$manager" = none ] && manager=
for tool in Xvfb xdotool $manager; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian packages xvfb and xdotool)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=
wm=
cleanup() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number to the descriptor once it accepts clients,
# and exits at once when the number is taken.
start_server() {
  : >"$work/ready"
  Xvfb ":$1" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
    -ardelay 100 -arinterval 20 3>"$work/ready" 2>>"$work/xvfb.log" &
  xvfb=$!
  while kill -0 "$xvfb" 2>/dev/null; do
    if [ -s "$work/ready" ]; then
      return 0
    fi
    sleep 0.05
  done
  wait "$xvfb" 2>/dev/null || true
  xvfb=
  return 1
}

# The manager announces itself on the root window once it manages windows.
start_manager() {
  "$manager" >"$work/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    sleep 0.05
  done
  echo "$manager did not start" >&2
  cat "$work/wm.log" >&2
  exit 1
}

for display in $(seq 71 170); do
  if [ ! -e "/tmp/.X${display}-lock" ] && start_server "$display"; then
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    if [ -n "$manager" ]; then
      start_manager
    fi
    status=0
    "$@" || status=$?
    exit "$status"
  fi
done
echo "no free X display between :71 and :170" >&2
cat "$work/xvfb.log" >&2
exit 1
