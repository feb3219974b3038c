#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, as a user would with --prefix ~/.local, and checks
# the program folder, the desktop entries (by the desktop's own validators, and that their
# Exec lines name the installed programs), the icons and the metainfo.
# Usage: install_test.sh <build-dir>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Blanks and a dollar sign in the prefix exercise the quoting of the Exec lines.
prefix="$scratch/home of \$user/.local"
app=org.twindle.Zodovovavor
folder="$prefix/share/twindle-zodovovavor"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
  cat "$scratch/install.log" >&2
  exit 1
}

for name in qorvel.cfg qorvel.ini qorvel.txt; do
  [ -f "$folder/$name" ] || fail "$name is not in the program folder"
done
for dir in "$build"/game/*/; do
  dir=$(basename "$dir")
  [ -f "$folder/$dir/$dir.twd" ] || fail "gameset $dir is not in the program folder"
done
[ -w "$folder" ] || fail "the program folder is not writable"

# The value of Exec as the program's path: strip the quotes, then undo the escapes of the
# string (\\) and of the quoted argument (\" \` \$ \\).
exec_path() {
  local value
  value=$(sed -n 's/^Exec=//p' "$1")
  value=${value% %f}
  value=${value#\"}
  value=${value%\"}
  printf '%s' "$value" | sed -e 's/\\\\/\\/g' -e 's/\\\([\"`$\\]\)/\1/g'
}

for entry in "$app" "$app.Installer"; do
  file="$prefix/share/applications/$entry.desktop"
  [ -f "$file" ] || { fail "$entry.desktop is not installed"; continue; }
  desktop-file-validate "$file" || fail "$entry.desktop does not validate"
  program=$(exec_path "$file")
  case "$program" in
    "$folder"/*) ;;
    *) fail "$entry.desktop runs '$program', not a program of '$folder'" ;;
  esac
  if [ -x "$build/game/$(basename "$program")" ] && [ ! -x "$program" ]; then
    fail "$entry.desktop runs '$program', which is not an installed program"
  fi
done
for command in twindle-zodovovavor twindle-zodovovavor-install; do
  link="$prefix/bin/$command"
  [ -L "$link" ] || { fail "$command is not in bin"; continue; }
  [ "$(dirname "$(readlink -f "$link")")" = "$(readlink -f "$folder")" ] ||
    fail "$command does not lead into the program folder"
done

for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
# A gameset file is a type of its own, which the installer opens with the file's path.
grep -qx 'application/x-twindle-gameset:\*.twdz' "$prefix/share/mime/globs" ||
  fail "*.twdz is not known as application/x-twindle-gameset"
grep -qx 'MimeType=application/x-twindle-gameset;' "$prefix/share/applications/$app.Installer.desktop" ||
  fail "the installer's desktop entry does not open gameset files"
grep -q '^Exec=.* %f$' "$prefix/share/applications/$app.Installer.desktop" ||
  fail "the installer's desktop entry does not pass the file it opens"
grep -q "application/x-twindle-gameset=$app.Installer.desktop" \
  "$prefix/share/applications/mimeinfo.cache" || fail "the desktop does not know the installer opens gameset files"
for size in 16 48 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/mimetypes/application-x-twindle-gameset.png" ] ||
    fail "no ${size}x${size} icon for gameset files"
done
cmp -s "$prefix/share/icons/hicolor/48x48/mimetypes/application-x-twindle-gameset.png" \
  "$prefix/share/icons/hicolor/48x48/apps/$app.png" && fail "gameset files show the program's icon"
grep -qx 'NoDisplay=true' "$prefix/share/applications/$app.Installer.desktop" ||
  fail "the installer shows in the menu as a second game"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo does not validate"
# Its releases are debian/changelog's entries, newest first.
changelog=$(dirname "$0")/../../debian/changelog
[ "$(sed -n 's/^[a-z0-9.+-]* (\([^)]*\)).*/\1/p' "$changelog")" = \
  "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$app.metainfo.xml")" ] ||
  fail "the metainfo's releases are not those of debian/changelog"

# Installing again keeps the player's settings and categories.
printf '"catgy=3"\r\n' >"$folder/qorvel.cfg"
printf '"category=Mine.mine"\r\n' >"$folder/qorvel.ini"
cmake --install "$build" --prefix "$prefix" >/dev/null
grep -q 'catgy=3' "$folder/qorvel.cfg" || fail "installing again replaced qorvel.cfg"
grep -q 'Mine.mine' "$folder/qorvel.ini" || fail "installing again replaced qorvel.ini"

[ "$failures" -eq 0 ]
