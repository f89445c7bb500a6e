"""Radial bearings, each as a half section with d, D and width, plus an end view.

Dimensions are millimetres at the proportions of a common size of each type;
the drawings carry symbols only.
"""
import math

from drafting import arc_points, chamfer, rect
from layout import HalfSection

RING_CHAMFER = 1.1


def standard_dims(h, d, D, width_label, top=None, outer_face=0):
    """d and D off the left faces, the width over the top."""
    h.axis()
    h.radius_dim(D / 2, outer_face, "D", slot=1)
    h.radius_dim(d / 2, 0, "d")
    h.width_dim(*(top or (0, D / 2, h.width, D / 2)), width_label)


def ring_end_view(h, d, D, inner_rim, outer_rim):
    """End view rings: OD and bore with their chamfers, and the two rims facing the gap."""
    h.end_circles([D / 2, outer_rim, inner_rim, d / 2], [D / 2 - RING_CHAMFER, d / 2 + RING_CHAMFER])


def spherical_outer_ring(v, B, D, race):
    """Outer ring whose raceway is one sphere about the bearing centre; returns its rim radius."""
    edge = math.degrees(math.asin((B / 2) / race))
    c = RING_CHAMFER
    v.section([(0, D / 2 - c), (c, D / 2), (B - c, D / 2), (B, D / 2 - c)]
              + arc_points(B / 2, 0, race, 90 - edge, 90 + edge))
    return math.sqrt(race ** 2 - (B / 2) ** 2)


def deep_groove_ball(sheet):
    d, D, B, dw, pitch, inner_rim, outer_rim = 40, 80, 18, 12, 30, 26.2, 33.8
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    v.section(chamfer(rect(0, d / 2, B, inner_rim), RING_CHAMFER, (0, 1)))
    v.section(chamfer(rect(0, outer_rim, B, D / 2), RING_CHAMFER, (2, 3)))
    v.ball(B / 2, pitch, dw / 2)
    standard_dims(h, d, D, "B")
    ring_end_view(h, d, D, inner_rim, outer_rim)
    h.end_elements(pitch, dw / 2, 9, inner_rim, outer_rim)


def angular_contact_ball(sheet):
    d, D, B, dw, pitch, alpha = 40, 80, 18, 12, 30, 40
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    # each ring has one high and one low shoulder, the high ones on opposite sides of the ball
    v.section(chamfer([(0, d / 2), (B, d / 2), (B, 28.4), (B / 2, 28.4), (B / 2, 25.0), (0, 25.0)],
                      RING_CHAMFER, (0, 1)))
    v.section(chamfer([(0, 31.6), (B / 2, 31.6), (B / 2, 35.0), (B, 35.0), (B, D / 2), (0, D / 2)],
                      RING_CHAMFER, (4, 5)))
    v.ball(B / 2, pitch, dw / 2)
    # the contact line joins the two high shoulders, alpha off the radial plane
    sa, ca = math.sin(math.radians(alpha)), math.cos(math.radians(alpha))
    v.centre_line([(B / 2 - 14 * sa, pitch + 14 * ca), (B / 2 + 22 * sa, pitch - 22 * ca)])
    v.centre_line([(B / 2, pitch + 13), (B / 2, pitch - 20)])
    centre, r_px = v.pt(B / 2, pitch), 15 * v.s
    sheet.arc(centre, r_px, 90 - alpha, 90)
    mid = math.radians(90 - alpha / 2)
    sheet.text((centre[0] + (r_px + 7) * math.cos(mid), centre[1] + (r_px + 7) * math.sin(mid)), "α")
    standard_dims(h, d, D, "B")
    ring_end_view(h, d, D, 25.0, 31.6)
    h.end_elements(pitch, dw / 2, 13, 25.0, 31.6)


