"""Writes Windows .ico and .cur files: one 32x32 BMP image each, no PNG inside.

Both files share one layout: a 6-byte directory, one 16-byte entry, then a
BITMAPINFOHEADER DIB whose height counts the colour rows and the 1-bit AND
mask together.  In a cursor the entry's planes/bitcount fields carry the
hotspot instead.
"""
import struct

from PIL import Image

ICON, CURSOR = 1, 2


def _dib(img, bpp):
    w, h = img.size
    if bpp == 32:
        rows = [b"".join(struct.pack("BBBB", b, g, r, a) for r, g, b, a in
                         (img.getpixel((x, y)) for x in range(w))) for y in range(h)]
        opaque = lambda x, y: img.getpixel((x, y))[3] > 0
    else:
        rows = [b"".join(struct.pack("BBB", b, g, r) for r, g, b in
                         (img.getpixel((x, y)) for x in range(w))) for y in range(h)]
        opaque = lambda x, y: True
    mask_rows = []
    for y in range(h):
        bits = 0
        for x in range(w):  # AND mask: 1 keeps the screen, 0 shows the image
            bits = (bits << 1) | (0 if opaque(x, y) else 1)
        mask_rows.append(bits.to_bytes(w // 8, "big"))
    pixels = b"".join(reversed(rows)) + b"".join(reversed(mask_rows))  # bottom-up
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0, len(pixels), 0, 0, 0, 0)
    return header + pixels


def file_bytes(img, kind, hotspot=(0, 0)):
    """ICON takes an RGB image (24 bpp), CURSOR an RGBA image (32 bpp BGRA)."""
    w, h = img.size
    assert (w, h) == (32, 32)
    dib = _dib(img, 32 if kind == CURSOR else 24)
    fields = hotspot if kind == CURSOR else (1, 24)
    entry = struct.pack("<BBBBHHII", w, h, 0, 0, fields[0], fields[1], len(dib), 6 + 16)
    return struct.pack("<HHH", 0, kind, 1) + entry + dib


def write(path, img, kind, hotspot=(0, 0)):
    """Writes the file, then reads it back to prove the header and pixels agree."""
    data = file_bytes(img, kind, hotspot)
    with open(path, "wb") as f:
        f.write(data)
    reserved, got_kind, count = struct.unpack_from("<HHH", data, 0)
    w, h, _, _, f1, f2, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    assert (reserved, got_kind, count, w, h, offset + size) == (0, kind, 1, 32, 32, len(data))
    if kind == CURSOR:
        assert (f1, f2) == hotspot
    back = Image.open(path)
    back.load()
    mode = "RGBA" if kind == CURSOR else "RGB"
    assert back.size == (32, 32) and back.convert(mode).tobytes() == img.convert(mode).tobytes(), path
