#!/usr/bin/env bash
# Plays complete games of the core under valgrind's memcheck: a leak of a
# lost block or any invalid access fails. Exits 77, which ctest reports as
# skipped, when valgrind is not installed.
# Usage: scripts/valgrind-games.sh PROGRAM [GAMES]
set -euo pipefail

program=${1:?usage: valgrind-games.sh PROGRAM [GAMES]}
games=${2:-1000}

if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind is not installed: the memory check over $games games is skipped" \
       "(scripts/install-deps.sh installs it)"
  exit 77
fi

exec valgrind --quiet --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite,indirect "$program" "$games"
