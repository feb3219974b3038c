#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Regenerates every bundled gameset (gamesets/<dir>/), the product disc's gamesets
(cd/twindle association install/gamesets/) and the category index assets/qorvel.ini.

Run from anywhere: tools/gamesets/make_gamesets.py [dir ...]
With directory names, only those gamesets are made again. The output is the same on
every run, so the committed files only change when this script or its tools change."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402
from content import BUNDLED, DISC  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUNDLED_DIR = os.path.join(ROOT, "gamesets")
DISC_DIR = os.path.join(ROOT, "cd", "twindle association install", "gamesets")


def write_records(path, records):
    """Records as the programs write them: quoted, one per line, CR LF."""
    with open(path, "wb") as out:
        for record in records:
            out.write(b'"' + record.encode("utf-8") + b'"\r\n')


def make_item(folder, item):
    """Writes the media of one item and returns its record."""
    kind = item[0]
    if kind == "T":
        return "T " + item[1]
    name, maker, args = item[1], item[2], item[3:]
    maker(os.path.join(folder, name), *args)
    return f"{kind} {name}"


def make_gameset(folder, gameset):
    records = ["title:" + gameset["title"]]
    for first, second in gameset["pairs"]:
        records.append(make_item(folder, first))
        records.append(make_item(folder, second))
    write_records(os.path.join(folder, gameset["dir"] + ".twd"), records)
    print(f"{gameset['dir']}: {len(gameset['pairs'])} pairs")


def media_names(gameset):
    return [item[1] for pair in gameset["pairs"] for item in pair if item[0] != "T"]


def check_disc_names():
    """Disc gamesets share one folder, so their files must not collide."""
    seen = {}
    for gameset in DISC:
        for name in media_names(gameset) + [gameset["dir"] + ".twd"]:
            key = name.lower()
            if key in seen:
                sys.exit(f"{name} of {gameset['dir']} is also used by {seen[key]}")
            seen[key] = gameset["dir"]


def main(only):
    check_disc_names()
    for gameset in BUNDLED:
        if only and gameset["dir"] not in only:
            continue
        folder = os.path.join(BUNDLED_DIR, gameset["dir"])
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        make_gameset(folder, gameset)
    os.makedirs(DISC_DIR, exist_ok=True)
    for gameset in DISC:
        if only and gameset["dir"] not in only:
            continue
        for name in media_names(gameset) + [gameset["dir"] + ".twd"]:
            path = os.path.join(DISC_DIR, name)
            if os.path.exists(path):
                os.remove(path)
        make_gameset(DISC_DIR, gameset)
    index = ["; Categories offered by the launcher, one statement each: category=Title.directory"]
    index += [f"category={g['title']}.{g['dir']}" for g in BUNDLED]
    os.makedirs(os.path.join(ROOT, "assets"), exist_ok=True)
    write_records(os.path.join(ROOT, "assets", "qorvel.ini"), index)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
