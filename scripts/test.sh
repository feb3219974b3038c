#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds and runs every test, then builds the Debian package and plays it;
# exits non-zero when any fails.
# With --sanitize the tests run again in a separate AddressSanitizer/UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/checkincludes.sh
scripts/setup.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300
scripts/smoke.sh build
# The Debian package: built (its tests ran just above), checked by lintian, unpacked and played.
DEB_BUILD_OPTIONS=nocheck scripts/package.sh build-deb
scripts/smoke-package.sh build-deb/twindle-zodovovavor_*.deb

if [ "${1:-}" = "--sanitize" ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  scripts/setup.sh build-asan -DTWZ_SANITIZE=ON -DTWZ_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600
fi
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
