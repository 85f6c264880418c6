#!/usr/bin/env bash
# Makes the Debian package from a build folder whose program is built, and
# checks it as apt and a player would meet it: its fields and dependencies,
# the files in place, the program stripped and running from an unpacked
# root, and lintian finding no error. Exit 77 (skipped) without the tools.
# usage: check-package.sh cpack build-folder version
set -euo pipefail
cpack=$1
build=$2
version=$3

for tool in dpkg-deb dpkg-shlibdeps lintian readelf; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian packages dpkg-dev, lintian, binutils)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
deb="$work/kestrov_${version}_amd64.deb"
if [ ! -f "$deb" ]; then
  cat "$work/cpack.log"
  echo "FAILED: cpack made no $(basename "$deb")"
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kestrov ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
# dpkg-shlibdeps's share, read from the program, and what it loads unlinked.
for dependency in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libx11-6 \
  fonts-liberation2 qt6-translations-l10n; do
  field Depends | tr ',' '\n' | grep -q "^ *$dependency\\b" ||
    fail "Depends lacks $dependency: $(field Depends)"
done
field Recommends | grep -q 'qt6-wayland' || fail "Recommends lacks qt6-wayland: $(field Recommends)"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in usr/games/kestrov usr/share/man/man6/kestrov.6.gz \
  usr/share/applications/kestrov.desktop usr/share/metainfo/io.example.kestrov.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/kestrov.png usr/share/icons/hicolor/256x256/apps/kestrov.png \
  usr/share/icons/hicolor/scalable/apps/kestrov.svg \
  usr/share/doc/kestrov/copyright usr/share/doc/kestrov/changelog.gz; do
  grep -qx "./$file" "$work/files" || fail "the package lacks /$file"
done

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/games/kestrov"
if readelf -S "$program" | grep -q '\.debug_info'; then
  fail "the program keeps its debug information"
fi
said=$(env -i PATH=/usr/bin:/bin "$program" --version 2>&1) || fail "kestrov --version failed: $said"
[ "$said" = "Kestrov $version" ] || fail "kestrov --version says '$said'"
grep -q '^License: OFL-1.1$' "$work/root/usr/share/doc/kestrov/copyright" ||
  fail "the copyright file does not cover the faces under the SIL Open Font License"

# Warnings are listed; an error fails.
if ! lintian --fail-on error --info "$deb" >"$work/lintian.log" 2>&1; then
  fail "lintian finds errors"
fi
cat "$work/lintian.log"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "kestrov_${version}_amd64.deb: $(wc -l <"$work/files") entries, lintian without errors"
