"""Insert bearings: the bare insert, and the insert in a pillow block housing.

Proportions of the common 40 mm bore size; u runs from the inner ring's face
on the ball side.
"""
import math

from drafting import BLACK, THICK, THIN, View, arc_points, chamfer, rect
from layout import HalfSection

B = 49.2            # inner ring width, extended both sides of the ball
BALL_U = 19         # ball centre from the short side's face
HALF_C = 9.5        # half the outer ring width
SPHERE = 40         # radius of the outer ring's spherical outside
SCREW = (38.2, 46.2)  # the set screw through the long side of the inner ring


def insert_bearing(v, sign=1, screw=True):
    """Extended inner ring with a set screw, outer ring with a spherical outside, seals.

    sign=-1 draws the lower half, mirrored about the axis, for a full section.
    """
    m = lambda pts: [(u, sign * w) for u, w in pts]
    if screw:
        v.section(m(chamfer(rect(0, 20, SCREW[0], 26), 1, (0, 3))))
        v.section(m(chamfer(rect(SCREW[1], 20, B, 26), 1, (1, 2))))
    else:
        v.section(m(chamfer(rect(0, 20, B, 26), 1, (0, 1, 2, 3))))
    edge = math.degrees(math.acos(HALF_C / SPHERE))
    v.section(m(chamfer([(BALL_U - HALF_C, 34), (BALL_U + HALF_C, 34)]
                        + arc_points(BALL_U, 0, SPHERE, edge, 180 - edge), 0.8, (0, 1))))
    v.ball(BALL_U, sign * 30, 6.35)
    seal = [(10.2, 35), (11.7, 35), (11.7, 27.6), (12.2, 26), (10.9, 26), (10.2, 27.4)]
    v.body(m(seal), fill=BLACK)
    v.body(m([(2 * BALL_U - u, w) for u, w in seal]), fill=BLACK)
    if screw:
        s0, s1 = SCREW
        v.body(m(rect(s0, 20, s1, 25.5)))
        for u in (s0 + 0.6, s1 - 0.6):  # thread root
            v.line(m([(u, 20), (u, 25.5)]))
        v.hidden_line(m([(s0 + 2.5, 25.5), (s0 + 2.5, 22.8), (s1 - 2.5, 22.8), (s1 - 2.5, 25.5)]))


def insert_ball(sheet):
    d, D = 40, 2 * SPHERE
    h = HalfSection(sheet, D / 2, B)
    insert_bearing(h.v)
    h.axis()
    h.radius_dim(D / 2, BALL_U, "D", slot=1)
    h.radius_dim(d / 2, 0, "d")
    h.width_dim(0, 26, B, 26, "B")
    rim = math.sqrt(SPHERE ** 2 - HALF_C ** 2)
    h.end_circles([D / 2, rim, 34, 26, d / 2], [26.8])


def grease_nipple(v, top):
    """The lubricating nipple screwed into the top of a housing."""
    v.body(rect(-3.5, top, 3.5, top + 4.2))
    v.body(rect(-1.5, top + 4.2, 1.5, top + 5.6))
    v.ball(0, top + 7.6, 2.1)


def housed_unit(sheet):
    """Pillow block: front view along the shaft, and a full section across it."""
    s, base_y = 1.6, 186
    L, J, A, H, foot, boss, flank = 196, 152, 54, 49.2, 17, 46, 62
    crown_top = H + boss
    front = View(sheet, (44 + L / 2 * s, base_y), s)
    # base with bolt slots; the flanks run from the base tangent into the round boss
    tang = math.degrees(math.atan2(foot - H, flank) + math.acos(boss / math.hypot(flank, H - foot)))
    crown = arc_points(0, H, boss, tang, 180 - tang)
    front.body(chamfer([(-L / 2, 0), (L / 2, 0), (L / 2, foot), (flank, foot)] + crown
                       + [(-flank, foot), (-L / 2, foot)], 3, (2, 3, len(crown) + 4, len(crown) + 5)))
    grease_nipple(front, crown_top)
    for r in (SPHERE, 34, 26, 20):  # housing bore, outer ring face, seal, inner ring
        front.circle(r, (0, H))
    front.circle(38.9, (0, H), weight=THIN)
    for side in (-1, 1):
        for du in (-9.5, 9.5):
            front.hidden_line([(side * J / 2 + du, 0), (side * J / 2 + du, foot)])
        front.centre_line([(side * J / 2, -4), (side * J / 2, foot + 4)])
    front.centre_line([(-boss - 6, H), (boss + 6, H)])
    front.centre_line([(0, -1.2), (0, crown_top + 13)])  # stops short of the J label
    below = base_y + 15
    a, b = front.pt(-J / 2, 0), front.pt(J / 2, 0)
    sheet.dimension((a[0], below), (b[0], below), "J", feat_a=a, feat_b=b)
    a, b = front.pt(-L / 2, 0), front.pt(L / 2, 0)
    sheet.dimension((a[0], below + 15), (b[0], below + 15), "L", feat_a=a, feat_b=b)
    sheet.dimension((a[0] - 14, front.pt(0, H)[1]), (a[0] - 14, base_y), "H",
                    feat_a=front.pt(-boss - 6, H), feat_b=a)

    # section through the shaft axis; w from the axis, housing hatched against the rings
    side = View(sheet, (front.pt(L / 2, 0)[0] + 30 + A / 2 * s, front.pt(0, H)[1]), s)
    half, oil = 16, 1.2
    edge, hole = math.degrees(math.asin(half / SPHERE)), math.degrees(math.asin(oil / SPHERE))
    side.section(arc_points(0, 0, SPHERE, 90 + edge, 90 + hole)
                 + [(-oil, boss), (-half + 1, boss), (-half, boss - 1)], direction=-1)
    side.section(arc_points(0, 0, SPHERE, 90 - hole, 90 - edge)
                 + [(half, boss - 1), (half - 1, boss), (oil, boss)], direction=-1)
    bottom = [(-A / 2, -H), (A / 2, -H), (A / 2, -42), (half, -42)] \
        + arc_points(0, 0, SPHERE, 270 + edge, 270 - edge) + [(-half, -42), (-A / 2, -42)]
    side.section(chamfer(bottom, 1, (0, 1, 2, len(bottom) - 1)), direction=-1)
    rim = SPHERE * math.cos(math.radians(edge))
    for u in (-half, half):  # the housing faces, seen past the inner ring
        for sign in (-1, 1):
            side.line([(u, sign * 26), (u, sign * rim)], weight=THICK)
    grease_nipple(side, boss)
    insert = View(sheet, side.pt(-BALL_U, 0), s)
    insert_bearing(insert)
    insert_bearing(insert, sign=-1, screw=False)
    for u in (0, B):  # the far side of the bore
        insert.line([(u, -20), (u, 20)], weight=THICK)
    side.centre_line([(-A / 2 - 4, 0), (B - BALL_U + 4, 0)])
    side.centre_line([(0, -H - 1.2), (0, boss + 13)])
    a, b = side.pt(-A / 2, -H), side.pt(A / 2, -H)
    sheet.dimension((a[0], below), (b[0], below), "A", feat_a=a, feat_b=b)
    a, b = insert.pt(B, 20), insert.pt(B, -20)
    sheet.dimension((a[0] + 16, a[1]), (a[0] + 16, b[1]), "d", feat_a=a, feat_b=b, label_side=1)
