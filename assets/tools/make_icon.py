"""Draws the program icon.

python3 make_icon.py OUT.png OUT.ico   the 32x32 RGB window icon, the same image in both files
python3 make_icon.py --sizes DIR       the desktop icon at each other size, DIR/NxN.png
"""
import os
import sys

from PIL import Image

import brand
import winicon

SS = 8
WINDOW_SIZE = 32
# The sizes desktops pick from (hicolor theme); 32 is the window icon itself.
DESKTOP_SIZES = (16, 24, 48, 64, 128, 256)


def icon(size):
    n = size * SS
    img = Image.new("RGB", (n, n))
    brand.gradient(img, brand.DEEP_BLUE, brand.MID_BLUE)
    brand.ring_mark(img, n // 2, n // 2, 14.5 / 32 * n, img.getpixel((n // 2, 0)))
    return img.reduce(SS)


if __name__ == "__main__":
    if sys.argv[1] == "--sizes":
        for size in DESKTOP_SIZES:
            icon(size).save(os.path.join(sys.argv[2], f"{size}x{size}.png"), format="PNG", optimize=True)
    else:
        img = icon(WINDOW_SIZE)
        img.save(sys.argv[1], format="PNG")
        winicon.write(sys.argv[2], img, winicon.ICON)
