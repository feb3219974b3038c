#!/usr/bin/env bash
# Sets everything up and starts the game from the staged program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec "build/game/twindle association version"
