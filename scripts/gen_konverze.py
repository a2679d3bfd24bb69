#!/usr/bin/env python3
"""Writes src/resources/data/konverze.xml: one `nota` row per scale step, one column per major key.

Row 2 holds the tonic of every key, seven rows make an octave. Each key's tonic lies at most a tritone
from c, so that enharmonic keys (Cis/Des, Fis/Ges, H/Ces) sound alike. Tones are spelled as the tone
model spells them in each key; tones below "c," are written in capitals ("A,", "B,").
"""
from pathlib import Path

ROWS = 58
TONIC_ROW = 2
MAJOR = [0, 2, 4, 5, 7, 9, 11]
SHARPS = "e f fis g gis a ais h c cis d dis".split()
FLATS = "e f ges g as a b h c des d es".split()
# Column name, semitones of its tonic from c, and its spelling of the pitch classes counted from e.
KEYS = [
    ("Cdur", 0, SHARPS), ("Gdur", -5, SHARPS), ("Ddur", 2, SHARPS), ("Adur", -3, SHARPS),
    ("Edur", 4, SHARPS), ("Hdur", -1, SHARPS), ("Fisdur", 6, SHARPS), ("Cisdur", 1, SHARPS),
    ("Fdur", 5, FLATS), ("Bdur", -2, FLATS), ("Esdur", 3, FLATS), ("Asdur", -4, FLATS),
    ("Desdur", 1, FLATS), ("Gesdur", 6, FLATS[:7] + ["ces"] + FLATS[8:]),
    ("Cesdur", -1, ["fes"] + FLATS[1:7] + ["ces"] + FLATS[8:]),
]


def name(pitch, letter):
    """The name of the tone `pitch` semitones above c, written with `letter`."""
    accidental = 1 if letter.endswith("is") else -1 if letter == "b" or letter.endswith("s") else 0
    octave = (pitch - accidental) // 12
    if octave < 0:
        return letter.capitalize() + ","
    return letter + (str(octave) if octave else "") + ","


def cell(row, tonic, spelling):
    octave, degree = divmod(row - TONIC_ROW, 7)
    pitch = tonic + 12 * octave + MAJOR[degree]
    return name(pitch, spelling[(pitch - 4) % 12])


lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<konverze>"]
for row in range(ROWS):
    cells = "".join(f"<{key}>{cell(row, tonic, spelling)}</{key}>" for key, tonic, spelling in KEYS)
    lines.append(f"  <nota>{cells}</nota>")
lines.append("</konverze>")
out = Path(__file__).resolve().parent.parent / "src/resources/data/konverze.xml"
out.write_text("\n".join(lines) + "\n", encoding="utf-8")
