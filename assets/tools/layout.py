"""The common sheet layout: half section with its dimensions, end view, caption."""
import math

from drafting import THIN, WIDTH, View

AXIS_Y = 197          # the bearing axis in the half section
MAX_RADIUS_PX = 150   # outside radius drawn at most this tall
MAX_WIDTH_PX = 280
DIM_STEP = 20         # distance between stacked radial dimension lines
END_R, END_Y = 78, 108
GAP = 58              # between the section (with its dimensions) and the end view


class HalfSection:
    """Axial section through the upper half of a bearing, u along the axis, w radial."""

    def __init__(self, sheet, outer_r, width, left_dims=2, right_dims=0):
        self.sheet = sheet
        s = min(MAX_RADIUS_PX / outer_r, MAX_WIDTH_PX / width)
        lm = 12 + DIM_STEP * left_dims if left_dims else 0
        rm = 12 + DIM_STEP * right_dims if right_dims else 0
        total = lm + width * s + rm + GAP + 2 * END_R
        x0 = (WIDTH - total) / 2 + lm
        self.v = View(sheet, (x0, AXIS_Y), s)
        self.width, self.outer_r = width, outer_r
        self.dim_y = AXIS_Y - outer_r * s - 20
        self.end = View(sheet, (x0 + width * s + rm + GAP + END_R, END_Y), END_R / outer_r)

    def axis(self, u0=None, u1=None):
        u0 = -10 / self.v.s if u0 is None else u0
        u1 = self.width + 10 / self.v.s if u1 is None else u1
        self.v.centre_line([(u0, 0), (u1, 0)])

    def radius_dim(self, r, face_u, label, slot=0, side=-1):
        """Half-section diameter: one arrowhead at the surface, line crossing the axis."""
        fx, fy = self.v.pt(face_u, r)
        edge = self.v.pt(0 if side < 0 else self.width, 0)[0]
        x = edge + side * (18 + DIM_STEP * slot)
        self.sheet.dimension((x, fy), (x, AXIS_Y + 8), label, feat_a=(fx, fy), arrows="a",
                             label_side=side)

    def width_dim(self, u0, w0, u1, w1, label):
        a, b = self.v.pt(u0, w0), self.v.pt(u1, w1)
        self.sheet.dimension((a[0], self.dim_y), (b[0], self.dim_y), label, feat_a=a, feat_b=b)

    # ---- end view ------------------------------------------------------------
    def end_circles(self, thick, thin=()):
        for r in thick:
            self.end.circle(r)
        for r in thin:
            self.end.circle(r, weight=THIN)
        ext = self.outer_r + 6 / self.end.s
        self.end.centre_line([(-ext, 0), (ext, 0)])
        self.end.centre_line([(0, -ext), (0, ext)])

    def end_elements(self, pitch_r, elem_r, count, gap_in, gap_out):
        """Rolling elements as seen between the ring faces, one at the top."""
        e = self.end
        angles = [math.radians(90 + 360 * i / count) for i in range(count)]
        centres = [e.pt(pitch_r * math.cos(a), pitch_r * math.sin(a)) for a in angles]
        self.sheet.clipped_circles(centres, elem_r * e.s, (e.ox, e.oy), gap_in * e.s, gap_out * e.s)
