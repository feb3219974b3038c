#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file (.cpp, .h, .cmake, CMakeLists.txt, .sh, .py) starts with its licence:
# "// SPDX-License-Identifier: GPL-3.0-or-later" (C++) or "# ..." (the others), on the first
# line or, in a script that starts with "#!", on the second. Fails naming each file without it;
# with --add, puts the line into each such file instead.
# Usage: scripts/spdx.sh [--add] [folder]   (default: the whole tree)
set -euo pipefail
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"
add=false
if [ "${1:-}" = --add ]; then
  add=true
  shift
fi
folder=${1:-.}
failures=0

while IFS= read -r -d '' file; do
  case $file in
    *.cpp | *.h) comment="//" ;;
    *) comment="#" ;;
  esac
  line="$comment $licence"
  first=$(head -n1 "$file")
  if [[ $first == '#!'* ]]; then
    [ "$(sed -n 2p "$file")" = "$line" ] && continue
    $add && { sed -i "1a\\$line" "$file"; continue; }
  else
    [ "$first" = "$line" ] && continue
    $add && { sed -i "1i\\$line" "$file"; continue; }
  fi
  echo "spdx: ${file#./}: does not start with \"$line\"" >&2
  failures=$((failures + 1))
# Build folders hold generated files; tests/licencecheck holds this check's own bad example.
done < <(find "$folder" \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./.cache \
                          -o -path ./debian -o -path ./tests/licencecheck \) -prune -o \
              -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name CMakeLists.txt \
                         -o -name '*.sh' -o -name '*.py' \) -print0 | sort -z)

[ "$failures" -eq 0 ] || { echo "spdx: $failures source files without their licence line" >&2; exit 1; }
