# SPDX-License-Identifier: GPL-3.0-or-later
"""Media makers for the bundled gamesets: pictures through ImageMagick, speech
through espeak-ng and sox, tones synthesised here. Every maker writes one file
and gives the same bytes on every run."""

import math
import os
import struct
import subprocess
import tempfile
import wave

CONVERT = "/usr/bin/convert"  # ImageMagick: draws the pictures and writes GIF
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
MONO_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"

# Card faces are 113 x 81 pixels; pictures are drawn at one and a half times that.
WIDTH, HEIGHT = 170, 122
RATE = 22050


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def finish_args(path):
    """Output options that keep files small and free of time stamps."""
    args = ["-strip"]
    if path.endswith(".jpg"):
        args += ["-quality", "85", "-sampling-factor", "4:2:0"]
    elif path.endswith(".gif"):
        args += ["+dither", "-colors", "64"]
    elif path.endswith(".bmp"):
        args += ["+dither", "-type", "Palette", "-colors", "16"]
        path = "BMP3:" + path
    return args + [path]


def draw(path, primitives, background="#fdfbf4"):
    """A card-sized picture drawn from ImageMagick -draw primitives."""
    args = [CONVERT, "-size", f"{WIDTH}x{HEIGHT}", f"xc:{background}"]
    for fill, stroke, width, primitive in primitives:
        args += ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width),
                 "-draw", primitive]
    run(args + finish_args(path))


def label(path, text, colour, background="#fdfbf4", font=SANS_BOLD,
          pointsize=64, frame=None):
    """A card-sized picture holding one centred line of text."""
    args = [CONVERT, "-size", f"{WIDTH}x{HEIGHT}", f"xc:{background}"]
    if frame:
        args += ["-fill", frame[0], "-stroke", frame[1], "-strokewidth", "4",
                 "-draw", f"roundrectangle 8,8 {WIDTH - 9},{HEIGHT - 9} 14,14"]
    args += ["-font", font, "-pointsize", str(pointsize), "-fill", colour,
             "-stroke", "none", "-gravity", "center", "-annotate", "+0+0", text]
    run(args + finish_args(path))


def emoji(path, char, background):
    """A card-sized picture of one emoji from the Noto Color Emoji font."""
    with tempfile.TemporaryDirectory() as tmp:
        glyph = os.path.join(tmp, "glyph.png")
        run([CONVERT, "-background", "none",
             f'pango:<span font="Noto Color Emoji 64">{char}</span>', glyph])
        run([CONVERT, "-size", f"{WIDTH}x{HEIGHT}", f"xc:{background}",
             "(", glyph, "-trim", "-resize", "96x96", ")",
             "-gravity", "center", "-composite"] + finish_args(path))


def speak(path, text, voice, speed=140):
    """Speech from espeak-ng, trimmed of silence and normalised."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        run(["espeak-ng", "-v", voice, "-s", str(speed), "-w", raw, text])
        run(["sox", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", path,
             "silence", "1", "0.01", "0.5%", "reverse",
             "silence", "1", "0.01", "0.5%", "reverse",
             "pad", "0.05", "0.1", "norm", "-1"])


def write_wave(path, samples):
    """16-bit mono samples in -1..1 as a WAV file."""
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32000)))
                      for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def note_frequency(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def tone(path, frequency, seconds=1.0):
    """A plucked, piano-like tone: a few decaying harmonics with a soft attack."""
    harmonics = [(1, 1.0), (2, 0.45), (3, 0.22), (4, 0.12), (5, 0.06)]
    count = int(RATE * seconds)
    samples = []
    for n in range(count):
        t = n / RATE
        attack = min(1.0, t / 0.008)
        release = min(1.0, (seconds - t) / 0.05)
        value = 0.0
        for multiple, weight in harmonics:
            value += weight * math.exp(-t * (2.5 + multiple)) * math.sin(
                2 * math.pi * frequency * multiple * t)
        samples.append(0.55 * attack * release * value)
    write_wave(path, samples)
