#!/usr/bin/env bash
# Sets everything up and starts the game from the staged program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
game="build/game/twindle association version"
if [ ! -x "$game" ]; then
  echo "Staged build/game/; the game program is not built yet."
  exit 0
fi
exec "$game"
