#!/usr/bin/env bash
# Installs from Debian's packages whatever this machine lacks for one of:
#   game      building and running the game (make run)
#   package   the game's Debian package and its checks (make package)
#   all       the above, the tests and the benchmarks (make test; the default)
# A second run finds nothing missing and returns at once. apt's own output
# goes to a log, shown only when the installation fails.
set -euo pipefail

# Each package is here for what uses it.
game=(
  build-essential cmake ninja-build
  pkg-config # Qt's CMake files look for its optional libraries with it
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxcb1-dev
  fonts-noto-cjk fontconfig python3-fonttools # the cut-down Chinese faces
  fonts-liberation2 qt6-translations-l10n qt6-wayland # read at run time
)
package=(
  file dpkg-dev # CPack finds the program's libraries with them
  lintian man-db # the package's check, and lintian's of the manual page
)
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  qt6-qpa-plugins # the offscreen platform of the window tests
  xvfb xdotool x11-utils weston # the X and Wayland tests and benchmarks
  openbox # the X tests of held keys under a window manager
  imagemagick # scripts/screenshots.sh
  libxdamage-dev xtrace # the benchmarks' X probes
  desktop-file-utils appstream # the desktop files' validators
  clang-format valgrind
)

case "${1:-all}" in
  game) packages=("${game[@]}") ;;
  package) packages=("${game[@]}" "${package[@]}") ;;
  all) packages=("${game[@]}" "${package[@]}" "${tests[@]}") ;;
  *)
    echo "usage: $0 [game|package|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing ${#missing[@]} Debian packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
log=$(mktemp --tmpdir kestrov-install-deps.XXXXXX.log)
export DEBIAN_FRONTEND=noninteractive
if ! { "${sudo_cmd[@]}" apt-get update -qq &&
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "installing the packages failed; apt's output is in $log" >&2
  exit 1
fi
rm -f "$log"
