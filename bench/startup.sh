#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: builds the bare Qt window, the window probe and both programs, then on a
# private Xvfb (1280x1024) starts the bare window, the launcher (with the real audio probing and
# with SDL's dummy driver) and the installer in turns, RUNS times each, and prints each one's
# time to its visible window and its resident memory 1 s later, with the ratios to the bare
# window of the same passes. Then checks, with SDL's disk driver, that a list opened the moment
# the launcher shows is heard with its whole click, and times Begin Game to the first card dealt.
# Usage: bench/startup.sh [build-dir] [runs]     (default: build 7)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-7}

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "startup.sh: $build is not configured; run scripts/setup.sh $build first" >&2
  exit 1
fi
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is missing" >&2; exit 1; }
cmake --build "$build" --parallel "${BUILD_JOBS:-6}" \
  --target barewindow windowprobe firstclick begingame_bench twindle_game qorvel_card_install sound_device stage

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The programs run from a copy of the program folder, as a new user, with nothing cached.
cp -a "$build/game" "$work/game"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset SDL_AUDIODRIVER

source scripts/xvfb.sh
start_xvfb "$work" 1280x1024x24 || exit 1

"$build/bench/windowprobe" --runs "$runs" \
  --program "bare Qt window" "Bare Qt Window" "$build/bench/barewindow" \
  --program "launcher" "Twindle Zodovovavor" "$work/game/twindle association version" \
  --program "launcher, SDL_AUDIODRIVER=dummy" "Twindle Zodovovavor" \
            "$work/game/twindle association version" --env SDL_AUDIODRIVER=dummy \
  --program "installer" "Twindle Zodovovavor - Card Install - Version 1.1" \
            "$work/game/qorvel card install"
echo
# The middle of the Game Size list, below the menu bar.
"$build/bench/firstclick" "$work/game/twindle association version" "Twindle Zodovovavor" \
  320 100 "$work/game/_click1.wav" 2>/dev/null
echo
"$build/bench/begingame_bench" --benchmark_counters_tabular=true
