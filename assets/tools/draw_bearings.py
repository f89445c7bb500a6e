"""Draws the catalogue picture of each bearing type: python3 draw_bearings.py OUT_DIR.

Writes one GIF per type, named by the type as the program shows it, and
xl.gif for when no model is chosen yet.
"""
import math
import os
import sys

from drafting import THIN, Sheet, View
from insert_types import housed_unit, insert_ball
from linear_type import linear_ball
from radial_types import (angular_contact_ball, cylindrical_roller, deep_groove_ball, needle_roller,
                          self_aligning_ball, spherical_plain, spherical_roller, tapered_roller)
from thrust_types import thrust_ball, thrust_roller

DRAWINGS = {
    "深沟球轴承": deep_groove_ball,
    "推力球轴承": thrust_ball,
    "角接触球轴承": angular_contact_ball,
    "圆锥滚子轴承": tapered_roller,
    "圆柱滚子轴承": cylindrical_roller,
    "调心球轴承": self_aligning_ball,
    "调心滚子轴承": spherical_roller,
    "推力滚子轴承": thrust_roller,
    "滚针轴承": needle_roller,
    "关节轴承": spherical_plain,
    "带座外球面球轴承": housed_unit,
    "外球面球轴承": insert_ball,
    "直线运动轴承": linear_ball,
}


def no_selection(sheet):
    """Shown before a model is chosen: a plain bearing face and a prompt."""
    e = View(sheet, (190, 112), 2.0)
    for r in (40, 33.8, 26.2, 20):
        e.circle(r)
    for r in (38.9, 21.1):
        e.circle(r, weight=THIN)
    centres = [e.pt(30 * math.cos(math.radians(90 + 40 * i)), 30 * math.sin(math.radians(90 + 40 * i)))
               for i in range(9)]
    sheet.clipped_circles(centres, 6 * e.s, (e.ox, e.oy), 26.2 * e.s, 33.8 * e.s)
    e.centre_line([(-46, 0), (46, 0)])
    e.centre_line([(0, -46), (0, 46)])
    sheet.text((330, 100), "请选择型号", 24, anchor="ls", bold=True)
    sheet.line([(330, 112), (560, 112)])
    sheet.text((330, 132), "选定轴承型号后，这里显示它的结构简图", 13, anchor="ls")


def main(out_dir):
    for name, draw in DRAWINGS.items():
        sheet = Sheet()
        draw(sheet)
        sheet.caption(name)
        sheet.save_gif(os.path.join(out_dir, name + ".gif"))
    sheet = Sheet()
    no_selection(sheet)
    sheet.save_gif(os.path.join(out_dir, "xl.gif"))


if __name__ == "__main__":
    main(sys.argv[1])
