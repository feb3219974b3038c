#!/usr/bin/env python3
"""Writes the game's SVG artwork into assets/artwork/.

All pictures share one palette and one set of shapes (rounded cards, soft
gradients, confetti dots), so the screens look like one game. The SVG files
are committed; run this again after changing a picture here:

    python3 tools/artwork/make_artwork.py

Only SVG Tiny features that Qt SVG renders are used: shapes, paths,
transforms, opacity and linear/radial gradients (no patterns, clips or filters).
"""

import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "artwork")

# Palette: soft pastels for light backgrounds, a few clear accents.
CREAM = "#fff9ef"
SKY = "#e3f2fb"
MINT = "#ddf3e8"
PEACH = "#ffe6d8"
LAVENDER = "#ece6f8"
LEMON = "#fff3c9"
CORAL = "#f0806c"
CORAL_DARK = "#d9614f"
TEAL = "#2fa59a"
SUN = "#f6c344"
BLUE = "#4a82c4"
PLUM = "#8d6cc0"
NAVY = "#1d4a63"
INK = "#2d3e50"
ACCENTS = [CORAL, TEAL, SUN, BLUE, PLUM]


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


def heart_path(cx, cy, s):
    return (
        f"M{cx:.2f},{cy + 0.9 * s:.2f} "
        f"C{cx - 1.3 * s:.2f},{cy + 0.1 * s:.2f} {cx - 1.0 * s:.2f},{cy - 0.9 * s:.2f} "
        f"{cx:.2f},{cy - 0.35 * s:.2f} "
        f"C{cx + 1.0 * s:.2f},{cy - 0.9 * s:.2f} {cx + 1.3 * s:.2f},{cy + 0.1 * s:.2f} "
        f"{cx:.2f},{cy + 0.9 * s:.2f} Z"
    )


def confetti(rng, width, height, count, opacity, keep_out=(), size=(2.0, 5.0)):
    """Scattered dots, small stars and rings in the accent colours, outside `keep_out` rectangles."""
    parts = []
    placed = 0
    while placed < count:
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        if any(l <= x <= l + w and t <= y <= t + h for l, t, w, h in keep_out):
            continue
        placed += 1
        colour = rng.choice(ACCENTS)
        r = rng.uniform(*size)
        kind = rng.random()
        if kind < 0.55:
            parts.append(
                f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}" '
                f'fill-opacity="{opacity}"/>'
            )
        elif kind < 0.8:
            parts.append(
                f'<path d="{star_path(x, y, r * 1.5, r * 0.65, rotate=rng.uniform(0, 72))}" '
                f'fill="{colour}" fill-opacity="{opacity}"/>'
            )
        else:
            parts.append(
                f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 1.1:.1f}" fill="none" '
                f'stroke="{colour}" stroke-width="{max(1.0, r * 0.45):.1f}" '
                f'stroke-opacity="{opacity}"/>'
            )
    return "\n".join(parts) + "\n"


