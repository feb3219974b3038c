#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a throw-away root made read-only and plays it as a new
# player would (a fresh HOME) on a private X server: the player's program folder is made, the
# launcher opens, a one-player timed game is played to its results screen, qorvel.cfg is
# written in the player's folder, a second player (another HOME) starts with the defaults, a
# home where the player's folder cannot be made is named with the reason, the installer opens, and nothing under the unpacked /usr changes. The installed desktop entries and metainfo are validated first.
# With --installed it plays the package installed on this machine instead (the autopkgtest) and
# checks that nothing of the package's own folders changes.
# Usage: scripts/smoke-package.sh <package.deb> | --installed
#   (screenshots go to build-deb/smoke/, or to $AUTOPKGTEST_ARTIFACTS)
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${SMOKE_TIMEOUT:-30}
shots=${AUTOPKGTEST_ARTIFACTS:-build-deb}/smoke
app=org.twindle.Zodovovavor
installed=false
if [ "${1:-}" = --installed ]; then
  installed=true
else
  deb=$(realpath "$1")
fi

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill -9 "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "smoke-package: FAIL $*" >&2; failures=$((failures + 1)); }
pass() { echo "smoke-package: PASS $*"; }

if $installed; then
  root=""
  watched="usr/lib/twindle-zodovovavor usr/share/twindle-zodovovavor usr/games/twindle-zodovovavor
    usr/games/twindle-zodovovavor-install"
else
  root="$work/root"
  dpkg -x "$deb" "$root"
  watched=usr
fi
mkdir -p "$shots"

for entry in "$root"/usr/share/applications/"$app"*.desktop; do
  desktop-file-validate "$entry" && pass "$(basename "$entry") validates" ||
    fail "$(basename "$entry") does not validate"
done
grep -qx 'NoDisplay=true' "$root/usr/share/applications/$app.Installer.desktop" &&
  pass "the installer, the handler of gameset files, is no second game in the menu" ||
  fail "the installer's desktop entry shows in the menu"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" &&
  pass "the metainfo validates" || { cat "$work/appstream.log" >&2; fail "the metainfo does not validate"; }
for mime in "$root"/usr/share/mime/packages/"$app"*.xml; do
  [ -e "$mime" ] || continue
  xmllint --noout "$mime" && pass "$(basename "$mime") is well-formed" ||
    fail "$(basename "$mime") is not well-formed XML"
done

# Every entry of the watched folders with its kind, mode, size, link target and content.
snapshot() {
  # shellcheck disable=SC2086 # the folders are a list
  (cd "$root/" && find $watched -printf '%y %m %s %p -> %l\n' | sort &&
   find $watched -type f -print0 | sort -z | xargs -0 sha256sum)
}
$installed || chmod -R a-w "$root/usr"
snapshot >"$work/before"

source scripts/xvfb.sh
start_xvfb "$work" 1600x1200x24 || exit 1
export SDL_AUDIODRIVER=dummy
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
unset XDG_DATA_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
player="$HOME/.local/share/twindle-zodovovavor"

# start <command> <log>: runs the command from the unpacked /usr/games in HOME.
start() {
  (cd "$HOME" && exec "$root/usr/games/$1") >"$work/$2.log" 2>&1 &
  program_pid=$!
}
stop() {
  [ -n "$program_pid" ] || return 0
  kill "$program_pid" 2>/dev/null || true
  sleep 0.5
  kill -9 "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}
# window_of_width <pattern> <width> <seconds>: a visible window of that title and width.
window_of_width() {
  local window width
  for _ in $(seq 1 $(($3 * 2))); do
    for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
      [ "${width:-0}" -eq "$2" ] && { echo "$window"; return 0; }
    done
    sleep 0.5
  done
  return 1
}

# Widths in twips at 15 to the pixel: the launcher 9600, the timed game's results 7410.
title='^Twindle -? ?Zodovovavor( Version)?$'
start twindle-zodovovavor game
if launcher=$(window_of_width "$title" $((9600 / 15)) "$limit"); then
  pass "the launcher opens"
  [ -f "$player/qorvel.cfg" ] && [ -f "$player/qorvel.ini" ] &&
    pass "the player's program folder is made" || fail "no program folder in $player"
  sleep 1
  import -window "$launcher" "$shots/launcher.png" || true
  # Time Game, then Begin Game: a one-player game of one minute, played out to its end.
  xdotool windowfocus --sync "$launcher" 2>/dev/null || true
  xdotool key alt+t
  sleep 0.5
  xdotool key alt+b
  if results=$(window_of_width "$title" $((7410 / 15)) 120); then
    pass "a timed game is played to its results screen"
    sleep 1
    import -window "$results" "$shots/results.png" || true
  else
    fail "no results screen within 120 s of Begin Game"
  fi
  grep -q 'timed=on' "$player/qorvel.cfg" 2>/dev/null &&
    pass "qorvel.cfg is written in the player's folder" ||
    fail "qorvel.cfg in $player does not hold the game's settings"
else
  fail "the launcher does not open"
  sed 's/^/  | /' "$work/game.log" >&2
fi
stop

# A second player on the same machine starts with the shared defaults, not the first's settings.
first_home=$HOME
export HOME="$work/home2"
mkdir -p "$HOME"
start twindle-zodovovavor second
if window_of_width "$title" $((9600 / 15)) "$limit" >/dev/null &&
   cmp -s "$HOME/.local/share/twindle-zodovovavor/qorvel.cfg" \
          "$root/usr/share/twindle-zodovovavor/qorvel.cfg"; then
  pass "a second player gets a program folder of their own with the default settings"
else
  fail "the second player's program folder is missing or holds another's settings"
fi
stop

# A home where the game folder cannot be made: both programs name the folder and the reason in
# an error box and in their log, and end there.
export HOME="$work/home3"
mkdir -p "$HOME/.local/share"
echo "not a folder" >"$HOME/.local/share/twindle-zodovovavor"
reason='Your game folder ~/.local/share/twindle-zodovovavor cannot be made: Not a directory.'
for program in twindle-zodovovavor:'^Twindle Zodovovavor Error!$' \
               twindle-zodovovavor-install:'^QORVEL Game Install Error!$'; do
  command=${program%%:*}
  start "$command" "$command-unmade"
  if window=$(timeout "$limit" xdotool search --sync --onlyvisible --name "${program#*:}" \
                2>/dev/null | head -n1) && [ -n "$window" ] &&
     grep -qF "$reason" "$work/$command-unmade.log"; then
    pass "$command names a game folder that cannot be made"
    sleep 1
    import -window "$window" "$shots/$command-folder-not-made.png" || true
  else
    fail "$command does not say that its game folder cannot be made"
    sed 's/^/  | /' "$work/$command-unmade.log" >&2
  fi
  stop
done
export HOME=$first_home

start twindle-zodovovavor-install installer
if window=$(timeout "$limit" xdotool search --sync --onlyvisible --name 'Card Install' 2>/dev/null |
            head -n1) && [ -n "$window" ]; then
  pass "the installer opens"
  sleep 1
  import -window "$window" "$shots/installer.png" || true
else
  fail "the installer does not open"
  sed 's/^/  | /' "$work/installer.log" >&2
fi
stop

snapshot >"$work/after"
if cmp -s "$work/before" "$work/after"; then
  pass "nothing of the package's files changed"
else
  fail "the package's files changed:"
  diff "$work/before" "$work/after" | head -20 >&2
fi

[ "$failures" -eq 0 ]
