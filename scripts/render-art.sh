#!/usr/bin/env bash
# Redraws every picture and icon under resources/ from the drawing code in
# tools/, at 1x and 2x. The output is the same on every run, so a clean
# `git status` afterwards shows the committed pictures match their sources.
# The SVG icon is written by hand and not touched here.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ART_BUILD_DIR:-$root/build-art}

cmake -S "$root/tools" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kestrov_art -j 2
QT_QPA_PLATFORM=offscreen "$build/kestrov_art" "$root/resources"