def card_back_group(x, y, w, h, opacity=1.0, angle=0.0, cream=CREAM, lattice=True):
    """A coral card back with a cream frame, a diamond lattice and the twin-circle emblem."""
    r = min(w, h) * 0.1
    cx, cy = x + w / 2, y + h / 2
    inset = min(w, h) * 0.07
    parts = [
        f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})" opacity="{opacity}">',
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
        f'fill="url(#backFill)"/>',
    ]
    if lattice:
        step = min(w, h) * 0.2
        ix, iy, iw, ih = x + inset * 1.8, y + inset * 1.8, w - inset * 3.6, h - inset * 3.6
        d = []
        nx, ny = int(iw // step) + 1, int(ih // step) + 1
        ox = ix + (iw - (nx - 1) * step) / 2
        oy = iy + (ih - (ny - 1) * step) / 2
        s = step * 0.32
        for i in range(nx):
            for j in range(ny):
                px, py = ox + i * step, oy + j * step
                d.append(
                    f"M{px:.1f},{py - s:.1f} L{px + s:.1f},{py:.1f} L{px:.1f},{py + s:.1f} "
                    f"L{px - s:.1f},{py:.1f} Z"
                )
        parts.append(f'<path d="{" ".join(d)}" fill="{cream}" fill-opacity="0.22"/>')
    parts.append(
        f'<rect x="{x + inset:.1f}" y="{y + inset:.1f}" width="{w - 2 * inset:.1f}" '
        f'height="{h - 2 * inset:.1f}" rx="{r * 0.6:.1f}" fill="none" stroke="{cream}" '
        f'stroke-width="{min(w, h) * 0.03:.1f}"/>'
    )
    e = min(w, h) * 0.2
    parts.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{e * 1.05:.1f}" fill="{cream}"/>')
    parts.append(
        f'<circle cx="{cx - e * 0.33:.1f}" cy="{cy:.1f}" r="{e * 0.5:.1f}" fill="{TEAL}" '
        f'fill-opacity="0.9"/>'
    )
    parts.append(
        f'<circle cx="{cx + e * 0.33:.1f}" cy="{cy:.1f}" r="{e * 0.5:.1f}" fill="{SUN}" '
        f'fill-opacity="0.9"/>'
    )
    parts.append("</g>")
    return "\n".join(parts) + "\n"


def back_fill_gradient():
    return linear("backFill", [("0", "#f59a84"), ("1", CORAL_DARK)], x2="0.6", y2="1")


def face_card_group(x, y, w, h, motif, opacity=1.0, angle=0.0, fill=CREAM, edge="#e8d6b8"):
    """A light card face with a motif (star, heart or note) in the middle."""
    r = min(w, h) * 0.1
    cx, cy = x + w / 2, y + h / 2
    m = min(w, h) * 0.28
    parts = [
        f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})" opacity="{opacity}">',
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
        f'fill="{fill}" stroke="{edge}" stroke-width="{min(w, h) * 0.035:.1f}"/>',
    ]
    if motif == "star":
        parts.append(f'<path d="{star_path(cx, cy, m, m * 0.45)}" fill="{SUN}"/>')
    elif motif == "heart":
        parts.append(f'<path d="{heart_path(cx, cy, m * 0.85)}" fill="{CORAL}"/>')
    elif motif == "note":
        s = m / 20
        parts.append(
            f'<ellipse cx="{cx - 6 * s:.1f}" cy="{cy + 12 * s:.1f}" rx="{7 * s:.1f}" '
            f'ry="{5.5 * s:.1f}" fill="{BLUE}"/>'
        )
        parts.append(
            f'<path d="M{cx + 0.5 * s:.1f},{cy + 12 * s:.1f} L{cx + 0.5 * s:.1f},{cy - 16 * s:.1f} '
            f'Q{cx + 8 * s:.1f},{cy - 10 * s:.1f} {cx + 14 * s:.1f},{cy - 4 * s:.1f}" fill="none" '
            f'stroke="{BLUE}" stroke-width="{3 * s:.1f}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
        )
    parts.append("</g>")
    return "\n".join(parts) + "\n"


def write(name, content):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(content)


# ---------------------------------------------------------------- light screens


def light_screen(name, width, height, top, bottom, keep_out, cards, seed, extra=""):
    """A calm light background: a soft vertical gradient, a glow, pale confetti and pale cards.

    `keep_out` lists the rectangles where text stands; confetti stays out of them.
    `cards` places the pale card shapes: (kind, x, y, w, h, angle, motif).
    """
    rng = random.Random(seed)
    body = "<defs>\n" + linear("sky", [("0", top), ("1", bottom)]) + back_fill_gradient()
    body += radial("glow", [("0", "#ffffff", "0.85"), ("1", "#ffffff", "0")], cy="0.0", r="0.7")
    body += "</defs>\n"
    body += f'<rect width="{width}" height="{height}" fill="url(#sky)"/>\n'
    body += f'<rect width="{width}" height="{height}" fill="url(#glow)"/>\n'
    body += extra
    for kind, x, y, w, h, angle, motif in cards:
        if kind == "back":
            body += card_back_group(x, y, w, h, opacity=0.16, angle=angle)
        else:
            body += face_card_group(x, y, w, h, motif, opacity=0.28, angle=angle)
    body += confetti(rng, width, height, int(width * height / 2600), 0.22, keep_out)
    write(name, svg(width, height, body))


