"""Thrust bearings: shaft washer and housing washer side by side along the axis.

The shaft washer (left) fits the shaft, so d is its bore; the housing washer
(right) sits in the housing, so D is its outside; H is the overall height.
"""
from drafting import chamfer, rect
from layout import HalfSection

D_IN, D_OUT, H = 40, 68, 19
SHAFT_WASHER_OD, HOUSING_WASHER_BORE = 33, 21  # radii: each washer clears the other's seat


def washers(sheet, thickness):
    h = HalfSection(sheet, D_OUT / 2, H, left_dims=1, right_dims=1)
    h.v.section(chamfer(rect(0, D_IN / 2, thickness, SHAFT_WASHER_OD), 1, (0, 2, 3)))
    h.v.section(chamfer(rect(H - thickness, HOUSING_WASHER_BORE, H, D_OUT / 2), 1, (1, 2, 3)))
    return h


def dims_and_end_view(h):
    h.axis()
    h.radius_dim(D_IN / 2, 0, "d")
    h.radius_dim(D_OUT / 2, H, "D", side=1)
    h.width_dim(0, SHAFT_WASHER_OD, H, D_OUT / 2, "H")
    h.end_circles([D_OUT / 2, SHAFT_WASHER_OD, D_IN / 2], [D_IN / 2 + 1])


def thrust_ball(sheet):
    h = washers(sheet, 6)
    h.v.ball(H / 2, 27, 5.5)
    dims_and_end_view(h)


def thrust_roller(sheet):
    h = washers(sheet, 5)
    # the roller's axis is radial: it rolls on the washer faces
    h.v.body(chamfer(rect(5, 22.5, H - 5, 31.5), 0.6, (0, 1, 2, 3)))
    dims_and_end_view(h)
