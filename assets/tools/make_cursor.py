"""Draws the pointing-hand cursor: python3 make_cursor.py OUT.cur

Pixel art, so it stays crisp at its one size: X outline, o fill, . clear.
The hotspot is the tip of the raised index finger.
"""
import sys

from PIL import Image

import winicon

HAND = """
.....XXX
....XoooX
....XoooX
....XoooX
....XoooX
....XoooX
....XoooXXXX
....XoooXoooXXXX
....XoooXoooXoooXXX
....XoooXoooXoooXooX
.XX.XoooXoooXoooXooX
XooXXoooXoooXoooXooX
XoooXooooooooooooooX
XooooXoooooooooooooX
.XoooooooooooooooooX
.XoooooooooooooooooX
..XooooooooooooooooX
..XoooooooooooooooX
...XooooooooooooooX
...XooooooooooooooX
....XooooooooooooX
....XooooooooooooX
.....XooooooooooX
.....XXXXXXXXXXXX
"""
HOTSPOT = (6, 0)
INK = {"X": (0, 0, 0, 255), "o": (255, 255, 255, 255), ".": (0, 0, 0, 0)}


def hand():
    img = Image.new("RGBA", (32, 32), INK["."])
    for y, row in enumerate(HAND.strip("\n").splitlines()):
        for x, ch in enumerate(row):
            img.putpixel((x, y), INK[ch])
    return img


if __name__ == "__main__":
    winicon.write(sys.argv[1], hand(), winicon.CURSOR, HOTSPOT)
