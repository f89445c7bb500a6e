"""Draws the maker's strip across the top of the window: python3 make_banner.py OUT.jpg"""
import sys

from PIL import Image, ImageDraw, ImageFont

import brand

SIZE, SS = (660, 40), 4
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc"
FONT_INDEX_SC = 2
MAKER = "Quillmar"
PHONE = "总机：0755-8632 1000"  # the sample setting companyPhone


def banner():
    w, h = SIZE[0] * SS, SIZE[1] * SS
    img = Image.new("RGB", (w, h))
    brand.gradient(img, brand.DEEP_BLUE, brand.MID_BLUE)
    brand.ring_mark(img, 22 * SS, h // 2, 14 * SS, img.getpixel((22 * SS, 0)))
    d = ImageDraw.Draw(img)
    bold = ImageFont.truetype(FONT.format("Bold"), 20 * SS, index=FONT_INDEX_SC)
    regular = ImageFont.truetype(FONT.format("Regular"), 14 * SS, index=FONT_INDEX_SC)
    d.text((46 * SS, h // 2), MAKER, font=bold, fill=brand.WHITE, anchor="lm")
    d.text((w - 14 * SS, h // 2), PHONE, font=regular, fill=brand.WHITE, anchor="rm")
    d.rectangle([0, h - SS, w, h], fill=brand.STEEL)  # hairline where the strip meets the window
    return img.reduce(SS)


if __name__ == "__main__":
    banner().save(sys.argv[1], format="JPEG", quality=92, subsampling=0)
