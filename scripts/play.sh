#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what playing needs (both programs and their data, staged in build/game/) and starts
# the game. One line per step on the terminal; the whole log is in build/play.log. The tests
# and benchmarks are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
log=$build/play.log
mkdir -p "$build"
: >"$log"

# step DESCRIPTION COMMAND...: runs the command with its output in the log.
step() {
  local description=$1
  shift
  printf '%s ... ' "$description"
  if "$@" >>"$log" 2>&1; then
    echo done
  else
    echo failed
    echo "The end of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

step "Installing the packages that are missing" scripts/installpackages.sh scripts/packages.txt
step "Configuring the build in $build/" \
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
step "Building the game, the installer and their data" \
  cmake --build "$build" --parallel "$(nproc)" --target programs
echo "Starting the game (build/game/twindle association version)"
exec "$build/game/twindle association version"