def tapered_roller(sheet):
    d, D, T, B, C = 40, 80, 19.75, 18, 16
    h = HalfSection(sheet, D / 2, T)
    v = h.v
    # cone raceway, cup raceway and roller axis all meet at one apex on the bearing axis
    apex, cone, cup, axis = 143.7, math.radians(11), math.radians(15), math.radians(13)

    def on(angle, s):
        """Point on the line from the apex at this angle, level with roller-axis distance s."""
        t = s / math.cos((cup - cone) / 2)
        return (apex - t * math.cos(angle), t * math.sin(angle))

    s_big = (apex - 4.0) / math.cos(axis)
    s_small = s_big - 12.5
    big_in, big_out = on(cone, s_big), on(cup, s_big)
    small_in, small_out = on(cone, s_small), on(cup, s_small)
    n = (math.sin(axis), math.cos(axis))  # along the roller end faces
    # the large rib takes the roller's big end face; the small rib only keeps the rollers in
    rib = (big_in[0] + 3.2 * n[0], big_in[1] + 3.2 * n[1])
    small_rib = (small_in[0] + 0.4 + 1.6 * n[0], small_in[1] + 1.6 * n[1])
    v.section(chamfer([(0, d / 2), (B, d / 2), (B, small_rib[1]), small_rib,
                       (small_in[0] + 0.4, small_in[1]), big_in, rib, (0, rib[1])],
                      RING_CHAMFER, (0, 1, 7)))
    cup_w = lambda u: (apex - u) * math.tan(cup)
    v.section(chamfer([(T - C, cup_w(T - C)), (T, cup_w(T)), (T, D / 2), (T - C, D / 2)],
                      RING_CHAMFER, (1, 2, 3)))
    v.body(chamfer([big_in, small_in, small_out, big_out], 0.5, (0, 1, 2, 3)))
    standard_dims(h, d, D, "T", top=(0, rib[1], T, D / 2), outer_face=T - C)
    ring_end_view(h, d, D, rib[1], cup_w(T - C))
    h.end_elements((big_in[1] + big_out[1]) / 2, 4.9, 17, rib[1], cup_w(T - C))


def cylindrical_roller(sheet):
    d, D, B, dw, pitch, rib = 40, 80, 18, 11, 30, 31.8
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    lo, hi = pitch - dw / 2, pitch + dw / 2
    v.section(chamfer(rect(0, d / 2, B, lo), RING_CHAMFER, (0, 1)))
    # two ribs on the outer ring guide the rollers; the inner ring is a plain sleeve
    v.section(chamfer([(0, rib), (3.2, rib), (3.2, hi), (B - 3.2, hi), (B - 3.2, rib), (B, rib),
                       (B, D / 2), (0, D / 2)], RING_CHAMFER, (6, 7)))
    v.body(chamfer(rect(3.5, lo, B - 3.5, hi), 0.6, (0, 1, 2, 3)))
    standard_dims(h, d, D, "B")
    ring_end_view(h, d, D, lo, rib)
    h.end_elements(pitch, dw / 2, 14, lo, rib)


def self_aligning_ball(sheet):
    d, D, B, rb, race, inner_rim = 40, 80, 18, 4.1, 36.2, 28.6
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    outer_rim = spherical_outer_ring(v, B, D, race)
    v.section(chamfer(rect(0, d / 2, B, inner_rim), RING_CHAMFER, (0, 1)))
    # two rows of balls on the sphere; the lines to its centre show how the inner ring may tilt
    tilt = math.asin((B / 2 - 0.3 - rb) / (race - rb))
    for side in (-1, 1):
        v.ball(B / 2 + side * (race - rb) * math.sin(tilt), (race - rb) * math.cos(tilt), rb)
        v.centre_line([(B / 2, 0), (B / 2 + side * race * math.sin(tilt), race * math.cos(tilt))])
    standard_dims(h, d, D, "B")
    ring_end_view(h, d, D, inner_rim, outer_rim)
    h.end_elements((race - rb) * math.cos(tilt), rb, 18, inner_rim, outer_rim)


