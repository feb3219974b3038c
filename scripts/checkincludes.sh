#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a library of src/ includes a header of a library above it. Every target sees all
# of src/, so the compiler would not notice. The arrows (docs/architecture.md):
#   platform: nothing of ours               records: platform's file primitives (atomicfile.h,
#                                             filesremovedonsignal.h, newfolder.h)
#   sound: platform                         learning: records, platform
#   artwork: platform                       widgets: platform, artwork
#   game core (src/game/*.h): records, platform, sound
#   the session (src/game/session/): records, the seat, the texts, the clock's and the timers'
#     interfaces and the names of the system sounds, all without widgets
#   a screen family (src/game/<family>/): the libraries below it, the game core, the session
#     and, of the other families, only the help family's OpenInTextEditor; screens reach each other
#     through Screens
#   installer: records, platform, artwork, widgets
#   src/game/*.cpp (the programs' hand-over and main): everything
# Usage: scripts/checkincludes.sh [source folder]   (default: src)
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}
failures=0

# allowed <file>: the include prefixes the file may use, one a line.
allowed() {
  local file=${1#"$src"/}
  local below_screens="records/ learning/ platform/ sound/ artwork/ widgets/"
  case $file in
    records/*) echo "records/ platform/atomicfile.h platform/filesremovedonsignal.h platform/newfolder.h" ;;
    learning/*) echo "learning/ records/ platform/" ;;
    platform/*) echo "platform/" ;;
    sound/*) echo "sound/ platform/" ;;
    artwork/*) echo "artwork/ platform/" ;;
    widgets/*) echo "widgets/ platform/ artwork/" ;;
    installer/*) echo "installer/ records/ platform/ artwork/ widgets/" ;;
    game/session/*) echo "game/session/ records/ game/seat.h game/gametexts.h platform/clock.h platform/timer.h platform/text.h sound/systemsounds.h" ;;
    game/*/*)
      local family=${file#game/}
      family=${family%%/*}
      echo "game/$family/ game/session/ $below_screens game/help/opentexteditor.h core" ;;
    game/*.h) echo "game/ records/ learning/ platform/ sound/" ;;
    game/*) echo "any" ;;
    *) echo "unknown" ;;
  esac
}

# A game core header is a header directly in src/game/.
is_core() {
  [[ $1 == game/* && $1 != game/*/* ]]
}

while IFS= read -r file; do
  rules=$(allowed "$file")
  [ "$rules" = any ] && continue
  if [ "$rules" = unknown ]; then
    echo "checkincludes: ${file}: a folder without rules; add it to scripts/checkincludes.sh" >&2
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r included; do
    ok=false
    for rule in $rules; do
      if [ "$rule" = core ]; then
        is_core "$included" && ok=true
      elif [[ $included == "$rule"* ]]; then
        ok=true
      fi
    done
    # Only our own headers name a folder of src/; Qt's, SDL's and the standard ones do not.
    [ -e "$src/$included" ] || ok=true
    if ! $ok; then
      echo "checkincludes: ${file} includes \"$included\", against the arrows" >&2
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' -o -name '*.inc' | sort)

if [ "$failures" -gt 0 ]; then
  echo "checkincludes: $failures include(s) against the library arrows" >&2
  exit 1
fi
echo "checkincludes: every include follows the library arrows"
