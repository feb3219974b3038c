#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts both programs from a copy of the staged program folder on a private X server,
# waits for each one's window by its title, takes a screenshot and closes it again.
# Fails when a program is missing or does not show its window (or shows an error box).
# Every wait has a time limit.
# Then the installer installs the product disc's gamesets into that copy.
# Usage: scripts/smoke.sh [build-dir]   (screenshots go to <build-dir>/smoke/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
limit=${SMOKE_TIMEOUT:-30}
shots="$build/smoke"

if [ ! -d "$build/game" ]; then
  echo "smoke: $build/game does not exist; build first" >&2
  exit 1
fi
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill -9 "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The programs write into their own folder: they run from a copy, never from the build.
cp -a "$build/game" "$work/game"
mkdir -p "$shots"

source scripts/xvfb.sh
start_xvfb "$work" 1600x1200x24 || exit 1
export SDL_AUDIODRIVER=dummy
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0

# smoke <program file> <title pattern> <minimum window width> <screenshot name>
smoke() {
  local program=$1 title=$2 min_width=$3 shot=$4
  local path="$work/game/$program"
  if [ ! -x "$path" ]; then
    echo "smoke: FAIL '$program': no such program in $work/game" >&2
    failures=$((failures + 1))
    return 0
  fi
  (cd "$work/game" && exec "$path") >"$work/$shot.log" 2>&1 &
  program_pid=$!

  local window=""
  window=$(timeout "$limit" xdotool search --sync --onlyvisible --name "$title" 2>/dev/null |
           head -n1) || true
  local result=ok
  if [ -z "$window" ]; then
    result="no window titled /$title/ within ${limit}s"
  elif ! kill -0 "$program_pid" 2>/dev/null; then
    result="the program ended"
  else
    local width
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
    if [ "${width:-0}" -lt "$min_width" ]; then
      result="window /$title/ is ${width}px wide, not the program's screen"
    fi
    local boxes
    boxes=$(xdotool search --onlyvisible --name 'Error' 2>/dev/null || true)
    if [ -n "$boxes" ]; then
      result="an error box is shown: $(xdotool getwindowname "$(head -n1 <<<"$boxes")")"
    fi
    sleep 1 # let the screen finish painting
    import -window "$window" "$shots/$shot.png" || result="the screenshot failed"
  fi

  kill "$program_pid" 2>/dev/null || true
  for _ in $(seq 1 30); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""

  if [ "$result" = ok ]; then
    echo "smoke: PASS '$program': window shown ($shots/$shot.png)"
  else
    echo "smoke: FAIL '$program': $result" >&2
    sed 's/^/  | /' "$work/$shot.log" >&2
    failures=$((failures + 1))
  fi
}

# install_disc: the installer, started in the product disc's gamesets folder, lists the disc's
# gamesets; all are ticked and installed into the program folder, and their categories are
# recorded. Rows and the install button are clicked at their places on the screen (in twips,
# 15 to the pixel, below the menu bar).
install_disc() {
  local program="qorvel card install"
  local path="$work/game/$program"
  [ -x "$path" ] || return 0
  local disc="$work/disc/twindle association install/gamesets"
  mkdir -p "$disc"
  cp -a "cd/twindle association install/gamesets/." "$disc/"
  local names=()
  local twd
  for twd in "$disc"/*.twd; do names+=("$(basename "$twd" .twd)"); done

  (cd "$disc" && exec "$path") >"$work/install.log" 2>&1 &
  program_pid=$!
  local window result=ok
  window=$(timeout "$limit" xdotool search --sync --onlyvisible --name 'Card Install' 2>/dev/null |
           head -n1) || true
  if [ -z "$window" ]; then
    result="no installer window"
  else
    sleep 1
    local height menu row
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    menu=$((height - 6930 / 15))
    for row in $(seq 0 $((${#names[@]} - 1))); do
      xdotool mousemove --window "$window" $((480 / 15 + 8)) $((menu + (2640 + 360 * row) / 15 + 8)) click 1
      sleep 0.2
    done
    xdotool mousemove --window "$window" $((7387 / 15)) $((menu + 4987 / 15)) click 1
    local name missing
    for _ in $(seq 1 $((limit * 10))); do
      missing=""
      for name in "${names[@]}"; do
        grep -qi "\.$name\"" "$work/game/qorvel.ini" && [ -f "$work/game/$name/$name.twd" ] ||
          missing="$missing $name"
      done
      [ -z "$missing" ] && break
      sleep 0.1
    done
    [ -z "$missing" ] || result="not installed:$missing"
    import -window "$window" "$shots/install.png" || result="the screenshot failed"
  fi
  kill -9 "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  if [ "$result" = ok ]; then
    echo "smoke: PASS '$program': installed the disc's gamesets ${names[*]}"
  else
    echo "smoke: FAIL '$program': $result" >&2
    sed 's/^/  | /' "$work/install.log" >&2
    failures=$((failures + 1))
  fi
}

smoke "twindle association version" '^Twindle -? ?Zodovovavor( Version)?$' 600 game
smoke "qorvel card install" '^Twindle Zodovovavor - Card Install - Version 1\.1$' 400 installer
install_disc

[ "$failures" -eq 0 ]