def bottom_wave(width, height, colour, opacity, amplitude=10, depth=26):
    y0 = height - depth
    d = f"M0,{y0} "
    steps = 4
    for i in range(steps):
        x1 = width * (i + 0.5) / steps
        x2 = width * (i + 1) / steps
        dy = -amplitude if i % 2 == 0 else amplitude
        d += f"Q{x1:.1f},{y0 + dy} {x2:.1f},{y0} "
    d += f"L{width},{height} L0,{height} Z"
    return f'<path d="{d}" fill="{colour}" fill-opacity="{opacity}"/>\n'


def launcher():
    # Text and controls stand nearly everywhere; the pale cards sit in the free corners.
    keep = [(8, 6, 624, 46), (24, 60, 460, 110), (200, 270, 430, 150), (16, 300, 230, 170),
            (460, 175, 170, 100), (460, 415, 170, 60)]
    cards = [
        ("back", 505, 62, 62, 44, -10, None),
        ("face", 548, 92, 62, 44, 8, "star"),
        ("back", 40, 175, 56, 40, 6, None),
        ("face", 92, 205, 56, 40, -7, "heart"),
        ("face", 300, 425, 50, 36, -5, "note"),
    ]
    light_screen("launcher.svg", 640, 480, CREAM, SKY, keep, cards, 11,
                 extra=bottom_wave(640, 480, MINT, 0.8))


def results(name, height, top, bottom, seed, cards, keep, extra=""):
    light_screen(name, 494, height, top, bottom, keep, cards, seed, extra)


def trophy(x, y, s, opacity):
    """A pale trophy for the ranking screen."""
    return (
        f'<g opacity="{opacity}" transform="translate({x} {y}) scale({s})">'
        f'<path d="M-22,-30 L22,-30 L18,2 Q0,18 -18,2 Z" fill="{SUN}"/>'
        f'<path d="M-22,-24 Q-38,-24 -34,-8 Q-30,4 -16,4" fill="none" stroke="{SUN}" '
        f'stroke-width="5"/>'
        f'<path d="M22,-24 Q38,-24 34,-8 Q30,4 16,4" fill="none" stroke="{SUN}" '
        f'stroke-width="5"/>'
        f'<rect x="-5" y="8" width="10" height="14" fill="{SUN}"/>'
        f'<rect x="-18" y="22" width="36" height="9" rx="3" fill="{CORAL}"/>'
        f'<path d="{star_path(0, -14, 9, 4)}" fill="#ffffff"/>'
        "</g>\n"
    )


def clock(x, y, r, opacity):
    """A pale clock face for the timed results."""
    ticks = "".join(
        f'<line x1="{x + r * 0.78 * math.cos(math.radians(a)):.1f}" '
        f'y1="{y + r * 0.78 * math.sin(math.radians(a)):.1f}" '
        f'x2="{x + r * 0.9 * math.cos(math.radians(a)):.1f}" '
        f'y2="{y + r * 0.9 * math.sin(math.radians(a)):.1f}" stroke="{BLUE}" '
        f'stroke-width="3" stroke-linecap="round"/>'
        for a in range(0, 360, 30)
    )
    return (
        f'<g opacity="{opacity}">'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{BLUE}" stroke-width="5"/>'
        f"{ticks}"
        f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y - r * 0.6}" stroke="{BLUE}" stroke-width="4" '
        f'stroke-linecap="round"/>'
        f'<line x1="{x}" y1="{y}" x2="{x + r * 0.45}" y2="{y + r * 0.2}" stroke="{CORAL}" '
        f'stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="{x}" cy="{y}" r="4" fill="{CORAL}"/>'
        f'<rect x="{x - 7}" y="{y - r - 12}" width="14" height="9" rx="3" fill="{BLUE}"/>'
        "</g>\n"
    )


