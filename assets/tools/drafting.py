"""Drafting primitives shared by every bearing drawing.

A sheet is drawn SS times oversized and box-reduced once when saved, so circles
and 45-degree hatching come out smooth while the GIF still needs only a
16-grey palette.  All coordinates given to Sheet are final pixels (floats);
View maps millimetres of a part onto the sheet.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFont

WIDTH, HEIGHT = 641, 225
SS = 4

FONT_FILES = {
    False: "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    True: "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
}
FONT_INDEX_SC = 2  # the Simplified Chinese face inside the collection

BLACK, HATCH_INK, WHITE = 0, 70, 255
THICK, THIN, HATCH_LINE = 1.6, 0.8, 0.7  # line weights in final pixels
HATCH_PITCH = 5.5
ARROW_LEN, ARROW_HALF = 7.0, 1.7
CENTRE_DASHES = (13.0, 2.5, 2.0, 2.5)
HIDDEN_DASHES = (4.0, 2.0)
LABEL_SIZE, CAPTION_SIZE = 13, 15

_fonts = {}


def font(size, bold=False):
    key = (size, bold)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_FILES[bold], size * SS, index=FONT_INDEX_SC)
    return _fonts[key]


def arc_points(cx, cy, r, deg0, deg1, step=3.0):
    """Points on a circle, angles in degrees counter-clockwise from +x."""
    n = max(2, int(abs(deg1 - deg0) / step) + 1)
    return [(cx + r * math.cos(math.radians(deg0 + (deg1 - deg0) * i / (n - 1))),
             cy + r * math.sin(math.radians(deg0 + (deg1 - deg0) * i / (n - 1))))
            for i in range(n)]


def rect(a0, r0, a1, r1):
    """Corners counter-clockwise from (a0, r0): indices 0..3 for chamfer()."""
    return [(a0, r0), (a1, r0), (a1, r1), (a0, r1)]


def chamfer(pts, c, at):
    """Cuts the listed vertices of a polygon back by c along both adjoining edges."""
    out = []
    for i, p in enumerate(pts):
        if i not in at:
            out.append(p)
            continue
        for q in (pts[i - 1], pts[(i + 1) % len(pts)]):
            n = math.hypot(q[0] - p[0], q[1] - p[1])
            out.append((p[0] + (q[0] - p[0]) * c / n, p[1] + (q[1] - p[1]) * c / n))
    return out


def _circle(draw, c, r, weight, fill):
    w = max(1, round(weight * SS))
    x, y = c[0] * SS, c[1] * SS
    rr = r * SS + w / 2  # Pillow strokes inside the box: centre the stroke on r
    draw.ellipse([x - rr, y - rr, x + rr, y + rr], fill=fill, outline=BLACK, width=w)


class Sheet:
    """One 641x225 drawing, in final-pixel coordinates."""

    def __init__(self):
        self.size = (WIDTH, HEIGHT)
        self.img = Image.new("L", (WIDTH * SS, HEIGHT * SS), WHITE)
        self.draw = ImageDraw.Draw(self.img)
        self._hatch = {}

    @staticmethod
    def _s(pts):
        return [(x * SS, y * SS) for x, y in pts]

    # ---- lines -----------------------------------------------------------
    def line(self, pts, weight=THIN, closed=False):
        pts = list(pts) + ([pts[0], pts[1]] if closed else [])  # repeat one edge: a round last joint
        w = max(1, round(weight * SS))
        self.draw.line(self._s(pts), fill=BLACK, width=w, joint="curve")

    def dashed(self, pts, dashes, weight=THIN):
        """Polyline drawn with a repeating on/off pattern that carries across vertices."""
        idx, left, on = 0, dashes[0], True
        run = [pts[0]]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            seg = math.hypot(x1 - x0, y1 - y0)
            pos = 0.0
            while seg - pos > left:
                pos += left
                p = (x0 + (x1 - x0) * pos / seg, y0 + (y1 - y0) * pos / seg)
                if on:
                    self.line(run + [p], weight)
                run = [p]
                idx = (idx + 1) % len(dashes)
                left, on = dashes[idx], not on
            left -= seg - pos
            run.append((x1, y1))
        if on and len(run) > 1:
            self.line(run, weight)

    def centre_line(self, pts):
        self.dashed(pts, CENTRE_DASHES)

    def hidden_line(self, pts):
        self.dashed(pts, HIDDEN_DASHES)

    # ---- areas -----------------------------------------------------------
    def _hatch_pattern(self, direction):
        if direction not in self._hatch:
            w, h = self.img.size
            pat = Image.new("L", (w, h), 0)
            d = ImageDraw.Draw(pat)
            pitch = HATCH_PITCH * SS * math.sqrt(2)
            lw = max(1, round(HATCH_LINE * SS))
            k = -h
            while k < w + h:
                if direction > 0:   # rising to the right
                    d.line([(k, h), (k + h, 0)], fill=255, width=lw)
                else:
                    d.line([(k, 0), (k + h, h)], fill=255, width=lw)
                k += pitch
            self._hatch[direction] = pat
        return self._hatch[direction]

    def section(self, pts, direction=1):
        """A cut surface: white ground, 45-degree hatching clipped to it, outline.

        direction -1 hatches the other way, for a part touching another cut part.
        """
        region = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(region).polygon(self._s(pts), fill=255)
        self.draw.polygon(self._s(pts), fill=WHITE)
        self.img.paste(HATCH_INK, mask=ImageChops.multiply(region, self._hatch_pattern(direction)))
        self.line(pts, THICK, closed=True)

    def body(self, pts, fill=WHITE):
        """An uncut part (rolling element, screw, black for a seal): plain fill and outline."""
        self.draw.polygon(self._s(pts), fill=fill)
        self.line(pts, THICK, closed=True)

    def circle(self, c, r, weight=THICK, fill=WHITE):
        _circle(self.draw, c, r, weight, fill)

    def arc(self, c, r, deg0, deg1, weight=THIN):
        """Arc in screen degrees (clockwise from +x, as Pillow counts)."""
        w = max(1, round(weight * SS))
        x, y, rr = c[0] * SS, c[1] * SS, r * SS + w / 2
        self.draw.arc([x - rr, y - rr, x + rr, y + rr], deg0, deg1, fill=BLACK, width=w)

    def clipped_circles(self, centres, r, clip_c, clip_r0, clip_r1):
        """Circles seen only through an annular gap (rolling elements in an end view)."""
        layer = Image.new("L", self.img.size, WHITE)
        ld = ImageDraw.Draw(layer)
        for c in centres:
            _circle(ld, c, r, THICK, WHITE)
        mask = Image.new("L", self.img.size, 0)
        md = ImageDraw.Draw(mask)
        x, y = clip_c[0] * SS, clip_c[1] * SS
        md.ellipse([x - clip_r1 * SS, y - clip_r1 * SS, x + clip_r1 * SS, y + clip_r1 * SS], fill=255)
        md.ellipse([x - clip_r0 * SS, y - clip_r0 * SS, x + clip_r0 * SS, y + clip_r0 * SS], fill=0)
        self.img.paste(layer, mask=mask)

    # ---- annotation --------------------------------------------------------
    def text(self, pos, s, size=LABEL_SIZE, anchor="mm", bold=False):
        self.draw.text((pos[0] * SS, pos[1] * SS), s, font=font(size, bold), fill=BLACK, anchor=anchor)

    def text_width(self, s, size, bold=False):
        return font(size, bold).getlength(s) / SS

    def arrow(self, tip, towards):
        """Filled arrowhead at tip, its body lying towards the given point."""
        dx, dy = towards[0] - tip[0], towards[1] - tip[1]
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = tip[0] + ux * ARROW_LEN, tip[1] + uy * ARROW_LEN
        self.draw.polygon(self._s([tip, (bx - uy * ARROW_HALF, by + ux * ARROW_HALF),
                                   (bx + uy * ARROW_HALF, by - ux * ARROW_HALF)]), fill=BLACK)

    def dimension(self, a, b, label, feat_a=None, feat_b=None, arrows="ab", label_side=-1):
        """Dimension line a-b with extension lines from the features it measures.

        The label goes beside the line's middle: above (or left, if vertical)
        for label_side=-1, below (or right) for +1.  A half-section diameter is
        drawn with arrows="a": one arrowhead, the line running on past the axis.
        """
        for feat, end in ((feat_a, a), (feat_b, b)):
            if feat is not None:
                dx, dy = end[0] - feat[0], end[1] - feat[1]
                n = math.hypot(dx, dy)
                ux, uy = dx / n, dy / n
                self.line([(feat[0] + ux * 2, feat[1] + uy * 2), (end[0] + ux * 3, end[1] + uy * 3)])
        self.line([a, b])
        if "a" in arrows:
            self.arrow(a, b)
        if "b" in arrows:
            self.arrow(b, a)
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        if abs(a[0] - b[0]) >= abs(a[1] - b[1]):
            self.text((mx, my + label_side * 3), label, anchor="ms" if label_side < 0 else "mt")
        else:
            self.text((mx + label_side * 3, my), label, anchor="rm" if label_side < 0 else "lm")

    def caption(self, s):
        """The bearing type's name, a small title at the lower right corner."""
        w, h = self.size
        width = self.text_width(s, CAPTION_SIZE, bold=True)
        self.line([(w - 14 - width - 6, h - 27), (w - 8, h - 27)])
        self.text((w - 14, h - 9), s, CAPTION_SIZE, anchor="rs", bold=True)

    # ---- output ------------------------------------------------------------
    def save_gif(self, path):
        small = self.img.reduce(SS)
        indexed = small.point(lambda v: (v * 15 + 127) // 255)
        indexed.putpalette([c for i in range(16) for c in (i * 17,) * 3])
        indexed.save(path, format="GIF", optimize=False)


class View:
    """Millimetre coordinates of one view: u to the right, w upwards from origin."""

    def __init__(self, sheet, origin, scale):
        self.sheet, self.ox, self.oy, self.s = sheet, origin[0], origin[1], scale

    def pt(self, u, w):
        return (self.ox + u * self.s, self.oy - w * self.s)

    def pts(self, seq):
        return [self.pt(u, w) for u, w in seq]

    def section(self, seq, direction=1):
        self.sheet.section(self.pts(seq), direction)

    def body(self, seq, fill=WHITE):
        self.sheet.body(self.pts(seq), fill=fill)

    def ball(self, u, w, r):
        self.sheet.circle(self.pt(u, w), r * self.s)

    def circle(self, r, centre=(0, 0), weight=THICK):
        """An outline circle, by default about the view's origin (end views)."""
        self.sheet.circle(self.pt(*centre), r * self.s, weight, fill=None)

    def line(self, seq, weight=THIN):
        self.sheet.line(self.pts(seq), weight)

    def centre_line(self, seq):
        self.sheet.centre_line(self.pts(seq))

    def hidden_line(self, seq):
        self.sheet.hidden_line(self.pts(seq))
