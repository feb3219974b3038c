# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawings of the picture gamesets: shapes, clock faces and digital times."""

import math

from media import HEIGHT, MONO_BOLD, SANS_BOLD, WIDTH, draw, label

CX, CY = WIDTH // 2, HEIGHT // 2
INK = "#2b2b2b"


def polygon(points):
    return "polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def regular(sides, radius=50, turn=0.0, cy=CY):
    """Corners of a regular polygon, the first corner at the top."""
    return [(CX + radius * math.sin(2 * math.pi * k / sides + turn),
             cy - radius * math.cos(2 * math.pi * k / sides + turn)) for k in range(sides)]


def star(points=5, outer=54, inner=22, cy=CY + 4):
    corners = []
    for k in range(2 * points):
        radius = outer if k % 2 == 0 else inner
        angle = math.pi * k / points
        corners.append((CX + radius * math.sin(angle), cy - radius * math.cos(angle)))
    return corners


def shade(colour, factor):
    """The colour made lighter (factor above 1) or darker (below 1)."""
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{min(255, int(c * factor)):02x}" for c in channels)


def shape_primitives(name, colour):
    """ImageMagick primitives that draw one named shape filled with colour."""
    solid = [(colour, INK, 3)]
    simple = {
        "circle": f"circle {CX},{CY} {CX},{CY - 50}",
        "oval": f"ellipse {CX},{CY} 70,40 0,360",
        "square": "rectangle 44,20 126,102",
        "rectangle": "rectangle 18,32 152,90",
        "triangle": polygon(regular(3, 58, cy=CY + 12)),
        "right-angled triangle": polygon([(36, 106), (36, 16), (138, 106)]),
        "pentagon": polygon(regular(5, 54, cy=CY + 3)),
        "hexagon": polygon(regular(6, 54)),
        "heptagon": polygon(regular(7, 54, cy=CY + 2)),
        "octagon": polygon(regular(8, 54, turn=math.pi / 8)),
        "star": polygon(star()),
        "heart": f"path 'M {CX},108 C 14,62 30,4 {CX},36 C 140,4 156,62 {CX},108 Z'",
        "diamond": polygon([(CX, 8), (CX + 44, CY), (CX, HEIGHT - 8), (CX - 44, CY)]),
        "cross": polygon([(70, 10), (100, 10), (100, 46), (136, 46), (136, 76), (100, 76),
                          (100, 112), (70, 112), (70, 76), (34, 76), (34, 46), (70, 46)]),
        "arrow": polygon([(16, 46), (96, 46), (96, 18), (154, CY), (96, 104), (96, 76),
                          (16, 76)]),
        "trapezium": polygon([(54, 26), (116, 26), (152, 98), (18, 98)]),
        "parallelogram": polygon([(56, 28), (156, 28), (114, 96), (14, 96)]),
        "semicircle": "path 'M 20,92 A 65,65 0 0,1 150,92 Z'",
        "kite": polygon([(CX, 6), (CX + 40, 44), (CX, HEIGHT - 6), (CX - 40, 44)]),
    }
    if name in simple:
        return [(fill, stroke, width, simple[name]) for fill, stroke, width in solid]
    if name == "crescent":
        return [(colour, INK, 3, f"circle {CX - 8},{CY} {CX - 8},{CY - 52}"),
                ("#fdfbf4", "#fdfbf4", 0, f"circle {CX + 14},{CY - 6} {CX + 14},{CY - 52}")]
    if name == "ring":
        return [("none", INK, 24, f"circle {CX},{CY} {CX},{CY - 40}"),
                ("none", colour, 18, f"circle {CX},{CY} {CX},{CY - 40}")]
    if name == "cube":
        front = [(40, 46), (104, 46), (104, 110), (40, 110)]
        top = [(40, 46), (68, 14), (132, 14), (104, 46)]
        side = [(104, 46), (132, 14), (132, 78), (104, 110)]
        return [(colour, INK, 3, polygon(front)), (shade(colour, 1.45), INK, 3, polygon(top)),
                (shade(colour, 0.7), INK, 3, polygon(side))]
    raise KeyError(name)


def shape(path, name, colour):
    draw(path, shape_primitives(name, colour))


def clock_face(path, hour, minute):
    """An analogue clock showing hour:minute."""
    radius = 56
    prims = [("#ffffff", INK, 4, f"circle {CX},{CY} {CX},{CY - radius}")]
    for k in range(12):
        angle = 2 * math.pi * k / 12
        inner = radius - (11 if k % 3 == 0 else 7)
        x1, y1 = CX + inner * math.sin(angle), CY - inner * math.cos(angle)
        x2, y2 = CX + (radius - 3) * math.sin(angle), CY - (radius - 3) * math.cos(angle)
        prims.append(("none", INK, 3 if k % 3 == 0 else 2,
                      f"line {x1:.1f},{y1:.1f} {x2:.1f},{y2:.1f}"))

    def hand(fraction, length, width, colour):
        angle = 2 * math.pi * fraction
        x, y = CX + length * math.sin(angle), CY - length * math.cos(angle)
        return ("none", colour, width, f"line {CX},{CY} {x:.1f},{y:.1f}")

    # The short hour hand lies on top so that it stays visible where the hands cross.
    prims.append(hand(minute / 60, 46, 4, "#c0392b"))
    prims.append(hand(((hour % 12) + minute / 60) / 12, 30, 7, INK))
    prims.append((INK, INK, 1, f"circle {CX},{CY} {CX},{CY - 4}"))
    draw(path, prims, background="#e8eef5")


def digital_time(path, hour, minute):
    """A digital clock display showing hour:minute."""
    label(path, f"{hour}:{minute:02d}", "#7CFC00", background="#e8eef5", font=MONO_BOLD,
          pointsize=50, frame=("#1d2b22", "#555555"))


def numeral(path, number, colour):
    label(path, str(number), colour, pointsize=76 if number < 100 else 64,
          frame=("#ffffff", colour))


def swatch(path, colour):
    """A colour sample with a dark frame, so white and cream still show as colours."""
    draw(path, [(colour, "#333333", 4, f"roundrectangle 10,10 {WIDTH - 11},{HEIGHT - 11} 16,16")],
         background="#f4f4f4")


__all__ = ["shape", "clock_face", "digital_time", "numeral", "swatch", "SANS_BOLD"]