def medal(x, y, r, opacity):
    """A pale medal on a ribbon for the one-player results."""
    return (
        f'<g opacity="{opacity}">'
        f'<path d="M{x - r * 0.9},{y - r * 2.2} L{x - r * 0.2},{y - r * 0.6} '
        f'L{x + r * 0.4},{y - r * 0.9} L{x - r * 0.3},{y - r * 2.2} Z" fill="{BLUE}"/>'
        f'<path d="M{x + r * 0.9},{y - r * 2.2} L{x + r * 0.2},{y - r * 0.6} '
        f'L{x - r * 0.4},{y - r * 0.9} L{x + r * 0.3},{y - r * 2.2} Z" fill="{CORAL}"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{SUN}"/>'
        f'<circle cx="{x}" cy="{y}" r="{r * 0.75}" fill="none" stroke="#ffffff" '
        f'stroke-width="2.5"/>'
        f'<path d="{star_path(x, y, r * 0.5, r * 0.22)}" fill="#ffffff"/>'
        "</g>\n"
    )


def results_screens():
    # Buttons stand at the bottom right; text rows in the upper two thirds.
    results(
        "stats.svg", 303, LAVENDER, CREAM, 21,
        [("back", 20, 236, 48, 34, -8, None), ("face", 62, 250, 48, 34, 6, "star")],
        [(8, 6, 478, 30), (60, 52, 360, 170), (220, 250, 270, 45)],
        extra=trophy(452, 150, 1.05, 0.28) + bottom_wave(494, 303, PEACH, 0.7, 6, 18),
    )
    results(
        "onestat.svg", 303, MINT, CREAM, 22,
        [("face", 22, 236, 48, 34, -8, "heart"), ("back", 66, 250, 48, 34, 7, None)],
        [(8, 28, 478, 30), (60, 76, 390, 130), (220, 250, 270, 45)],
        extra=medal(400, 130, 22, 0.28) + bottom_wave(494, 303, SKY, 0.8, 6, 18),
    )
    results(
        "timedgame.svg", 304, SKY, CREAM, 23,
        [("back", 22, 272, 40, 28, -8, None), ("face", 60, 276, 40, 28, 7, "note")],
        [(8, 6, 478, 30), (28, 52, 440, 160), (28, 236, 170, 32), (220, 236, 270, 45)],
        extra=clock(410, 150, 44, 0.26) + bottom_wave(494, 304, LEMON, 0.8, 6, 18),
    )


def about():
    keep = [(16, 0, 460, 92), (140, 92, 340, 48), (396, 132, 92, 42)]
    cards = [("back", 22, 108, 54, 38, -9, None), ("face", 68, 122, 54, 38, 7, "star")]
    light_screen("about.svg", 491, 181, SKY, CREAM, keep, cards, 31,
                 extra=bottom_wave(491, 181, PEACH, 0.7, 5, 14))


def editor():
    # White, with a light frame of confetti and a wave at the very edges only.
    rng = random.Random(41)
    w, h = 640, 480
    body = "<defs>\n" + back_fill_gradient() + "</defs>\n"
    body += f'<rect width="{w}" height="{h}" fill="#ffffff"/>\n'
    body += bottom_wave(w, h, SKY, 0.6, 5, 12)
    body += (
        f'<path d="M{w},0 L{w - 120},0 Q{w - 60},22 {w},60 Z" fill="{PEACH}" fill-opacity="0.55"/>\n'
    )
    body += f'<path d="M0,0 L90,0 Q40,16 0,44 Z" fill="{MINT}" fill-opacity="0.6"/>\n'
    border = [(0, 0, w, 10), (0, h - 10, w, 10), (0, 0, 10, h), (w - 10, 0, 10, h)]
    parts = []
    for _ in range(90):
        l, t, bw, bh = rng.choice(border)
        x, y = rng.uniform(l, l + bw), rng.uniform(t, t + bh)
        parts.append(
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(1.2, 2.8):.1f}" '
            f'fill="{rng.choice(ACCENTS)}" fill-opacity="0.3"/>'
        )
    body += "\n".join(parts) + "\n"
    write("editor.svg", svg(w, h, body))


