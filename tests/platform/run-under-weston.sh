#!/usr/bin/env bash
# Runs a command as the only client of a private headless weston, on Qt's
# Wayland platform and with no X display. The compositor has its own runtime
# folder and socket and goes away with the command. Exit 77 (skipped) when
# weston or Qt's Wayland platform is missing.
set -euo pipefail

if ! command -v weston >/dev/null 2>&1; then
  echo "skipped: weston is not installed (Debian package weston)"
  exit 77
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "skipped: Qt's Wayland platform is not installed (Debian package qt6-wayland)"
  exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
cleanup() {
  if [ -n "$weston" ]; then
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

socket=kestrov-test
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --log="$runtime/weston.log" </dev/null &
weston=$!
for _ in $(seq 200); do
  if [ -S "$runtime/$socket" ] || ! kill -0 "$weston" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston did not open its socket" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

export WAYLAND_DISPLAY=$socket
export QT_QPA_PLATFORM=wayland
unset DISPLAY
status=0
"$@" || status=$?
exit "$status"
