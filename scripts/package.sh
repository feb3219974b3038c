#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twindle-zodovovavor_<version>_<arch>.deb from this tree (with
# its tests) and checks it with lintian, which must report no error; its warnings are shown and
# explained in the README. Installs the packages it needs first, like the other scripts.
# Usage: scripts/package.sh [output-dir]   (default build-deb/; PACKAGE_JOBS sets the jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")

scripts/installpackages.sh scripts/packages.txt scripts/packages-deb.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-buildpackage writes beside the source folder: the tree is built from a copy of its own.
src="$work/twindle-zodovovavor"
mkdir "$src"
tar -C . --exclude='./build*' --exclude='./obj-*' --exclude=./.git --exclude=./.cache -cf - . |
  tar -C "$src" -xf -

echo "package: building (log in $out/build.log)"
mkdir -p "$out"
rm -f "$out"/*.deb "$out"/*.ddeb
if ! (cd "$src" &&
      DEB_BUILD_OPTIONS="parallel=${PACKAGE_JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -b -us -uc) >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "package: the build failed" >&2
  exit 1
fi
mv "$work"/*.deb "$out"/
mv "$work"/*.ddeb "$out"/ 2>/dev/null || true

deb=$(ls "$out"/twindle-zodovovavor_*.deb)
echo "package: $deb"
lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$out/lintian.log"
echo "package: lintian reports no error"