def installer():
    keep = [(24, 10, 370, 190), (28, 170, 300, 245), (430, 30, 170, 260), (392, 312, 200, 72)]
    cards = [("back", 468, 392, 52, 36, -10, None), ("face", 512, 404, 52, 36, 8, "heart")]
    disc = (
        f'<g opacity="0.22"><circle cx="600" cy="420" r="38" fill="{LAVENDER}" '
        f'stroke="{PLUM}" stroke-width="3"/>'
        f'<circle cx="600" cy="420" r="26" fill="none" stroke="#ffffff" stroke-width="6"/>'
        f'<circle cx="600" cy="420" r="9" fill="#ffffff" stroke="{PLUM}" stroke-width="2"/></g>\n'
    )
    light_screen("installer.svg", 636, 462, CREAM, LAVENDER, keep, cards, 51,
                 extra=disc + bottom_wave(636, 462, MINT, 0.7, 8, 22))


# ---------------------------------------------------------------- board


def board(name, width, height, seed):
    """A deep teal table: light labels read on it everywhere, and the cards stand out."""
    rng = random.Random(seed)
    body = "<defs>\n"
    body += linear("table", [("0", "#235a73"), ("1", "#183f57")])
    body += radial("light", [("0", "#33718a", "0.45"), ("1", "#33718a", "0")], cy="0.35", r="0.65")
    body += "</defs>\n"
    body += f'<rect width="{width}" height="{height}" fill="url(#table)"/>\n'
    body += f'<rect width="{width}" height="{height}" fill="url(#light)"/>\n'
    # Faint diagonal weave, like the cloth of a card table.
    step = 28
    d = []
    for k in range(-height // step, width // step + 2):
        x = k * step
        d.append(f"M{x},{0} L{x + height},{height}")
        d.append(f"M{x + height},{0} L{x},{height}")
    body += (
        f'<path d="{" ".join(d)}" stroke="#ffffff" stroke-opacity="0.035" stroke-width="1"/>\n'
    )
    body += confetti(rng, width, height, int(width * height / 3500), 0.12, size=(1.5, 3.5))
    write(name, svg(width, height, body))


# ---------------------------------------------------------------- cards


def card_back():
    body = "<defs>\n" + back_fill_gradient() + "</defs>\n"
    body += card_back_group(0, 0, 113, 81)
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
        f'<rect x="{cx - 23}" y="{cy - 5}" width="4" height="10" rx="2" fill="#ffffff" '
        f'fill-opacity="0.55"/>'
    )
    body += "</g>\n"
    colours = [TEAL, BLUE, PLUM]
    for j in range(3):
        radius = 10 + 11 * j + 6 * p
        opacity = max(0.12, min(1.0, 0.3 + 3.0 * p - j))
        span = math.radians(42 - 4 * j)
        x0, y0 = cx + radius * math.cos(span), cy - radius * math.sin(span)
        x1, y1 = cx + radius * math.cos(span), cy + radius * math.sin(span)
        body += (
            f'<path d="M{x0:.2f},{y0:.2f} A{radius:.2f},{radius:.2f} 0 0,1 {x1:.2f},{y1:.2f}" '
            f'fill="none" stroke="{colours[j]}" stroke-width="{4.2 - 0.6 * j:.1f}" '
            f'stroke-linecap="round" stroke-opacity="{opacity:.2f}"/>\n'
        )
    # Two small notes fly off at full swing.
    if p > 0.5:
        a = (p - 0.5) * 2
        body += f'<g opacity="{a:.2f}">'
        for nx, ny, colour in [(92, 22 - 4 * a, CORAL), (99, 56 + 3 * a, SUN)]:
            body += (
                f'<ellipse cx="{nx}" cy="{ny + 6:.1f}" rx="3.4" ry="2.6" fill="{colour}"/>'
                f'<path d="M{nx + 3.1},{ny + 6:.1f} L{nx + 3.1},{ny - 5:.1f} L{nx + 7},{ny - 2:.1f}" '
                f'fill="none" stroke="{colour}" stroke-width="1.6" stroke-linecap="round" '
                f'stroke-linejoin="round"/>'
            )
        body += "</g>\n"
    write(f"sound{index}.svg", svg(113, 81, body))


