#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's SVG artwork into assets/artwork/.

All pictures share one palette and one set of shapes (rounded cards with a
flower emblem, soft hills, round bubbles, small sparkles), so the screens look
like one game. The SVG files are committed; run this again after changing a
picture here, then render the contact sheet to look at the result:

    python3 tools/artwork/make_artwork.py
    build/tools/artwork_contact_sheet /tmp/artwork && cp /tmp/artwork/contact-sheet.png docs/artwork-contact-sheet.png

Only SVG Tiny features that Qt SVG renders are used: shapes, paths,
transforms and linear/radial gradients (no patterns, clips or filters).
Decorations behind text use pale colours mixed in advance instead of group
opacity, so overlapping shapes never add up to a dark spot.
"""

import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "artwork")

# Palette: soft pastels for light backgrounds, a few clear accents.
WHITE = "#ffffff"
CREAM = "#fff9ef"
SKY = "#e3f2fb"
MINT = "#ddf3e8"
PEACH = "#ffe6d8"
LAVENDER = "#ece6f8"
LEMON = "#fff3c9"
CORAL = "#f0806c"
CORAL_LIGHT = "#f59a84"
CORAL_DARK = "#d9614f"
TEAL = "#2fa59a"
SUN = "#f6c344"
BLUE = "#4a82c4"
PLUM = "#8d6cc0"


def mix(a, b, t):
    """Colour a moved by t (0..1) towards colour b."""
    ca = [int(a[i : i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def pale(colour, t=0.68):
    return mix(colour, WHITE, t)


def svg(width, height, body, view=None):
    view = view or (width, height)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {view[0]} {view[1]}">\n'
        f"{body}</svg>\n"
    )


def linear(gid, stops, x2="0", y2="1"):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (
        f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>\n'
    )


def radial(gid, stops, cx="0.5", cy="0.5", r="0.5"):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops
    )
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>\n'


def star_path(cx, cy, outer, inner, points=5, rotate=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sparkle(cx, cy, r, colour):
    """A four-pointed twinkle."""
    return f'<path d="{star_path(cx, cy, r, r * 0.3, points=4)}" fill="{colour}"/>\n'


def heart_path(cx, cy, s):
    return (
        f"M{cx:.2f},{cy + 0.9 * s:.2f} "
        f"C{cx - 1.3 * s:.2f},{cy + 0.1 * s:.2f} {cx - 1.0 * s:.2f},{cy - 0.9 * s:.2f} "
        f"{cx:.2f},{cy - 0.35 * s:.2f} "
        f"C{cx + 1.0 * s:.2f},{cy - 0.9 * s:.2f} {cx + 1.3 * s:.2f},{cy + 0.1 * s:.2f} "
        f"{cx:.2f},{cy + 0.9 * s:.2f} Z"
    )


def write(name, content):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(content)


# ---------------------------------------------------------------- cards as shapes


class Colours:
    """The colours of a card drawing; `faded()` gives the pale version for backgrounds."""

    def __init__(self, back_top, back_bottom, frame, petals, heart, face, edge, star, note):
        self.back_top, self.back_bottom, self.frame = back_top, back_bottom, frame
        self.petals, self.heart, self.face, self.edge = petals, heart, face, edge
        self.star, self.note = star, note

    def faded(self, t=0.68):
        return Colours(*(pale(c, t) for c in vars(self).values()))


CARD = Colours(CORAL_LIGHT, CORAL_DARK, CREAM, TEAL, SUN, CREAM, "#e8d6b8", SUN, BLUE)


def flower(cx, cy, r, petals, heart):
    """The emblem of the card back: four round petals and a sunny heart."""
    parts = []
    for a in (0, 90, 180, 270):
        px = cx + r * 0.5 * math.cos(math.radians(a))
        py = cy + r * 0.5 * math.sin(math.radians(a))
        parts.append(f'<circle cx="{px:.2f}" cy="{py:.2f}" r="{r * 0.42:.2f}" fill="{petals}"/>')
    parts.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.3:.2f}" fill="{heart}"/>')
    return "".join(parts)


def card_back_shape(gid, x, y, w, h, colours, angle=0.0):
    """A card back: a warm gradient, a diamond lattice, a cream frame and the flower emblem.

    `gid` names the gradient, which the caller defines with `card_back_gradient`.
    """
    r = min(w, h) * 0.1
    cx, cy = x + w / 2, y + h / 2
    inset = min(w, h) * 0.07
    parts = [
        f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})">',
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
        f'fill="url(#{gid})"/>',
    ]
    step = min(w, h) * 0.2
    ix, iy, iw, ih = x + inset * 1.8, y + inset * 1.8, w - inset * 3.6, h - inset * 3.6
    nx, ny = int(iw // step) + 1, int(ih // step) + 1
    ox = ix + (iw - (nx - 1) * step) / 2
    oy = iy + (ih - (ny - 1) * step) / 2
    s = step * 0.3
    lattice = mix(colours.back_top, colours.frame, 0.25)
    d = []
    for i in range(nx):
        for j in range(ny):
            px, py = ox + i * step, oy + j * step
            d.append(
                f"M{px:.1f},{py - s:.1f} L{px + s:.1f},{py:.1f} L{px:.1f},{py + s:.1f} "
                f"L{px - s:.1f},{py:.1f} Z"
            )
    parts.append(f'<path d="{" ".join(d)}" fill="{lattice}"/>')
    parts.append(
        f'<rect x="{x + inset:.1f}" y="{y + inset:.1f}" width="{w - 2 * inset:.1f}" '
        f'height="{h - 2 * inset:.1f}" rx="{r * 0.6:.1f}" fill="none" stroke="{colours.frame}" '
        f'stroke-width="{min(w, h) * 0.03:.1f}"/>'
    )
    e = min(w, h) * 0.22
    parts.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{e:.1f}" fill="{colours.frame}"/>')
    parts.append(flower(cx, cy, e * 0.78, colours.petals, colours.heart))
    parts.append("</g>\n")
    return "\n".join(parts)


def card_back_gradient(gid, colours):
    return linear(gid, [("0", colours.back_top), ("1", colours.back_bottom)], x2="0.6", y2="1")


def card_face_shape(x, y, w, h, motif, colours, angle=0.0):
    """A light card face with a motif (star, heart or note) in the middle."""
    r = min(w, h) * 0.1
    cx, cy = x + w / 2, y + h / 2
    m = min(w, h) * 0.28
    parts = [
        f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})">',
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
        f'fill="{colours.face}" stroke="{colours.edge}" stroke-width="{min(w, h) * 0.035:.1f}"/>',
    ]
    if motif == "star":
        parts.append(f'<path d="{star_path(cx, cy, m, m * 0.45)}" fill="{colours.star}"/>')
    elif motif == "heart":
        parts.append(f'<path d="{heart_path(cx, cy, m * 0.85)}" fill="{colours.back_top}"/>')
    elif motif == "note":
        s = m / 20
        parts.append(
            f'<ellipse cx="{cx - 6 * s:.1f}" cy="{cy + 12 * s:.1f}" rx="{7 * s:.1f}" '
            f'ry="{5.5 * s:.1f}" fill="{colours.note}"/>'
        )
        parts.append(
            f'<path d="M{cx + 0.5 * s:.1f},{cy + 12 * s:.1f} L{cx + 0.5 * s:.1f},{cy - 16 * s:.1f} '
            f'Q{cx + 8 * s:.1f},{cy - 10 * s:.1f} {cx + 14 * s:.1f},{cy - 4 * s:.1f}" fill="none" '
            f'stroke="{colours.note}" stroke-width="{3 * s:.1f}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
        )
    parts.append("</g>\n")
    return "\n".join(parts)


# ---------------------------------------------------------------- light screens


def hills(width, height, back, front, depth):
    """Two soft rolling hills along the bottom edge."""

    def hill(y0, amplitude, phase, colour):
        d = f"M0,{y0:.1f} "
        waves = 3
        for i in range(waves):
            x1 = width * (i + 0.5) / waves
            x2 = width * (i + 1) / waves
            dy = amplitude if (i + phase) % 2 == 0 else -amplitude
            d += f"Q{x1:.1f},{y0 + dy:.1f} {x2:.1f},{y0:.1f} "
        d += f"L{width},{height} L0,{height} Z"
        return f'<path d="{d}" fill="{colour}"/>\n'

    return hill(height - depth * 1.35, depth * 0.35, 0, back) + hill(
        height - depth * 0.8, depth * 0.3, 1, front
    )


def bubbles(rng, width, height, count, tints):
    """Large, very pale round bubbles along the edges: texture that frames the screen."""
    parts = []
    for i in range(count):
        r = rng.uniform(0.06, 0.13) * max(width, height)
        edge = i % 3  # left, top, right; the hills cover the bottom
        if edge == 0:
            x, y = rng.uniform(-0.3, 0.3) * r, rng.uniform(0.1, 0.7) * height
        elif edge == 1:
            x, y = rng.uniform(0.1, 0.9) * width, rng.uniform(-0.3, 0.3) * r
        else:
            x, y = width + rng.uniform(-0.3, 0.3) * r, rng.uniform(0.1, 0.7) * height
        parts.append(
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{rng.choice(tints)}" '
            f'fill-opacity="0.4"/>'
        )
    return "\n".join(parts) + "\n"


def light_screen(name, width, height, top, bottom, hill_colours, decor, seed, bubble_count=6):
    """A calm light background: a soft gradient, pale bubbles, hills and pale decorations.

    `decor` is SVG drawn above the bubbles and below the hills' front edge; it must use
    pale colours, since black text may stand on any part of the picture.
    """
    rng = random.Random(seed)
    faded = CARD.faded()
    body = "<defs>\n" + linear("sky", [("0", top), ("1", bottom)])
    body += radial("glow", [("0", WHITE, "0.9"), ("1", WHITE, "0")], cy="0.0", r="0.75")
    body += card_back_gradient("paleBack", faded)
    body += "</defs>\n"
    body += f'<rect width="{width}" height="{height}" fill="url(#sky)"/>\n'
    body += bubbles(rng, width, height, bubble_count, [WHITE, pale(top, 0.5), pale(bottom, 0.3)])
    body += f'<rect width="{width}" height="{height}" fill="url(#glow)"/>\n'
    if hill_colours:
        depth = min(40, height * 0.12)
        body += hills(width, height, hill_colours[0], hill_colours[1], depth)
    body += decor
    write(name, svg(width, height, body))


def pale_cards(cards):
    """Pale card shapes for the backgrounds: (kind, x, y, w, h, angle, motif)."""
    faded = CARD.faded()
    out = ""
    for kind, x, y, w, h, angle, motif in cards:
        if kind == "back":
            out += card_back_shape("paleBack", x, y, w, h, faded, angle)
        else:
            out += card_face_shape(x, y, w, h, motif, faded, angle)
    return out


def sparkles(points):
    return "".join(sparkle(x, y, r, pale(c, 0.5)) for x, y, r, c in points)


def launcher():
    # Text and controls stand nearly everywhere; the pale cards sit in the free corners.
    decor = pale_cards([
        ("back", 500, 66, 64, 46, -12, None),
        ("face", 548, 96, 64, 46, 9, "star"),
        ("back", 34, 182, 58, 42, 8, None),
        ("face", 88, 212, 58, 42, -6, "heart"),
        ("face", 300, 428, 50, 36, -5, "note"),
    ])
    decor += sparkles([(488, 150, 7, SUN), (618, 62, 5, CORAL), (160, 196, 6, TEAL),
                       (28, 262, 4, SUN), (368, 420, 5, PLUM)])
    light_screen("launcher.svg", 640, 480, CREAM, SKY, (pale(MINT, 0.3), MINT), decor, 11)


def trophy(x, y, s):
    """A pale trophy for the ranking screen."""
    gold, red = pale(SUN, 0.55), pale(CORAL, 0.6)
    return (
        f'<g transform="translate({x} {y}) scale({s})">'
        f'<path d="M-22,-30 L22,-30 L18,2 Q0,18 -18,2 Z" fill="{gold}"/>'
        f'<path d="M-22,-24 Q-38,-24 -34,-8 Q-30,4 -16,4" fill="none" stroke="{gold}" '
        f'stroke-width="5"/>'
        f'<path d="M22,-24 Q38,-24 34,-8 Q30,4 16,4" fill="none" stroke="{gold}" '
        f'stroke-width="5"/>'
        f'<rect x="-5" y="8" width="10" height="14" fill="{gold}"/>'
        f'<rect x="-18" y="22" width="36" height="9" rx="3" fill="{red}"/>'
        f'<path d="{star_path(0, -14, 9, 4)}" fill="{WHITE}"/>'
        "</g>\n"
    )


def clock(x, y, r):
    """A pale clock face for the timed results."""
    blue, red = pale(BLUE, 0.6), pale(CORAL, 0.55)
    ticks = "".join(
        f'<line x1="{x + r * 0.76 * math.cos(math.radians(a)):.1f}" '
        f'y1="{y + r * 0.76 * math.sin(math.radians(a)):.1f}" '
        f'x2="{x + r * 0.88 * math.cos(math.radians(a)):.1f}" '
        f'y2="{y + r * 0.88 * math.sin(math.radians(a)):.1f}" stroke="{blue}" '
        f'stroke-width="3" stroke-linecap="round"/>'
        for a in range(0, 360, 30)
    )
    return (
        f'<rect x="{x - 7}" y="{y - r - 11}" width="14" height="9" rx="3" fill="{blue}"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" stroke="{blue}" stroke-width="5"/>'
        f"{ticks}"
        f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y - r * 0.6}" stroke="{blue}" stroke-width="4" '
        f'stroke-linecap="round"/>'
        f'<line x1="{x}" y1="{y}" x2="{x + r * 0.45}" y2="{y + r * 0.2}" stroke="{red}" '
        f'stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="{x}" cy="{y}" r="4" fill="{red}"/>\n'
    )


def medal(x, y, r):
    """A pale medal on a ribbon for the one-player results."""
    blue, red, gold = pale(BLUE, 0.6), pale(CORAL, 0.6), pale(SUN, 0.55)
    return (
        f'<path d="M{x - r * 0.9},{y - r * 2.2} L{x - r * 0.2},{y - r * 0.6} '
        f'L{x + r * 0.4},{y - r * 0.9} L{x - r * 0.3},{y - r * 2.2} Z" fill="{blue}"/>'
        f'<path d="M{x + r * 0.9},{y - r * 2.2} L{x + r * 0.2},{y - r * 0.6} '
        f'L{x - r * 0.4},{y - r * 0.9} L{x + r * 0.3},{y - r * 2.2} Z" fill="{red}"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{gold}"/>'
        f'<circle cx="{x}" cy="{y}" r="{r * 0.75}" fill="none" stroke="{WHITE}" '
        f'stroke-width="2.5"/>'
        f'<path d="{star_path(x, y, r * 0.5, r * 0.22)}" fill="{WHITE}"/>\n'
    )


def results_screens():
    # Buttons stand at the bottom right; text rows fill the upper two thirds.
    decor = trophy(452, 150, 1.05)
    decor += pale_cards([("back", 22, 238, 48, 34, -9, None), ("face", 66, 250, 48, 34, 7, "star")])
    decor += sparkles([(420, 86, 6, SUN), (476, 212, 5, CORAL), (130, 246, 5, TEAL)])
    light_screen("stats.svg", 494, 303, LAVENDER, CREAM, (pale(PEACH, 0.4), PEACH), decor, 21, 5)

    decor = medal(410, 136, 22)
    decor += pale_cards([("face", 22, 238, 48, 34, -8, "heart"), ("back", 66, 250, 48, 34, 7, None)])
    decor += sparkles([(446, 104, 6, SUN), (372, 168, 4, PLUM), (132, 246, 5, CORAL)])
    light_screen("onestat.svg", 494, 303, MINT, CREAM, (pale(SKY, 0.3), SKY), decor, 22, 5)

    decor = clock(412, 146, 42)
    decor += pale_cards([("back", 24, 274, 34, 24, -8, None), ("face", 56, 277, 34, 24, 7, "note")])
    decor += sparkles([(466, 96, 5, SUN), (360, 198, 5, CORAL)])
    light_screen("timedgame.svg", 494, 304, SKY, CREAM, (pale(LEMON, 0.3), LEMON), decor, 23, 5)


def about():
    decor = pale_cards([("back", 24, 110, 52, 38, -10, None), ("face", 70, 122, 52, 38, 8, "star")])
    decor += sparkles([(130, 112, 5, SUN), (18, 98, 4, CORAL)])
    light_screen("about.svg", 491, 181, SKY, CREAM, (pale(PEACH, 0.4), PEACH), decor, 31, 4)


def editor():
    # White, as a worksheet; the light picture is a pair of pale cards and a hill at the foot.
    w, h = 640, 480
    faded = CARD.faded(0.75)
    body = "<defs>\n" + card_back_gradient("paleBack", faded) + "</defs>\n"
    body += f'<rect width="{w}" height="{h}" fill="{WHITE}"/>\n'
    body += hills(w, h, pale(SKY, 0.55), pale(MINT, 0.35), 22)
    body += card_back_shape("paleBack", 410, 410, 50, 36, faded, -9)
    body += card_face_shape(452, 420, 50, 36, "heart", faded, 8)
    body += sparkle(620, 20, 6, pale(SUN, 0.6)) + sparkle(604, 34, 3.5, pale(CORAL, 0.6))
    write("editor.svg", svg(w, h, body))


def installer():
    # The disc stands in the gap between the title list and the folder list; the cards sit
    # right of the buttons (the window may be cut at the bottom by its status line).
    disc_ring, disc = pale(PLUM, 0.6), pale(LAVENDER, 0.2)
    cx, cy = 364, 292
    decor = (
        f'<circle cx="{cx}" cy="{cy}" r="27" fill="{disc}" stroke="{disc_ring}" stroke-width="2.5"/>'
        f'<circle cx="{cx}" cy="{cy}" r="18" fill="none" stroke="{WHITE}" stroke-width="5"/>'
        f'<circle cx="{cx}" cy="{cy}" r="6.5" fill="{WHITE}" stroke="{disc_ring}" stroke-width="2"/>\n'
    )
    decor += pale_cards([("back", 589, 322, 36, 26, -9, None), ("face", 591, 358, 36, 26, 8, "star")])
    decor += sparkles([(344, 250, 5, SUN), (392, 330, 4, CORAL), (612, 24, 6, TEAL),
                       (618, 404, 4, SUN)])
    light_screen("installer.svg", 636, 462, CREAM, LAVENDER, (pale(MINT, 0.35), MINT), decor, 51)


# ---------------------------------------------------------------- board


def board(name, width, height, status_top, seed):
    """A deep teal table: light labels read on it everywhere, and the cards stand out.

    `status_top` is the top of the row of whose turn it is and the matches, in pixels.
    """
    rng = random.Random(seed)
    body = "<defs>\n"
    body += linear("table", [("0", "#235a73"), ("1", "#183f57")])
    body += radial("light", [("0", "#33718a", "0.45"), ("1", "#33718a", "0")], cy="0.35", r="0.65")
    body += radial("corners", [("0.6", "#0f2c3e", "0"), ("1", "#0f2c3e", "0.5")], r="0.75")
    body += "</defs>\n"
    body += f'<rect width="{width}" height="{height}" fill="url(#table)"/>\n'
    body += f'<rect width="{width}" height="{height}" fill="url(#light)"/>\n'
    # A soft darkening towards the corners frames the cards.
    body += f'<rect width="{width}" height="{height}" fill="url(#corners)"/>\n'
    # A few dim dots in the gaps, in the card colours darkened into the cloth. They keep off
    # the title row and the status row, where a dot beside a number could be misread.
    placed = 0
    while placed < int(width * height / 9000):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        if y < 30 or status_top - 6 < y < status_top + 39:
            continue
        placed += 1
        colour = mix(rng.choice([CORAL, TEAL, SUN, BLUE, PLUM]), "#1f4c64", 0.72)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(1.5, 2.6):.1f}" fill="{colour}"/>\n'
    write(name, svg(width, height, body))


# ---------------------------------------------------------------- cards


def card_back():
    body = "<defs>\n" + card_back_gradient("back", CARD) + "</defs>\n"
    body += card_back_shape("back", 0, 0, 113, 81, CARD)
    write("cardback.svg", svg(113, 81, body))


def card_face_base(fill, edge):
    return (
        f'<rect x="1" y="1" width="111" height="79" rx="8" fill="{fill}" stroke="{edge}" '
        f'stroke-width="2"/>\n'
    )


def text_card_face():
    body = "<defs>\n" + linear("paper", [("0", "#fffdf7"), ("1", "#fdf4e3")]) + "</defs>\n"
    body += card_face_base("url(#paper)", "#e6d2b0")
    body += (
        '<rect x="5" y="5" width="103" height="71" rx="5" fill="none" stroke="#f0e2c8" '
        'stroke-width="1"/>\n'
    )
    # Small dots on the corners of the frame, clear of the text.
    for (x, y), colour in zip([(5, 5), (108, 5), (5, 76), (108, 76)], [CORAL, TEAL, SUN, BLUE]):
        body += f'<circle cx="{x}" cy="{y}" r="1.8" fill="{colour}" fill-opacity="0.8"/>\n'
    write("textcard.svg", svg(113, 81, body))


def sound_frame(index):
    """Frame 1..7 of the sound card: the waves swing out from the speaker as the index grows."""
    p = (index - 1) / 6.0
    body = "<defs>\n" + linear("paper", [("0", "#f6fbff"), ("1", "#e2f0fb")]) + "</defs>\n"
    body += card_face_base("url(#paper)", "#b9d6ee")
    cx, cy = 44.0, 40.5
    grow = 1.0 + 0.07 * math.sin(p * math.pi / 2)
    body += f'<g transform="translate({cx - 8} {cy}) scale({grow:.3f}) translate({-(cx - 8)} {-cy})">'
    body += (
        f'<rect x="{cx - 26}" y="{cy - 9}" width="12" height="18" rx="3" fill="{BLUE}"/>'
        f'<path d="M{cx - 15},{cy - 9} L{cx - 3},{cy - 20} Q{cx},{cy - 22} {cx},{cy - 18} '
        f'L{cx},{cy + 18} Q{cx},{cy + 22} {cx - 3},{cy + 20} L{cx - 15},{cy + 9} Z" fill="{BLUE}"/>'
        f'<rect x="{cx - 23}" y="{cy - 5}" width="4" height="10" rx="2" fill="{pale(BLUE, 0.5)}"/>'
    )
    body += "</g>\n"
    colours = [TEAL, BLUE, PLUM]
    for j in range(3):
        radius = 10 + 11 * j + 6 * p
        # Waves fade in from the speaker outwards, pre-mixed with the card's paper.
        strength = max(0.12, min(1.0, 0.3 + 3.0 * p - j))
        colour = mix("#eaf4fc", colours[j], strength)
        span = math.radians(42 - 4 * j)
        x0, y0 = cx + radius * math.cos(span), cy - radius * math.sin(span)
        x1, y1 = cx + radius * math.cos(span), cy + radius * math.sin(span)
        body += (
            f'<path d="M{x0:.2f},{y0:.2f} A{radius:.2f},{radius:.2f} 0 0,1 {x1:.2f},{y1:.2f}" '
            f'fill="none" stroke="{colour}" stroke-width="{4.2 - 0.6 * j:.1f}" '
            f'stroke-linecap="round"/>\n'
        )
    # Two small notes fly off at full swing.
    if p > 0.5:
        a = (p - 0.5) * 2
        for nx, ny, note in [(92, 22 - 4 * a, CORAL), (99, 56 + 3 * a, SUN)]:
            colour = mix("#eaf4fc", note, a)
            body += (
                f'<ellipse cx="{nx}" cy="{ny + 6:.1f}" rx="3.4" ry="2.6" fill="{colour}"/>'
                f'<path d="M{nx + 3.1},{ny + 6:.1f} L{nx + 3.1},{ny - 5:.1f} L{nx + 7},{ny - 2:.1f}" '
                f'fill="none" stroke="{colour}" stroke-width="1.6" stroke-linecap="round" '
                f'stroke-linejoin="round"/>\n'
            )
    write(f"sound{index}.svg", svg(113, 81, body))


# ---------------------------------------------------------------- buttons and icon


def octagon(r):
    pts = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        pts.append(f"{50 + r * math.cos(a):.2f},{50 + r * math.sin(a):.2f}")
    return " ".join(pts)


def stop_button():
    body = "<defs>\n" + linear("red", [("0", "#f26b5e"), ("1", "#cf3f3a")]) + "</defs>\n"
    body += f'<polygon points="{octagon(48)}" fill="{WHITE}" stroke="#c9c9c9" stroke-width="2"/>\n'
    body += f'<polygon points="{octagon(40)}" fill="url(#red)"/>\n'
    body += f'<rect x="33" y="33" width="34" height="34" rx="6" fill="{WHITE}"/>\n'
    write("stop.svg", svg(25, 25, body, view=(100, 100)))


def repeat_button():
    body = "<defs>\n" + linear("pill", [("0", "#f4faff"), ("1", "#d6e9f8")]) + "</defs>\n"
    body += (
        f'<rect x="3" y="3" width="202" height="94" rx="47" fill="url(#pill)" stroke="{BLUE}" '
        f'stroke-width="5"/>\n'
    )
    # A small speaker on the left ...
    body += (
        f'<rect x="34" y="40" width="16" height="20" rx="3" fill="{BLUE}"/>'
        f'<path d="M48,40 L66,26 L66,74 L48,60 Z" fill="{BLUE}" stroke="{BLUE}" '
        f'stroke-width="3" stroke-linejoin="round"/>\n'
        f'<path d="M78,37 A15,15 0 0,1 78,63" fill="none" stroke="{TEAL}" stroke-width="6" '
        f'stroke-linecap="round"/>\n'
    )
    # ... and a replay arrow going round on the right.
    cx, cy, r = 146, 50, 26
    start, end = math.radians(-50), math.radians(235)
    x0, y0 = cx + r * math.cos(start), cy + r * math.sin(start)
    x1, y1 = cx + r * math.cos(end), cy + r * math.sin(end)
    body += (
        f'<path d="M{x0:.2f},{y0:.2f} A{r},{r} 0 1,1 {x1:.2f},{y1:.2f}" fill="none" '
        f'stroke="{CORAL_DARK}" stroke-width="10" stroke-linecap="round"/>\n'
    )
    # Arrow head at the end of the arc, pointing along it (clockwise).
    tangent = end + math.pi / 2
    size = 19
    tip = (x1 + size * 0.75 * math.cos(tangent), y1 + size * 0.75 * math.sin(tangent))
    left = (x1 + size * 0.7 * math.cos(tangent + 1.9), y1 + size * 0.7 * math.sin(tangent + 1.9))
    right = (x1 + size * 0.7 * math.cos(tangent - 1.9), y1 + size * 0.7 * math.sin(tangent - 1.9))
    body += (
        f'<polygon points="{tip[0]:.2f},{tip[1]:.2f} {left[0]:.2f},{left[1]:.2f} '
        f'{right[0]:.2f},{right[1]:.2f}" fill="{CORAL_DARK}" stroke="{CORAL_DARK}" '
        f'stroke-width="4" stroke-linejoin="round"/>\n'
    )
    write("repeat.svg", svg(52, 25, body, view=(208, 100)))


def icon():
    body = "<defs>\n"
    body += linear("tile", [("0", "#3bb5a6"), ("1", "#24708f")], x2="0.4", y2="1")
    body += card_back_gradient("back", CARD)
    body += "</defs>\n"
    body += '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#tile)"/>\n'
    body += '<rect x="8" y="8" width="240" height="120" rx="52" fill="#ffffff" fill-opacity="0.08"/>\n'
    body += card_back_shape("back", 30, 58, 118, 156, CARD, angle=-13)
    body += card_face_shape(106, 46, 118, 156, "star", CARD, angle=11)
    write("icon.svg", svg(256, 256, body))


def gameset_file_icon():
    """The icon of a gameset file (.twdz): a page with a folded corner and the game's two cards."""
    body = "<defs>\n"
    body += linear("page", [("0", WHITE), ("1", "#e8eef2")], x2="0", y2="1")
    body += card_back_gradient("back", CARD)
    body += "</defs>\n"
    body += (
        '<path d="M44,8 L172,8 L220,56 L220,248 L44,248 Z" fill="url(#page)" stroke="#8a9aa6" '
        'stroke-width="6" stroke-linejoin="round"/>\n'
        '<path d="M172,8 L172,56 L220,56 Z" fill="#cfd9e0" stroke="#8a9aa6" stroke-width="6" '
        'stroke-linejoin="round"/>\n'
    )
    body += card_back_shape("back", 62, 100, 80, 106, CARD, angle=-10)
    body += card_face_shape(114, 92, 80, 106, "star", CARD, angle=9)
    write("gamesetfile.svg", svg(256, 256, body))


def main():
    os.makedirs(OUT, exist_ok=True)
    launcher()
    results_screens()
    about()
    editor()
    installer()
    board("board20.svg", 643, 490, 408, 61)
    board("board30.svg", 778, 590, 512, 62)
    board("board42.svg", 900, 641, 600, 63)
    card_back()
    text_card_face()
    for i in range(1, 8):
        sound_frame(i)
    stop_button()
    repeat_button()
    icon()
    gameset_file_icon()


if __name__ == "__main__":
    main()
