"""Linear ball bearing on its shaft: balls recirculate in a track inside the sleeve."""
import math

from drafting import BLACK, THICK, arc_points, chamfer, rect
from layout import HalfSection


def stadium(u0, u1, w, r):
    """Closed outline of a track: two straights joined by half circles about (u0, w), (u1, w)."""
    return arc_points(u1, w, r, -90, 90, 10) + arc_points(u0, w, r, 90, 270, 10)


def along_stadium(u0, u1, w, r, s):
    """The point at distance s round that track, from the left end of its lower straight."""
    straight, turn = u1 - u0, math.pi * r
    for start, turn_centre, direction, deg in ((u0, u1, 1, -90), (u1, u0, -1, 90)):
        if s < straight:
            return (start + direction * s, w - direction * r)
        s -= straight
        if s < turn:
            a = math.radians(deg) + s / r
            return (turn_centre + r * math.cos(a), w + r * math.sin(a))
        s -= turn
    raise ValueError("distance beyond the track")


def linear_ball(sheet):
    d, D, L, stub = 20, 36, 46, 5
    rb, row_lo, row_hi, sleeve_in = 1.3, 11.3, 15.1, 16.6
    h = HalfSection(sheet, D / 2, L + 2 * stub)
    v = h.v
    a0, a1 = stub, stub + L
    # plastic retainer between the end seals, hatched against the sleeve, the track cut into it
    v.section(rect(a0 + 1.9, d / 2 + 0.25, a1 - 1.9, sleeve_in), direction=-1)
    mid, rho, half_w = (row_lo + row_hi) / 2, (row_hi - row_lo) / 2, rb + 0.15
    t0, t1 = a0 + 6.2, a1 - 6.2
    v.body([(u, max(w, d / 2)) for u, w in stadium(t0, t1, mid, rho + half_w)])  # open to the shaft
    v.section(stadium(t0, t1, mid, rho - half_w), direction=-1)
    # loaded row on the shaft, return row above, turning round at each end
    perimeter = 2 * (t1 - t0) + 2 * math.pi * rho
    count = int(perimeter / (2 * rb + 0.3))
    for i in range(count):
        v.ball(*along_stadium(t0, t1, mid, rho, perimeter * i / count), rb)
    # the sleeve, with a groove near each end for a retaining ring
    top = D / 2
    v.section(chamfer([(a0, sleeve_in), (a1, sleeve_in), (a1, top),
                       (a1 - 3.0, top), (a1 - 3.0, top - 0.7), (a1 - 4.2, top - 0.7), (a1 - 4.2, top),
                       (a0 + 4.2, top), (a0 + 4.2, top - 0.7), (a0 + 3.0, top - 0.7), (a0 + 3.0, top),
                       (a0, top)], 0.6, (2, 11)))
    seal = [(0.3, sleeve_in), (1.9, sleeve_in), (1.9, 11.2), (1.4, d / 2), (0.9, d / 2), (0.3, 11.0)]
    v.body([(a0 + u, w) for u, w in seal], fill=BLACK)
    v.body([(a1 - u, w) for u, w in seal], fill=BLACK)
    # the shaft, broken off at both ends
    end = L + 2 * stub
    v.line([(0, d / 2), (end, d / 2)], weight=THICK)
    for u in (0, end):
        v.line([(u + 0.7 * math.sin(math.pi * 2 * k / 12), d / 2 * (1 - k / 12)) for k in range(13)])
    h.axis(-1.5, end + 1.5)
    h.radius_dim(D / 2, a0, "D", slot=1)
    h.radius_dim(d / 2, 0, "d")
    h.width_dim(a0, D / 2, a1, D / 2, "L")
    h.end_circles([D / 2, sleeve_in, d / 2], [d / 2 + 0.6])
