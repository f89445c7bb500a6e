"""Draws the window icon: python3 make_icon.py OUT.png OUT.ico (the same 32x32 RGB image)."""
import sys

from PIL import Image

import brand
import winicon

SIZE, SS = 32, 8


def icon():
    n = SIZE * SS
    img = Image.new("RGB", (n, n))
    brand.gradient(img, brand.DEEP_BLUE, brand.MID_BLUE)
    brand.ring_mark(img, n // 2, n // 2, 14.5 * SS, img.getpixel((n // 2, 0)))
    return img.reduce(SS)


if __name__ == "__main__":
    img = icon()
    img.save(sys.argv[1], format="PNG")
    winicon.write(sys.argv[2], img, winicon.ICON)