def spherical_roller(sheet):
    d, D, B, race, half_len, half_dia, inner_rim = 40, 80, 23, 36.3, 4.3, 4.4, 27.6
    tilt = math.radians(11)
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    outer_rim = spherical_outer_ring(v, B, D, race)
    # the rollers cut the two raceways into this ring, leaving side ribs and a centre rib
    v.section(chamfer([(0, d / 2), (B, d / 2), (B, inner_rim), (B - 1.2, inner_rim), (B - 2.5, 31.6),
                       (2.5, 31.6), (1.2, inner_rim), (0, inner_rim)], RING_CHAMFER, (0, 1)))
    for side in (-1, 1):
        # barrel roller: outer profile on the raceway sphere, inner profile its mirror
        e = (side * math.sin(tilt), math.cos(tilt))
        t = (math.cos(tilt), -side * math.sin(tilt))
        m = (B / 2 + (race - half_dia) * e[0], (race - half_dia) * e[1])
        steps = [-half_len + 2 * half_len * i / 12 for i in range(13)]
        bulge = [math.sqrt(race ** 2 - s ** 2) - (race - half_dia) for s in steps]
        outer = [(m[0] + s * t[0] + b * e[0], m[1] + s * t[1] + b * e[1]) for s, b in zip(steps, bulge)]
        inner = [(m[0] + s * t[0] - b * e[0], m[1] + s * t[1] - b * e[1]) for s, b in zip(steps, bulge)]
        v.body(outer + inner[::-1])
    standard_dims(h, d, D, "B")
    ring_end_view(h, d, D, inner_rim, outer_rim)
    h.end_elements((race - half_dia) * math.cos(tilt), half_dia - 0.3, 16, inner_rim, outer_rim)


def needle_roller(sheet):
    d, D, B, lo, hi, lip = 40, 62, 22, 24, 27, 25.8
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    v.section(chamfer(rect(0, d / 2, B, lo), 0.8, (0, 1)))
    # outer ring with lips, an oil groove round the outside and a hole through to the needles
    hole, groove = (10.3, 11.7), (9.4, 12.6)
    v.section(chamfer([(0, lip), (1.8, lip), (1.8, hi), (hole[0], hi), (hole[0], 30.4),
                       (groove[0], 30.4), (groove[0], D / 2), (0, D / 2)], 0.8, (7,)))
    v.section(chamfer([(hole[1], hi), (B - 1.8, hi), (B - 1.8, lip), (B, lip), (B, D / 2),
                       (groove[1], D / 2), (groove[1], 30.4), (hole[1], 30.4)], 0.8, (4,)))
    v.body(chamfer(rect(2.2, lo, B - 2.2, hi), 0.5, (0, 1, 2, 3)))
    standard_dims(h, d, D, "B")
    ring_end_view(h, d, D, lo, lip)
    h.end_elements((lo + hi) / 2, (hi - lo) / 2, 40, lo, lip)


def spherical_plain(sheet):
    d, D, B, C, rk = 40, 62, 25, 19, 26.5
    h = HalfSection(sheet, D / 2, B)
    v = h.v
    c = B / 2
    sphere = lambda u: math.sqrt(rk ** 2 - (u - c) ** 2)
    angle = lambda u: math.degrees(math.acos((u - c) / rk))
    v.section(chamfer([(0, d / 2), (B, d / 2)] + arc_points(c, 0, rk, angle(B), angle(0)), 0.8, (0, 1)))
    # outer ring: spherical bore sliding on the inner ring, oil groove and hole in the middle;
    # hatched the other way because it touches the inner ring
    u0, u1, hole, groove, top = c - C / 2, c + C / 2, 0.8, 2.2, D / 2
    v.section(arc_points(c, 0, rk, angle(u0), angle(c - hole))
              + [(c - hole, top - 0.8), (c - groove, top - 0.8), (c - groove, top), (u0 + 0.8, top),
                 (u0, top - 0.8)], direction=-1)
    v.section(arc_points(c, 0, rk, angle(c + hole), angle(u1))
              + [(u1, top - 0.8), (u1 - 0.8, top), (c + groove, top), (c + groove, top - 0.8),
                 (c + hole, top - 0.8)], direction=-1)
    standard_dims(h, d, D, "B", top=(0, sphere(0), B, sphere(B)), outer_face=u0)
    h.end_circles([D / 2, sphere(u0), sphere(0), d / 2], [D / 2 - 0.8, d / 2 + 0.8])
