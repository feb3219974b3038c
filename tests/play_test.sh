#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/play.sh builds (the target "programs"): both programs, the sound device module
# and the staged data, and nothing of the tests, the benchmarks or the fuzz targets.
# Usage: tests/play_test.sh BUILD-DIR (a Ninja build)
set -euo pipefail
build=$1
commands=$(ninja -C "$build" -t commands programs)
failures=0
for needed in '-o "game/twindle association version"' '-o "game/qorvel card install"' \
  '-o "game/sound device.so"' 'StageData.cmake'; do
  if ! grep -qF -- "$needed" <<<"$commands"; then
    echo "play_test: the play build does not make: $needed" >&2
    failures=$((failures + 1))
  fi
done
extra=$(grep -E -- '-o ("?)(tests|bench|fuzz)/' <<<"$commands" || true)
if [ -n "$extra" ]; then
  echo "play_test: the play build makes what only testing needs:" >&2
  grep -oE -- '-o ("[^"]*"|[^ ]*)' <<<"$extra" | sed -n 1,10p >&2
  failures=$((failures + 1))
fi
grep -qF -- '--target programs' "$(dirname "$0")/../scripts/play.sh" || {
  echo "play_test: scripts/play.sh does not build the target programs" >&2
  failures=$((failures + 1))
}
exit "$failures"
