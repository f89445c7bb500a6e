"""The maker's colours and the bearing-ring mark shared by the banner and the icon."""
import math

from PIL import ImageDraw

DEEP_BLUE = (10, 38, 84)
MID_BLUE = (26, 78, 150)
STEEL = (196, 212, 232)
WHITE = (255, 255, 255)


def gradient(img, left, right):
    """Horizontal blend from one colour to another across the whole image."""
    w, h = img.size
    d = ImageDraw.Draw(img)
    for x in range(w):
        t = x / (w - 1)
        d.line([(x, 0), (x, h)], fill=tuple(round(a + (b - a) * t) for a, b in zip(left, right)))


def ring_mark(img, cx, cy, r, ground):
    """A bearing seen from the side: outer ring, a ring of balls, inner ring, bore."""
    d = ImageDraw.Draw(img)
    disc = lambda rr, fill: d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=fill)
    disc(r, WHITE)
    disc(r * 0.80, ground)
    pitch, ball = r * 0.62, r * 0.15
    for i in range(8):
        a = math.radians(90 + 45 * i)
        bx, by = cx + pitch * math.cos(a), cy - pitch * math.sin(a)
        d.ellipse([bx - ball, by - ball, bx + ball, by + ball], fill=STEEL)
    disc(r * 0.44, WHITE)
    disc(r * 0.28, ground)