# ---------------------------------------------------------------- buttons and icon


def stop_button():
    pts = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        pts.append(f"{50 + 47 * math.cos(a):.2f},{50 + 47 * math.sin(a):.2f}")
    inner = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        inner.append(f"{50 + 39 * math.cos(a):.2f},{50 + 39 * math.sin(a):.2f}")
    body = "<defs>\n" + linear("red", [("0", "#f26b5e"), ("1", "#cf3f3a")]) + "</defs>\n"
    body += f'<polygon points="{" ".join(pts)}" fill="#ffffff"/>\n'
    body += f'<polygon points="{" ".join(inner)}" fill="url(#red)"/>\n'
    body += '<rect x="33" y="33" width="34" height="34" rx="6" fill="#ffffff"/>\n'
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
        f'<path d="M76,38 A14,14 0 0,1 76,62" fill="none" stroke="{TEAL}" stroke-width="5" '
        f'stroke-linecap="round"/>\n'
    )
    # ... and a replay arrow going round on the right.
    cx, cy, r = 145, 50, 27
    start, end = math.radians(-60), math.radians(240)
    x0, y0 = cx + r * math.cos(start), cy + r * math.sin(start)
    x1, y1 = cx + r * math.cos(end), cy + r * math.sin(end)
    body += (
        f'<path d="M{x0:.2f},{y0:.2f} A{r},{r} 0 1,1 {x1:.2f},{y1:.2f}" fill="none" '
        f'stroke="{CORAL_DARK}" stroke-width="10" stroke-linecap="round"/>\n'
    )
    # Arrow head at the end of the arc, pointing along it (clockwise).
    tangent = end + math.pi / 2
    hx, hy = x1 + 4 * math.cos(tangent), y1 + 4 * math.sin(tangent)
    size = 16
    tip = (hx + size * math.cos(tangent), hy + size * math.sin(tangent))
    left = (hx + size * 0.9 * math.cos(tangent + 2.2), hy + size * 0.9 * math.sin(tangent + 2.2))
    right = (hx + size * 0.9 * math.cos(tangent - 2.2), hy + size * 0.9 * math.sin(tangent - 2.2))
    body += (
        f'<polygon points="{tip[0]:.2f},{tip[1]:.2f} {left[0]:.2f},{left[1]:.2f} '
        f'{right[0]:.2f},{right[1]:.2f}" fill="{CORAL_DARK}" stroke="{CORAL_DARK}" '
        f'stroke-width="4" stroke-linejoin="round"/>\n'
    )
    write("repeat.svg", svg(52, 25, body, view=(208, 100)))


def icon():
    body = "<defs>\n"
    body += linear("tile", [("0", "#3bb5a6"), ("1", "#24708f")], x2="0.4", y2="1")
    body += back_fill_gradient()
    body += "</defs>\n"
    body += '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#tile)"/>\n'
    body += '<rect x="8" y="8" width="240" height="120" rx="52" fill="#ffffff" fill-opacity="0.08"/>\n'
    body += card_back_group(34, 58, 118, 156, angle=-13)
    body += face_card_group(104, 46, 118, 156, "star", angle=11, fill="#fffaf0", edge="#f1dfc0")
    write("icon.svg", svg(256, 256, body))


def main():
    os.makedirs(OUT, exist_ok=True)
    launcher()
    results_screens()
    about()
    editor()
    installer()
    board("board20.svg", 643, 490, 61)
    board("board30.svg", 778, 590, 62)
    board("board42.svg", 900, 641, 63)
    card_back()
    text_card_face()
    for i in range(1, 8):
        sound_frame(i)
    stop_button()
    repeat_button()
    icon()


if __name__ == "__main__":
    main()
